/*
 * Shows the frames of a timeline by adding, removing and reordering a fixed set of instances as
 * children. The constructor checks the placements and shows the first frame; gotoAndStop hands
 * place both the new frame and the one being left, so that only differences are applied. The clip
 * holds its instances even while they are off the list, so the same objects come back on later
 * frames. Lookups by name see only the current children and throw SymbolError instead of returning
 * null.
 */
#include "runtime/display/MovieClip.h"

#include "runtime/base/SymbolError.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"

#include <algorithm>
#include <stdexcept>

namespace rt {
namespace {

const MovieClip::Placement* placementOf(const MovieClip::Frame* frame, std::size_t instance)
{
    if (!frame)
        return nullptr;
    const auto found = std::find_if(frame->begin(), frame->end(), [&](const auto& p) { return p.instance == instance; });
    return found == frame->end() ? nullptr : &*found;
}

std::string kindOf(const DisplayObject& object)
{
    if (dynamic_cast<const TextField*>(&object))
        return "a text field";
    // Tested before the container case, because a movie clip is a container too and would get the
    // vaguer name.
    if (dynamic_cast<const MovieClip*>(&object))
        return "a movie clip";
    if (dynamic_cast<const Shape*>(&object))
        return "a shape";
    if (dynamic_cast<const Bitmap*>(&object))
        return "a bitmap";
    if (object.asContainer())
        return "a container";
    return "a display object";
}

template <class Kind>
std::shared_ptr<Kind> childOfKind(const MovieClip& clip, std::string_view name, const char* place, const char* kind)
{
    // child() throws when the name is missing, so found can be dereferenced for the message below.
    DisplayObjectPtr found = clip.child(name);
    if (auto typed = std::dynamic_pointer_cast<Kind>(found))
        return typed;
    throw SymbolError(std::string(place) + ": " + clip.className() + "'s child '" + std::string(name) + "' is " +
                      kindOf(*found) + ", not " + kind);
}

}  // namespace

MovieClip::MovieClip() : timeline_(std::make_shared<const Timeline>(1)) {}

MovieClip::MovieClip(std::string className, std::vector<DisplayObjectPtr> instances, std::shared_ptr<const Timeline> timeline)
    : className_(std::move(className)), instances_(std::move(instances)), timeline_(std::move(timeline))
{
    // A missing or empty timeline becomes a single empty frame, so that front() below has
    // something to return.
    if (!timeline_ || timeline_->empty())
        timeline_ = std::make_shared<const Timeline>(1);
    // With each placement checked here, place can index instances_ without testing for range or
    // null.
    for (const auto& frame : *timeline_)
        for (const auto& placement : frame)
            if (placement.instance >= instances_.size() || !instances_[placement.instance])
                throw std::invalid_argument("MovieClip: " + className_ + " places an instance it does not have");
    place(timeline_->front(), nullptr);
}

void MovieClip::gotoAndStop(int frame)
{
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_)
        return;
    // Frames count from 1 and the timeline from 0, so frame 3 is entry 2. frame_ changes before
    // place runs, so listeners called from there already see the new number.
    const Frame& previous = (*timeline_)[frame_ - 1];
    frame_ = frame;
    place((*timeline_)[frame - 1], &previous);
}

// Children leaving go first; then each child of the frame, in order, takes the place
// right above the one before it. Children that code added keep their places between
// them; a timeline child that code moved into another container stays there.
void MovieClip::place(const Frame& frame, const Frame* previous)
{
    if (previous)
        for (const auto& left : *previous)
            if (!placementOf(&frame, left.instance) && instances_[left.instance]->parent() == this)
                removeChild(*instances_[left.instance]);
    int below = -1;  // index of the frame's previous child
    for (const auto& placement : frame) {
        const DisplayObjectPtr& object = instances_[placement.instance];
        const Placement* before = placementOf(previous, placement.instance);
        // An unchanged placement is not applied again, so a transform set by code lasts until the
        // timeline itself changes the matrix or brings the instance back.
        if (!before || before->matrix != placement.matrix)
            object->setMatrix(placement.matrix);
        if (object->parent() == this) {
            // Taking the child out from lower down shifts the previous one down by one, so index
            // below lands right above it. With B, A in the list and A, B in the frame, A leaves
            // below at 1, then B moves from 0 to 1 and the list is A, B.
            if (getChildIndex(*object) <= below)
                setChildIndex(*object, below);
        } else if (!object->parent()) {
            // The frame's first child goes in at 0, beneath children added by code.
            addChildAt(object, below + 1);
        } else {
            continue;
        }
        below = getChildIndex(*object);
    }
}

DisplayObjectPtr MovieClip::child(std::string_view name) const
{
    if (auto found = getChildByName(name))
        return found;
    std::string message = "MovieClip::child: " + className_ + " has no child '" + std::string(name) + "'";
    // The frame is named only when there are several, as the child may exist on another one.
    if (totalFrames() > 1)
        message += " on frame " + std::to_string(frame_);
    throw SymbolError(message);
}

TextFieldPtr MovieClip::text(std::string_view name) const
{
    return childOfKind<TextField>(*this, name, "MovieClip::text", "a text field");
}

std::shared_ptr<MovieClip> MovieClip::clip(std::string_view name) const
{
    return childOfKind<MovieClip>(*this, name, "MovieClip::clip", "a movie clip");
}

}  // namespace rt
