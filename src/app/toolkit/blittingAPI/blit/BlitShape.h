#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

#include <memory>
#include <optional>
#include <variant>

class BlitShape;
using BlitShapePtr = std::shared_ptr<BlitShape>;

// One frame of the blit renderer: a transparent pixel buffer of the source
// rectangle's size, taken from a bitmap sheet (a private copy) or drawn from a
// display object (held, so that `update` draws it again). Its clipping rectangle is
// the part that lands on the canvas, at its position point.
class BlitShape : public rt::Trackable {
public:
    // What a shape is taken from; an empty pointer is refused.
    using Sheet = std::variant<rt::BitmapDataPtr, rt::DisplayObjectPtr>;

    static constexpr const char* WRONG_SHEET_ERROR =
        "BlitShape : la feuille doit être un BitmapData ou un DisplayObject";

    // Draws the shape at once. Fails (std::invalid_argument) for an empty sheet or an
    // empty source rectangle.
    BlitShape(const Sheet& sheet, const rt::Rect& sourceRectangle, const rt::Rect& clipingRectangle,
              rt::Point positionRenderPoint, bool withBitmapCache = false);

    // What the object's parent draws where the object is, as a shape placed there;
    // nullptr when the object has no parent.
    static BlitShapePtr getBlitShapeFromObject(const rt::DisplayObject& displayObject, bool withBitmapCache = false);

    // Draws the shape again from its sheet.
    void update();
    // Lays the clipping rectangle over the canvas at the position point; with the
    // cache, replaces the canvas pixels under the placed cache bitmap instead.
    void render(rt::BitmapData& canvas) const;
    // Frees the pixels and clears the rectangles; the shape draws nothing from then on.
    void dispose();

    const rt::BitmapDataPtr& pixels() const { return pixels_; }
    int width() const { return pixels_ ? pixels_->width() : 0; }
    int height() const { return pixels_ ? pixels_->height() : 0; }
    const rt::Rect& sourceRectangle() const { return sourceRectangle_; }
    const rt::Rect& clipingRectangle() const { return clipingRectangle_; }
    void setClipingRectangle(const rt::Rect& area) { clipingRectangle_ = area; }
    rt::Point positionRenderPoint() const { return positionRenderPoint_; }
    void setPositionRenderPoint(rt::Point point) { positionRenderPoint_ = point; }

    // The shape's frame number in its clip, from 1; set once, 0 until then.
    int frameIndex() const { return frameIndex_; }
    void setFrameIndex(int index);

    bool withBitmapCache() const { return bitmapCache_ != nullptr; }
    // A smoothed bitmap view of the pixels; nullptr without the cache.
    const rt::BitmapPtr& bitmapCache() const { return bitmapCache_; }
    // The placement of the cache bitmap; the runtime has no depth, so this is a plain
    // 2D transform, applied before the move to the position point.
    void setCachePlacement(const std::optional<rt::Matrix>& placement) { cachePlacement_ = placement; }

private:
    void renderCached(rt::BitmapData& canvas) const;

    Sheet sheet_;
    rt::BitmapDataPtr pixels_;
    rt::Rect sourceRectangle_;
    rt::Rect clipingRectangle_;
    rt::Point positionRenderPoint_;
    int frameIndex_ = 0;
    rt::BitmapPtr bitmapCache_;
    std::optional<rt::Matrix> cachePlacement_;
};
