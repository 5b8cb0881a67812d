#pragma once

#include "runtime/core/Record.h"

#include <optional>
#include <string>

// The profile card's rules that need no screen: how a phone shows, who may write to
// whom, what the record line reads, how typed names are cleaned, what leaving the own
// card does, and the links handed to the phone.
namespace profilRules {

// Every space removed, then pairs of characters from the left joined by one space (an
// odd last character stands alone): "0611121314" gives "06 11 12 13 14".
std::string formatTel(const std::string& tel);

// Someone's place in the circle, as the message rule compares it; a token that is
// absent stays absent and never equals another.
struct Member {
    std::string role;  // any case
    std::optional<std::string> teamToken;
    std::optional<std::string> groupToken;
};
// Whether `viewer` gets the message button on the card of `shown`: the head writes to
// anyone; a group manager to the head, group managers and his group; a team leader to
// his team and his group's manager; a rep to his team.
bool showsMessageButton(const Member& viewer, const Member& shown);

// The second line of the job title by the shown member's role: group and team for reps
// and team leaders, the group for a group manager, nothing for the head.
std::string jobTitleSecondLine(const rt::Record& user);

// The record figure of the card in `response` (a user_infos response) for the shown
// member's `role`, from that role's board; "0" when the board, a step of the path or
// the value is missing, zero or empty.
std::string recordFigure(const rt::Record& response, const std::string& role);

// Trimmed, and every run of spaces inside made one space.
std::string cleanedName(const std::string& text);
// Every space removed.
std::string withoutSpaces(const std::string& text);

// What leaving a card does to the completion of the own profile: go on, keep the
// user on the card with the photo reminder, or mark it completed and go on.
enum class Departure { Leave, RemindPhoto, CompleteAndLeave };
// `pictToken` nothing means the record holds none, which is not an empty token.
Departure departure(int profileUpdated, const std::optional<std::string>& pictToken);

// "tel:" or "sms:" with only the digits and "+" signs of `phone`, and "mailto:" with
// `email` percent-encoded but for its "@": nothing from the server can add a query
// (?body=), a second recipient or another scheme's part to the link.
std::string telLink(const std::string& phone);
std::string smsLink(const std::string& phone);
std::string mailtoLink(const std::string& email);

}  // namespace profilRules
