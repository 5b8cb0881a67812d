// Figures for the blit renderer: one frame of 200 two-frame clips on a phone-sized
// canvas, shown on a stage, against the runtime's own composition of the same picture
// as 200 bitmaps that each turn to their next frame.

#include "BenchRuntime.h"
#include "render/FrameComposer.h"
#include "toolkit/blittingAPI/blit/BlitShape.h"
#include "toolkit/blittingAPI/blit/BlitShapeClip.h"
#include "toolkit/blittingAPI/canvas/CanvasManager.h"
#include "toolkit/blittingAPI/screen/Screen.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kClips = 200, kColumns = 10, kSide = 96;

// The two frames of clip i: translucent squares with a transparent corner.
std::array<rt::BitmapDataPtr, 2> framesOf(int i)
{
    std::array<rt::BitmapDataPtr, 2> frames;
    for (int f = 0; f < 2; ++f) {
        frames[f] = rt::BitmapData::create(kSide, kSide, true, 0xC0000000u | static_cast<std::uint32_t>(i * 0x010305 + f * 0x402000));
        frames[f]->fillRect({0, 0, kSide / 3.0, kSide / 3.0}, 0);
    }
    return frames;
}

rt::Point placeOf(int i)
{
    return {static_cast<double>((i % kColumns) * 104 + 20), static_cast<double>((i / kColumns) * 94 + 10)};
}

// The picture drawn by the blit renderer: its canvas on a stage of its own.
struct BlitPicture {
    rt::Stage stage{bench::PHONE_WIDTH, bench::PHONE_HEIGHT};
    rt::detail::FrameComposer composer;
    CanvasManager& manager;

    BlitPicture() : manager(made(stage))
    {
        auto screen = std::make_shared<blit::Screen>();
        for (int i = 0; i < kClips; ++i) {
            auto clip = std::make_shared<BlitShapeClip>(placeOf(i));
            for (const auto& frame : framesOf(i))
                clip->addBlitShape(std::make_shared<BlitShape>(frame, frame->rect(), frame->rect(), placeOf(i)));
            screen->addBlitShapeClip(clip);
        }
        screen->setRenderableStatus(ScreenStatus::RENDERABLE);
        CanvasManager::addScreen(screen);
        frame();
    }
    ~BlitPicture() { SingleInstance<CanvasManager>::dispose(); }

    static CanvasManager& made(rt::Stage& stage)
    {
        CanvasManager::init(stage, true, 0xFF202020);
        CanvasManager& manager = *CanvasManager::canvasManager();
        manager.setScreenWidth(bench::PHONE_WIDTH);
        manager.setScreenHeight(bench::PHONE_HEIGHT);
        manager.setVisible(true);
        return manager;
    }

    // Draws the clips into the canvas and composes the stage that shows it.
    void frame()
    {
        manager.renderFrame();
        composer.compose(stage);
    }
};

// The same picture as 200 bitmaps on a stage, each shown at its next frame.
struct ComposedPicture {
    rt::Stage stage{bench::PHONE_WIDTH, bench::PHONE_HEIGHT};
    rt::detail::FrameComposer composer;
    std::vector<std::pair<std::shared_ptr<rt::Bitmap>, std::array<rt::BitmapDataPtr, 2>>> clips;
    int shown = 0;

    ComposedPicture()
    {
        stage.setColor(0x202020);
        for (int i = 0; i < kClips; ++i) {
            auto frames = framesOf(i);
            auto bitmap = std::make_shared<rt::Bitmap>(frames[0]);
            bitmap->setX(placeOf(i).x);
            bitmap->setY(placeOf(i).y);
            stage.addChild(bitmap);
            clips.emplace_back(bitmap, frames);
        }
        frame();
    }

    void frame()
    {
        shown = 1 - shown;
        for (auto& [bitmap, frames] : clips)
            bitmap->setBitmapData(frames[shown]);
        composer.compose(stage);
    }
};

void BlitFrameOf200Clips(benchmark::State& state)
{
    bench::phoneRuntime();
    BlitPicture picture;
    for (auto _ : state)
        picture.frame();
}
BENCHMARK(BlitFrameOf200Clips)->Unit(benchmark::kMillisecond);

void ComposeFrameOf200Bitmaps(benchmark::State& state)
{
    bench::phoneRuntime();
    ComposedPicture picture;
    for (auto _ : state)
        picture.frame();
}
BENCHMARK(ComposeFrameOf200Bitmaps)->Unit(benchmark::kMillisecond);

// Both frames in turn; the time is the blit frame's, and "ratio" is its time over
// the composed frame's (below 1: the blit renderer is faster).
void BlitFrameAgainstRuntimeCompose(benchmark::State& state)
{
    bench::phoneRuntime();
    BlitPicture blitted;
    ComposedPicture composed;
    using Clock = std::chrono::steady_clock;
    double blitSeconds = 0, composeSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        blitted.frame();
        const auto middle = Clock::now();
        composed.frame();
        const auto end = Clock::now();
        const double blit = std::chrono::duration<double>(middle - start).count();
        blitSeconds += blit;
        composeSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(blit);
    }
    state.counters["ratio"] = composeSeconds > 0 ? blitSeconds / composeSeconds : 0;
}
BENCHMARK(BlitFrameAgainstRuntimeCompose)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
