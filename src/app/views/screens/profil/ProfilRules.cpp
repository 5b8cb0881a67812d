/*
 * Works out the card's texts, links and decisions from plain values and records, without touching
 * the screen or keeping any state between calls. Roles are lower-cased before they are compared,
 * and a field that is missing or of the wrong shape reads as empty text instead of failing. The
 * phone helpers build on one another: grouping strips spaces first, while links filter down to
 * what can be dialled.
 */
#include "views/screens/profil/ProfilRules.h"

#include "models/UserRecord.h"
#include "views/inputText/TextCleaning.h"

#include "runtime/text/TextCase.h"

#include <array>
#include <cstdio>

namespace profilRules {

namespace {

bool sameToken(const std::optional<std::string>& a, const std::optional<std::string>& b)
{
    // Two absent tokens do not match; otherwise two members without a team would pass for
    // teammates and get the message button.
    return a && b && *a == *b;
}

std::string textField(const rt::Record& record, const char* key)
{
    const rt::Record* value = rt::fieldOf(record, key, rt::Shape::Text);
    return value ? value->get<std::string>() : std::string();
}

std::string dialable(const std::string& phone)
{
    std::string kept;
    // A "+" is kept wherever it stands: "+33 6.11.12" gives "+3361112".
    for (const char ch : phone)
        if ((ch >= '0' && ch <= '9') || ch == '+')
            kept += ch;
    return kept;
}

}  // namespace

std::string formatTel(const std::string& tel)
{
    const std::string bare = withoutSpaces(tel);
    std::string grouped;
    for (std::size_t i = 0; i < bare.size(); i += 2) {
        if (!grouped.empty())
            grouped += ' ';
        // `substr` stops at the end of the text, so an odd length needs no special case: "06111"
        // gives "06 11 1".
        grouped += bare.substr(i, 2);
    }
    return grouped;
}

bool showsMessageButton(const Member& viewer, const Member& shown)
{
    const std::string viewerRole = rt::lowerCase(viewer.role);
    const std::string shownRole = rt::lowerCase(shown.role);
    const bool sameTeam = sameToken(shown.teamToken, viewer.teamToken);
    const bool sameGroup = sameToken(shown.groupToken, viewer.groupToken);
    if (viewerRole == "ceo")
        return true;
    // The group only counts when the shown member is neither the head nor a group manager: a rep
    // of another group gets no button, a manager of another group does.
    if (viewerRole == "grp")
        return shownRole == "ceo" || shownRole == "grp" || sameGroup;
    // Sharing the group is enough only towards a group manager; a rep of the same group but
    // another team gives false.
    if (viewerRole == "tl")
        return (shownRole == "grp" && sameGroup) || sameTeam;
    if (viewerRole == "dc")
        return sameTeam;
    // A role that is none of the four, an empty one included, gets no button.
    return false;
}

std::string jobTitleSecondLine(const rt::Record& user)
{
    const std::string role = rt::lowerCase(textField(user, "role"));
    if (role == "dc" || role == "tl")
        return textField(user, "group_name") + " - " + textField(user, "team_name");
    if (role == "grp")
        return textField(user, "group_name");
    return "";
}

std::string recordFigure(const rt::Record& response, const std::string& role)
{
    static constexpr std::array<const char*, 3> repPath{"score", "record", "record"};
    static constexpr std::array<const char*, 4> managerPath{"stats", "actions", "record", "record_points"};
    const std::string lower = rt::lowerCase(role);
    // The figure at the end of `path` in the role's board: a number, or a numeric text
    // as its number; any other text is no figure.
    auto figureAt = [&response, &lower](const auto& path) -> std::string {
        // The board's key comes from the role: "tl" reads `tl_board`, then `stats`, `actions`,
        // `record` and at last `record_points`.
        const rt::Record* at = rt::fieldOf(response, lower + "_board", rt::Shape::Object);
        // The loop stops one step short of the path's end, because the last key holds a value and
        // not an object. A missing step makes `at` null and ends the walk.
        for (std::size_t i = 0; at && i + 1 < path.size(); ++i)
            at = rt::fieldOf(*at, path[i], rt::Shape::Object);
        if (!at)
            return "";
        if (const rt::Record* number = rt::fieldOf(*at, path.back(), rt::Shape::Number))
            return rt::toText(*number);
        const rt::Record* text = rt::fieldOf(*at, path.back(), rt::Shape::Text);
        const auto number = text ? numberInText(text->get_ref<const std::string&>()) : std::nullopt;
        return number ? rt::numberText(*number) : "";
    };
    std::string figure;
    if (lower == "dc")
        figure = figureAt(repPath);
    else if (lower == "tl" || lower == "grp" || lower == "ceo")
        figure = figureAt(managerPath);
    // An unknown role has left `figure` empty, so it reads "0" too.
    return figure.empty() || figure == "0" ? "0" : figure;
}

std::string cleanedName(const std::string& text)
{
    std::string cleaned;
    // `back()` needs a character already kept. Trimming guarantees that the first one is not a
    // space, and the test on `ch` comes first, so `back()` is never called on an empty string. In
    // "Anne   Marie" the first space is kept and the next two are dropped.
    for (const char ch : TextCleaning::trimmed(text))
        if (ch != ' ' || cleaned.back() != ' ')
            cleaned += ch;
    return cleaned;
}

std::string withoutSpaces(const std::string& text)
{
    std::string bare;
    // Only the plain space is removed; tabs, dots and dashes stay.
    for (const char ch : text)
        if (ch != ' ')
            bare += ch;
    return bare;
}

Departure departure(int profileUpdated, const std::optional<std::string>& pictToken)
{
    // This test comes first, so a profile already marked never brings up the photo reminder,
    // whatever the picture token.
    if (profileUpdated != 0)
        return Departure::Leave;
    // Only a token that is present but empty asks for a photo; an absent one falls through and the
    // profile is completed.
    if (pictToken && pictToken->empty())
        return Departure::RemindPhoto;
    return Departure::CompleteAndLeave;
}

std::string telLink(const std::string& phone)
{
    return "tel:" + dialable(phone);
}

std::string smsLink(const std::string& phone)
{
    return "sms:" + dialable(phone);
}

std::string mailtoLink(const std::string& email)
{
    std::string link = "mailto:";
    // Bytes are read as unsigned so that those above 127 print as two hex digits: "é" in UTF-8
    // becomes "%C3%A9". A negative char would widen to more digits and be cut short.
    for (const unsigned char ch : email) {
        const bool unreserved = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                                ch == '-' || ch == '.' || ch == '_' || ch == '~' || ch == '@';
        if (unreserved) {
            link += static_cast<char>(ch);
        } else {
            // Room for "%", two hex digits and the closing null; "?" gives "%3F".
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", ch);
            link += escaped;
        }
    }
    return link;
}

}  // namespace profilRules
