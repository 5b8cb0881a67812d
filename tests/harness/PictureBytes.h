#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/image/ImageCodec.h"

#include <string>

// A small opaque PNG file, and bytes that no decoder takes for a picture.
inline std::string pngBytes(int width = 6, int height = 4)
{
    return rt::encodePng(*rt::BitmapData::create(width, height, false, 0xFF336699));
}

inline const std::string kNotAPicture = "GIF89a but not really";
