#pragma once

// Internal to the runtime: the stage drawn into images.

#include "runtime/display/Stage.h"

#include <QImage>
#include <QPainter>

namespace rt::detail {

// Composes one area of the stage into a painter in stage pixels: the background
// colour (unless an opaque bitmap hides the area), the display list, then the
// native text fields above it. With `boundsKnown`, the display list's drawn marks
// hold this frame's bounds (see collectDamage).
void composeStageArea(QPainter& painter, const Stage& stage, const QRect& area, bool boundsKnown);

// The whole stage composed into a new image, from nothing: what every frame shows.
QImage renderStageImage(const Stage& stage);

}  // namespace rt::detail
