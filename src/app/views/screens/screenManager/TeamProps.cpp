/*
 * Moves context properties between loosely typed records and the typed fields of the member list
 * and the member forms. `read` finds the screen's type by cast and returns a full record, or
 * nullopt for a screen of neither kind. `write` sets one property by name and returns false when
 * the screen or the name is not handled here. The names `read` gives are all accepted by `write`,
 * so a new property has to be added on both sides.
 */
#include "views/screens/screenManager/TeamProps.h"

#include "views/screens/team/AddUserGRP.h"
#include "views/screens/team/ManagerForm.h"
#include "views/screens/team/Team.h"

namespace teamProps {

namespace {

// Null becomes the empty string, so writing null to a token clears it just as "" does.
std::string textOf(const rt::Record& value)
{
    return value.is_null() ? std::string() : rt::toText(value);
}

// Null, text or any other non-number becomes -1, which stays distinct from a real level or flag of
// 0.
int number(const rt::Record& value)
{
    return value.is_number() ? value.get<int>() : -1;
}

bool writeTeam(Team& team, const std::string& name, const rt::Record& value)
{
    // The two arrays are paired by index and the loop is bounded by the first, so they must keep
    // the same order and length. "withGRP" matches at index 2 and so writes `team.withGRP`. The
    // text fields below follow the same rule.
    int* const flags[] = {&team.level, &team.withCEO, &team.withGRP, &team.withTL, &team.withDC};
    const char* const flagNames[] = {"level", "withCEO", "withGRP", "withTL", "withDC"};
    for (std::size_t i = 0; i < std::size(flags); ++i)
        if (name == flagNames[i]) {
            *flags[i] = number(value);
            return true;
        }
    std::string* const texts[] = {&team.teamToken, &team.groupToken, &team.circleToken, &team.period, &team.userToken};
    const char* const textNames[] = {"teamToken", "groupToken", "circleToken", "period", "userToken"};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        if (name == textNames[i]) {
            *texts[i] = textOf(value);
            return true;
        }
    // A value of the wrong shape is replaced and still counts as written: `headerData` ends up an
    // object or null, `histo` an array.
    if (name == "headerData")
        team.headerData = value.is_object() ? value : rt::Record(nullptr);
    else if (name == "histo")
        team.histo = value.is_array() ? value : rt::Record::array();
    else
        return false;
    return true;
}

// The two destination tokens exist only on particular forms, so the cast is tested together with
// the name. On any other form the name falls through to false.
bool writeForm(MemberForm& form, const std::string& name, const rt::Record& value)
{
    if (name == "teamToken")
        form.teamToken = textOf(value);
    else if (name == "groupToken")
        form.groupToken = textOf(value);
    else if (name == "circleToken")
        form.circleToken = textOf(value);
    else if (auto* manager = dynamic_cast<ManagerForm*>(&form); manager && name == "destUserToken")
        manager->destUserToken = textOf(value);
    else if (auto* group = dynamic_cast<AddUserGRP*>(&form); group && name == "destGroupToken")
        group->destGroupToken = textOf(value);
    else
        return false;
    return true;
}

}  // namespace

std::optional<rt::Record> read(const Screen& screen)
{
    if (const auto* team = dynamic_cast<const Team*>(&screen))
        return rt::Record{{"level", team->level},         {"withCEO", team->withCEO},
                          {"withGRP", team->withGRP},     {"withTL", team->withTL},
                          {"withDC", team->withDC},       {"teamToken", team->teamToken},
                          {"groupToken", team->groupToken}, {"circleToken", team->circleToken},
                          {"period", team->period},       {"userToken", team->userToken},
                          {"headerData", team->headerData}, {"histo", team->histo}};
    const auto* form = dynamic_cast<const MemberForm*>(&screen);
    if (!form)
        return std::nullopt;
    rt::Record props{{"teamToken", form->teamToken}, {"groupToken", form->groupToken}, {"circleToken", form->circleToken}};
    // The two casts are tested separately, so a form that satisfies both gets both destination
    // tokens.
    if (const auto* manager = dynamic_cast<const ManagerForm*>(form))
        props["destUserToken"] = manager->destUserToken;
    if (const auto* group = dynamic_cast<const AddUserGRP*>(form))
        props["destGroupToken"] = group->destGroupToken;
    return props;
}

bool write(Screen& screen, const std::string& name, const rt::Record& value)
{
    if (auto* team = dynamic_cast<Team*>(&screen))
        return writeTeam(*team, name, value);
    if (auto* form = dynamic_cast<MemberForm*>(&screen))
        return writeForm(*form, name, value);
    return false;
}

}  // namespace teamProps
