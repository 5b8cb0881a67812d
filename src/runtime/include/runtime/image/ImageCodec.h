#pragma once

#include "runtime/display/BitmapData.h"

#include <string>
#include <string_view>

namespace rt {

struct DecodedImage {
    BitmapDataPtr bitmap;  // nullptr when decoding failed
    std::string error;     // why it failed; empty on success
};

// Decodes a PNG, JPEG, GIF (first frame), WebP, BMP, TIFF or other image the
// platform reads, turned upright by its orientation tag. The size in the header is
// checked before any pixel is decoded: an image over BitmapData::kMaxSide on a side
// or over kMaxPixels in all is refused without being read.
DecodedImage decodeImage(std::string_view bytes);

// The bitmap as a baseline JPEG file (`quality` 0 to 100, clamped; transparent
// pixels come out black) or a PNG file; empty when the bitmap is disposed or the
// encoder failed.
std::string encodeJpeg(const BitmapData& bitmap, int quality);
std::string encodePng(const BitmapData& bitmap);

}  // namespace rt
