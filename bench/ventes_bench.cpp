// The action list scrolled up and down, on 50 and on 2,000 actions (a head and a line
// each): the list keeps a window of live rows, so a frame should cost the same
// whatever the length. Each iteration is one session of drags; the counters give the
// mean and the worst frame.

#include "CannedPhoneApp.h"
#include "harness/CannedHttpServer.h"
#include "views/screens/ventes/Ventes.h"

#include "runtime/app/Runtime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

using bench::CannedPhoneApp;

std::string reply(int actions)
{
    rt::Record rows = rt::Record::array();
    for (int i = 0; i < actions; ++i) {
        const std::string token = "v" + std::to_string(i);
        rows.push_back({{"type", "head"}, {"vente_token", token}, {"creation_date", 1767000000 - i * 3600},
                        {"total_actions", actions}, {"position_action", i}, {"total_points", 10}, {"total_groseilles", 1},
                        {"tl_only", 0}});
        rows.push_back({{"type", "body"}, {"label", "Contrat Premium"}, {"description", i % 3 ? "" : "Signé en magasin"},
                        {"quantite", 2}, {"pict_token", "none"}, {"user_token", "me"}, {"vente_token", token}});
    }
    return rt::Record{{"type", "response"}, {"success", true}, {"response", {{"actions", rows}}}}.dump();
}

void ScrollTheActionList(benchmark::State& state)
{
    const int actions = static_cast<int>(state.range(0));
    CannedHttpServer server;
    server.setReply("vente_actionsbyuser", {200, reply(actions)});
    CannedPhoneApp app(server, "circle-ventes-bench");
    rt::Runtime& runtime = app.runtime();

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
        state.PauseTiming();
        Ventes list;
        list.context = Ventes::CONTEXT_BY_USER;
        list.show();
        runtime.advance(1000);
        runtime.waitUntil([&] { return server.seenOn("vente_actionsbyuser") > 0; });
        while (list.liveRows().empty())
            runtime.advance(16);
        runtime.advance(3000);
        state.ResumeTiming();
        // Flicks up, then back down, each followed by its coast and spring-back.
        for (int flick = 0; flick < 12; ++flick) {
            const bool up = flick < 8;
            frame([&] { runtime.pointerDown(540, up ? 1500 : 400); });
            for (int step = 1; step <= 5; ++step)
                frame([&] { runtime.pointerMove(540, up ? 1500 - step * 220 : 400 + step * 220); });
            frame([&] { runtime.pointerUp(540, up ? 400 : 1500); });
            for (int i = 0; i < 90; ++i)
                frame([] {});
        }
        state.PauseTiming();
        list.hide();
        runtime.advance(1000);
        list.destroy();
        state.ResumeTiming();
    }
    state.counters["frames"] = double(frames);
    state.counters["mean_frame_ms"] = totalMs / double(std::max<std::int64_t>(frames, 1));
    state.counters["worst_frame_ms"] = worstMs;
}
BENCHMARK(ScrollTheActionList)->Arg(50)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
