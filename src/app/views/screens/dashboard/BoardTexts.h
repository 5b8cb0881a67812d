#pragma once

#include "views/screens/dashboard/ManagerBoard.h"

#include "runtime/core/Record.h"

#include <cstdint>
#include <string>
#include <vector>

// One named text field of a symbol and the text to write into it.
struct FieldText {
    std::string field;
    std::string text;
};

// The offset against the previous period: the total, and the difference in its colour.
struct OffsetTexts {
    static constexpr std::uint32_t GAIN_COLOUR = 0x00FF00;
    static constexpr std::uint32_t EVEN_COLOUR = 0xCCCCCC;
    static constexpr std::uint32_t LOSS_COLOUR = 0xFF0000;

    std::string sales;   // sales_txt
    std::string offset;  // offset_txt
    std::uint32_t offsetColour = EVEN_COLOUR;
};

// Every text a manager's board shows for one measure: the board's cells and row
// labels, the offset, and the bottom line.
struct BoardTexts {
    // `boardLabel1_txt`..`boardLabel4_txt`, `value1_txt`..`value12_txt`. The team
    // leader's `boardLabel4_txt` is left out when the progression entry has no name:
    // the field keeps the text it shows.
    std::vector<FieldText> board;
    OffsetTexts offset;
    // Team leader: `texte_txt`. Others: `nbr_reps_txt`, `reps_in_txt`, `nbr_teams_txt`,
    // `teams_txt`, in their order on the line, left to right.
    std::vector<FieldText> bottomLine;

    static BoardTexts of(const ManagerBoard& board, BoardMeasure shown);
};

// The board's column titles, in the user's language: `periodTitle_txt` the name of
// the period shown (its code, "j" to "a"), `recordTitle_txt` and `averageTitle_txt`.
std::vector<FieldText> boardColumnTitles(const std::string& period);

// A total, value or record cell: the figure as delivered, "0" when it is 0 or empty.
std::string totalCellText(const rt::Record& figure);
// An average or per-rep cell: one decimal ("0.0" for zero), "0" when not finite.
std::string averageCellText(double value);
