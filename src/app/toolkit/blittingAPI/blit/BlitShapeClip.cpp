/*
 * Keeps an animation's frames in a vector whose front is the current frame, so playing means
 * rotating the vector and no separate frame counter exists. Drawing, hit testing and the frame
 * queries read that front shape. Joining a screen takes two steps: setParent() only asks the
 * screen, and the screen's call to joined() or left() sets parent_ and switches the gesture
 * callbacks on or off. A gesture that arrives is checked against the front shape's pixels before
 * it is dispatched to the clip's listeners.
 */
#include "toolkit/blittingAPI/blit/BlitShapeClip.h"

#include "toolkit/blittingAPI/blit/PixelHit.h"

#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"

#include <algorithm>
#include <array>

namespace {

// The gestures a blit clip passes on.
constexpr std::array<const char*, 8> kPassedGestures = {
    GestureEvent::MOUSE_DOWN,    GestureEvent::MOUSE_UP,    GestureEvent::TAP,        GestureEvent::TAP_TAP,
    GestureEvent::SLIDING_LEFT, GestureEvent::SLIDING_RIGHT, GestureEvent::SLIDING_UP, GestureEvent::SLIDING_DOWN,
};

}  // namespace

BlitShapeClip::BlitShapeClip(rt::Point positionRenderPoint) : position_(positionRenderPoint) {}

BlitShapeClip::~BlitShapeClip()
{
    // The registered callbacks capture this, so they have to be gone before the clip is.
    listenToGestures(false);
}

std::shared_ptr<BlitShapeClip> BlitShapeClip::getClip(const BlitShapePtr& shape)
{
    auto clip = std::make_shared<BlitShapeClip>(shape->positionRenderPoint());
    clip->addBlitShape(shape);
    return clip;
}

bool BlitShapeClip::addBlitShape(const BlitShapePtr& shape)
{
    width_ = shape->width();
    height_ = shape->height();
    if (std::find(group_.begin(), group_.end(), shape) != group_.end())
        return false;
    group_.push_back(shape);
    // Numbers start at 1: the size is read after the append, so the third shape gets 3.
    shape->setFrameIndex(static_cast<int>(group_.size()));
    return true;
}

bool BlitShapeClip::removeBlitShape(const BlitShapePtr& shape)
{
    const auto found = std::find(group_.begin(), group_.end(), shape);
    if (found == group_.end())
        return false;
    group_.erase(found);
    return true;
}

BlitShapePtr BlitShapeClip::shift()
{
    if (group_.empty())
        return nullptr;
    BlitShapePtr first = group_.front();
    group_.erase(group_.begin());
    return first;
}

// Unlike addBlitShape(), this neither checks for duplicates nor sets the size or the frame number,
// so a shape cycled through shift() and push() keeps its number.
void BlitShapeClip::push(BlitShapePtr shape)
{
    group_.push_back(std::move(shape));
}

void BlitShapeClip::render(rt::BitmapData& canvas)
{
    if (group_.empty())
        return;
    // The shape is taken before the rotation: a group of 1, 2, 3 draws 1 and is left as 2, 3, 1
    // for the next render.
    BlitShapePtr shape = group_.front();
    if (playing_)
        std::rotate(group_.begin(), group_.begin() + 1, group_.end());
    // Handing over the place at each draw means that moving the clip needs no pass over its
    // shapes.
    shape->setPositionRenderPoint(position_);
    shape->render(canvas);
}

void BlitShapeClip::update()
{
    for (const auto& shape : group_)
        shape->update();
}

int BlitShapeClip::actualFrame() const
{
    return group_.empty() ? 0 : group_.front()->frameIndex();
}

BlitShapePtr BlitShapeClip::actualFrameBlitShape() const
{
    return group_.empty() ? nullptr : group_.front();
}

bool BlitShapeClip::hits(rt::Point point, bool useTransparentPixel) const
{
    const BlitShapePtr shape = actualFrameBlitShape();
    return shape && hitsPixels(*shape->pixels(), position_, point, useTransparentPixel);
}

// Uses shared_from_this(), so the clip must already be owned by a shared_ptr. To change screens,
// pass nullptr first and then the new screen.
void BlitShapeClip::setParent(IBlitScreen* screen)
{
    if (screen && !parent_)
        screen->addBlitShapeClip(shared_from_this());
    else if (!screen && parent_)
        parent_->removeBlitShapeClip(shared_from_this());
}

void BlitShapeClip::joined(IBlitScreen& screen)
{
    parent_ = &screen;
    listenToGestures(true);
}

void BlitShapeClip::left()
{
    parent_ = nullptr;
    listenToGestures(false);
}

void BlitShapeClip::setMatrix3D(const std::optional<rt::Matrix>& matrix)
{
    matrix3D_ = matrix;
    // Reaches only shapes in the group at this moment that have a bitmap cache; an empty matrix is
    // passed on too.
    for (const auto& shape : group_)
        if (shape->withBitmapCache())
            shape->setCachePlacement(matrix);
}

void BlitShapeClip::listenToGestures(bool on)
{
    Gesture* gesture = Gesture::gesture();
    if (!gesture)
        return;
    for (const char* type : kPassedGestures) {
        // Both branches identify a callback by this clip's life id and the type, so each type can
        // be removed without keeping the callback.
        if (on)
            gesture->registerTouchType(
                Gesture::TouchCallback(*this, type, [this, type](GestureData& data) { onGesture(type, data); }), type);
        else
            gesture->unregisterTouchType({lifeId(), type}, type);
    }
}

void BlitShapeClip::onGesture(const char* type, GestureData& data)
{
    // Tests where the touch began, not where it ended, so a slide that starts on the clip and
    // finishes outside it still counts.
    if (!parent_ || !hits(data.initialTouchPosition, false))
        return;
    GestureEvent event(type, &data);
    dispatchEvent(event);
}
