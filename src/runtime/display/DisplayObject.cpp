#include "runtime/display/DisplayObject.h"

#include "display/EnterFrameListeners.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventTypes.h"

#include <algorithm>
#include <cmath>

namespace rt {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject()
{
    if (mask_)
        mask_->maskedBy_ = nullptr;
}

void DisplayObject::setRotation(double degrees)
{
    // Kept in -180..180 as the display list reports it.
    double r = std::fmod(degrees, 360.0);
    if (r > 180)
        r -= 360;
    else if (r < -180)
        r += 360;
    change(rotation_, r);
}

Matrix DisplayObject::matrix() const
{
    Matrix m = Matrix::scaling(scaleX_, scaleY_);
    if (rotation_ != 0)
        m = m.followedBy(Matrix::rotationDegrees(rotation_));
    return m.followedBy(Matrix::translation(x_, y_));
}

void DisplayObject::setMatrix(const Matrix& m)
{
    const double scaleX = std::hypot(m.a, m.b);
    change(x_, m.tx);
    change(y_, m.ty);
    change(scaleX_, scaleX);
    change(rotation_, std::atan2(m.b, m.a) * 180.0 / M_PI);
    change(scaleY_, scaleX == 0 ? std::hypot(m.c, m.d) : m.determinant() / scaleX);
}

double DisplayObject::width() const
{
    return matrix().mapRect(localBounds()).width;
}

double DisplayObject::height() const
{
    return matrix().mapRect(localBounds()).height;
}

void DisplayObject::setWidth(double w)
{
    const double natural = localBounds().width;
    if (natural == 0 || !std::isfinite(w))
        return;
    setScaleX(w / natural);
}

void DisplayObject::setHeight(double h)
{
    const double natural = localBounds().height;
    if (natural == 0 || !std::isfinite(h))
        return;
    setScaleY(h / natural);
}

Rect DisplayObject::boundsWithoutMask() const
{
    Rect bounds = contentBounds();
    if (const auto* container = asContainer())
        for (const auto& child : container->children())
            if (!child->isMask())
                bounds = bounds.united(child->matrix().mapRect(child->localBounds()));
    return bounds;
}

Rect DisplayObject::localBounds() const
{
    Rect bounds = boundsWithoutMask();
    if (mask_) {
        const Matrix maskToOwn = mask_->parent_ ? mask_->concatenatedMatrix().followedBy(concatenatedMatrix().inverted())
                                                : mask_->matrix();
        bounds = bounds.intersected(maskToOwn.mapRect(mask_->localBounds()));
    }
    return bounds;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const
{
    if (!targetSpace || targetSpace == this)
        return localBounds();
    const Matrix toTarget = concatenatedMatrix().followedBy(targetSpace->concatenatedMatrix().inverted());
    return toTarget.mapRect(localBounds());
}

Matrix DisplayObject::concatenatedMatrix() const
{
    Matrix m = matrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        m = m.followedBy(p->matrix());
    return m;
}

Point DisplayObject::localToGlobal(Point p) const
{
    return concatenatedMatrix().map(p);
}

Point DisplayObject::globalToLocal(Point p) const
{
    return concatenatedMatrix().inverted().map(p);
}

namespace {
bool hitShape(const DisplayObject& object, Point local)
{
    if (object.hitContent(local))
        return true;
    if (const auto* container = object.asContainer())
        for (const auto& child : container->children())
            if (!child->isMask() && hitShape(*child, child->matrix().inverted().map(local)))
                return true;
    return false;
}
}  // namespace

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const
{
    const Point local = globalToLocal({stageX, stageY});
    if (!shapeFlag)
        return localBounds().contains(local);
    return hitShape(*this, local);
}

const DisplayObject& DisplayObject::root() const
{
    const DisplayObject* node = this;
    while (node->parent_)
        node = node->parent_;
    return *node;
}

Stage* DisplayObject::stage() const
{
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(&root()));
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask)
{
    if (mask == mask_)
        return;
    // A mask draws nowhere itself: the old one shows again, the new one no more.
    if (mask_) {
        mask_->maskedBy_ = nullptr;
        mask_->invalidate();
    }
    mask_ = std::move(mask);
    if (mask_) {
        mask_->maskedBy_ = this;
        mask_->invalidate();
    }
    invalidate();
}

void DisplayObject::setFilters(std::vector<ColorMatrix> filters)
{
    const bool same = filters.size() == filters_.size() &&
                      std::equal(filters.begin(), filters.end(), filters_.begin(), [](const auto& a, const auto& b) { return a.m == b.m; });
    if (same)
        return;
    filters_ = std::move(filters);
    invalidate();
}

void DisplayObject::invalidate()
{
    endPristine();
    marks_.changed = true;
    markBranchChanged();
}

void DisplayObject::invalidateArea(const Rect& area)
{
    endPristine();
    if (marks_.changed)
        return;  // drawn again whole
    // A mask's pixels are the shape of what it masks: that changes whole.
    if (isMask()) {
        invalidate();
        return;
    }
    marks_.changedArea = marks_.changedArea.united(area);
    markBranchChanged();
}

// Climbing stops at the first ancestor flagged already: on the stage its own
// ancestors are flagged too, since the compositor clears a branch from the top. A
// mask's change is a change of the object it masks. Objects just put on the stage
// may carry stale flags from their time off it, so the climb always reaches the
// parent.
void DisplayObject::markBranchChanged()
{
    for (DisplayObject* node = this; node; node = node->parent_) {
        if (node != this && node->marks_.branchChanged)
            return;
        node->marks_.branchChanged = true;
        if (node->maskedBy_ && !node->maskedBy_->marks_.changed)
            node->maskedBy_->invalidate();
    }
}

double DisplayObject::mouseX() const
{
    const Stage* s = stage();
    return s ? globalToLocal(s->pointer()).x : 0;
}

double DisplayObject::mouseY() const
{
    const Stage* s = stage();
    return s ? globalToLocal(s->pointer()).y : 0;
}

std::optional<double> DisplayObject::tweenValue(std::string_view property) const
{
    if (property == "x") return x_;
    if (property == "y") return y_;
    if (property == "alpha") return alpha_;
    if (property == "scaleX") return scaleX_;
    if (property == "scaleY") return scaleY_;
    if (property == "rotation") return rotation_;
    if (property == "width") return width();
    if (property == "height") return height();
    return std::nullopt;
}

void DisplayObject::setTweenValue(std::string_view property, double value)
{
    if (property == "x") setX(value);
    else if (property == "y") setY(value);
    else if (property == "alpha") setAlpha(value);
    else if (property == "scaleX") setScaleX(value);
    else if (property == "scaleY") setScaleY(value);
    else if (property == "rotation") setRotation(value);
    else if (property == "width") setWidth(value);
    else if (property == "height") setHeight(value);
}

void DisplayObject::listenersChanged(const std::string& type)
{
    if (type != events::ENTER_FRAME)
        return;
    // Frames come from the running runtime: with none, there is no frame to hear.
    // Entries whose object stopped listening are dropped at the next broadcast.
    if (detail::EnterFrameListeners* listeners = detail::runningEnterFrameListeners(); listeners && hasEventListener(type))
        listeners->add(weak_from_this());
}

void DisplayObject::markPristine()
{
    changedSincePristine_ = false;
    if (const DisplayObjectContainer* container = asContainer())
        for (int i = 0; i < container->numChildren(); ++i)
            container->getChildAt(i)->markPristine();
}

// A changed object's ancestors have ended theirs already (a child that joins a branch
// is invalidated there), so the climb stops at the first of them.
void DisplayObject::endPristine()
{
    for (DisplayObject* node = this; node; node = node->parent_) {
        if (node != this && node->changedSincePristine_)
            return;
        node->changedSincePristine_ = true;
        if (node->maskedBy_ && !node->maskedBy_->changedSincePristine_)
            node->maskedBy_->endPristine();
    }
}

}  // namespace rt
