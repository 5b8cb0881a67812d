/*
 * Prepares, checks and completes the record that a member-creation form edits, in free functions
 * that keep no state between calls. A form starts from a fresh record and passes the edited one to
 * its check function, which stops at the first failing test. The matching body function then adds
 * the tokens and the role, or returns nothing when the creator's role does not fit. The body
 * functions repeat none of the checks, so the check has to run first. The box functions turn a
 * tap's fraction into a choice.
 */
#include "views/screens/team/MemberRecord.h"

#include "models/UserRecord.h"
#include "toolkit/utils/CheckMail.h"

#include "runtime/text/TextCase.h"

#include <algorithm>
#include <array>
#include <utility>

namespace MemberRecord {

namespace {

// Compared with the byte length of the text, so spaces and signs count as well as digits.
constexpr std::size_t kShortestPhone = 10;

// A field without a text reads as the empty text, so the checks treat missing and blank alike.
std::string textOf(const rt::Record& record, const char* key)
{
    return UserRecord(record).text(key).value_or("");
}

// A field held as a number is used directly; otherwise the number is looked for in its text. When
// there is none the result is 0, which the `<= 0` checks refuse.
double numberOf(const rt::Record& record, const char* key)
{
    if (const rt::Record* number = rt::fieldOf(record, key, rt::Shape::Number))
        return number->get<double>();
    return numberInText(textOf(record, key)).value_or(0);
}

// The checks of the three forms, each a test of the record and the label it shows.
struct Check {
    // Returns true when the record is wrong. It is a plain function pointer, so a check's lambda
    // cannot capture anything.
    bool (*fails)(const rt::Record&);
    const char* label;
};

const Check kFirstname{[](const rt::Record& r) { return textOf(r, "firstname").empty(); }, "team-add-user-error-firstname"};
const Check kLastname{[](const rt::Record& r) { return textOf(r, "lastname").empty(); }, "team-add-user-error-lastname"};
const Check kEmail{[](const rt::Record& r) { return !CheckMail::checkMail(textOf(r, "email")); }, "team-add-user-error-email"};
const Check kTel{[](const rt::Record& r) { return textOf(r, "tel").size() < kShortestPhone; }, "team-add-user-error-tel"};
// NO_LANGUAGE is 0, so a language box that was never touched fails here.
const Check kLanguage{[](const rt::Record& r) { return numberOf(r, "language") <= 0; }, "team-add-user-error-language"};
const Check kObjectif{[](const rt::Record& r) { return numberOf(r, "objectif") <= 0; }, "team-add-user-error-objectif"};
const Check kPoste{[](const rt::Record& r) { return textOf(r, "poste").empty(); }, "team-add-user-error-poste"};
const Check kDelay{[](const rt::Record& r) { return textOf(r, "delay").empty(); }, "team-add-user-error-delay"};
const Check kTeamName{[](const rt::Record& r) { return textOf(r, "team_name").empty(); }, "team-add-user-error-team-name"};

// The order of `checks` decides which label the user sees when several fields are wrong. N must
// match the number of checks passed: a shorter list would leave null pointers at the end, which
// the loop would dereference.
template <std::size_t N>
std::optional<std::string> firstFailure(const rt::Record& record, const std::array<const Check*, N>& checks)
{
    for (const Check* check : checks)
        if (check->fails(record))
            return check->label;
    return std::nullopt;
}

// `delay` comes in as a record value, not a string, because its type differs between the two
// callers: a text for one, a number for the other.
rt::Record freshManager(rt::Record delay)
{
    return {{"email", ""},   {"firstname", ""}, {"lastname", ""},  {"tel", ""},    {"language", NO_LANGUAGE},
            {"poste", ""},   {"adresse", ""},   {"cp", ""},        {"ville", ""},  {"naissance", 0},
            {"entree", 0},   {"team_name", ""}, {"delay", std::move(delay)}};
}

}  // namespace

rt::Record freshRep()
{
    return {{"email", ""},    {"firstname", ""}, {"lastname", ""},      {"tel", ""},
            {"language", NO_LANGUAGE}, {"poste", ""}, {"adresse", ""},   {"cp", 0},
            {"localite", ""}, {"date_of_birth", 0}, {"creation_date", 0}, {"objectif", 0},
            {"delay", 0}};
}

rt::Record freshLeader()
{
    return freshManager("");
}

rt::Record freshGroupManager()
{
    return freshManager(0);
}

std::optional<std::string> checkRep(const rt::Record& record)
{
    return firstFailure<7>(record, {&kFirstname, &kLastname, &kEmail, &kTel, &kLanguage, &kObjectif, &kPoste});
}

// Asks for `poste` before the language, while checkRep does the opposite. With only those two
// missing, this returns the `poste` label and checkRep the language label.
std::optional<std::string> checkLeader(const rt::Record& record)
{
    return firstFailure<8>(record, {&kFirstname, &kLastname, &kEmail, &kTel, &kPoste, &kLanguage, &kDelay, &kTeamName});
}

// There is no check of `delay` here, so the 0 of the fresh record passes.
std::optional<std::string> checkGroupManager(const rt::Record& record)
{
    return firstFailure<7>(record, {&kFirstname, &kLastname, &kEmail, &kTel, &kPoste, &kLanguage, &kTeamName});
}

// `record` is taken by value, so the additions go into the copy and the form's own record stays as
// typed.
std::optional<rt::Record> repBody(rt::Record record, const Creator& creator, const std::string& formTeam,
                                  const std::string& formGroup)
{
    const std::string role = rt::lowerCase(creator.role);
    if (role == "tl")
        record["team_token"] = creator.ownTeam;
    else if (role == "grp" || role == "ceo")
        record["team_token"] = formTeam;
    else
        return std::nullopt;
    record["circle_token"] = creator.ownCircle;
    record["role"] = "dc";
    // An empty group goes out as JSON null, not as an empty text.
    record["group_token"] = formGroup.empty() ? rt::Record(nullptr) : rt::Record(formGroup);
    return record;
}

std::optional<rt::Record> leaderBody(rt::Record record, const Creator& creator, const std::string& circle,
                                     const std::string& group, const std::string& team, const std::string& destUser)
{
    const std::string role = rt::lowerCase(creator.role);
    if (role != "ceo" && role != "grp")
        return std::nullopt;
    record["circle_token"] = circle;
    record["group_token"] = group;
    record["team_token"] = team;
    record["dest_user_token"] = destUser;
    record["role"] = "tl";
    return record;
}

std::optional<rt::Record> groupManagerBody(rt::Record record, const Creator& creator, const std::string& circle,
                                           const std::string& team, const std::string& destUser,
                                           const std::string& destGroup)
{
    if (creator.role != "ceo")
        return std::nullopt;
    record["circle_token"] = circle;
    record["group_token"] = "";
    // Copied from the field the form edits; `team_name` itself stays in the body too.
    record["group_name"] = textOf(record, "team_name");
    record["team_token"] = team;
    record["dest_user_token"] = destUser;
    record["dest_group_token"] = destGroup;
    record["role"] = "grp";
    return record;
}

int languageAt(double fraction)
{
    if (fraction > 0.66)
        return ENGLISH;
    if (fraction > 0.33)
        return DUTCH;
    return FRENCH;
}

// With two codes, 0.5 gives slot 1, while 0.6 gives slot 2, which has no code, and so nothing.
std::optional<std::size_t> periodSlotAt(double fraction, std::size_t codes)
{
    std::size_t slot = 0;
    if (fraction > 0.75)
        slot = 3;
    else if (fraction > 0.5)
        slot = 2;
    else if (fraction > 0.25)
        slot = 1;
    return slot < codes ? std::optional(slot) : std::nullopt;
}

// Codes are compared whole, so "se" does not match the row of "s". For "t" the result is "K" in
// "nl", "QT" in "en" and "T" in any other language, since French is the fallback.
std::string periodLetters(const std::string& code, const std::string& language)
{
    struct Letters {
        const char* code;
        const char* fr;
        const char* nl;
        const char* en;
    };
    static constexpr Letters kTable[] = {{"j", "J", "D", "D"},   {"s", "S", "W", "W"},  {"m", "M", "M", "M"},
                                         {"t", "T", "K", "QT"},  {"q", "Q", "Q", "QM"}, {"se", "SE", "S", "S"},
                                         {"a", "A", "J", "Y"}};
    for (const Letters& letters : kTable)
        if (code == letters.code)
            return language == "nl" ? letters.nl : language == "en" ? letters.en : letters.fr;
    return code;
}

LocalDateTime birthPreset(const LocalDateTime& today)
{
    const int year = today.year - 25;
    // The day is clamped because the earlier year may lack it: 29 February 2024 becomes 28
    // February 1999.
    return {year, today.month, std::min(today.day, LocalDateTime::daysInMonth(year, today.month))};
}

}  // namespace MemberRecord
