/*
 * Fills in the shared manager form for a group manager: the blank record, the check, the server
 * action and the body, which joins the typed record with the creator and the form's tokens.
 */
#include "views/screens/team/AddUserGRP.h"

#include "data/NetworkDataManager.h"
#include "data/User.h"
#include "views/screens/team/MemberRecord.h"

namespace {

constexpr const char* kPeriodBox = "delayValue_mc";

}  // namespace

AddUserGRP::AddUserGRP(int, ComponentCallback callback)
    : ManagerForm(std::move(callback), BODY_SYMBOL, TITLE_LABEL, MemberFields::Manager::GroupManager)
{
}

rt::Record AddUserGRP::freshRecord() const
{
    return MemberRecord::freshGroupManager();
}

std::optional<std::string> AddUserGRP::check(const rt::Record& record) const
{
    return MemberRecord::checkGroupManager(record);
}

std::optional<rt::Record> AddUserGRP::completed(const rt::Record& record) const
{
    const MemberRecord::Creator creator{User::ROLE().value_or(""), User::TEAM_TOKEN().value_or(""),
                                        User::CIRCLE_TOKEN().value_or("")};
    // The last two tokens name the vacancy to fill and are empty for a new group;
    // MemberForm::validate sends nothing if this returns no body.
    return MemberRecord::groupManagerBody(record, creator, circleToken, teamToken, destUserToken, destGroupToken);
}

std::string AddUserGRP::action() const
{
    return NetworkDataManager::USER_NEW_GRP;
}

// A group has no period: a box the art holds all the same stays on its first frame.
void AddUserGRP::bodyBuilt(rt::MovieClip& body)
{
    if (body.getChildByName(kPeriodBox))
        body.clip(kPeriodBox)->gotoAndStop(1);
}
