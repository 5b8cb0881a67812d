#pragma once

// Internal to the runtime: colour matrices applied to Qt images.

#include "runtime/base/ColorMatrix.h"

#include <QImage>
#include <QRect>

namespace rt::detail {

// Passes every pixel of a premultiplied image through the matrix, on its
// un-premultiplied values.
void applyColorMatrixInPlace(QImage& image, const ColorMatrix& matrix);

}  // namespace rt::detail
