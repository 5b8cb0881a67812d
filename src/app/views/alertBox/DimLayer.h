#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

// The one dim layer, pool clip 17, that every modal puts under its own clips:
// while it is up it covers everything below it, so only the modal takes taps.
// A modal raises it when it opens and, when it closes, gives it back at the depth
// it had (the alert box) or takes it off the stage (every other modal).
// Everything here does nothing while the pool has no layer.
class DimLayer {
public:
    static constexpr int POOL_INDEX = 17;
    // The depth noted for a layer that was not on the stage.
    static constexpr int OFF_STAGE = -1;

    // The pool's layer now, or nullptr.
    static ClipPtr clip();
    // True while the layer is on the stage, whichever modal put it there.
    static bool isUp();
    // Sizes the layer to the full screen and puts it on top of the stage at full
    // alpha, stopping any fade of it; returns the depth it had, or OFF_STAGE.
    static int raise();
    // Puts the layer back at `depth`, or takes it off the stage for OFF_STAGE;
    // stops any fade of it and sets its alpha back to 1.
    static void giveBack(int depth);
    // Takes the layer off the stage, as giveBack(OFF_STAGE).
    static void remove();
};
