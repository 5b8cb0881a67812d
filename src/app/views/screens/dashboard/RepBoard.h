#pragma once

#include "runtime/core/Record.h"

#include <cstdint>
#include <optional>
#include <string>

// A rep's "dc_board" delivery, read once: every figure is a whole number (cut toward
// zero), and a figure whose field or any object on its way is missing or of another
// shape is 0, so that a partial board never stops the poll.
struct RepBoard {
    std::int32_t record = 0;         // score.record.record
    std::int32_t objectif = 0;       // objectif
    std::int32_t score = 0;          // score.current.current
    std::int32_t position = 0;       // position.position
    std::int32_t positionRatio = 0;  // position.positionRatio
    std::int32_t statsRecord = 0;    // stats.record.record
    std::int32_t moyenne = 0;        // stats.moyenne.moyenne
    std::optional<rt::Record> groseilles;  // stats.current.groseilles as delivered, if there

    static RepBoard read(const rt::Record& board);
};

// The stars line under the avatar.
struct StarsLine {
    std::string text;
    bool visible = false;

    // A circle without stars (`useGroseilles` 0) hides it. A delivered count that is
    // given (a non-zero number or a non-empty text) shows as a whole number with
    // "stars_tmpl", 1 included; an absent or zero count shows "0 " with "star_tmpl".
    static StarsLine of(const std::optional<rt::Record>& groseilles, std::int32_t useGroseilles);
};
