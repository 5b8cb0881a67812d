#pragma once

#include "runtime/base/ColorMatrix.h"
#include "runtime/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {

class DisplayObject;
namespace detail {
struct BitmapDataAccess;
}

// A 32-bit ARGB pixel buffer. Once disposed it reads as 0 everywhere, has size 0
// and draws nothing; disposing twice is harmless. Every change of its pixels tells
// the bitmaps showing it which rectangle changed, so that only that part is drawn again.
class BitmapData {
public:
    // The largest buffer the runtime makes.
    static constexpr int kMaxSide = 8191;
    static constexpr std::int64_t kMaxPixels = 16'777'215;

    // A buffer filled with `fillArgb` (transparent black by default), or nullptr
    // when a side is below 1 or the buffer would be larger than the limits.
    static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true, std::uint32_t fillArgb = 0);

    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const;
    int height() const;
    bool transparent() const { return transparent_; }
    Rect rect() const { return {0, 0, static_cast<double>(width()), static_cast<double>(height())}; }

    void dispose();
    bool disposed() const;

    // Un-premultiplied ARGB; 0 outside the buffer.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    // Replaces the pixels of the rectangle (cut to the buffer) with the colour.
    void fillRect(const Rect& rect, std::uint32_t argb);
    // Copies a rectangle of `source` to `dest`, replacing what was there, or with
    // `mergeAlpha` laid over it by the source's alpha.
    void copyPixels(const BitmapData& source, const Rect& sourceRect, Point dest, bool mergeAlpha = false);
    // Draws `source` and its descendants over the buffer through `transform`; the
    // object's own position, scale and rotation are not applied, its children's are.
    void draw(const DisplayObject& source, const Matrix& transform = {}, bool smoothing = true);
    // Writes `source`'s rectangle, passed through the colour matrix, at `dest`.
    void applyColorMatrix(const BitmapData& source, const Rect& sourceRect, Point dest, const ColorMatrix& matrix);

    // The smallest rectangle holding every pixel that differs from `other`'s pixel at
    // the same place: empty when all are the same, the whole buffer when the sizes differ.
    Rect differingArea(const BitmapData& other) const;

    // A buffer of the same pixels: they are shared until one of the two is written to.
    std::shared_ptr<BitmapData> clone() const;
    bool savePng(const std::string& path) const;

private:
    friend struct detail::BitmapDataAccess;
    struct Impl;
    BitmapData(std::unique_ptr<Impl> impl, bool transparent);
    std::unique_ptr<Impl> impl_;
    bool transparent_;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace rt
