#pragma once

// Internal to the runtime: the opaque bitmap that hides an area of the stage.

#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

#include <QPoint>
#include <QRect>

#include <optional>

namespace rt::detail {

// Where a bitmap's top-left pixel lands under `toDevice` when it lands on whole
// pixels, unscaled and unrotated; nothing otherwise (its edges blend, its pixels
// are filtered).
std::optional<QPoint> wholePixelOrigin(const Bitmap& bitmap, const Matrix& toDevice);

// The topmost bitmap that replaces every pixel of `area` (stage pixels): opaque,
// unscaled and unrotated on whole pixels, fully shown (no alpha, mask or filter on
// its branch). Nothing drawn before it shows there, the stage's colour included.
// nullptr when there is none. With `boundsKnown`, the drawn marks hold this frame's
// bounds and prune the search.
const DisplayObject* findOpaqueCover(const Stage& stage, const QRect& area, bool boundsKnown);

}  // namespace rt::detail
