/*
 * Builds the HTML strings of the announcements from two sources: labels, whose markup is kept, and
 * server fields, which are read with `textOf` and escaped before they are joined to a label. Where
 * a text is shown in capitals, escaping and placeholder filling come first and `upperMarkup` last,
 * so one pass covers the whole string and leaves tags and character references alone. The
 * functions keep no state between calls, and a missing field mostly turns into an empty piece of
 * text rather than an error.
 */
#include "views/interstitiels/AnnouncementTexts.h"

#include "models/Label.h"
#include "views/interstitiels/AnnouncementParams.h"

#include "runtime/text/HtmlText.h"
#include "runtime/text/TextCase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace AnnouncementTexts {

namespace {

using AnnouncementParams::textOf;

// A server's text, made safe to stand in HTML.
std::string html(const std::string& text)
{
    return rt::escapeHtml(text);
}

// Escaping can leave references such as "&amp;" in the text, so the upper-casing must be the
// markup-aware one: a plain one would turn it into "&AMP;".
std::string upperHtml(const std::string& text)
{
    return upperMarkup(html(text));
}

// The labels are the app's own texts: their markup (a line break) stays markup.
std::string label(const std::string& key)
{
    return Label::label(key);
}

// The word of a period code; a code is letters only, so that a message cannot name
// another label through it.
std::string periodWord(const std::string& code)
{
    // "m" passes and looks up "period-m"; "M", "m-2" and the empty code fail the test and give an
    // empty word without any label lookup.
    const bool plain = !code.empty() && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return plain ? label("period-" + code) : "";
}

std::string quotedSubtitle(const std::string& subtitle)
{
    return "\"" + html(subtitle) + "\"";
}

// A whole number from a number or a numeric text ("4", " 4", "4.0"), else nothing.
std::optional<long long> wholeNumber(const rt::Record& value)
{
    // A number is rounded to the nearest whole one, so 4.6 gives 5; a value that is not finite
    // gives nothing, since it has no whole number to round to.
    if (value.is_number())
        return std::isfinite(value.get<double>()) ? std::optional(std::llround(value.get<double>())) : std::nullopt;
    if (!value.is_string())
        return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    // Leading spaces are skipped by hand because `from_chars` does not skip them; a text of spaces
    // only has no number.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data() + first, text.data() + text.size(), number);
    // The parse must use up the whole text: "4th" stops at the "t" and gives nothing, and so does
    // "4 " with its trailing space. `from_chars` also reads words such as "inf", which the finite
    // test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return std::llround(number);
}

}  // namespace

// Walks the text once, gathering ordinary characters in `run` and copying each tag or reference
// unchanged. "a<br>b&amp;c" becomes "A<br>B&amp;C".
std::string upperMarkup(const std::string& text)
{
    std::string out;
    std::string run;
    // Text is upper-cased a run at a time, not a byte at a time, so that a UTF-8 character of
    // several bytes reaches `upperCase` whole. Runs break only at "<" or "&", which are never
    // bytes inside such a character.
    const auto flush = [&] {
        out += rt::upperCase(run);
        run.clear();
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // The closing character that belongs to this opening one; zero marks an ordinary
        // character.
        const char closing = c == '<' ? '>' : c == '&' ? ';' : '\0';
        const std::size_t end = closing ? text.find(closing, at) : std::string::npos;
        // Ordinary characters come here, and so does a "<" or "&" with no closing character after
        // it, which is then treated as plain text.
        if (end == std::string::npos) {
            run += c;
            continue;
        }
        flush();
        out.append(text, at, end - at + 1);
        // The loop's own increment then steps past the closing character.
        at = end;
    }
    flush();
    return out;
}

std::string fillPlaceholder(std::string text, const std::string& word, const std::string& value)
{
    const std::string placeholder = "{(*" + word + "*)}";
    // The search resumes after the inserted value, so a value that itself contains the placeholder
    // is not filled again and cannot make the loop endless.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

// There is always at least one piece, even for an empty text, so callers may read the first
// without a test. "a{(***)}b" gives "a" and "b"; a separator at the very end gives an empty last
// piece.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    const std::string separator = LINE_SEPARATOR;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    lines.push_back(text.substr(from));
    return lines;
}

// ---- challenges

std::string goChallenge()
{
    return label("challenge-interst-new");
}

std::string looseChallenge(const std::string& subtitle)
{
    return label("challenge-interst-perdu") + "<br>" + quotedSubtitle(subtitle);
}

std::string winChallenge(const rt::Record& infos, const std::string& subtitle)
{
    // Any type other than the creator's, an absent one included, gets the winner's text.
    if (textOf(infos, "alert_type") != "win_challenge_creator")
        return label("challenge-interst-gagne") + "<br>" + quotedSubtitle(subtitle);
    const rt::Record* winners = rt::fieldOf(infos, "winners", rt::Shape::Array);
    // The name is used only when the list holds exactly one winner; an empty list, a longer one or
    // none at all falls through to the label for several.
    if (winners && winners->size() == 1)
        return html(textOf(winners->front(), "user_name")) + " " + label("challenge-interst-gagne-creator") +
               quotedSubtitle(subtitle);
    return label("challenge-interst-gagne-creator-multi") + quotedSubtitle(subtitle);
}

// ---- ranking

std::string ranking(const char* labelKey, const rt::Record& neighbour)
{
    return label(labelKey) + html(textOf(neighbour, "firstname"));
}

// The position may come as a number or as text: "4" with a step of -1 gives "3". The key is tested
// before it is read, because a lookup in a const record cannot add a missing one.
std::string neighbourNumber(const rt::Record& ranking, int step)
{
    const rt::Record* position = ranking.is_object() && ranking.contains("position") ? &ranking["position"] : nullptr;
    const std::optional<long long> number = position ? wholeNumber(*position) : std::nullopt;
    return number ? std::to_string(*number + step) : "";
}

std::string ownNumber(const rt::Record& ranking)
{
    return html(textOf(ranking, "position"));
}

// ---- objectives

ObjectifLook objectif(const std::string& alertType)
{
    // The team test needs an underscore on both sides of "tl". The percentage comes from the
    // ending, and any ending other than 100pct or 75pct counts as 50. A type with "_tl_" that ends
    // in "75pct" therefore reads the label "challenge-interst-obj-75pct-tl".
    const bool team = alertType.find("_tl_") != std::string::npos;
    const char* percent = alertType.ends_with("100pct") ? "100" : alertType.ends_with("75pct") ? "75" : "50";
    const std::string key = std::string("challenge-interst-obj-") + percent + "pct-" + (team ? "tl" : "dc");
    // The first digit is enough to tell "100", "75" and "50" apart.
    const char* background = percent[0] == '1'   ? "BgInterstObjectif100PctGraph"
                             : percent[0] == '7' ? "BgInterstObjectif75PctGraph"
                                                 : "BgInterstObjectif50PctGraph";
    if (alertType == "objectif_dc_own_100pct") {
        // Two lines as written; a label without the separator has no second line.
        const std::vector<std::string> lines = splitLines(label(key));
        return {background, "TextObjectifsInterstGraph", lines[0], lines.size() > 1 ? lines[1] : std::string()};
    }
    // The one-line look leaves `text2` unset, which differs from the empty second line that the
    // two-line look may return.
    return {background, "TextObjectifsInterst2Graph", upperMarkup(label(key)), std::nullopt};
}

std::pair<std::string, std::string> objectifTlDc(const std::string& alertType, const rt::Record& message)
{
    // The multi type has a fixed first line and does not read the message; the other type puts the
    // person's name there.
    if (alertType == "objectif_tl_dc_multi_100pct")
        return {"Check it!!!", upperMarkup(label("challenge-interst-obj-100pct-tl-dc-multi"))};
    return {upperHtml(textOf(message, "name")), upperMarkup(label("challenge-interst-obj-100pct-tl-dc"))};
}

// ---- records

std::pair<std::string, std::string> record(const std::string& alertType, const rt::Record& message)
{
    const bool multi = alertType.starts_with("RECORD_MULTI_");
    const bool others = alertType.ends_with("_OTHERS");
    const std::string measure = textOf(message, "type");
    // The two families mark their endings differently: a multi label ends in "-others" or "-self",
    // while a single record's label has "-self" or no ending. With the measure "x", a type
    // starting "RECORD_MULTI_" and ending "_OTHERS" reads "interst-record-multi-x-others".
    const std::string key = multi ? "interst-record-multi-" + measure + (others ? "-others" : "-self")
                                  : "interst-record-" + measure + (others ? "" : "-self");
    std::string text = fillPlaceholder(label(key), "period", periodWord(textOf(message, "period")));
    if (multi)
        text = fillPlaceholder(text, "nbr", html(textOf(message, "nbr")));
    else
        text = fillPlaceholder(text, "pts", html(textOf(message, "points")));
    text = fillPlaceholder(text, "group_name", label("groupsgenericname_tmpl"));
    // The name is filled last, so a placeholder written inside a name stays as text instead of
    // being replaced by a later step.
    if (others)
        text = fillPlaceholder(text, "name", html(textOf(message, "name")));

    std::string periods;
    // One period word per line, with the break before every entry but the first. A code that
    // `periodWord` refuses still takes its line, left blank. For a single record the second text
    // stays empty.
    if (multi)
        if (const rt::Record* codes = rt::fieldOf(message, "periods", rt::Shape::Array))
            for (std::size_t line = 0; line < codes->size(); ++line)
                periods += (line > 0 ? "<br>" : "") + periodWord(rt::toText((*codes)[line]));
    return {upperMarkup(text), periods};
}

// ---- podium

std::string podiumTitle(const std::string& period)
{
    // Codes are compared whole, so "s" and "se" do not get mixed up and their order in the table
    // does not matter.
    static const std::pair<const char*, const char*> kTitles[] = {{"s", "podium-semaine"},   {"m", "podium-mois"},
                                                                  {"t", "podium-trimestre"}, {"q", "podium-quadrimestre"},
                                                                  {"se", "podium-semestre"}, {"a", "podium-annee"}};
    for (const auto& [code, key] : kTitles)
        if (period == code)
            return upperMarkup(label(key));
    return "";  // a period the circle does not know has no title
}

PodiumPlace podiumPlace(const rt::Record& person, int place, bool useGroups)
{
    const std::string firstname = textOf(person, "firstname");
    // The first character, not the first byte: names are UTF-8.
    std::size_t initial = firstname.empty() ? 0 : 1;
    // UTF-8 continuation bytes have 10 as their top two bits. For "Élodie" the first character is
    // the bytes C3 89, so `initial` moves from 1 to 2 and the cut falls after the whole letter. An
    // empty first name keeps 0 and leaves just the dot before the last name.
    while (initial < firstname.size() && (static_cast<unsigned char>(firstname[initial]) & 0xC0) == 0x80)
        ++initial;
    PodiumPlace shown;
    shown.name = upperHtml(firstname.substr(0, initial) + ". " + textOf(person, "lastname"));
    shown.team = html(textOf(person, "team_name"));
    // The first place shows the team alone; the group is added only from the second place on, and
    // only when groups are in use.
    if (place > 1 && useGroups)
        shown.team += html(" - " + textOf(person, "group_name"));
    shown.points = html(textOf(person, "value")) + label("pointsabrev_tmpl");
    return shown;
}

}  // namespace AnnouncementTexts
