#pragma once

#include "runtime/app/Runtime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

namespace bench {

// Times frames of 16 ms of the runtime's clock in wall time, each with the input
// given to it, and reports their number, mean and worst as a benchmark's counters.
class FrameMeter {
public:
    explicit FrameMeter(rt::Runtime& runtime) : runtime_(runtime) {}

    // A count of work that some frames do (rows drawn, say): the frames that leave it
    // unchanged are also reported apart, as "quiet" frames.
    void countWork(std::function<std::size_t()> work)
    {
        counted_ = counted_ || work;
        work_ = std::move(work);
    }

    template <class Input>
    void frame(Input&& input)
    {
        const std::size_t workBefore = work_ ? work_() : 0;
        const auto start = std::chrono::steady_clock::now();
        input();
        runtime_.advance(16);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worstMs_ = std::max(worstMs_, ms);
        totalMs_ += ms;
        ++frames_;
        if (work_ && work_() == workBefore) {
            quietMs_ += ms;
            quietWorstMs_ = std::max(quietWorstMs_, ms);
            ++quietFrames_;
        }
    }
    void idle(int frames)
    {
        for (int i = 0; i < frames; ++i)
            frame([] {});
    }
    // `count` flicks of a finger at x 540 between stage y `low` and `high`: up for the
    // first two thirds, then down, each in five moves and followed by 1.5 s of coast
    // and spring-back.
    void flicks(int count, double high, double low)
    {
        for (int flick = 0; flick < count; ++flick) {
            const bool up = flick < count * 2 / 3;
            const double from = up ? low : high, to = up ? high : low;
            frame([&] { runtime_.pointerDown(540, from); });
            for (int step = 1; step <= 5; ++step)
                frame([&] { runtime_.pointerMove(540, from + (to - from) * step / 5); });
            frame([&] { runtime_.pointerUp(540, to); });
            idle(90);
        }
    }
    void report(benchmark::State& state) const
    {
        state.counters["frames"] = double(frames_);
        state.counters["mean_frame_ms"] = totalMs_ / double(std::max<std::int64_t>(frames_, 1));
        state.counters["worst_frame_ms"] = worstMs_;
        if (!counted_)
            return;
        state.counters["quiet_frames"] = double(quietFrames_);
        state.counters["quiet_mean_ms"] = quietMs_ / double(std::max<std::int64_t>(quietFrames_, 1));
        state.counters["quiet_worst_ms"] = quietWorstMs_;
    }

private:
    rt::Runtime& runtime_;
    std::function<std::size_t()> work_;
    bool counted_ = false;
    double worstMs_ = 0, totalMs_ = 0, quietMs_ = 0, quietWorstMs_ = 0;
    std::int64_t frames_ = 0, quietFrames_ = 0;
};

}  // namespace bench
