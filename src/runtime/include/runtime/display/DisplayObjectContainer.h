#pragma once

#include "runtime/display/DisplayObject.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {

// A display object with children, drawn in index order (index 0 at the bottom).
// Adding a child that is in a container already moves it.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Puts `child` on top. Returns it, or nullptr when it cannot be a child here
    // (itself, or one of its ancestors).
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    // Inserts at `index`, 0 to numChildren(); the children from there move up.
    // Out of range, nothing happens and nullptr comes back.
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    // Returns the removed child, or nullptr when it is not a child of this container.
    DisplayObjectPtr removeChild(const DisplayObject& child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    // nullptr when out of range.
    DisplayObjectPtr getChildAt(int index) const;
    // -1 when `child` is not a child of this container.
    int getChildIndex(const DisplayObject& child) const;
    // Moves a child to `index` (0 to numChildren() - 1); false when either is invalid.
    bool setChildIndex(const DisplayObject& child, int index);
    // The first child with that name, or nullptr.
    DisplayObjectPtr getChildByName(std::string_view name) const;
    // True for the container itself and every descendant.
    bool contains(const DisplayObject& object) const;

    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }

private:
    void adopt(const DisplayObjectPtr& child, int index);
    void release(int index);

    std::vector<DisplayObjectPtr> children_;
};

// A plain container.
class Sprite : public DisplayObjectContainer {};

using ContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}  // namespace rt
