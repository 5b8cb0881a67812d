#pragma once

#include "views/screens/team/MemberFields.h"
#include "views/screens/team/MemberForm.h"

#include <string>

// What the team-leader and group-manager forms share: they open on a circle token
// alone, and fill a vacant post when `destUserToken` names its placeholder.
class ManagerForm : public MemberForm {
public:
    // The vacancy's placeholder member, or empty for a new team or group.
    std::string destUserToken;

protected:
    ManagerForm(ComponentCallback callback, const char* bodySymbol, const char* title, MemberFields::Manager kind)
        : MemberForm(std::move(callback), bodySymbol, title, MemberFields::manager(kind))
    {
    }

    bool mayOpen() const override { return !circleToken.empty(); }
    void clearTokens() override
    {
        circleToken.clear();
        teamToken.clear();
        groupToken.clear();
        destUserToken.clear();
    }
};
