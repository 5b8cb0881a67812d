// Figures for a ranking of 5,000 rows (and 10,000 for opening) on a 1080 x 1920 stage: opening it (the slots
// made from the reply's entries, the rows in view made, drawn and placed, one frame composed)
// and one frame of a drag through it (the list moved, the rows placed with culling,
// newly seen rows drawn, the stage composed into a bitmap). Avatars load beside
// the frames, as on a phone. The budget of a 60 Hz frame is 16.7 ms.

#include "BenchRuntime.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/system/AppStage.h"
#include "views/list/ScrollRules.h"
#include "views/screens/ranking/RankingList.h"

#include "runtime/app/Runtime.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr std::int64_t FRAME_MS = 16;
constexpr int ROWS = 5000;

rt::Record reply(int rows = ROWS)
{
    rt::Record list = rt::Record::object();
    for (int i = 0; i < rows; ++i) {
        const std::string token = "u-" + std::to_string(i);
        list[token] = {{"position", i + 1},
                       {"real_position", i + 1},
                       {"value", 10 * (rows - i)},
                       {"user",
                        {{"user_token", token}, {"firstname", "Rep"}, {"lastname", std::to_string(i)},
                         {"role", "DC"}, {"poste", "Commercial"}, {"team_name", "Lille"}}}};
    }
    return list;
}

std::unique_ptr<RankingList> makeList()
{
    static const bool gestures = [] {
        Gesture::init(bench::phoneRuntime().stage(), bench::PHONE_WIDTH, bench::PHONE_HEIGHT);
        // Avatars load beside the frames on a phone: a frame does not wait for them.
        bench::phoneRuntime().setAwaitLoads(false);
        return true;
    }();
    (void)gestures;
    return std::make_unique<RankingList>(
        ScrollRules::RANKED_ROWS, RankingList::Style{}, [] { return -1; }, [](const Clip&, double) {},
        [] { return true; });
}

// Opening a ranking of `state.range(0)` rows: its build (after clearing the last one)
// and its first frame; linear in the rows. The screen hands its list the entries of
// the reply it keeps, so their copy here is made outside the time.
void openRanking(benchmark::State& state)
{
    rt::Runtime& runtime = bench::phoneRuntime();
    const rt::Record entries = reply(static_cast<int>(state.range(0)));
    auto list = makeList();
    for (auto _ : state) {
        state.PauseTiming();
        rt::Record handed = entries;
        state.ResumeTiming();
        list->build(std::move(handed), 400 * AppStage::scale());
        list->place();
        runtime.advance(FRAME_MS);
        benchmark::DoNotOptimize(runtime.renderStage());
    }
    list->clear();
}
BENCHMARK(openRanking)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

void scrollFrame(benchmark::State& state)
{
    rt::Runtime& runtime = bench::phoneRuntime();
    auto list = makeList();
    list->build(reply(), 400 * AppStage::scale());
    list->place();
    const double bottom = -static_cast<double>(ROWS) * list->rowHeight() + AppStage::stage()->fullScreenHeight();
    double top = 400 * AppStage::scale();
    for (auto _ : state) {
        top -= static_cast<double>(state.range(0));  // pixels a frame, through rows never seen before
        if (top < bottom)
            top = 400 * AppStage::scale();
        list->scroller().setTopOfListPosition(top);
        list->place();
        runtime.advance(FRAME_MS);
        benchmark::DoNotOptimize(runtime.renderStage());
    }
    list->clear();
}
// A still list, a slow drag and a fast one.
BENCHMARK(scrollFrame)->Arg(0)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
