#pragma once

#include "runtime/core/Record.h"

#include <optional>
#include <string>

// What a row of the rankings shows of one `RankingEntry` of the server's
// `rankingList`. Figures and flags may come as numbers or as numeric text.
namespace RankingEntry {

// Shown when the entry has no figure.
inline constexpr const char* NO_FIGURE = "...";

// A figure is absent when it is missing, null, the number 0 or the empty text; the
// text "0" is present.
bool isPresent(const rt::Record& entry, const char* key);

// The first present of `value`, `record`, the whole part of `moyenne` (cut toward
// zero) and `score`, as text; NO_FIGURE when none is.
std::string shownFigure(const rt::Record& entry);

// How the subtitle joins the job title and the team or group name.
enum class SubtitleStyle {
    // The first ranking: the title upper-cased, " - " for a rep, " -  " for managers.
    UpperCaseTitle,
    // The second ranking: the title as received, " - " for everyone.
    TitleAsReceived,
};

// The subtitle of the entry's person by role ("DC", "TL", "GRP", any case); nothing
// for another role, whose row keeps the symbol's own text.
std::optional<std::string> subtitle(const rt::Record& user, SubtitleStyle style);

// The text of a string or number field ("" for anything else).
std::string textOf(const rt::Record& record, const char* key);
// The number of a number or numeric-text field, or nothing.
std::optional<double> numberOf(const rt::Record& record, const char* key);
// A token as the ranking requests send it: the text "null" for one never given.
std::string tokenOrNull(const std::optional<std::string>& token);

}  // namespace RankingEntry
