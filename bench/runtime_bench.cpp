// Figures for the runtime's two hot paths: composing a full stage, and rendering
// an editor-drawn symbol with text fields into a pixel buffer.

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
        options.stageWidth = width;
        options.stageHeight = height;
        runtime = std::make_unique<rt::Runtime>(options);
    }
    return *runtime;
}

void ComposeFullStageOf40Bitmaps(benchmark::State& state)
{
    auto& runtime = runtimeOfSize(1080, 1920);
    auto& stage = runtime.stage();
    stage.removeChildren();
    for (int i = 0; i < 40; ++i) {
        auto bmp = std::make_shared<rt::Bitmap>(rt::BitmapData::create(540, 320, true, 0xCC000000u | (i * 0x050301u)), true);
        bmp->setX((i % 4) * 180);
        bmp->setY((i / 4) * 160);
        bmp->setAlpha(i % 3 ? 1.0 : 0.7);
        stage.addChild(bmp);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime.renderStage());
    stage.removeChildren();
}
BENCHMARK(ComposeFullStageOf40Bitmaps)->Unit(benchmark::kMillisecond);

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
