#pragma once

#include <cstdint>
#include <memory>

namespace rt {

// Milliseconds since the runtime started. Everything that waits (delayed calls,
// tweens, time-outs, the gesture recogniser's timers) reads one clock, so tests
// can step time instead of sleeping.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
};

// Time that moves only when told to.
class VirtualClock final : public Clock {
public:
    std::int64_t nowMs() const override { return now_; }
    void advance(std::int64_t ms) { now_ += ms; }

private:
    std::int64_t now_ = 0;
};

// Wall time from a monotonic source, counted from construction.
std::unique_ptr<Clock> makeRealClock();

}  // namespace rt
