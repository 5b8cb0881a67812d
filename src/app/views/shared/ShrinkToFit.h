#pragma once

#include "runtime/display/TextField.h"

// Shrinks the field's font by steps of 2 % until its text fits the field's width,
// then centres the field vertically on `base`: y = base + (field height - text
// height) / 2. The smaller size stays for later texts. Stops at a font of 1 unit
// so that a text that never fits cannot hang the caller.
inline void shrinkToFit(rt::TextField& field, double base)
{
    constexpr double kStep = 0.98;
    constexpr double kSmallestSize = 1;
    while (field.textWidth() > field.width() - 2 * rt::TextField::kGutter) {
        rt::TextFormat format = field.defaultTextFormat();
        if (format.size * kStep < kSmallestSize)
            break;
        format.size *= kStep;
        field.setDefaultTextFormat(format);
        field.setTextFormat(format);
        field.setY(base + (field.height() - field.textHeight()) / 2);
    }
}
