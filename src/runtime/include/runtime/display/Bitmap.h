#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

namespace detail {
struct BitmapDataAccess;
}

// A display object that shows one pixel buffer at its natural size.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = false);
    ~Bitmap() override;

    // A change of the shown buffer's pixels is a change of the bitmap.
    const BitmapDataPtr& bitmapData() const { return data_; }
    void setBitmapData(BitmapDataPtr data);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on) { change(smoothing_, on); }
    // Snaps the drawn position to whole device pixels while unscaled and unrotated.
    bool pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(bool on) { change(pixelSnapping_, on); }

    // The shown buffer's pixel under a point in own coordinates (fractions cut),
    // 0 without a buffer or outside it.
    std::uint32_t pixelAt(Point local) const;

    void paintContent(detail::PaintContext& ctx) const override;
    // Bitmaps hit on their whole rectangle, whatever their pixels.
    bool hitContent(Point local) const override;
    Rect contentBounds() const override;

private:
    friend struct detail::BitmapDataAccess;

    BitmapDataPtr data_;
    bool smoothing_;
    bool pixelSnapping_ = true;
    // Where the shown buffer keeps this bitmap among its viewers.
    std::size_t viewerSlot_ = 0;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace rt
