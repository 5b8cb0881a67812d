#pragma once

#include "runtime/core/Record.h"

#include <optional>
#include <string>
#include <vector>

// The HTML texts of the announcements, from the labels in the user's language and
// the server's data. The labels' own markup (a line break) stays; every text of the
// server's data (names, subtitles, figures) is escaped, so that it shows as written
// and cannot add markup of its own. Upper-casing leaves the markup as it is.
namespace AnnouncementTexts {

// Label placeholders are a word between "{(*" and "*)}"; this one cuts a label in lines.
inline constexpr const char* LINE_SEPARATOR = "{(***)}";

// Upper case outside the markup: tags and character references stay as written.
std::string upperMarkup(const std::string& text);
// Every occurrence of "{(*word*)}" in `text` replaced by `value`.
std::string fillPlaceholder(std::string text, const std::string& word, const std::string& value);
// The pieces of `text` between the separators (one piece when there is none).
std::vector<std::string> splitLines(const std::string& text);

// The new challenge's text.
std::string goChallenge();
// The lost challenge's: the label, a line break, the subtitle between straight quotes.
std::string looseChallenge(const std::string& subtitle);
// The won challenge's, by the `alert_type` the manager wrote into `infos`: the
// winner's, or for the creator the one winner's name before the label, or the
// several-winners label (no `winners` list counts as none).
std::string winChallenge(const rt::Record& infos, const std::string& subtitle);

// The overtake and undertake text: the label followed at once by the first name.
std::string ranking(const char* labelKey, const rt::Record& neighbour);
// The number of the person beside the user: `position` read as a whole number
// (numeric text too) plus `step`; empty when `position` is no number.
std::string neighbourNumber(const rt::Record& ranking, int step);
// The user's own number, as the reply gives it.
std::string ownNumber(const rt::Record& ranking);

// The own-objective screen's parts, by alert type.
struct ObjectifLook {
    const char* background;
    const char* textPart;
    std::string text1;
    std::optional<std::string> text2;  // the two-line text's second line
};
ObjectifLook objectif(const std::string& alertType);
// The team-leader-and-rep objective's two lines.
std::pair<std::string, std::string> objectifTlDc(const std::string& alertType, const rt::Record& message);

// The record's text (`text1_txt`) and, for the multi types, its period list (`periods_txt`).
std::pair<std::string, std::string> record(const std::string& alertType, const rt::Record& message);

// The podium's title, by period, and one place's name, team and points lines.
std::string podiumTitle(const std::string& period);
struct PodiumPlace {
    std::string name;
    std::string team;
    std::string points;
};
PodiumPlace podiumPlace(const rt::Record& person, int place, bool useGroups);

}  // namespace AnnouncementTexts
