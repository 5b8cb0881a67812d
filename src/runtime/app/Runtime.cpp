/*
 * Owns the services of a running app and drives its frames. Each frame tells the enter-frame
 * listeners, steps the juggler, draws the stage's changes and then frees the objects waiting for
 * release. On the wall clock, Loop plans frames with a Qt timer and lets the thread sleep when
 * nothing is due; with a virtual clock, advance() moves the time and runs the frames itself. Both
 * ask nextFrameMs() when work is due. One runtime may exist at a time, and the instance accessors
 * of the engine's parts lead to its state.
 */
#include "runtime/app/Runtime.h"

#include "app/StageWindow.h"
#include "base/QtApplication.h"
#include "display/BitmapDataAccess.h"
#include "display/EnterFrameListeners.h"
#include "input/TextEntryHost.h"
#include "render/FrameComposer.h"
#include "render/StageRenderer.h"
#include "runtime/core/Log.h"
#include "runtime/events/EventTypes.h"
#include "runtime/files/PrivateStorage.h"
#include "runtime/input/Keys.h"
#include "runtime/net/UrlLoader.h"
#include "runtime/services/AppServices.h"
#include "runtime/standins/Camera.h"
#include "runtime/standins/LocalNotifications.h"
#include "runtime/standins/PhotoLibrary.h"
#include "runtime/standins/PushService.h"
#include "runtime/standins/Vibration.h"
#include "runtime/display/SharedPixels.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace rt {

namespace detail {
// The engine state a runtime owns: made with it and gone with it, so that a later
// runtime in the same process starts clean.
struct EngineState {
    explicit EngineState(std::string assetsDirectory) : symbols(std::move(assetsDirectory)) {}

    EnterFrameListeners enterFrameListeners;
    TextEntryHost textEntry;
    SymbolLibrary symbols;
    SharedPixels sharedPixels;
};
}  // namespace detail

namespace {
Runtime* currentRuntime = nullptr;
// The current runtime's engine state, for the accessors of the areas below it.
detail::EngineState* runningEngine = nullptr;

// The place goes into the message, so the error names the accessor that was used without a
// runtime.
detail::EngineState& requireEngine(const char* place)
{
    if (!runningEngine)
        throw std::logic_error(std::string(place) + ": no runtime runs");
    return *runningEngine;
}

// A folder given in the options wins over one derived from the app's name. With neither, the
// constructor fails here rather than writing to a shared place.
std::string storageFolderOf(const RuntimeOptions& options)
{
    if (!options.storageDirectory.empty())
        return options.storageDirectory;
    if (options.appName.empty())
        throw std::invalid_argument("Runtime: no storage folder: the options name neither the app nor its storage");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/" + options.appName;
}

std::string assetsDirectory(const RuntimeOptions& options)
{
    if (!options.assetsDirectory.empty())
        return options.assetsDirectory;
    return SymbolLibrary::defaultAssetsDirectory();
}

// Wall time that advance() grants the loads under way before it gives up on them.
constexpr int kLoadWallLimitMs = 10'000;

std::int64_t frameIntervalMs(int fps)
{
    // Rounded to the nearest millisecond: 60 frames a second give 1030 / 60 = 17, and 24 give 1012
    // / 24 = 42. A rate of 0 counts as one frame a second, and very high rates stop at 1 ms, so
    // the loop in advance() always moves on.
    return std::max<std::int64_t>(1, (1000 + fps / 2) / std::max(1, fps));
}
}  // namespace

// The Qt side of the frame loop: a timer on the wall clock, the window and its
// frames, and the offscreen screenshots.
class Runtime::Loop {
public:
    // Connects the timers and opens the window if one is wanted, but no frame is planned until
    // start(). With a virtual clock the hook before sleeping is left out, since advance() decides
    // there when a frame runs.
    explicit Loop(Runtime& runtime) : runtime_(runtime)
    {
        QObject::connect(&frameTimer_, &QTimer::timeout, [this] { runFrame(); });
        frameTimer_.setTimerType(Qt::PreciseTimer);
        // Each shot is planned anew, because the next frame may be due at once, much later or not
        // at all.
        frameTimer_.setSingleShot(true);
        // Whatever the events just handled changed (input, replies, timers of Qt),
        // the next frame is planned before the thread sleeps.
        if (!runtime.options_.virtualClock)
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &frameTimer_,
                             [this] { planNextFrame(); });
        if (runtime.options_.window)
            window_ = std::make_unique<detail::StageWindow>(runtime, runtime.options_.windowScale);
        // The app's focus follows the desktop's notion of the active application.
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &frameTimer_, [this](Qt::ApplicationState state) {
            runtime_.services().setActive(state == Qt::ApplicationActive);
        });
        if (!runtime.options_.window && !runtime.options_.virtualClock && !runtime.options_.screenshotDirectory.empty()) {
            QDir().mkpath(QString::fromStdString(runtime.options_.screenshotDirectory));
            QObject::connect(&screenshotTimer_, &QTimer::timeout, [this] { saveScreenshot(); });
        }
        if (window_ && !runtime.options_.virtualClock && runtime.options_.printFrameMeter)
            QObject::connect(&meterTimer_, &QTimer::timeout, [this] { printMeter(); });
    }

    void start()
    {
        running_ = true;
        // Set one interval back, so the first frame may run at once instead of waiting out a full
        // interval.
        lastFrameMs_ = runtime_.clock().nowMs() - frameIntervalMs(runtime_.stage().frameRate());
        planNextFrame();
        if (!runtime_.options_.screenshotDirectory.empty() && !runtime_.options_.window)
            screenshotTimer_.start(static_cast<int>(runtime_.options_.screenshotEverySeconds * 1000));
        if (runtime_.options_.printFrameMeter && window_)
            meterTimer_.start(1000);
    }

    // Frames keep the stage's rate at most, and run only when they have work: at
    // once for a running tween, an enter-frame listener or a change to draw, else at
    // the next delayed call's time; with none of these the thread sleeps until an
    // event comes.
    void planNextFrame()
    {
        if (!running_)
            return;
        // At 30 frames a second the interval is 33 ms, so after a frame at 1000 the next one comes
        // at 1033 at the earliest, however much work is waiting.
        const std::int64_t earliest = lastFrameMs_ + frameIntervalMs(runtime_.stage().frameRate());
        const std::optional<std::int64_t> next = runtime_.nextFrameMs(earliest);
        // A timer left over from an earlier plan is stopped, so it can't wake the thread for work
        // that has since gone.
        if (!next) {
            frameTimer_.stop();
            return;
        }
        // This runs each time the thread is about to sleep, so a timer already set for the right
        // moment is left alone.
        if (frameTimer_.isActive() && plannedMs_ == *next)
            return;
        plannedMs_ = *next;
        // The planned time may have passed already, and a timer takes no negative wait.
        frameTimer_.start(static_cast<int>(std::max<std::int64_t>(0, *next - runtime_.clock().nowMs())));
    }

    // Whether the window has a change to show.
    bool drawingPending() const { return window_ && composer_.pending(runtime_.stage()); }

    // The window shows the stage's changes; a frame without any shows the last image.
    void frameDrawn()
    {
        if (window_ && composer_.compose(runtime_.stage()))
            window_->present(composer_.frame(), composer_.changedArea());
    }

    const FrameMeter& meter() const { return composer_.meter(); }

    int exec()
    {
        start();
        return loop_.exec();
    }

    void quit(int code) { loop_.exit(code); }

private:
    void runFrame()
    {
        // Taken before the frame runs, so the time spent in the frame counts towards the interval
        // and does not slow the rate.
        lastFrameMs_ = runtime_.clock().nowMs();
        runtime_.frame();
        planNextFrame();
    }

    void printMeter()
    {
        log::info("FrameMeter", describeFrames(meter(), meterShown_));
        meterShown_ = meter();
    }

    void saveScreenshot()
    {
        // Names count up from stage-0001.png. A picture that fails to save uses up its number and
        // is not logged.
        const QString path = QDir(QString::fromStdString(runtime_.options_.screenshotDirectory))
                                 .filePath(QStringLiteral("stage-%1.png").arg(++screenshots_, 4, 10, QLatin1Char('0')));
        if (runtime_.saveStagePng(path.toStdString()))
            log::info("Runtime", "saved " + path.toStdString());
    }

    Runtime& runtime_;
    QTimer frameTimer_;
    bool running_ = false;
    std::int64_t lastFrameMs_ = 0;
    std::int64_t plannedMs_ = 0;  // when the frame timer fires
    QTimer screenshotTimer_;
    QTimer meterTimer_;
    FrameMeter meterShown_;  // as last printed
    QEventLoop loop_;
    detail::FrameComposer composer_;  // outlives the window, which shows its frame
    std::unique_ptr<detail::StageWindow> window_;
    int screenshots_ = 0;
};

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options))
{
    // The accessors find their state through one global pointer, so a second runtime would take it
    // from the first.
    if (currentRuntime)
        throw std::logic_error("Runtime: one runtime exists already");
    // Has to come first: the loop made below connects to the Qt application and its event
    // dispatcher.
    detail::ensureQtApplication(options_.window);
    if (options_.virtualClock) {
        auto clock = std::make_unique<VirtualClock>();
        // clock_ owns the clock. This plain pointer keeps its virtual type within reach of
        // advance(), and stays null on the wall clock.
        virtualClock_ = clock.get();
        clock_ = std::move(clock);
    } else {
        clock_ = makeRealClock();
    }
    const std::string assets = assetsDirectory(options_);
    engine_ = std::make_unique<detail::EngineState>(assets);
    storageDirectory_ = storageFolderOf(options_);
    services_ = std::make_unique<AppServices>(
        options_.appDescriptor.empty() ? assets + "/app-descriptor.xml" : options_.appDescriptor, options_.window);
    if (!options_.language.empty())
        services_->setLanguageOverride(options_.language);
    storage_ = std::make_unique<PrivateStorage>(storageDirectory_);
    FolderCamera::Options camera;
    camera.folder = assets + "/stand-ins/pictures";
    camera_ = std::make_unique<FolderCamera>(camera);
    photoLibrary_ = std::make_unique<FolderPhotoLibrary>(camera.folder);
    push_ = std::make_unique<RecordingPushService>();
    notifications_ = std::make_unique<RecordingLocalNotifications>();
    vibration_ = std::make_unique<RecordingVibration>();

    stage_ = std::make_shared<Stage>(options_.stageWidth, options_.stageHeight);
    juggler_ = std::make_unique<Juggler>(*clock_);
    // Made after the options, clock and stage, which the loop works with.
    loop_ = std::make_unique<Loop>(*this);
    // A new rate changes the earliest time of the next frame, so a frame already planned has to be
    // planned again.
    stage_->onFrameRateChange([this](int) { loop_->planNextFrame(); });
    // Set last, so a constructor that throws leaves no runtime registered. Until here, the
    // instance accessors throw.
    currentRuntime = this;
    runningEngine = engine_.get();
}

Runtime::~Runtime()
{
    // Waiting tasks and text entry are cleared while current() and the accessors still work, since
    // letting go of them may run code that uses these.
    juggler_->clear();
    engine_->textEntry.clear();
    currentRuntime = nullptr;
    runningEngine = nullptr;
}

Runtime& Runtime::current()
{
    if (!currentRuntime)
        throw std::logic_error("Runtime::current: no runtime exists");
    return *currentRuntime;
}

bool Runtime::exists()
{
    return currentRuntime != nullptr;
}

detail::EnterFrameListeners* detail::runningEnterFrameListeners()
{
    // Gives null instead of throwing, so this one can be asked when no runtime exists.
    return runningEngine ? &runningEngine->enterFrameListeners : nullptr;
}

detail::TextEntryHost& detail::TextEntryHost::instance()
{
    return requireEngine("TextEntryHost::instance").textEntry;
}

SymbolLibrary& SymbolLibrary::instance()
{
    return requireEngine("SymbolLibrary::instance").symbols;
}

SharedPixels& SharedPixels::instance()
{
    return requireEngine("SharedPixels::instance").sharedPixels;
}

// The order matters: changes made by listeners, calls and tweens are drawn in the same frame, and
// objects given to releaseLater() stay alive until all of that is over.
void Runtime::frame()
{
    engine_->enterFrameListeners.broadcast();
    juggler_->step();
    loop_->frameDrawn();
    releaseBin_.clear();
}

int Runtime::exec()
{
    return loop_->exec();
}

void Runtime::quit(int code)
{
    loop_->quit(code);
}

void Runtime::advance(std::int64_t ms)
{
    if (!virtualClock_)
        throw std::logic_error("Runtime::advance: the runtime runs on the wall clock");
    // Time moves by one frame interval at most, so tweens and calls see the same steps as in a
    // live run: 100 ms at 30 frames a second become 33, 33, 33 and 1.
    while (ms > 0) {
        const std::int64_t step = std::min(ms, frameIntervalMs(stage_->frameRate()));
        // Replies are handled before the time moves, so their callbacks see the time at which they
        // were due.
        letLoadsEnd();
        virtualClock_->advance(step);
        ms -= step;
        const std::int64_t now = clock_->nowMs();
        // Steps without due work run no frame, just as on the wall clock.
        if (const auto next = nextFrameMs(now); next && *next <= now)
            frame();
    }
    // Handles what the last step set off. With a time of 0 or less, this is all that happens.
    letLoadsEnd();
}

std::optional<std::int64_t> Runtime::nextFrameMs(std::int64_t earliestMs)
{
    // A filled release bin asks for a frame too, as the objects in it are freed nowhere else while
    // the runtime lives.
    if (!releaseBin_.empty() || engine_->enterFrameListeners.anyListening() || loop_->drawingPending())
        return earliestMs;
    const std::optional<std::int64_t> due = juggler_->nextWorkMs();
    if (!due)
        return std::nullopt;
    // With the earliest time at 1033, a call due at 1010 waits until 1033, and one due at 1500
    // gets its frame at 1500.
    return std::max(earliestMs, *due);
}

void Runtime::letLoadsEnd()
{
    const std::int64_t now = clock_->nowMs();
    // Counts the loads that are held back at this virtual time. They can't end until time moves
    // on, so waiting for them here would never finish.
    const auto held = [this, now] { return heldLoads_ ? heldLoads_(now) : 0; };
    if (!awaitLoads_)
        held();  // the replies due go out all the same
    else if (!waitUntil([&held] { return UrlLoader::loadsUnderWay() <= held(); }, kLoadWallLimitMs))
        throw std::runtime_error("Runtime::advance: a load is still under way after " +
                                 std::to_string(kLoadWallLimitMs / 1000) + " s of wall time");
    // Also delivers events that did not come from loads, such as queued calls and Qt's timers.
    processEvents();
}

void Runtime::processEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool Runtime::waitUntil(const std::function<bool()>& condition, int realTimeoutMs)
{
    // The limit runs on wall time even with a virtual clock, because real events need real time to
    // arrive.
    QElapsedTimer wall;
    wall.start();
    while (!condition()) {
        const qint64 left = realTimeoutMs - wall.elapsed();
        // One last look, since the condition may have come true after the loop tested it.
        if (left <= 0)
            return condition();
        QCoreApplication::sendPostedEvents();
        // A short slice, so that a condition changed by a zero timer is seen soon.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, static_cast<int>(std::min<qint64>(left, 10)));
    }
    return true;
}

bool Runtime::advanceUntil(const std::function<bool()>& condition, std::int64_t maxMs)
{
    // The condition is tested before any time moves, so one that already holds costs none, and
    // again after the last step before giving up.
    for (std::int64_t moved = 0; !condition(); ) {
        if (moved >= maxMs)
            return false;
        // The last step is cut short, so time never moves beyond maxMs in total.
        const std::int64_t step = std::min(maxMs - moved, frameIntervalMs(stage_->frameRate()));
        advance(step);
        moved += step;
    }
    return true;
}

void Runtime::dispatchPointer(const char* mouseType, const char* touchType, double x, double y, int pointId)
{
    // Pointer 0 acts as mouse and touch at once, with the mouse event sent first and the stage's
    // pointer position already updated. Further fingers send touch events alone.
    if (pointId == 0) {
        stage_->setPointer({x, y});
        PointerEvent mouse(mouseType, x, y, pointId);
        stage_->dispatchEvent(mouse);
    }
    PointerEvent touch(touchType, x, y, pointId);
    stage_->dispatchEvent(touch);
}

void Runtime::pointerDown(double x, double y, int pointId)
{
    // A native text field lies over the stage and takes the presses inside it.
    if (pointId == 0 && engine_->textEntry.pointerPressed({x, y}))
        return;
    // Reached by presses outside a text field and by all other pointers. Moves and releases skip
    // that check, so the stage may get a release whose press it never saw.
    dispatchPointer(events::MOUSE_DOWN, events::TOUCH_BEGIN, x, y, pointId);
}

void Runtime::pointerMove(double x, double y, int pointId)
{
    dispatchPointer(events::MOUSE_MOVE, events::TOUCH_MOVE, x, y, pointId);
}

void Runtime::pointerUp(double x, double y, int pointId)
{
    dispatchPointer(events::MOUSE_UP, events::TOUCH_END, x, y, pointId);
}

bool Runtime::keyDown(int keyCode, const std::string& text)
{
    KeyEvent event(events::KEY_DOWN, keyCode, text);
    return stage_->dispatchEvent(event);
}

void Runtime::typeText(const std::string& text)
{
    // Goes straight to the text entry without a key event on the stage; keyDown() is the way to
    // send one.
    engine_->textEntry.typeText(text);
}

const FrameMeter& Runtime::frameMeter() const
{
    return loop_->meter();
}

BitmapDataPtr Runtime::renderStage() const
{
    // Drawn afresh from the stage, so it works without a window and does not depend on the last
    // frame shown.
    return detail::BitmapDataAccess::wrap(detail::renderStageImage(*stage_), false);
}

bool Runtime::saveStagePng(const std::string& path) const
{
    return detail::renderStageImage(*stage_).save(QString::fromStdString(path), "PNG");
}

void Runtime::releaseLater(std::shared_ptr<void> object)
{
    // The bin shares ownership until the end of the next frame() to finish, and a filled bin makes
    // nextFrameMs() ask for that frame even when nothing else is due.
    releaseBin_.push_back(std::move(object));
}

}  // namespace rt
