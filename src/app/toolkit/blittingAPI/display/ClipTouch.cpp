// The touch side of a clip: callbacks per gesture type behind one relay registered
// with the recogniser, and the pixel hit test that looks at everything drawn above.

#include "toolkit/blittingAPI/display/Clip.h"

#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"

#include "runtime/core/Guard.h"
#include "runtime/display/TextField.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Gives the running recogniser or throws std::logic_error, with `place` (the calling method) at
// the head of the message.
Gesture& recogniser(const char* place)
{
    Gesture* g = Gesture::gesture();
    if (!g)
        throw std::logic_error(std::string(place) + ": the gesture recogniser is not started (Gesture::init)");
    return *g;
}

// Throws on an unknown type. Both callers run it before they index registeredTouchTypes_, where
// operator[] would otherwise leave an empty entry for the wrong name.
void requireGestureType(const std::string& touchType, const char* place)
{
    if (!GestureEvent::isGestureType(touchType))
        throw std::invalid_argument(std::string(place) + ": \"" + touchType + "\" is not a gesture type");
}

// Does `object`, a child of a level above the clip, hide the point?
bool covers(const rt::DisplayObject& object, rt::Point stagePoint)
{
    // A bitmap hides the point only where its pixel is not zero, so a touch passes through its
    // transparent parts.
    if (const auto* bitmap = dynamic_cast<const rt::Bitmap*>(&object))
        return bitmap->pixelAt(bitmap->globalToLocal(stagePoint)) != 0;
    // A text field covers with its whole bounds, gaps between letters included. The bounds are
    // asked for in the parent's coordinates, so the point is converted to those first.
    if (dynamic_cast<const rt::TextField*>(&object)) {
        const auto* parent = object.parent();
        const rt::Point inParent = parent ? parent->globalToLocal(stagePoint) : stagePoint;
        return object.getBounds(parent).contains(inParent);
    }
    return object.hitTestPoint(stagePoint.x, stagePoint.y, true);
}

}  // namespace

bool Clip::registerTouchType(TouchCallback callback, const std::string& touchType)
{
    requireGestureType(touchType, "Clip::registerTouchType");
    Gesture& g = recogniser("Clip::registerTouchType");
    auto& list = registeredTouchTypes_[touchType];
    // One callback key counts once per type: a second registration returns false and leaves the
    // list as it was.
    if (std::any_of(list.begin(), list.end(), [&](const auto& c) { return c.key() == callback.key(); }))
        return false;
    // The recogniser gets this one relay per type, not the callbacks themselves;
    // gestureEventHandler passes the gesture on to the list.
    g.registerTouchType(rt::bind(this, &Clip::gestureEventHandler), touchType);  // refused when already there
    list.push_back(std::move(callback));
    return true;
}

bool Clip::unregisterTouchType(const rt::CallbackKey& callback, const std::string& touchType)
{
    requireGestureType(touchType, "Clip::unregisterTouchType");
    auto& list = registeredTouchTypes_[touchType];
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.key() == callback; });
    if (it == list.end())
        return false;
    list.erase(it);
    // The relay goes only with the last callback, since the remaining ones still depend on it. A
    // recogniser that is already gone is passed over, and the callback is removed all the same.
    if (list.empty())
        if (Gesture* g = Gesture::gesture())
            g->unregisterTouchType(rt::bind(this, &Clip::gestureEventHandler).key(), touchType);
    return true;
}

std::size_t Clip::touchCallbackCount(const std::string& touchType) const
{
    auto found = registeredTouchTypes_.find(touchType);
    return found == registeredTouchTypes_.end() ? 0 : found->second.size();
}

void Clip::gestureEventHandler(GestureData& gesture)
{
    const std::string type = gesture.touchType;
    // Read before any stopAtFrame below, because another frame can put a different pixel under the
    // finger.
    const bool hit = mouseHit();
    const bool releaseType = type == GestureEvent::MOUSE_UP || type == GestureEvent::TAP_AND_UP ||
                             type == GestureEvent::TAP || type == GestureEvent::TAP_TAP;
    if (!hit) {
        // Any relayed gesture that misses returns a button to frame 1, so a press that ends
        // elsewhere does not leave it on frame 2.
        if (buttonMode_)
            stopAtFrame(1);
        return;
    }
    if (buttonMode_ && type == GestureEvent::MOUSE_DOWN)
        stopAtFrame(2);
    else if (buttonMode_ && releaseType)
        stopAtFrame(1);

    gesture.target = this;
    // The callbacks registered now; one removed by an earlier one is passed over.
    const auto snapshot = registeredTouchTypes_[type];
    // A callback may destroy this clip. The loop checks this reference before it touches a member
    // again, and `type` and `snapshot` are locals for the same reason.
    const rt::LifeRef self = life();
    for (const auto& callback : snapshot) {
        if (self.expired())
            return;
        // Looked up anew each round. With A, B and C registered, if A unregisters B, the snapshot
        // still holds three, B is skipped and C runs; one that A adds waits for the next gesture.
        const auto& live = registeredTouchTypes_[type];
        if (std::none_of(live.begin(), live.end(), [&](const auto& c) { return c.key() == callback.key(); }))
            continue;
        rt::guarded("Clip::gestureEventHandler(" + type + ")", [&] { callback(gesture); });
    }
}

bool Clip::mouseHit() const
{
    const rt::Stage* stage = bmp_->stage();
    return stage && mouseHitting(stage->pointer());
}

bool Clip::mouseHitting(rt::Point p) const
{
    const rt::DisplayObjectContainer* level = bmp_->parent();
    if (!level || !bmp_->stage() || !bmp_->bitmapData() || bmp_->bitmapData()->disposed())
        return false;
    // The clip's own pixel is tested first, in the bitmap's coordinates; the climb through the
    // levels is needed only if it is not transparent.
    const rt::Point local = bmp_->globalToLocal(p);
    if (!bmp_->contentBounds().contains(local) || bmp_->pixelAt(local) == 0)
        return false;

    // Children with a higher index are drawn later, so only those after `below` can cover it. For
    // a bitmap at index 2 of 5, children 3 and 4 are tested, then the siblings after its parent,
    // and so on up to the root.
    const rt::DisplayObject* below = bmp_.get();
    while (level) {
        try {
            for (int i = level->getChildIndex(*below) + 1; i < level->numChildren(); ++i)
                if (covers(*level->getChildAt(i), p))
                    return false;
        } catch (...) {
            return false;  // what cannot be read counts as covering
        }
        below = level;
        level = level->parent();
    }
    return true;
}
