#pragma once

#include "utils/LocalDateTime.h"

#include "runtime/core/Record.h"

#include <optional>
#include <string>
#include <vector>

// The record a member-creation form edits and posts, and the rules the three forms
// apply to it: the fresh record, the checks in each form's order, the body each
// creator's role sends, and the choices of the language and period boxes.
namespace MemberRecord {

// LanguageCode in its numeric form.
inline constexpr int NO_LANGUAGE = 0, FRENCH = 1, ENGLISH = 2, DUTCH = 3;

// The fresh records: the rep's (cp and objectif the number 0 until entered, dates 0),
// and the team leader's or group manager's (cp a text, `ville`, `naissance`, `entree`,
// `team_name`, `delay` a text for a team leader and the number 0 for a group manager).
rt::Record freshRep();
rt::Record freshLeader();
rt::Record freshGroupManager();

// The label of the first check that fails, in each form's order; nothing when all pass.
std::optional<std::string> checkRep(const rt::Record& record);
std::optional<std::string> checkLeader(const rt::Record& record);
std::optional<std::string> checkGroupManager(const rt::Record& record);

// Who creates and where, as the forms know it when they post.
struct Creator {
    std::string role;  // as the user record holds it
    std::string ownTeam, ownCircle;
};
// The rep's body: a team leader's own team, a group manager's or the head's chosen
// team, the creator's circle, the list's group (JSON null when it had none), role "dc".
// Nothing for a creator who may not create reps.
std::optional<rt::Record> repBody(rt::Record record, const Creator& creator, const std::string& formTeam,
                                  const std::string& formGroup);
// The team leader's body, for a group manager or the head only.
std::optional<rt::Record> leaderBody(rt::Record record, const Creator& creator, const std::string& circle,
                                     const std::string& group, const std::string& team, const std::string& destUser);
// The group manager's body, for the head only: the group's name under both keys.
std::optional<rt::Record> groupManagerBody(rt::Record record, const Creator& creator, const std::string& circle,
                                           const std::string& team, const std::string& destUser,
                                           const std::string& destGroup);

// The language box: left third French, middle Dutch, right English; a tap exactly on
// a split goes to the left-hand choice. `fraction` is the tap's place across the box.
int languageAt(double fraction);
// The period box's slot (0 to 3) by quarters, a boundary going left; nothing for a
// slot beyond the circle's `codes`, which stays empty.
std::optional<std::size_t> periodSlotAt(double fraction, std::size_t codes);
// A period code's letters in `language` ("fr", "nl", "en"); a code the table does not
// know shows as itself.
std::string periodLetters(const std::string& code, const std::string& language);

// The birth date the calendar opens on: the same day 25 years before `today`, the
// 28th for a 29 February that year has not.
LocalDateTime birthPreset(const LocalDateTime& today);

}  // namespace MemberRecord
