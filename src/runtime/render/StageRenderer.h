#pragma once

// Internal to the runtime: the stage drawn into images.

#include "runtime/display/Stage.h"

#include <QImage>
#include <QPainter>

namespace rt::detail {

// The stage's colour (unless `cover`, an opaque bitmap, hides the area) and its
// display list, for one area of a painter in stage pixels. With `boundsKnown`, the
// display list's drawn marks hold this frame's bounds (see collectDamage).
void composeDisplayList(QPainter& painter, const Stage& stage, const QRect& area, const DisplayObject* cover, bool boundsKnown);
// The native text fields over one area, above everything.
void composeTextFields(QPainter& painter, const QRect& area);
// One area of the stage, all of it: the two above, with the cover found.
void composeStageArea(QPainter& painter, const Stage& stage, const QRect& area, bool boundsKnown);

// The whole stage composed into a new image, from nothing: what every frame shows.
QImage renderStageImage(const Stage& stage);

}  // namespace rt::detail
