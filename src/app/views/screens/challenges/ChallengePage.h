#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

// The page under the challenge screens and the wizard's chooser: a background symbol
// drawn as one smoothed bitmap as wide as the screen, its aspect ratio kept.
namespace ChallengePage {

ClipPtr background(const char* symbol);

}  // namespace ChallengePage
