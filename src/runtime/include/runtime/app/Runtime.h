#pragma once

#include "runtime/anim/Clock.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/RuntimeOptions.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/render/FrameMeter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

namespace detail {
struct EngineState;
}

class AppServices;
class Camera;
class LocalNotifications;
class PhotoLibrary;
class PrivateStorage;
class PushService;
class Vibration;

// The running platform: the stage, the frame clock and scheduler, input, and the
// event loop. One exists at a time; app code reaches it through `current()`. It
// owns all engine state (the enter-frame listeners, the native text fields, the
// symbols read), so a runtime that ends leaves none behind for the next.
//
// Every frame runs in one order: "enterFrame" to its listeners, then the
// scheduler's step (delayed calls, tweens), then drawing. Input, network
// completions and the window's notices run between frames, on the same thread.
// Drawing composes only what changed on the stage since the frame before. A frame
// with nothing to do (no listener, no tween running, no delayed call due, nothing
// to draw) is not run at all, on either clock: an idle app sleeps until its next
// delayed call or the next event.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime in use; fails when none exists.
    static Runtime& current();
    static bool exists();

    const RuntimeOptions& options() const { return options_; }
    Stage& stage() { return *stage_; }
    const StagePtr& stagePtr() const { return stage_; }
    Juggler& juggler() { return *juggler_; }
    const Clock& clock() const { return *clock_; }
    // Whole milliseconds since the runtime started.
    std::int64_t getTimer() const { return clock_->nowMs(); }

    // Services of the device and this machine's stand-ins for what it lacks.
    AppServices& services() { return *services_; }
    PrivateStorage& storage() { return *storage_; }
    const std::string& storageDirectory() const { return storageDirectory_; }
    Camera& camera() { return *camera_; }
    PhotoLibrary& photoLibrary() { return *photoLibrary_; }
    PushService& push() { return *push_; }
    LocalNotifications& notifications() { return *notifications_; }
    Vibration& vibration() { return *vibration_; }

    // Wall clock: runs the event loop until `quit()`; returns its exit code.
    int exec();
    void quit(int code = 0);

    // Virtual clock: moves time by `ms`, one frame's time at a time (frames with
    // nothing to do are not run). Before each frame, and
    // at the end, every load under way ends and pending events (timers of Qt) are
    // handled: replies take no virtual time, so the timeline is the same on any
    // machine. Throws when a load is still under way after 10 s of wall time.
    void advance(std::int64_t ms);
    // Virtual clock: whether `advance` lets loads end first (on by default). A test
    // whose server holds a reply on purpose turns it off while the reply hangs, so
    // that time moves on as it would for a hung transfer.
    void setAwaitLoads(bool await) { awaitLoads_ = await; }
    // Virtual clock: a test's server that keeps replies back on purpose (a slow or a
    // hung transfer) answers here, before each frame, how many of the loads under way
    // it still holds at that virtual time, having sent those due by then; `advance`
    // waits only for the others, so that held replies come at the same virtual time
    // on any machine. Without one, every load is waited for.
    using HeldLoads = std::function<int(std::int64_t nowMs)>;
    void setHeldLoads(HeldLoads held) { heldLoads_ = std::move(held); }
    // Virtual clock: advances a frame at a time until `condition` holds, for at
    // most `maxMs`. Gives the condition's last value.
    bool advanceUntil(const std::function<bool()>& condition, std::int64_t maxMs);
    // Handles pending events without moving time.
    void processEvents();
    // Handles events (network replies, timers of Qt) until `condition` holds or
    // `realTimeoutMs` of wall time pass, without moving the virtual clock: however
    // long a reply takes on this machine, it costs no virtual time. Gives the
    // condition's last value.
    bool waitUntil(const std::function<bool()>& condition, int realTimeoutMs = 5000);

    // Pointer input in stage pixels. The first finger (pointId 0) is also the mouse.
    void pointerDown(double x, double y, int pointId = 0);
    void pointerMove(double x, double y, int pointId = 0);
    void pointerUp(double x, double y, int pointId = 0);
    // A key of the application; false when a listener prevented its default.
    bool keyDown(int keyCode, const std::string& text = {});
    // Types into the focused native text field as the keyboard would, character by
    // character; nothing without a focused field.
    void typeText(const std::string& text);

    // The frames shown in the window so far (none without a window).
    const FrameMeter& frameMeter() const;

    // The stage as it looks now, at device resolution, composed whole: the same
    // pixels as the window's frame.
    BitmapDataPtr renderStage() const;
    bool saveStagePng(const std::string& path) const;

    // Keeps an object alive until the current frame has ended: for objects that
    // let go of themselves inside a dispatch.
    void releaseLater(std::shared_ptr<void> object);

private:
    class Loop;
    void frame();
    // When the next frame has work, at `earliestMs` or later; nothing while nothing
    // waits for a frame.
    std::optional<std::int64_t> nextFrameMs(std::int64_t earliestMs);
    void letLoadsEnd();
    void dispatchPointer(const char* mouseType, const char* touchType, double x, double y, int pointId);

    RuntimeOptions options_;
    // First made, last gone: the stage's objects reach it while they go.
    std::unique_ptr<detail::EngineState> engine_;
    bool awaitLoads_ = true;
    HeldLoads heldLoads_;
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    StagePtr stage_;
    std::unique_ptr<Juggler> juggler_;
    std::string storageDirectory_;
    std::unique_ptr<AppServices> services_;
    std::unique_ptr<PrivateStorage> storage_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<PhotoLibrary> photoLibrary_;
    std::unique_ptr<PushService> push_;
    std::unique_ptr<LocalNotifications> notifications_;
    std::unique_ptr<Vibration> vibration_;
    std::unique_ptr<Loop> loop_;
    std::vector<std::shared_ptr<void>> releaseBin_;
};

// The current runtime's scheduler: where app code schedules its delayed calls and tweens.
inline Juggler& juggler()
{
    return Runtime::current().juggler();
}

}  // namespace rt
