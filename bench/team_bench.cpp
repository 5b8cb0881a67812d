// The member list opened and flicked up and down, on a team of 50 and of 2,000 reps:
// a row is drawn the first time it comes into view and only rows in view are on the
// stage, so a frame should cost the same whatever the team's size. Each iteration is
// one opening (slide-in, load, entrance) and a session of flicks; the counters give
// the mean and the worst frame, against the 16.7 ms of a 60 Hz frame.

#include "CannedPhoneApp.h"
#include "Main.h"
#include "harness/CannedHttpServer.h"
#include "views/screens/team/Team.h"

#include "runtime/app/Runtime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using bench::CannedPhoneApp;

std::string reply(int reps)
{
    rt::Record list = rt::Record::array();
    for (int i = 0; i < reps; ++i)
        list.push_back({{"user_token", "u" + std::to_string(i)}, {"pict_token", "p" + std::to_string(i)},
                        {"firstname", "Rep"}, {"lastname", std::to_string(i)}, {"role", "DC"},
                        {"poste", "Commercial"}, {"team_name", "Lille"}, {"activated", i % 20 ? 2 : 1},
                        {"score", 10 * (reps - i)}, {"team_token", "t0"}, {"group_token", "g0"},
                        {"circle_token", "c"}});
    return rt::Record{{"type", "response"}, {"success", true}, {"response", {{"list", list}}}}.dump();
}

void OpenAndScrollTheTeam(benchmark::State& state)
{
    const int reps = static_cast<int>(state.range(0));
    CannedHttpServer server;
    server.setReply("user_listv3", {200, reply(reps)});
    // The first picture stays under way, so the others wait in the loader's queue: the
    // frames measure the list, not the canned server's traffic, which grows with the
    // rows a flick brings into view for the first time.
    server.setReply("image_small", {CannedHttpServer::HOLD, ""});
    CannedPhoneApp app(server, "circle-team-bench");
    User::setDatas({{"user_token", "me"}, {"role", "tl"}, {"team_token", "t0"}, {"group_token", "g0"},
                    {"circle_token", "c"}, {"team_name", "Lille"}, {"firstname", "Thomas"}, {"lastname", "Lefebvre"}});
    rt::Runtime& runtime = app.runtime();
    runtime.setAwaitLoads(false);

    double worstMs = 0, totalMs = 0;
    std::int64_t frames = 0;
    const auto frame = [&](auto&& input) {
        const auto start = std::chrono::steady_clock::now();
        input();
        runtime.advance(16);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worstMs = std::max(worstMs, ms);
        totalMs += ms;
        ++frames;
    };
    for (auto _ : state) {
        Team team;
        runtime.advance(300);
        team.level = 1;
        team.withDC = 1;
        team.teamToken = "t0";
        team.groupToken = "g0";
        frame([&] { team.show(); });
        const std::size_t asked = server.seenOn("user_listv3");
        while (server.seenOn("user_listv3") == asked)
            frame([] {});
        state.PauseTiming();
        runtime.waitUntil([&] { return !team.rows().empty(); });
        state.ResumeTiming();
        while (!team.listExists())
            frame([] {});
        for (int i = 0; i < 40; ++i)
            frame([] {});
        // Flicks up, then back down, each followed by its coast and spring-back.
        for (int flick = 0; flick < 12; ++flick) {
            const bool up = flick < 8;
            frame([&] { runtime.pointerDown(540, up ? 1500 : 600); });
            for (int step = 1; step <= 5; ++step)
                frame([&] { runtime.pointerMove(540, up ? 1500 - step * 180 : 600 + step * 180); });
            frame([&] { runtime.pointerUp(540, up ? 600 : 1500); });
            for (int i = 0; i < 90; ++i)
                frame([] {});
        }
        state.PauseTiming();
        team.hide();
        runtime.advance(1000);
        team.destroy();
        state.ResumeTiming();
    }
    state.counters["frames"] = double(frames);
    state.counters["mean_frame_ms"] = totalMs / double(std::max<std::int64_t>(frames, 1));
    state.counters["worst_frame_ms"] = worstMs;
}
BENCHMARK(OpenAndScrollTheTeam)->Arg(50)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
