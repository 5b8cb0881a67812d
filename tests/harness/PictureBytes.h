#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/image/ImageCodec.h"

#include <cstdint>
#include <string>

// A small opaque PNG file, and bytes that no decoder takes for a picture.
inline std::string pngBytes(int width = 6, int height = 4)
{
    return rt::encodePng(*rt::BitmapData::create(width, height, false, 0xFF336699));
}

inline const std::string kNotAPicture = "GIF89a but not really";

inline void putLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The headers of a 24-bit BMP of that size, with no pixels after them: a decoder
// that trusted the header would allocate width x height before finding out.
inline std::string bmpHeader(std::int32_t width, std::int32_t height)
{
    std::string bytes = "BM";
    putLittleEndian(bytes, 54 + static_cast<std::uint32_t>(width) * 3 * static_cast<std::uint32_t>(height), 4);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, 54, 4);
    putLittleEndian(bytes, 40, 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(height), 4);
    putLittleEndian(bytes, 1, 2);
    putLittleEndian(bytes, 24, 2);
    for (int i = 0; i < 6; ++i)
        putLittleEndian(bytes, 0, 4);
    return bytes;
}
