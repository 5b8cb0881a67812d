// Figures for the shared widgets: one coasting step of a list, which moves the rows in
// view and culls the others. With culling, a list of 1,000 rows should cost per frame
// what a list of 20 rows costs; the list without culling shows what culling saves.

#include "BenchRuntime.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollRules.h"

#include "runtime/app/Runtime.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int ROW_HEIGHT = 168;  // 100 design units on this screen

void coastingStep(benchmark::State& state, const ScrollRule& rule)
{
    rt::Runtime& runtime = bench::phoneRuntime();
    const int count = static_cast<int>(state.range(0));
    std::vector<ClipPtr> rows;
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<Clip>(rt::BitmapData::create(1080, ROW_HEIGHT, false, 0xFFFFFF), &runtime.stage());
        row->offsetY = double(i) * ROW_HEIGHT;
        row->addToDisplayList(runtime.stage());
        rows.push_back(row);
    }
    ListScroller scroller(rule);
    scroller.setElements(rows);
    scroller.setTopLimit(0);
    // Mid-list, coasting back and forth by a few hundred pixels: always inside the limits.
    scroller.setTopOfListPosition(-0.5 * (count * ROW_HEIGHT - 1920));
    scroller.doMooveItems();
    double direction = 1;
    for (auto _ : state) {
        if (!scroller.isCoasting()) {
            scroller.coast(8 * direction);
            direction = -direction;
        }
        scroller.onMooving();
    }
    scroller.stop();
    for (const auto& row : rows)
        row->destroy();
}

void CoastingStepWithCulling(benchmark::State& state)
{
    coastingStep(state, ScrollRules::RANKED_ROWS);
}
BENCHMARK(CoastingStepWithCulling)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

void CoastingStepWithoutCulling(benchmark::State& state)
{
    ScrollRule rule = ScrollRules::RANKED_ROWS;
    rule.culling = Culling::None;
    coastingStep(state, rule);
}
BENCHMARK(CoastingStepWithoutCulling)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
