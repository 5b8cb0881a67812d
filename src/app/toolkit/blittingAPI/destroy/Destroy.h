#pragma once

#include "runtime/core/Lifetime.h"

// The one way of disposing of an object: every subscription it made or that was
// made on it is dropped; then a blit shape frees its pixels, a blit clip leaves its
// screen and disposes of its shapes, a blit screen leaves the canvas and disposes of
// its clips, and any other display object is taken out of its parent.
// Doing it twice does nothing more.
class Destroy {
public:
    static void doIt(rt::Trackable& object);
};
