#pragma once

#include "runtime/display/TextField.h"

#include <string>

// Writes `text` into the field; when its lines run deeper than `maxHeight` (design
// units, the field's 2-unit margins included), the text is cut after the last whole
// word that fits and ends with an ellipsis, so that the reader sees that more follows.
void cutWithEllipsis(rt::TextField& field, const std::string& text, double maxHeight);
