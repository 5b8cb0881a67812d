#pragma once

// Internal to the runtime: the one walk of the display list onto a QPainter.

#include "runtime/display/DisplayObject.h"

#include <QPainter>
#include <QRect>

namespace rt {
class Stage;
}

namespace rt::detail {

// Whether the object is drawn at all: visible, not fully transparent, no mask.
bool drawsItself(const DisplayObject& object);

// Draws `object` with its own transform, alpha, mask and filters into the painter's
// current space. Hidden objects and objects that serve as masks are not drawn.
void paintObject(QPainter& painter, const DisplayObject& object, bool smoothing = true);

// Draws `object`'s content and children in the painter's current space, without
// the object's own transform, alpha or visibility (what a pixel buffer's draw does).
void paintContents(QPainter& painter, const DisplayObject& object, bool smoothing = true);

// Where `mask` lies in the masked object's own space: its place in the display
// list when it is on one, else its transform counted from the object's parent.
Matrix maskToObject(const DisplayObject& object, const DisplayObject& mask);

// What a composition of part of the stage needs drawn.
struct StageArea {
    QRect area;  // stage pixels; the painter is clipped to them
    // An opaque bitmap that hides the whole area: nothing under it is drawn.
    const DisplayObject* cover = nullptr;
    // The objects' drawn marks hold this frame's bounds: objects outside the area
    // are passed over.
    bool boundsKnown = false;
};

// Draws the stage's content and children (as paintContents does) for one area of a
// painter in stage pixels. The result inside the area is the same as drawing it all.
void paintStageArea(QPainter& painter, const Stage& stage, const StageArea& area);

}  // namespace rt::detail
