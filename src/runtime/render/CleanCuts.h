#pragma once

// Internal to the runtime: which drawings come out the same when an area of the
// stage cuts through them.
//
// Bitmaps on whole pixels, unscaled and unrotated, do; the rest does not (Qt's scan
// conversion and filtered sampling start afresh at a clip's edge), so those are
// composed whole or not at all. Both need the drawn marks current (collectDamage).

#include "render/StageDamage.h"

namespace rt::detail {

// Grows the damage over every drawing it cuts into that does not cut cleanly, the
// native text fields among them, so that each is composed whole, as in a
// composition of the whole stage.
void widenOverCutDrawings(const Stage& stage, Damage& damage);

// True when everything drawn in `area` cuts cleanly and no layer (mask, filter) is
// among it: such an area may be composed in parts, with the same result.
bool cutsCleanlyThroughout(const Stage& stage, const QRect& area);

}  // namespace rt::detail
