#pragma once

// Internal to the runtime: the Qt image behind a pixel buffer.

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

#include <QImage>

#include <cstdint>
#include <memory>

namespace rt::detail {

struct BitmapDataAccess {
    // The buffer's image (ARGB32 premultiplied); a null image once disposed.
    static const QImage& image(const BitmapData& data);
    // The image to draw into: the bitmaps that show the buffer count as changed.
    static QImage& writableImage(BitmapData& data);
    // How many times its pixels changed: the same count means the same pixels.
    static std::uint64_t writes(const BitmapData& data);
    // Wraps an image; nullptr when it is null or over the size limits.
    static BitmapDataPtr wrap(QImage image, bool transparent = true);

    // True when every pixel is fully opaque; worked out once per change of the pixels.
    static bool isOpaque(const BitmapData& data);
    // The bitmaps that show the buffer, told of every change of its pixels. Both take
    // constant time: a placeholder shown by thousands of rows is let go row by row.
    static void addViewer(BitmapData& data, Bitmap& bitmap);
    static void removeViewer(BitmapData& data, Bitmap& bitmap);
};

}  // namespace rt::detail
