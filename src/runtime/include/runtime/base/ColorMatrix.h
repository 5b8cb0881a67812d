#pragma once

#include <array>

namespace rt {

// A 4 x 5 colour matrix over un-premultiplied RGBA in 0..255, row by row:
// R' = m[0] R + m[1] G + m[2] B + m[3] A + m[4], and so on for G', B', A'.
struct ColorMatrix {
    std::array<double, 20> m{1, 0, 0, 0, 0,
                             0, 1, 0, 0, 0,
                             0, 0, 1, 0, 0,
                             0, 0, 0, 1, 0};

    // Luminance weights on every colour channel, alpha kept.
    static ColorMatrix greyscale()
    {
        constexpr double r = 0.3086, g = 0.6094, b = 0.0820;
        return {{r, g, b, 0, 0,
                 r, g, b, 0, 0,
                 r, g, b, 0, 0,
                 0, 0, 0, 1, 0}};
    }
};

}  // namespace rt
