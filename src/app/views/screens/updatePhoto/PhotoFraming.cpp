/*
 * Turns raw stage touches and sliding gestures into moves and scalings of one picture. While two
 * fingers are down the touch handlers own the picture and panning is disarmed; when one of them
 * lifts, panning is armed again and reposition restores the cover. The handlers do nothing without
 * image_, which start sets and stop clears. Positions and sizes are in screen pixels, so the
 * window's design units go through u first.
 */
#include "views/screens/updatePhoto/PhotoFraming.h"

#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventTypes.h"

#include <cmath>

namespace {

double u(double designUnits)
{
    return designUnits * AppStage::scale();
}

void glide(Clip& image, const char* property, double to)
{
    rt::TweenOptions options;
    options.ease = rt::Ease::ExpoOut;
    rt::juggler().tween(image, PhotoFraming::GLIDE_TIME, {{property, to}}, std::move(options));
}

}  // namespace

PhotoFraming::~PhotoFraming()
{
    stop();
}

void PhotoFraming::start(ClipPtr image)
{
    // Removes the listeners and finger state of an earlier picture. The parameter holds its own
    // reference, so clearing image_ here does not lose the new picture, even when it is the same
    // one.
    stop();
    image_ = std::move(image);
    if (!image_)
        return;
    rt::Stage& stage = AppStage::requireStage("PhotoFraming::start");
    stage.addEventListener(rt::events::TOUCH_BEGIN, rt::bind(this, &PhotoFraming::onTouchBegin));
    stage.addEventListener(rt::events::TOUCH_MOVE, rt::bind(this, &PhotoFraming::onTouchMove));
    stage.addEventListener(rt::events::TOUCH_END, rt::bind(this, &PhotoFraming::onTouchEnd));
    armPanning();
}

void PhotoFraming::stop()
{
    if (rt::Stage* stage = AppStage::stage()) {
        // A fresh bind of the same object and method supplies the key that finds the listener
        // added by start.
        stage->removeEventListener(rt::events::TOUCH_BEGIN, rt::bind(this, &PhotoFraming::onTouchBegin).key());
        stage->removeEventListener(rt::events::TOUCH_MOVE, rt::bind(this, &PhotoFraming::onTouchMove).key());
        stage->removeEventListener(rt::events::TOUCH_END, rt::bind(this, &PhotoFraming::onTouchEnd).key());
    }
    disarmPanning();
    finger1_.reset();
    finger2_.reset();
    previousDistance_ = 0;
    image_.reset();
}

// ---- pinch

void PhotoFraming::onTouchBegin(rt::Event& event)
{
    const auto* touch = dynamic_cast<const rt::PointerEvent*>(&event);
    if (!touch || !image_)
        return;
    const Finger finger{touch->pointId, {touch->stageX, touch->stageY}};
    // Pointer 0 takes the first slot and the first other pointer the second. A further finger is
    // not stored.
    if (touch->pointId == 0)
        finger1_ = finger;
    else if (!finger2_)
        finger2_ = finger;
    if (finger1_ && finger2_) {
        previousDistance_ = fingerDistance();
        disarmPanning();
        rt::juggler().killTweensOf(*image_);  // a glide under way would undo the zoom
        // Vector from the picture's corner to the window's centre. With the centre at 320 and the
        // picture at x -100 it is 420; zoom scales this vector to keep the same picture point
        // under the centre.
        anchor_ = {u(WINDOW_CENTRE) - image_->x(), u(WINDOW_CENTRE) - image_->y()};
    }
}

void PhotoFraming::onTouchMove(rt::Event& event)
{
    const auto* touch = dynamic_cast<const rt::PointerEvent*>(&event);
    if (!touch || !image_ || !finger1_ || !finger2_)
        return;
    Finger* moving = touch->pointId == finger1_->id ? &*finger1_ : touch->pointId == finger2_->id ? &*finger2_ : nullptr;
    if (!moving)
        return;
    moving->at = {touch->stageX, touch->stageY};
    const double distance = fingerDistance();
    if (previousDistance_ <= 0 || distance <= 0)
        return;  // fingers on one point give no ratio
    // The ratio is taken from the previous move, not from the start of the pinch, so steps
    // multiply: 100 to 110 gives 1.1, then 110 to 121 gives 1.1 again.
    const double ratio = distance / previousDistance_;
    previousDistance_ = distance;
    zoom(ratio);
}

void PhotoFraming::onTouchEnd(rt::Event& event)
{
    const auto* touch = dynamic_cast<const rt::PointerEvent*>(&event);
    if (!touch || !image_)
        return;
    // Read before a finger is cleared, since the end of a pinch is recognised by both having been
    // down.
    const bool hadBoth = finger1_ && finger2_;
    if (touch->pointId == 0)
        finger1_.reset();
    else if (finger2_ && touch->pointId == finger2_->id)
        finger2_.reset();
    else
        return;  // a third finger changes nothing
    if (hadBoth) {
        previousDistance_ = 0;
        armPanning();
        reposition();
    }
}

double PhotoFraming::fingerDistance() const
{
    return std::hypot(finger2_->at.x - finger1_->at.x, finger2_->at.y - finger1_->at.y);
}

// The first rule that applies: at the zoom limit, enlarging only pins the scale at
// the limit; below the cover rule, shrinking grows the short side back to the
// window; otherwise the picture scales about the window's centre.
void PhotoFraming::zoom(double ratio)
{
    if (!image_)
        return;
    Clip& image = *image_;
    // The limit is tested before the step is applied: a scale of 1.9 with ratio 1.1 becomes 2.09,
    // and the next enlarging step sets it to 2.
    if (image.scaleX() >= MAX_DISPLAY_SCALE && ratio > 1) {
        image.setScaleX(MAX_DISPLAY_SCALE);
        image.setScaleY(MAX_DISPLAY_SCALE);
    } else if (image.width() < u(WINDOW_SIDE) && ratio < 1) {
        // The width sets the new scale and the height copies it, which keeps the proportions. The
        // anchor is left alone here.
        image.setScaleX(image.scaleX() * u(WINDOW_SIDE) / image.width());
        image.setScaleY(image.scaleX());
    } else if (image.height() < u(WINDOW_SIDE) && ratio < 1) {
        image.setScaleY(image.scaleY() * u(WINDOW_SIDE) / image.height());
        image.setScaleX(image.scaleY());
    } else {
        image.setScaleX(image.scaleX() * ratio);
        image.setScaleY(image.scaleY() * ratio);
        // Continuing the anchor example, a ratio of 1.5 turns 420 into 630 and puts the picture at
        // 320 - 630 = -310.
        anchor_ = {anchor_.x * ratio, anchor_.y * ratio};
        image.setX(u(WINDOW_CENTRE) - anchor_.x);
        image.setY(u(WINDOW_CENTRE) - anchor_.y);
    }
}

// ---- pan

void PhotoFraming::armPanning()
{
    if (Gesture* gesture = Gesture::gesture()) {
        gesture->registerTouchType(rt::bind(this, &PhotoFraming::onSlideStart), GestureEvent::START_SLIDING);
        gesture->registerTouchType(rt::bind(this, &PhotoFraming::onSlideEnd), GestureEvent::END_SLIDING);
    }
}

void PhotoFraming::disarmPanning()
{
    if (Gesture* gesture = Gesture::gesture()) {
        gesture->unregisterTouchType(rt::bind(this, &PhotoFraming::onSlideStart).key(), GestureEvent::START_SLIDING);
        gesture->unregisterTouchType(rt::bind(this, &PhotoFraming::onSlideEnd).key(), GestureEvent::END_SLIDING);
        // The move handler is registered only during a slide. A pinch that begins in mid-drag must
        // remove it too, or the drag would overwrite the position zoom sets.
        gesture->unregisterTouchType(rt::bind(this, &PhotoFraming::onSlideMove).key(), GestureEvent::MOUSE_MOVE);
    }
}

void PhotoFraming::onSlideStart(GestureData&)
{
    if (!image_)
        return;
    rt::juggler().killTweensOf(*image_);  // the finger takes the picture where it is
    panOrigin_ = {image_->x(), image_->y()};
    if (Gesture* gesture = Gesture::gesture())
        gesture->registerTouchType(rt::bind(this, &PhotoFraming::onSlideMove), GestureEvent::MOUSE_MOVE);
}

void PhotoFraming::onSlideMove(GestureData& data)
{
    if (!image_)
        return;
    // The distances are totals since the slide began, so they are added to the stored origin;
    // adding them to the current position would count earlier moves again.
    image_->setX(panOrigin_.x + data.horizontalTotalDistance);
    image_->setY(panOrigin_.y + data.verticalTotalDistance);
}

void PhotoFraming::onSlideEnd(GestureData&)
{
    if (Gesture* gesture = Gesture::gesture())
        gesture->unregisterTouchType(rt::bind(this, &PhotoFraming::onSlideMove).key(), GestureEvent::MOUSE_MOVE);
    reposition();
}

// ---- reposition

void PhotoFraming::cover()
{
    Clip& image = *image_;
    // The height is tested after the width has grown. With one pixel per design unit, 500 x 300
    // becomes 600 x 360 and then 1000 x 600.
    if (image.width() < u(WINDOW_SIDE)) {
        image.setScaleX(image.scaleX() * u(WINDOW_SIDE) / image.width());
        image.setScaleY(image.scaleX());
    }
    if (image.height() < u(WINDOW_SIDE)) {
        image.setScaleY(image.scaleY() * u(WINDOW_SIDE) / image.height());
        image.setScaleX(image.scaleY());
    }
}

void PhotoFraming::reposition()
{
    if (!image_)
        return;
    cover();
    Clip& image = *image_;
    // The window is square and starts at 20 on both axes, so the same bounds, 20 and 620 design
    // units, serve x and y. After cover the picture is at least that long, so one edge per axis at
    // most needs to move: at 800 wide and x -250 its right edge is 550, and it glides to 620 - 800
    // = -180.
    const double first = u(WINDOW_LEFT), last = u(WINDOW_LEFT + WINDOW_SIDE);
    if (image.x() > first)
        glide(image, "x", first);
    else if (image.right() < last)
        glide(image, "x", last - image.width());
    if (image.y() > first)
        glide(image, "y", first);
    else if (image.bottom() < last)
        glide(image, "y", last - image.height());
}
