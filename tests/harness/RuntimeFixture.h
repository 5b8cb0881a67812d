#pragma once

#include "runtime/app/Runtime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A fresh runtime per test: offscreen, on the virtual clock, with its private
// storage in a new temporary folder. Pointer input goes in at stage pixels and
// time moves only through `step` and `stepUntil`; a canned server's slow and held
// replies go by the same clock. A failing test leaves a PNG of the stage in
// test-screens/ under the build folder.
class RuntimeFixture : public ::testing::Test {
protected:
    explicit RuntimeFixture(int stageWidth = 640, int stageHeight = 1136);
    void SetUp() override;
    void TearDown() override;

    rt::Runtime& runtime() { return *runtime_; }
    // Ends the runtime and starts another from `options_` on the same storage: the
    // second runtime of one process.
    void restartRuntime();
    rt::Stage& stage() { return runtime_->stage(); }
    const std::string& storageDirectory() const { return storage_; }

    // Moves the virtual clock by `ms`, frame by frame; requests under way get their
    // replies before each frame, so replies take no virtual time.
    void step(std::int64_t ms) { runtime_->advance(ms); }
    // Steps frame by frame until the condition holds, for at most `maxMs`: the way to
    // wait for a reply too, since each frame first lets the loads under way end.
    bool stepUntil(const std::function<bool()>& condition, std::int64_t maxMs)
    {
        return runtime_->advanceUntil(condition, maxMs);
    }

    void press(double x, double y) { runtime_->pointerDown(x, y); }
    void move(double x, double y) { runtime_->pointerMove(x, y); }
    void release(double x, double y) { runtime_->pointerUp(x, y); }
    // A quick, still tap: press, 50 ms, release. It begins 600 ms after whatever came
    // before, so that two taps in a row never make a double tap.
    void tap(double x, double y);
    // A press at `from`, `steps` moves of `msPerStep` each to `to`, and a release.
    void drag(rt::Point from, rt::Point to, int steps = 5, int msPerStep = 20);

    // Saves the stage under test-screens/ and returns the file's path.
    std::string saveStage(const std::string& name);

    rt::RuntimeOptions options_;

private:
    void startRuntime();
    std::unique_ptr<rt::Runtime> runtime_;
    std::string storage_;
};
