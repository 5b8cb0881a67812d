// The member list opened and flicked up and down, on a team of 50 and of 2,000 reps:
// a row is drawn the first time it comes into view and only rows in view are on the
// stage, so a frame should cost the same whatever the team's size. Each iteration is
// one opening (slide-in, load, entrance) and a session of flicks; the counters give
// the mean and the worst frame, against the 16.7 ms of a 60 Hz frame.

#include "CannedPhoneApp.h"
#include "FrameMeter.h"
#include "harness/CannedHttpServer.h"
#include "views/screens/team/Team.h"

#include "runtime/app/Runtime.h"

#include <benchmark/benchmark.h>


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

    bench::FrameMeter meter(runtime);
    std::size_t drawn = 0;
    for (auto _ : state) {
        Team team;
        meter.countWork([&team] { return team.drawnRows(); });
        runtime.advance(300);
        team.level = 1;
        team.withDC = 1;
        team.teamToken = "t0";
        team.groupToken = "g0";
        meter.frame([&] { team.show(); });
        const std::size_t asked = server.seenOn("user_listv3");
        while (server.seenOn("user_listv3") == asked)
            meter.idle(1);
        state.PauseTiming();
        runtime.waitUntil([&] { return !team.rows().empty(); });
        state.ResumeTiming();
        while (!team.listExists())
            meter.idle(1);
        meter.idle(40);
        meter.flicks(12, 600, 1500);
        drawn = team.drawnRows();
        state.PauseTiming();
        team.hide();
        runtime.advance(1000);
        meter.countWork({});
        team.destroy();
        state.ResumeTiming();
    }
    meter.report(state);
    state.counters["rows_drawn"] = double(drawn);
}
BENCHMARK(OpenAndScrollTheTeam)->Arg(50)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
