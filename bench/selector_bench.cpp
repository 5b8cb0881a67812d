// The user selector on 2,000 people: opening it (the reply read, kept, ordered, the
// first batch built) and sliding to the end of the list, batch after batch. Each
// iteration is one whole session; the counters give the mean and the worst frame, to
// hold against the 16.7 ms of a 60 Hz frame.

#include "CannedPhoneApp.h"
#include "harness/CannedHttpServer.h"
#include "views/userSelector/UserSelectorList.h"

#include "runtime/app/Runtime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

using bench::CannedPhoneApp;

constexpr int PEOPLE = 2000;
constexpr double FRAME_BUDGET_MS = 1000.0 / 60;

std::string reply()
{
    rt::Record list = rt::Record::array();
    for (int i = 0; i < PEOPLE; ++i) {
        const std::string n = std::to_string(i);
        list.push_back({{"user_token", "u" + n}, {"pict_token", "p" + n}, {"firstname", "Rep"},
                        {"lastname", "Name" + n}, {"role", i % 20 == 0 ? "TL" : "DC"}, {"poste", "Commercial"},
                        {"team_token", "t" + std::to_string(i / 20)}, {"team_name", "Team"}, {"group_token", "g"},
                        {"activated", 2}});
    }
    return rt::Record{{"type", "response"}, {"success", true}, {"response", {{"list", list}}}}.dump();
}

void OpenAndSlideToTheEnd(benchmark::State& state)
{
    CannedHttpServer server;
    server.setReply("user_listv3", {200, reply()});
    server.setReply("image_small", {404, ""});
    CannedPhoneApp app(server, "circle-selector-bench");
    rt::Runtime& runtime = app.runtime();

    double worstMs = 0;
    double totalMs = 0;
    std::int64_t frames = 0;
    rt::Trackable owner;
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
        UserSelectorList selector(ComponentCallback(owner, "ok", [](const CallbackData&) {}), "TITLE", "All");
        selector.config().context = UserSelectorModel::CONTEXT_MESSAGE;
        selector.config().usersContext = {UserSelectorModel::USERS_CONTEXT_DC, UserSelectorModel::USERS_CONTEXT_TL};
        selector.config().teamToken = "t0";
        selector.config().circleToken = "c";
        selector.show();
        runtime.advance(500);
        runtime.waitUntil([&] { return server.seenOn("user_listv3") > 0; });
        // Frames until the first batch stands, then slides up until every row was built.
        while (selector.liveRows().empty())
            frame([] {});
        while (selector.liveRows().size() + selector.storedRows() < PEOPLE ||
               !selector.config().remaining().empty()) {
            frame([&] { runtime.pointerDown(540, 1500); });
            for (int y = 1400; y >= 300; y -= 220)
                frame([&] { runtime.pointerMove(540, y); });
            frame([&] { runtime.pointerUp(540, 300); });
            for (int i = 0; i < 90; ++i)
                frame([] {});
        }
        selector.hide();
    }
    state.counters["frames"] = double(frames);
    state.counters["mean_frame_ms"] = totalMs / double(std::max<std::int64_t>(frames, 1));
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["worst_over_16.7ms"] = worstMs / FRAME_BUDGET_MS;
}
BENCHMARK(OpenAndSlideToTheEnd)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
