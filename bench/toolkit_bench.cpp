// Figures for the toolkit's hot paths: the pixel hit test of a tap over a full
// stage of clips, and making a full-screen clip from a symbol at phone scale.

#include "BenchRuntime.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"

#include "runtime/app/Runtime.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <benchmark/benchmark.h>

namespace {

// The benchmarks' runtime, its gestures listening.
rt::Runtime& phoneRuntime()
{
    static rt::Runtime& runtime = []() -> rt::Runtime& {
        rt::Runtime& r = bench::phoneRuntime();
        Gesture::init(r.stage(), bench::PHONE_WIDTH, bench::PHONE_HEIGHT);
        return r;
    }();
    return runtime;
}

void HitTestOfOneTapOver50Clips(benchmark::State& state)
{
    auto& runtime = phoneRuntime();
    std::vector<ClipPtr> clips;
    rt::Trackable owner;
    int taps = 0;
    for (int i = 0; i < 50; ++i) {
        auto clip = std::make_shared<Clip>(rt::BitmapData::create(300, 200, true, 0xFF3A4444), &runtime.stage());
        clip->addToDisplayList(runtime.stage());
        clip->setX((i % 5) * 180);
        clip->setY((i / 5) * 170);
        clip->registerTouchType(Clip::TouchCallback(owner, "tap", [&](GestureData&) { ++taps; }), GestureEvent::TAP_AND_UP);
        clips.push_back(clip);
    }
    // Every clip's relay tests the same point: the lowest clip walks all 49 above it.
    runtime.stage().setPointer({100, 100});
    for (auto _ : state)
        for (const auto& clip : clips)
            benchmark::DoNotOptimize(clip->mouseHit());
    for (const auto& clip : clips)
        clip->destroy();
}
BENCHMARK(HitTestOfOneTapOver50Clips)->Unit(benchmark::kMicrosecond);

void ClipFromFullScreenSymbolAtPhoneScale(benchmark::State& state)
{
    phoneRuntime();
    for (auto _ : state) {
        auto clip = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create("AppBackgroundGraph"));
        benchmark::DoNotOptimize(clip->bmp()->bitmapData());
        clip->destroy();
    }
}
BENCHMARK(ClipFromFullScreenSymbolAtPhoneScale)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
