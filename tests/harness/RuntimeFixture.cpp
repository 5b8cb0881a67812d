/*
 * Builds a runtime for each test from `options_`, which the constructor fills and `SetUp`
 * completes with a new storage folder. A restart reuses both, so files written by the first
 * runtime are there for the second.
 */
#include "harness/RuntimeFixture.h"

#include "harness/CannedHttpServer.h"

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

std::string newTemporaryFolder()
{
    std::random_device random;
    const fs::path folder = fs::temp_directory_path() / ("circle-test-" + std::to_string(random()));
    fs::create_directories(folder);
    return folder.string();
}

std::string currentTestName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    // Parameterized tests have slashes in their names, which would read as folders in the PNG's
    // path: "Sizes/Stage.Fits/0" becomes "Sizes_Stage.Fits_0".
    for (char& c : name)
        if (c == '/')
            c = '_';
    return name;
}

}  // namespace

RuntimeFixture::RuntimeFixture(int stageWidth, int stageHeight)
{
    options_.stageWidth = stageWidth;
    options_.stageHeight = stageHeight;
    options_.virtualClock = true;
    options_.window = false;
    options_.appName = "circle-test";
    options_.windowTitle = "circle test";
}

void RuntimeFixture::SetUp()
{
    storage_ = newTemporaryFolder();
    options_.storageDirectory = storage_;
    startRuntime();
}

void RuntimeFixture::startRuntime()
{
    runtime_ = std::make_unique<rt::Runtime>(options_);
    // Belongs to the runtime, so it is set here, where a restart passes too.
    runtime_->setHeldLoads(&CannedHttpServer::heldAt);
}

void RuntimeFixture::restartRuntime()
{
    // Ends the old runtime first; assigning a new one directly would have both alive for a moment.
    runtime_.reset();
    startRuntime();
}

void RuntimeFixture::TearDown()
{
    // Comes before the reset, since the stage goes with the runtime.
    if (HasFailure())
        std::printf("stage saved: %s\n", saveStage(currentTestName()).c_str());
    runtime_.reset();
    // With an error code, a folder that cannot be deleted does not throw out of the teardown.
    std::error_code ignored;
    fs::remove_all(storage_, ignored);
}

void RuntimeFixture::tap(double x, double y)
{
    step(600);
    press(x, y);
    step(50);
    release(x, y);
}

void RuntimeFixture::drag(rt::Point from, rt::Point to, int steps, int msPerStep)
{
    press(from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
        step(msPerStep);
        // With 5 steps `t` runs 0.2, 0.4 up to 1.0, so the last move is already at `to` when the
        // release comes.
        const double t = static_cast<double>(i) / steps;
        move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    release(to.x, to.y);
}

std::string RuntimeFixture::saveStage(const std::string& name)
{
    const fs::path folder = fs::current_path() / "test-screens";
    fs::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    runtime_->saveStagePng(path);
    return path;
}
