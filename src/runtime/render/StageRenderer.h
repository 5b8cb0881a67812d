#pragma once

// Internal to the runtime: the stage drawn into one image.

#include "runtime/display/Stage.h"

#include <QImage>

namespace rt::detail {

// The stage over its background colour, then the native text fields above it.
QImage renderStageImage(const Stage& stage);

}  // namespace rt::detail
