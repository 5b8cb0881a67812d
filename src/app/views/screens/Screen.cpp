/*
 * Drives a screen's life on the stage: it builds missing parts, slides them in, takes taps, slides
 * out and tells the owner. Two kinds of slide live here. The base show and hide tween the
 * background clip's own x, while slideIn and slideOut tween posX_ and place every part from it.
 * Both kinds end in showed or hidded, which switch the taps, the status and the flag that moveWith
 * checks. Scheduled steps carry this screen or readiness_ as owner, so destroy can cancel them by
 * owner.
 */
#include "views/screens/Screen.h"

#include "toolkit/blittingAPI/display/clipPooler/ClipPooler.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/list/TapTolerance.h"
#include "views/screens/ScreenEvent.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"

#include <cmath>
#include <utility>

namespace {

// NaN marks an offset nobody set. Added to a position it would make the part's x NaN too, so it
// counts as 0.
double restOffset(const Clip& part)
{
    return std::isnan(part.offsetX) ? 0 : part.offsetX;
}

}  // namespace

// The match is exact, so any other text, the empty one included, gives None. directionName turns
// None back into the empty text, which lets slideIn hand its direction to a later show unchanged.
Screen::Direction Screen::directionOf(std::string_view name)
{
    if (name == DIRECTION_RIGHT)
        return Direction::Right;
    if (name == DIRECTION_LEFT)
        return Direction::Left;
    return Direction::None;
}

const char* Screen::directionName(Direction direction)
{
    switch (direction) {
    case Direction::Right:
        return DIRECTION_RIGHT;
    case Direction::Left:
        return DIRECTION_LEFT;
    case Direction::None:
        break;
    }
    return "";
}

// Gives 0 when there is no stage yet, whereas stage() fails in that case.
double Screen::RIGHT()
{
    return AppStage::stage() ? AppStage::stage()->fullScreenWidth() : 0;
}

double Screen::BOTTOM()
{
    return AppStage::stage() ? AppStage::stage()->fullScreenHeight() : 0;
}

rt::Stage& Screen::stage()
{
    return AppStage::requireStage("Screen");
}

Screen::Screen(int bgClip, ComponentCallback callback) : callback_(std::move(callback))
{
    if (bgClip <= -1)
        return;
    background_ = ClipPooler::clip(bgClip);
    if (!background_) {
        rt::log::warn("Screen::Screen", "pool index " + std::to_string(bgClip) + " holds no clip: no background");
        return;
    }
    background_->setX(0);
    background_->setY(0);
}

Screen::~Screen() = default;

int Screen::lowerDisplayListIndex() const
{
    return background_ ? background_->displayListIndex() : -1;
}

// Ignored before showed and after hidded. The flag stays set during a slide-out, until hidded
// clears it.
void Screen::moveWith(double x, double)
{
    if (showed_)
        placeParts(x);
}

void Screen::show(const std::string& fromName)
{
    const Direction from = directionOf(fromName);
    const bool slides = from != Direction::None;
    if (background_) {
        background_->setX(0);
        background_->setY(0);
        background_->addToDisplayList(stage());
    }
    // Without a slide, showed runs inside this call and the status goes straight to "visible",
    // never through "showing".
    if (!background_ || !slides) {
        showed();
        return;
    }
    // Starts just outside the stage: on a stage 1000 wide, x is 1000 from the right, and a
    // background 800 wide starts at -800 from the left.
    background_->setX(from == Direction::Right ? stage().stageWidth() : -background_->width());
    rt::TweenOptions options;
    options.ease = rt::Ease::ExpoOut;
    options.onUpdate = rt::bind(this, &Screen::showProgressHandler);
    options.onComplete = rt::bind(this, &Screen::showed);
    rt::juggler().tween(*background_, SLIDING_TIME, {{"x", 0}}, std::move(options));
    setStatus(SHOWING);
    dispatchScreenEvent(ScreenEvent::SHOWING);
}

void Screen::hide(const std::string& toName)
{
    const Direction to = directionOf(toName);
    const bool slides = to != Direction::None;
    if (!background_ || !slides) {
        if (background_)
            background_->removeFromDisplayList();
        hidded();
        return;
    }
    if (to == Direction::Left)
        background_->addToDisplayList(stage());  // slides out above everything
    const double end = to == Direction::Right ? stage().stageWidth() : -background_->width();
    rt::TweenOptions options;
    options.ease = rt::Ease::ExpoOut;
    options.onUpdate = rt::bind(this, &Screen::hideProgressHandler);
    options.onComplete = rt::bind(this, &Screen::hidded);
    rt::juggler().tween(*background_, SLIDING_TIME, {{"x", end}}, std::move(options));
    setStatus(HIDDING);
    dispatchScreenEvent(ScreenEvent::HIDDING);
}

// The owner is told last, when taps, status and flag are already set, because its callback may
// hide or destroy the screen. Listeners of the event run earlier and still read the previous
// status.
void Screen::showed()
{
    startTaps();
    dispatchScreenEvent(ScreenEvent::SHOWED);
    setStatus(VISIBLE);
    showed_ = true;
    notifyOwner(SHOWED);
}

void Screen::hidded()
{
    if (background_)
        background_->removeFromDisplayList();
    // The parts leave the stage before releaseShowParts, since a freed part may no longer be
    // listed by parts().
    for (const auto& part : parts())
        if (part)
            part->removeFromDisplayList();
    releaseShowParts();
    showed_ = false;
    dispatchScreenEvent(ScreenEvent::HIDDED);
    setStatus(HIDDED);
    notifyOwner(HIDDED);
}

void Screen::destroy()
{
    rt::Juggler& scheduler = rt::juggler();
    scheduler.killTweensOf(*this);
    scheduler.killDelayedCallsOf(*this);
    scheduler.killDelayedCallsOf(readiness_);
    // The base slides tween the background itself, so cancelling the tweens of this screen does
    // not reach them.
    if (background_)
        scheduler.killTweensOf(*background_);
    stopTaps();
    for (const auto& part : parts())
        if (part)
            part->removeFromDisplayList();
    showed_ = false;
    callback_ = {};
    endLife();  // whatever still names this screen as its owner is skipped from now on
}

std::optional<double> Screen::tweenValue(std::string_view property) const
{
    if (property == "posX")
        return posX_;
    return std::nullopt;
}

void Screen::setTweenValue(std::string_view property, double value)
{
    if (property == "posX")
        posX_ = value;
}

// ---- the screen protocol

rt::CallbackKey Screen::showAgainKey() const
{
    return {lifeId(), "Screen::showAgain"};
}

rt::CallbackKey Screen::buildWhileWaitingKey() const
{
    return {lifeId(), "Screen::buildWhileWaiting"};
}

// Scans from the first pass on every call, so a part freed by a hide is built again at the next
// show. Each build must make its missing() false: a pass with wait 0 that stays missing would keep
// the callers' loops running forever.
std::optional<double> Screen::buildShowPart()
{
    for (const BuildPass& pass : buildPasses())
        if (pass.missing()) {
            pass.build();
            return pass.wait;
        }
    return std::nullopt;
}

void Screen::buildWhileWaiting()
{
    // Drops a step already scheduled, so a second call does not start a parallel chain of builds.
    stopBuildingWhileWaiting();
    std::optional<double> wait = buildShowPart();
    // Passes with waits 0, 0 and 0.2 are all built in this call, then stacked once; the next call
    // comes 0.2 s later.
    while (wait && *wait <= 0)
        wait = buildShowPart();
    stackBuiltParts();
    if (wait)
        rt::juggler().delayedCall(*wait, rt::Callback<>(*this, buildWhileWaitingKey().tag, [this] { buildWhileWaiting(); }));
}

void Screen::stopBuildingWhileWaiting()
{
    rt::juggler().killDelayedCallsTo(buildWhileWaitingKey());
}

double Screen::offStageX(Direction side)
{
    return side == Direction::Left ? -RIGHT() : RIGHT();
}

bool Screen::slideIn(Direction from)
{
    // A part built without a wait lets the show go on in the same call.
    while (const std::optional<double> wait = buildShowPart()) {
        if (*wait > 0) {
            // Goes through the virtual show, so the concrete screen's own preparation runs again
            // at each build step and must bear repeating.
            const auto showAgain = [this, from] { show(directionName(from)); };
            rt::juggler().delayedCall(*wait, rt::Callback<>(*this, showAgainKey().tag, showAgain));
            return false;
        }
    }
    // The parts are placed off stage before they are added, or they would appear at their old
    // position during the delay. With a width of 1000, a part whose offsetX is 40 starts at 1040
    // from the right and ends at 40.
    posX_ = offStageX(from);
    placeParts(posX_);
    for (const auto& part : parts())
        if (part)
            part->addToDisplayList(stage());
    slideTo(0, {.delay = SLIDE_IN_DELAY}, rt::bind(this, &Screen::showed));
    return true;
}

// Direction None leaves to the right, as offStageX treats every side but Left. The status keeps
// its value until hidded.
void Screen::slideOut(Direction to)
{
    // A show still building its parts, or still waiting to move, stops here.
    rt::juggler().killDelayedCallsTo(showAgainKey());
    stopTaps();
    slideTo(offStageX(to), {}, rt::bind(this, &Screen::hidded));
}

void Screen::slideTo(double x, const Slide& slide, rt::Callback<> onComplete)
{
    // Two tweens on posX would overwrite each other, so the earlier one goes, even if it is still
    // in its delay.
    rt::juggler().killTweensOf(*this);
    rt::TweenOptions options;
    options.delay = slide.delay;
    options.ease = slide.ease;
    // setTweenValue only stores the number; the clips move because slideStep runs at each update.
    options.onUpdate = rt::Callback<>(*this, "Screen::slideStep", [this] { slideStep(); });
    options.onComplete = std::move(onComplete);
    rt::juggler().tween(*this, slide.duration, {{"posX", x}}, std::move(options));
}

void Screen::scheduleReady()
{
    // With READY_DELAY at 0.1, buildStatus turns "ready" at 0.1 s and the owner hears of it at 0.2
    // s.
    rt::juggler().delayedCall(READY_DELAY, rt::Callback<>(readiness_, "Screen::ready", [this] {
        buildStatus_ = READY;
        rt::juggler().delayedCall(READY_DELAY, rt::Callback<>(readiness_, "Screen::reportReady", [this] { notifyOwner(READY); }));
    }));
}

void Screen::notifyOwner(CallbackData data) const
{
    data.target = this;
    const ComponentCallback callback = callback_;  // the owner may destroy this screen meanwhile
    callback(data);
}

void Screen::placeParts(double x) const
{
    for (const auto& part : parts())
        if (part)
            part->setX(x + restOffset(*part));
}

// ---- taps

void Screen::listenToTaps(std::span<const ClipPtr> parts, const Clip::TouchCallback& onTap)
{
    for (const ClipPtr& part : parts)
        if (part) {
            part->registerTouchType(onTap, GestureEvent::TAP_AND_UP);  // refused when already there
            tapListenings_.push_back({part, onTap.key()});
        }
}

void Screen::startTaps()
{
    addTouchHandlers();
    tapsOn_ = true;
}

void Screen::stopTaps()
{
    // The flag drops first, so accepts refuses taps while the handlers are being removed. The list
    // is emptied before the loop walks its old content.
    tapsOn_ = false;
    for (const TapListening& listening : std::exchange(tapListenings_, {}))
        if (const ClipPtr part = listening.part.lock())
            part->unregisterTouchType(listening.onTap, GestureEvent::TAP_AND_UP);
    removeTouchHandlers();
}

bool Screen::accepts(const GestureData& tap) const
{
    return tapsOn_ && TapTolerance::STANDARD.accepts(tap);
}

void Screen::dispatchScreenEvent(const char* type)
{
    ScreenEvent event(type);
    dispatchEvent(event);
}
