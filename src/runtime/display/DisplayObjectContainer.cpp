/*
 * Keeps an ordered child list and each child's parent pointer in step, and sends events around the
 * changes. Adding ends in adopt, which links the child first and dispatches after; removing goes
 * through removeChildAt, which dispatches first and unlinks in release after. Listeners run in the
 * middle of both and may edit the same list, so a position found before a dispatch is checked
 * again before it is used.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include "runtime/display/Stage.h"
#include "runtime/events/EventTypes.h"

#include <algorithm>

namespace rt {
namespace {

void dispatchToBranch(DisplayObject& object, const char* type)
{
    Event event(type);
    object.dispatchEvent(event);
    if (auto* container = object.asContainer()) {
        // The copy also holds the children alive until the loop ends, even if a listener removes
        // them.
        const auto children = container->children();  // listeners may change the list
        for (const auto& child : children)
            dispatchToBranch(*child, type);
    }
}

}  // namespace

// Children are shared and may outlive the container, so their raw parent pointers are cleared
// here.
DisplayObjectContainer::~DisplayObjectContainer()
{
    for (auto& child : children_)
        child->parent_ = nullptr;
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child)
{
    if (!child)
        return nullptr;
    // A child already here does not lengthen the list: with three children, one of them moves to
    // index 2, while a new one goes in at 3.
    const int top = child->parent_ == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), top);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index)
{
    if (!child || child.get() == this || dynamic_cast<Stage*>(child.get()))
        return nullptr;
    // Taking in an ancestor would close a loop of parents, and walks up the parents would never
    // end.
    if (const auto* asParent = child->asContainer(); asParent && asParent->contains(*this))
        return nullptr;
    if (child->parent_ == this) {
        return setChildIndex(*child, index) ? child : nullptr;
    }
    if (index < 0 || index > numChildren())
        return nullptr;
    if (child->parent_)
        child->parent_->removeChild(*child);
    index = std::min(index, numChildren());  // a "removed" listener may have changed this list
    adopt(child, index);
    return child;
}

void DisplayObjectContainer::adopt(const DisplayObjectPtr& child, int index)
{
    children_.insert(children_.begin() + index, child);
    // The parent is set before invalidate, whose marking climbs through it to this container and
    // its ancestors. The events come last, so that listeners find the child in place.
    child->parent_ = this;
    child->invalidate();
    Event added(events::ADDED);
    child->dispatchEvent(added);
    if (stage())
        dispatchToBranch(*child, events::ADDED_TO_STAGE);
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject& child)
{
    const int index = getChildIndex(child);
    if (index < 0)
        return nullptr;
    return removeChildAt(index);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    // This pointer keeps the child alive once release has erased the list's own.
    DisplayObjectPtr child = children_[index];
    Event removed(events::REMOVED);
    child->dispatchEvent(removed);
    if (stage())
        dispatchToBranch(*child, events::REMOVED_FROM_STAGE);
    // Listeners may have moved the child meanwhile.
    const int now = getChildIndex(*child);
    // When a listener has already taken the child out, the index is -1 and nothing is left to
    // release; the child is still returned.
    if (now >= 0)
        release(now);
    return child;
}

// The child's drawn area is kept as lost, so that the next frame draws it again.
void DisplayObjectContainer::release(int index)
{
    // The marks must be settled while parent_ is still set, since invalidate climbs through it.
    DisplayObject& child = *children_[index];
    child.invalidate();  // also what it masks: a mask off the list is placed otherwise
    marks_.lost = marks_.lost.united(child.marks_.drawn);
    child.marks_.drawn = {};
    child.parent_ = nullptr;
    children_.erase(children_.begin() + index);
}

void DisplayObjectContainer::removeChildren()
{
    while (!children_.empty())
        removeChildAt(numChildren() - 1);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    return children_[index];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const
{
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == &child)
            return i;
    return -1;
}

bool DisplayObjectContainer::setChildIndex(const DisplayObject& child, int index)
{
    const int from = getChildIndex(child);
    if (from < 0 || index < 0 || index >= numChildren())
        return false;
    if (from == index)
        return true;
    // The index counts in the list without the child: moving A from 0 to 2 in A, B, C gives B, C,
    // A.
    DisplayObjectPtr moving = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, moving);
    moving->invalidate();
    return true;
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const
{
    for (const auto& child : children_)
        if (child->name() == name)
            return child;
    return nullptr;
}

// An object counts as containing itself.
bool DisplayObjectContainer::contains(const DisplayObject& object) const
{
    for (const DisplayObject* node = &object; node; node = node->parent())
        if (node == this)
            return true;
    return false;
}

}  // namespace rt
