// The rep's dashboard while its figures count up, the whole app as app_bench runs it
// but on the virtual clock: signed in as the rep against the in-process stand-in
// server, on a 1080 x 1920 stage in an offscreen window. Each iteration starts the app
// on the signed-in storage and runs the frames of the dashboard's first count (the
// ranking strip's figures from 0) and of the message badge's bounce that follows it,
// each one scheduler step, the composition of what changed and the window's paint. The frames run in
// `countingFrames`, for callgrind: --toggle-collect='*countingFrames*' gives the
// instructions of the counting frames alone. The budget of a 60 Hz frame is 16.7 ms.

#include "BenchRuntime.h"
#include "SignInThroughAccess.h"
#include "Main.h"
#include "models/AppEdition.h"
#include "toolkit/system/AppStage.h"
#include "views/shared/DashboardPresence.h"

#include "runtime/app/Runtime.h"

#include "server/StandInServer.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr std::int64_t FRAME_MS = 16;

// Runs frames until the count has ended and a frame composes nothing (the badge's
// bounce is over); gives how many of them composed.
[[gnu::noinline]] std::int64_t countingFrames(rt::Runtime& runtime)
{
    const rt::FrameMeter& meter = runtime.frameMeter();
    const std::int64_t composedBefore = meter.composedFrames;
    for (bool composed = true; DashboardPresence::counting() || composed;) {
        const std::int64_t before = meter.composedFrames;
        runtime.advance(FRAME_MS);
        composed = meter.composedFrames > before;
    }
    return meter.composedFrames - composedBefore;
}

void repDashboardCounting(benchmark::State& state)
{
    QTemporaryDir storage, data;
    rt::RuntimeOptions options;
    options.window = true;
    options.stageWidth = bench::PHONE_WIDTH;
    options.stageHeight = bench::PHONE_HEIGHT;
    options.storageDirectory = storage.path().toStdString();
    rt::Runtime runtime(options);
    AppStage appStage(runtime.stage());
    server::StandInServerOptions serverOptions;
    serverOptions.dataDirectory = data.path();
    server::StandInServer server(serverOptions);
    if (server.start() == 0) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    AppEdition edition;
    edition.overrideRootUrl(server.rootUrl().toString().toStdString());
    if (!bench::signInThroughAccess(runtime, "DemoRep00003")) {
        state.SkipWithError("the rep's dashboard did not come");
        return;
    }
    std::int64_t frames = 0, pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A start on the signed-in storage: the first poll's count runs from the
        // figures stored at the sign-in.
        auto app = std::make_unique<Main>();
        runtime.advanceUntil([] { return DashboardPresence::counting(); }, 30'000);
        const std::int64_t pixelsBefore = runtime.frameMeter().totalComposedPixels;
        state.ResumeTiming();
        frames += countingFrames(runtime);
        state.PauseTiming();
        pixels += runtime.frameMeter().totalComposedPixels - pixelsBefore;
        app.reset();
        state.ResumeTiming();
    }
    state.counters["composed_frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["pixels_per_composed_frame"] = static_cast<double>(pixels) / static_cast<double>(std::max<std::int64_t>(frames, 1));
}
BENCHMARK(repDashboardCounting)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);  // the app's window is offscreen, display or not
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
