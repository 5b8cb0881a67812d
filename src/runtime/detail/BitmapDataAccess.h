#pragma once

// Internal to the runtime: the Qt image behind a pixel buffer.

#include "runtime/display/BitmapData.h"

#include <QImage>

#include <memory>

namespace rt::detail {

struct BitmapDataAccess {
    // The buffer's image (ARGB32 premultiplied); a null image once disposed.
    static QImage& image(BitmapData& data);
    static const QImage& image(const BitmapData& data);
    // Wraps an image; nullptr when it is null or over the size limits.
    static BitmapDataPtr wrap(QImage image, bool transparent = true);
};

}  // namespace rt::detail
