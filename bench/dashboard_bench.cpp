// Figures for the rep dashboard while its figures count up: one 16 ms frame in which
// the score counter and the ranking strip both draw a counting step and blend their
// bitmaps into the 1080 x 1920 backdrop, as the dashboard does at every report, and
// the stage showing that backdrop is composed again. The budget of a 60 Hz frame is
// 16.7 ms.

#include "BenchRuntime.h"
#include "toolkit/system/AppStage.h"
#include "views/screens/dashboard/DashboardRanking.h"
#include "views/screens/dashboard/TopCounter.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr std::int64_t FRAME_MS = 16;

void countingFrame(benchmark::State& state)
{
    rt::Runtime& runtime = bench::phoneRuntime();
    const double scale = AppStage::scale();
    auto backdrop = rt::BitmapData::create(bench::PHONE_WIDTH, bench::PHONE_HEIGHT, false, 0xFF272C28);
    auto shown = std::make_shared<rt::Bitmap>(backdrop);
    runtime.stage().addChild(shown);
    rt::Trackable owner;
    auto blendAt = [&](double x, double y) {
        return FigureBlockCallback(owner, "blend" + std::to_string(x), [&backdrop, x, y](const FigureBlockReport& report) {
            const rt::Bitmap picture(report.bmpData);
            backdrop->draw(picture, rt::Matrix::translation(x, y));
        });
    };
    const auto toCounter = blendAt(70 * scale, 20 * scale);
    const auto toStrip = blendAt(0, 760 * scale);
    TopCounter counter(toCounter, 0, 0, 0);
    DashboardRanking strip(toStrip, 0, 0, 0, 0);
    int target = 0;
    for (auto _ : state) {
        if (!TopCounter::updating()) {
            target = target == 0 ? 987654 : 0;  // long figures: the shrinking runs too
            counter.update(toCounter, target, target / 2, target);
            strip.update(toStrip, target / 1000, target / 100, target, target / 3);
        }
        runtime.advance(FRAME_MS);
    }
    counter.destroy();
    strip.destroy();
    runtime.stage().removeChild(*shown);
}
BENCHMARK(countingFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
