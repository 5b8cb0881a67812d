#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

#include "runtime/display/MovieClip.h"

// Draws a list row's symbol, its texts set, into the row's bitmap, and keeps the
// symbol and its holder on the row so that a picture that comes later redraws it.
void drawRow(Clip& row, const rt::MovieClipPtr& symbol);
