// Figures for the runtime's hot paths: the window's frames (a full composition, an
// idle frame, a frame in which one clip moves) and rendering an editor-drawn symbol
// with text fields into a pixel buffer.

#include "render/FrameComposer.h"
#include "runtime/app/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <benchmark/benchmark.h>

namespace {

rt::Runtime& runtimeOfSize(int width, int height)
{
    static std::unique_ptr<rt::Runtime> runtime;
    if (!runtime || runtime->stage().stageWidth() != width) {
        runtime.reset();
        rt::RuntimeOptions options;
        options.appName = "circle-bench";
        options.stageWidth = width;
        options.stageHeight = height;
        runtime = std::make_unique<rt::Runtime>(options);
    }
    return *runtime;
}

// A full-HD stage under 40 overlapping translucent bitmaps, a third of them faded,
// composed once: the frames measured come after it.
struct BusyStage {
    rt::Stage& stage = runtimeOfSize(1080, 1920).stage();
    rt::detail::FrameComposer composer;

    BusyStage()
    {
        stage.removeChildren();
        stage.setColor(0);
        for (int i = 0; i < 40; ++i) {
            auto bmp = std::make_shared<rt::Bitmap>(rt::BitmapData::create(540, 320, true, 0xCC000000u | (i * 0x050301u)), true);
            bmp->setX((i % 4) * 180);
            bmp->setY((i / 4) * 160);
            bmp->setAlpha(i % 3 ? 1.0 : 0.7);
            stage.addChild(bmp);
        }
        composer.compose(stage);
    }
    ~BusyStage() { stage.removeChildren(); }

    void report(benchmark::State& state) const
    {
        const rt::FrameMeter& meter = composer.meter();
        state.counters["composed"] = static_cast<double>(meter.composedFrames);
        state.counters["skipped"] = static_cast<double>(meter.skippedFrames);
        state.counters["pixels"] = static_cast<double>(meter.lastComposedPixels);
    }
};

// Every pixel composed again: the stage's colour changes each frame.
void ComposeFullStageOf40Bitmaps(benchmark::State& state)
{
    BusyStage busy;
    std::uint32_t frame = 0;
    for (auto _ : state) {
        busy.stage.setColor(++frame % 2 + 1);
        busy.composer.compose(busy.stage);
    }
    busy.report(state);
}
BENCHMARK(ComposeFullStageOf40Bitmaps)->Unit(benchmark::kMillisecond);

void IdleFrameOf40Bitmaps(benchmark::State& state)
{
    BusyStage busy;
    for (auto _ : state)
        busy.composer.compose(busy.stage);
    busy.report(state);
}
BENCHMARK(IdleFrameOf40Bitmaps)->Unit(benchmark::kMicrosecond);

// A 120 x 80 clip crosses the busy stage a few pixels a frame.
void FrameWithOneClipMovingOver40Bitmaps(benchmark::State& state)
{
    BusyStage busy;
    auto clip = std::make_shared<rt::Bitmap>(rt::BitmapData::create(120, 80, true, 0xE0FFCC00u), true);
    busy.stage.addChild(clip);
    busy.composer.compose(busy.stage);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        clip->setX((frame * 7) % (1080 - 120));
        clip->setY((frame * 5) % (1920 - 80));
        busy.composer.compose(busy.stage);
    }
    busy.report(state);
}
BENCHMARK(FrameWithOneClipMovingOver40Bitmaps)->Unit(benchmark::kMicrosecond);

// Many small bitmaps, all composed again: the cost that grows with each object.
void ComposeFullStageOfSmallBitmaps(benchmark::State& state)
{
    BusyStage busy;
    busy.stage.removeChildren();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto bmp = std::make_shared<rt::Bitmap>(rt::BitmapData::create(60, 40, true, 0xE0000000u | (i * 0x030507u)), true);
        bmp->setX((i % 30) * 35);
        bmp->setY((i / 30) % 40 * 47);
        busy.stage.addChild(bmp);
    }
    std::uint32_t frame = 0;
    for (auto _ : state) {
        busy.stage.setColor(++frame % 2 + 1);
        busy.composer.compose(busy.stage);
    }
    busy.report(state);
}
BENCHMARK(ComposeFullStageOfSmallBitmaps)->Arg(1000)->Unit(benchmark::kMillisecond);

void RenderSymbolWithTwoTextFields(benchmark::State& state)
{
    runtimeOfSize(1080, 1920);
    auto symbol = rt::SymbolLibrary::instance().create("WelcomeGraph");
    const double scale = 1.6875;
    const auto bounds = symbol->getBounds(nullptr);
    for (auto _ : state) {
        auto buffer = rt::BitmapData::create(static_cast<int>(bounds.right() * scale), static_cast<int>(bounds.bottom() * scale));
        buffer->draw(*symbol, rt::Matrix::scaling(scale, scale));
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(RenderSymbolWithTwoTextFields)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
