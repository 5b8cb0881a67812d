/*
 * Runs each pixel of a Qt image through a 4 by 5 colour matrix in place, converting the image's
 * format first when needed.
 */
#include "display/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>

namespace rt::detail {

void applyColorMatrixInPlace(QImage& image, const ColorMatrix& matrix)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto& m = matrix.m;
    auto channel = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = qUnpremultiply(line[x]);
            const double r = qRed(px), g = qGreen(px), b = qBlue(px), a = qAlpha(px);
            // The fifth column is an offset in 0..255 units: with the row 1, 0, 0, 0, 50 a red of
            // 220 gives 270, which channel() clamps to 255. A fully transparent pixel reads as
            // four zeros, so only the offsets can give it a value.
            const int nr = channel(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
            const int ng = channel(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
            const int nb = channel(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
            const int na = channel(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
            line[x] = qPremultiply(qRgba(nr, ng, nb, na));
        }
    }
}

}  // namespace rt::detail
