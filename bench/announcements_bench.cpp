// The reveal of each of the nine announcements over a dashboard-sized picture: the
// frames of the growing circle, in which only the mask is scaled, re-centred and set
// again on the background while the first parts start to slide. Each iteration plays
// one announcement through (fetch, pictures, reveal, tap, slide out); only the
// reveal's frames are timed, each a scheduler step and the composition of the 1080 x
// 1920 stage that it changed. The counters give the mean and the worst reveal frame,
// in wall time and in the thread's processor time, against the 16.7 ms of a 60 Hz frame.

#include "CannedPhoneApp.h"
#include "FrameMeter.h"
#include "harness/CannedHttpServer.h"
#include "harness/PictureBytes.h"
#include "views/interstitiels/InterstitielFrame.h"
#include "views/interstitiels/InterstitielManager.h"
#include "views/shared/DashboardPresence.h"

#include "runtime/app/Runtime.h"
#include "render/FrameComposer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>

namespace {

constexpr std::array<const char*, 9> kTypes{"open_challenge", "win_challenge", "loose_challenge",
                                            "overtake",       "undertake",     "objectif_dc_own_100pct",
                                            "objectif_tl_dc_100pct", "RECORD_OTHERS", "PODIUM"};

// The thread's own processor time: on a shared machine the wall time of a frame also
// counts the time other processes held the processor.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

std::string reply(const rt::Record& response)
{
    return rt::Record{{"type", "response"}, {"success", true}, {"response", response}}.dump();
}

void Reveal(benchmark::State& state)
{
    const std::string type = kTypes.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(type);
    CannedHttpServer server;
    const rt::Record person = {{"user_token", "u1"}, {"pict_token", "p1"}, {"firstname", "Hugo"}};
    server.setReply("challenge_infos",
                    {200, reply({{"challenge", {{"subtitle", "Spring"}, {"creator_user_token", "u1"}, {"creator_pict_token", "p1"}}},
                                 {"winners", rt::Record::array()}})});
    server.setReply("ranking_classement", {200, reply({{"position", 4}, {"next_user", person}, {"prev_user", person}})});
    server.setReply("notifications_close", {200, reply(rt::Record::object())});
    server.setReply("image_small", {200, pngBytes(128, 128)});
    bench::CannedPhoneApp app(server, "circle-announcements-bench");
    rt::Runtime& runtime = app.runtime();
    User::setDatas({{"user_token", "me"}, {"pict_token", "p0"}, {"role", "dc"}, {"language", "en"}});

    // What the announcement draws over: a dashboard's full-screen backdrop, at rest.
    auto dashboard = std::make_shared<Clip>(rt::BitmapData::create(1080, 1920, false, 0xFF272C28), &runtime.stage());
    dashboard->addToDisplayList(runtime.stage());
    DashboardPresence presence(dashboard);

    const rt::Record message = rt::Record{{"name", "Hugo"}, {"pict_token", "p1"}, {"type", "points"}, {"period", "s"},
                                          {"user_token", "u1"}, {"users", rt::Record::array({person, person, person})}}
                                   .dump();
    rt::Trackable owner;
    int results = 0;
    const ComponentCallback counted(owner, "bench", [&results](const CallbackData&) { ++results; });
    bench::FrameMeter meter(runtime);
    rt::detail::FrameComposer composer;
    composer.compose(runtime.stage());
    int alert = 0;
    double worstCpuMs = 0, totalCpuMs = 0;
    int cpuFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        InterstitielManager::show(counted, {{"notification_token", "n" + std::to_string(++alert)}, {"type", type},
                                            {"link_token", "l"}, {"message", message}, {"send_user_token", "u1"}});
        runtime.advanceUntil(
            [] {
                const InterstitielFrame* playing = InterstitielManager::announcement();
                return playing && playing->state() == InterstitielFrame::State::Shown;
            },
            10'000);
        state.ResumeTiming();
        composer.compose(runtime.stage());  // the parts put on the stage at the show step
        // The alert marked read at the show step is answered between frames, as on a
        // phone, not inside the frame that the virtual clock would make wait for it.
        runtime.setAwaitLoads(false);
        for (int frame = 0; frame <= static_cast<int>(InterstitielFrame::REVEAL_TIME * 1000 / 16); ++frame) {
            const double cpuBefore = threadCpuMs();
            meter.frame([&] { composer.compose(runtime.stage()); });
            const double cpu = threadCpuMs() - cpuBefore;
            worstCpuMs = std::max(worstCpuMs, cpu);
            totalCpuMs += cpu;
            ++cpuFrames;
        }
        state.PauseTiming();
        runtime.setAwaitLoads(true);
        runtime.advance(7000);
        if (InterstitielFrame* shown = InterstitielManager::announcement()) {
            const Clip& button = *shown->button();
            runtime.pointerDown(button.x() + button.width() / 2, button.y() + button.height() / 2);
            runtime.advance(50);
            runtime.pointerUp(button.x() + button.width() / 2, button.y() + button.height() / 2);
        }
        runtime.advance(2000);
        composer.compose(runtime.stage());
        state.ResumeTiming();
    }
    meter.report(state);
    state.counters["mean_frame_cpu_ms"] = totalCpuMs / std::max(cpuFrames, 1);
    state.counters["worst_frame_cpu_ms"] = worstCpuMs;
    state.counters["results"] = results;
    InterstitielManager::dispose();
    dashboard->destroy();
}
BENCHMARK(Reveal)->DenseRange(0, 8)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
