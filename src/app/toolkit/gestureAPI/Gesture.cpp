/*
 * Turns press, move and release events into named gestures and calls the callbacks registered for
 * each. `onPress` records the start, begins listening for moves and starts two timed calls:
 * `sample`, which refreshes the speeds `onMove` uses to pick a sliding direction, and
 * `checkLongPush`. `onRelease` cancels the long push and classifies the gesture by elapsed time
 * and distance. They share the source's one `GestureData` and report through `dispatch`, which
 * applies the active flag and the filter.
 */
#include "toolkit/gestureAPI/Gesture.h"

#include "toolkit/gestureAPI/TouchLock.h"

#include "toolkit/gestureAPI/events/GestureEvent.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Guard.h"
#include "runtime/events/EventTypes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// With 0.2, a tap must be released within 200 ms of its press, and the second press of a double
// tap within 400 ms. `init` leaves the value as set.
double tapLatency = 0.2;  // seconds
constexpr double kSamplingSeconds = 0.05;
constexpr double kLongPushSeconds = 1.0;
constexpr double kLongPushTolerance = 10;  // pixels on either axis
constexpr double kSecondPressWindowMs = 500;
constexpr double kDoubleTapDistance = 20;
constexpr double kTapDistance = 10;

double now()
{
    return static_cast<double>(rt::Runtime::current().getTimer());
}

rt::Point pointOf(const rt::Event& event)
{
    const auto& pointer = static_cast<const rt::PointerEvent&>(event);
    return {pointer.stageX, pointer.stageY};
}

}  // namespace

Gesture::~Gesture()
{
    for (auto& [id, source] : sources_)
        stopListening(source);
}

// Building the same `rt::bind` again has to give the same key, as that is how a listener added
// elsewhere is found here. The dispatcher pointer is followed only while its source lives.
void Gesture::stopListening(Source& source)
{
    if (source.life.expired())
        return;
    source.dispatcher->removeEventListener(rt::events::MOUSE_DOWN, rt::bind(this, &Gesture::onPress).key());
    source.dispatcher->removeEventListener(rt::events::MOUSE_MOVE, rt::bind(this, &Gesture::onMove).key());
    source.dispatcher->removeEventListener(rt::events::MOUSE_UP, rt::bind(this, &Gesture::onRelease).key());
}

// Running it again keeps sources given earlier beside the new one but empties the callbacks, so
// they must be registered after this call.
void Gesture::init(rt::EventDispatcher& dispatcher, int screenWidth, int screenHeight, std::optional<FilterEvents> filter)
{
    Gesture& g = Single::instance();
    g.filter_ = filter ? std::move(*filter) : FilterEvents();
    g.screenWidth_ = screenWidth;
    g.screenHeight_ = screenHeight;
    g.listenTo(dispatcher);
    g.callbacks_.clear();
    // A started recogniser takes touch from nobody: holds of an earlier run are gone.
    TouchLock::reset();
    g.active_ = true;
}

Gesture& Gesture::require(const char* place)
{
    Gesture* g = Single::existing();
    if (!g)
        throw std::logic_error(std::string(place) + ": the gesture recogniser is not started (Gesture::init)");
    return *g;
}

// New presses are then ignored and `dispatch` sends nothing, but moves and the release of a
// recorded press still update the data, so `pressed` does not stay set.
void Gesture::deactivate()
{
    require("Gesture::deactivate").active_ = false;
}

void Gesture::activate()
{
    require("Gesture::activate").active_ = true;
}

void Gesture::unregisterDispatcher(rt::EventDispatcher& dispatcher)
{
    if (Gesture* g = Single::existing())
        g->forget(dispatcher.lifeId());
}

void Gesture::resetDispatchers()
{
    Gesture& g = Single::instance();
    while (!g.sources_.empty())
        g.forget(g.sources_.begin()->first);
}

double Gesture::latencyTapTime()
{
    return tapLatency;
}

void Gesture::setLatencyTapTime(double seconds)
{
    tapLatency = seconds;
}

// Moves are not listened for here: `onPress` adds that listener and `onRelease` takes it off. A
// source already known gets fresh data.
void Gesture::listenTo(rt::EventDispatcher& dispatcher)
{
    std::erase_if(sources_, [](const auto& entry) { return entry.second.life.expired(); });
    dispatcher.addEventListener(rt::events::MOUSE_DOWN, rt::bind(this, &Gesture::onPress));
    dispatcher.addEventListener(rt::events::MOUSE_UP, rt::bind(this, &Gesture::onRelease));
    sources_.insert_or_assign(dispatcher.lifeId(), Source{dispatcher.life(), &dispatcher, GestureData{}});
}

void Gesture::forget(std::uint64_t sourceId)
{
    auto found = sources_.find(sourceId);
    if (found == sources_.end())
        return;
    stopListening(found->second);
    sources_.erase(found);
}

Gesture::Source* Gesture::sourceOf(const rt::Event& event)
{
    if (!event.target())
        return nullptr;
    auto found = sources_.find(event.target()->lifeId());
    return found == sources_.end() ? nullptr : &found->second;
}

GestureData* Gesture::dataOf(const rt::EventDispatcher& dispatcher)
{
    auto found = sources_.find(dispatcher.lifeId());
    return found == sources_.end() ? nullptr : &found->second.data;
}

std::vector<Gesture::TouchCallback>& Gesture::callbacksOf(const std::string& touchType)
{
    if (!GestureEvent::isGestureType(touchType))
        throw std::invalid_argument("Gesture: \"" + touchType + "\" is not a gesture type");
    return callbacks_[touchType];
}

bool Gesture::registerTouchType(TouchCallback callback, const std::string& touchType)
{
    auto& list = callbacksOf(touchType);
    if (std::any_of(list.begin(), list.end(), [&](const auto& c) { return c.key() == callback.key(); }))
        return false;
    list.push_back(std::move(callback));
    return true;
}

bool Gesture::unregisterTouchType(const rt::CallbackKey& callback, const std::string& touchType)
{
    auto& list = callbacksOf(touchType);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.key() == callback; });
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

bool Gesture::isRegistered(const rt::CallbackKey& callback, const std::string& touchType) const
{
    auto found = callbacks_.find(touchType);
    return found != callbacks_.end() &&
           std::any_of(found->second.begin(), found->second.end(), [&](const auto& c) { return c.key() == callback; });
}

void Gesture::dispatch(const std::string& touchType, GestureData& data)
{
    if (!active_ || !filter_.passes(touchType))
        return;
    // Written into the shared data, so a callback that keeps the reference sees the type change
    // with the next dispatch.
    data.touchType = touchType;
    data.target = this;
    const auto snapshot = callbacks_[touchType];
    for (const auto& callback : snapshot) {
        if (!isRegistered(callback.key(), touchType))
            continue;  // unregistered by an earlier callback of this dispatch
        rt::guarded("Gesture::dispatch(" + touchType + ")", [&] { callback(data); });
    }
}

void Gesture::onPress(rt::Event& event)
{
    Source* source = sourceOf(event);
    if (!active_ || !source)
        return;
    GestureData& d = source->data;
    const rt::Point p = pointOf(event);
    d.setActual(p);
    d.initialTouchPosition = p;
    // Equal to the start position, so the sample below yields a speed of 0 instead of one measured
    // from the last touch.
    d.previousTouchPosition = p;
    d.finalTouchPosition.reset();
    d.horizontalTotalDistance = 0;
    d.verticalTotalDistance = 0;
    d.dispatcher = source->dispatcher;
    source->pressed = true;

    // `sample` reschedules itself, so a pending call has to go first or two chains would run at
    // once. `pressed` must be set by now, or the chain would not continue.
    rt::juggler().killDelayedCallsTo(rt::bind(this, &Gesture::sample).key());
    sample();
    source->dispatcher->addEventListener(rt::events::MOUSE_MOVE, rt::bind(this, &Gesture::onMove));

    // A first-press time of 0 means none yet (at launch, and after a double tap).
    const double t = now();
    // With presses at 1000, 1300 and 1600 ms, the second comes 300 after the first and completes a
    // pair; the third comes 600 after the first and starts a new one.
    if (d.firstDownTime > 0 && t - d.firstDownTime < kSecondPressWindowMs) {
        d.secondDownTime = t;
    } else {
        d.firstDownTime = t;
        d.secondDownTime = 0;
    }
    dispatch(GestureEvent::MOUSE_DOWN, d);

    // Kept as an id, not a pointer: the source may be forgotten before the delay has passed, and
    // `checkLongPush` then finds nothing.
    longPushSource_ = event.target()->lifeId();
    rt::juggler().killDelayedCallsTo(rt::bind(this, &Gesture::checkLongPush).key());
    rt::juggler().delayedCall(kLongPushSeconds, rt::bind(this, &Gesture::checkLongPush));
}

// Speed is the pixels covered since the last sample, not per second: from x 100 to x 70 gives -30.
// The chain ends by itself when no source is pressed.
void Gesture::sample()
{
    bool anyPressed = false;
    for (auto& [id, source] : sources_) {
        if (!source.pressed)
            continue;
        anyPressed = true;
        GestureData& d = source.data;
        d.horizontalSpeed = d.actualTouchPosition.x - d.previousTouchPosition.x;
        d.verticalSpeed = d.actualTouchPosition.y - d.previousTouchPosition.y;
        d.previousTouchPosition = d.actualTouchPosition;
    }
    if (anyPressed)
        rt::juggler().delayedCall(kSamplingSeconds, rt::bind(this, &Gesture::sample));
}

void Gesture::onMove(rt::Event& event)
{
    Source* source = sourceOf(event);
    if (!source)
        return;
    GestureData& d = source->data;
    const rt::Point p = pointOf(event);
    d.setActual(p);
    d.finalTouchPosition.reset();
    d.horizontalTotalDistance = p.x - d.initialTouchPosition.x;
    d.verticalTotalDistance = p.y - d.initialTouchPosition.y;
    d.dispatcher = source->dispatcher;
    dispatch(GestureEvent::MOUSE_MOVE, d);

    // `onMove` does not advance `previousTouchPosition`, so this asks whether the pointer has left
    // the last sampled position, not that of the last move event.
    if ((p - d.previousTouchPosition).length() <= 0)
        return;
    if (!sliding_) {
        sliding_ = true;
        dispatch(GestureEvent::START_SLIDING, d);
    }
    // The speeds date from the last sample: -30 across and 5 down gives SLIDING_LEFT. Equal speeds
    // take the vertical branch.
    if (std::abs(d.horizontalSpeed) > std::abs(d.verticalSpeed))
        dispatch(d.horizontalSpeed < 0 ? GestureEvent::SLIDING_LEFT : GestureEvent::SLIDING_RIGHT, d);
    else
        dispatch(d.verticalSpeed < 0 ? GestureEvent::SLIDING_UP : GestureEvent::SLIDING_DOWN, d);
}

void Gesture::checkLongPush()
{
    rt::juggler().killDelayedCallsTo(rt::bind(this, &Gesture::checkLongPush).key());
    auto found = sources_.find(longPushSource_);
    if (found == sources_.end())
        return;
    GestureData& d = found->second.data;
    // These are offsets from the press, not path length, so a pointer that strayed and came back
    // still counts. Offsets of 6 and -9 pass; 11 on either axis fails.
    if (std::abs(d.horizontalTotalDistance) <= kLongPushTolerance && std::abs(d.verticalTotalDistance) <= kLongPushTolerance)
        dispatch(GestureEvent::LONG_PUSH, d);
}

void Gesture::onRelease(rt::Event& event)
{
    // A release whose press was not recorded (taken by a native text field, or made
    // while the recogniser was off) belongs to no gesture.
    Source* source = sourceOf(event);
    if (!source || !source->pressed)
        return;
    rt::juggler().killDelayedCallsTo(rt::bind(this, &Gesture::checkLongPush).key());
    source->dispatcher->removeEventListener(rt::events::MOUSE_MOVE, rt::bind(this, &Gesture::onMove).key());

    GestureData& d = source->data;
    const rt::Point p = pointOf(event);
    d.setActual(p);
    d.finalTouchPosition = p;
    d.previousTouchPosition = p;
    const double h = p.x - d.initialTouchPosition.x;
    const double v = p.y - d.initialTouchPosition.y;
    d.horizontalTotalDistance = h;
    d.verticalTotalDistance = v;
    d.dispatcher = source->dispatcher;

    // Cleared before the test so that this source no longer counts; sampling goes on while another
    // one is pressed.
    source->pressed = false;
    if (std::none_of(sources_.begin(), sources_.end(), [](const auto& s) { return s.second.pressed; }))
        rt::juggler().killDelayedCallsTo(rt::bind(this, &Gesture::sample).key());

    const double t = now();
    const double distance = std::hypot(h, v);
    d.firstUpTime = t;
    d.secondUpTime = t;

    if (sliding_) {
        sliding_ = false;
        dispatch(GestureEvent::END_SLIDING, d);
    }
    // A double tap ends the release here, with no TAP, MOUSE_UP or TAP_AND_UP. The times are
    // zeroed after the dispatch, so callbacks can still read them and a third press starts a new
    // pair.
    if (d.secondDownTime > 0 && t - d.secondDownTime <= 2000 * tapLatency && distance < kDoubleTapDistance) {
        dispatch(GestureEvent::TAP_TAP, d);
        d.firstDownTime = d.firstUpTime = d.secondDownTime = d.secondUpTime = 0;
        return;
    }
    // A first press released after 150 ms, 3 by 4 pixels away, has distance 5 and is a tap;
    // MOUSE_UP is not sent for it.
    if (t - d.firstDownTime <= 1000 * tapLatency && distance < kTapDistance) {
        dispatch(GestureEvent::TAP, d);
        dispatch(GestureEvent::TAP_AND_UP, d);
        return;
    }
    // On a screen 320 wide a horizontal swipe needs more than 40 pixels: -60 across and 20 down
    // gives SWIPE. Equal offsets give no swipe; MOUSE_UP and TAP_AND_UP follow either way.
    if (std::abs(h) > screenWidth_ / 8.0 && std::abs(h) > std::abs(v))
        dispatch(h < 0 ? GestureEvent::SWIPE : GestureEvent::UNSWIPE, d);
    else if (std::abs(v) > screenHeight_ / 8.0 && std::abs(v) > std::abs(h))
        dispatch(v < 0 ? GestureEvent::SWIPEUP : GestureEvent::SWIPEDOWN, d);
    dispatch(GestureEvent::MOUSE_UP, d);
    dispatch(GestureEvent::TAP_AND_UP, d);
}
