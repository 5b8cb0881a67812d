#pragma once

// Internal to the runtime: the one walk of the display list onto a QPainter.

#include "runtime/display/DisplayObject.h"

#include <QPainter>

namespace rt::detail {

// Draws `object` with its own transform, alpha, mask and filters into the painter's
// current space. Hidden objects and objects that serve as masks are not drawn.
void paintObject(QPainter& painter, const DisplayObject& object, bool smoothing = true);

// Draws `object`'s content and children in the painter's current space, without
// the object's own transform, alpha or visibility (what a pixel buffer's draw does).
void paintContents(QPainter& painter, const DisplayObject& object, bool smoothing = true);

}  // namespace rt::detail
