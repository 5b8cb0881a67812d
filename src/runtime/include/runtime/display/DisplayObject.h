#pragma once

#include "runtime/anim/Tweenable.h"
#include "runtime/base/ColorMatrix.h"
#include "runtime/base/Geometry.h"
#include "runtime/events/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class DisplayObjectContainer;
class Stage;
namespace detail {
class PaintContext;
struct RenderMarksAccess;

// What the stage's compositor keeps on each display object between frames. A new
// object counts as changed.
struct RenderMarks {
    bool changed = true;        // its look or place changed since the last frame
    bool branchChanged = true;  // it or an object under it changed, or lost a child
    Rect drawn;                 // where its branch was drawn in the last frame, in stage pixels
    Rect lost;                  // where the children it lost since then were drawn
    Rect changedArea;           // the part of its own content that changed, in its own space
};
}  // namespace detail

// A node of the display list: position, scale, rotation (degrees), alpha and
// visibility relative to its parent, an optional mask and colour filters.
//
// Display objects are held by shared_ptr: a container owns its children, and
// app code keeps the ones it works with. The parent link is not owning.
//
// Every change that alters how the object draws marks it changed (setting a value
// it already has does not), so that a frame without changes composes nothing.
class DisplayObject : public EventDispatcher, public Tweenable, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { change(x_, v); }
    void setY(double v) { change(y_, v); }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { change(scaleX_, v); }
    void setScaleY(double v) { change(scaleY_, v); }
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double v) { change(alpha_, v); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { change(visible_, v); }

    // The transform into the parent's space. Setting it keeps position, scale and
    // rotation; a skew is not kept.
    Matrix matrix() const;
    void setMatrix(const Matrix& m);

    // The size in the parent's space. Setting one rescales that axis; nothing
    // happens while the natural size on that axis is 0.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // Bounds of this object and its descendants in `targetSpace` (nullptr: own space).
    Rect getBounds(const DisplayObject* targetSpace) const;
    // Bounds in own coordinates, mask applied.
    Rect localBounds() const;

    Matrix concatenatedMatrix() const;  // own space to the root's space
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Does the stage point fall on this object? With `shapeFlag`, on a drawn pixel of
    // it or of a descendant (the exact-shape test); else on its bounding box.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage when the object is in the stage's display list, else nullptr.
    Stage* stage() const;
    // The root of the object's display list (itself when it has no parent).
    const DisplayObject& root() const;

    // A mask clips the drawing of this object to the mask's drawn pixels; it has no
    // part in hit tests. On the display list it draws itself nowhere else.
    void setMask(std::shared_ptr<DisplayObject> mask);
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    bool isMask() const { return maskedBy_ != nullptr; }

    void setFilters(std::vector<ColorMatrix> filters);
    const std::vector<ColorMatrix>& filters() const { return filters_; }

    // The pointer's last stage position in this object's own coordinates.
    double mouseX() const;
    double mouseY() const;

    std::optional<double> tweenValue(std::string_view property) const override;
    void setTweenValue(std::string_view property, double value) override;

    // Drawing of the object's own content (not its children) in its own space.
    virtual void paintContent(detail::PaintContext& /*ctx*/) const {}
    // The exact-shape test of the object's own content, at a point in its own space.
    virtual bool hitContent(Point /*local*/) const { return false; }
    // Bounds of the object's own content in its own space.
    virtual Rect contentBounds() const { return {}; }

    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }

    // For the symbol library, on an instance it has just made: from now until the object,
    // its branch or what masks it changes, it draws like every other untouched instance
    // of its symbol. Any other object is never pristine.
    void markPristine();
    bool pristine() const { return !changedSincePristine_; }

protected:
    void listenersChanged(const std::string& type) override;
    // The object draws differently from now on: the next frame draws it again.
    void invalidate();
    // Only that part of its own content (in its own space) draws differently: the
    // next frame draws that part again.
    void invalidateArea(const Rect& area);
    // Assigns `value` to `field` and invalidates, unless it holds that value already.
    template <class T>
    void change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        invalidate();
    }

private:
    friend class DisplayObjectContainer;
    friend struct detail::RenderMarksAccess;
    Rect boundsWithoutMask() const;
    // Flags this object's branch and its ancestors' as changed.
    void markBranchChanged();
    // Ends the pristine state of this object, its ancestors and what it masks.
    void endPristine();

    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    DisplayObjectContainer* parent_ = nullptr;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObject* maskedBy_ = nullptr;
    std::vector<ColorMatrix> filters_;
    bool changedSincePristine_ = true;
    // A cache of the compositor's, which may update it through a const object.
    mutable detail::RenderMarks marks_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace rt
