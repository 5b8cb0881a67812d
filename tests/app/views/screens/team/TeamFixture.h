#pragma once

#include "harness/SignedInAppFixture.h"

#include "data/User.h"
#include "models/Label.h"
#include "views/alertBox/AlertBox.h"
#include "views/screens/team/Team.h"
#include "views/textFieldTool/TextFieldTool.h"

#include <memory>
#include <string>
#include <vector>

// A member list of the test's own over the signed-in app on a phone, reporting to a
// recorder instead of the navigation.
class TeamFixture : public SignedInAppFixture {
protected:
    TeamFixture() { destroyAtTearDown(team); }

    struct Context {
        int level;
        int withGRP, withTL, withDC;
        std::string teamToken, groupToken;
        rt::Record header = nullptr;
    };
    // Shows the list in a context as the navigation sets it and waits for its rows.
    void showTeam(const Context& context, const std::string& from = Screen::DIRECTION_RIGHT)
    {
        if (!team) {
            team = std::make_shared<Team>(23, recorder(reports));
            step(300);
        }
        team->level = context.level;
        team->withCEO = 0;
        team->withGRP = context.withGRP;
        team->withTL = context.withTL;
        team->withDC = context.withDC;
        team->teamToken = context.teamToken;
        team->groupToken = context.groupToken;
        team->circleToken = User::CIRCLE_TOKEN().value_or("");
        team->period = "s";
        team->headerData = context.header;
        team->show(from);
        ASSERT_TRUE(stepUntil([this] { return team->listExists(); }, 8000));
        step(800);
    }
    void hideTeam()
    {
        team->hide(Screen::DIRECTION_LEFT);
        step(800);
    }
    const ClipPtr& rowOf(const std::string& userToken)
    {
        for (const ClipPtr& row : team->rows())
            if (row->data.value("user_token", "") == userToken)
                return row;
        static const ClipPtr none;
        ADD_FAILURE() << "no row of " << userToken;
        return none;
    }
    // A tap at design x on the stage, `below` design units under the row's top.
    void tapRow(const Clip& row, double designX, double below = 30) { tap(u(designX), row.y() + u(below)); }
    // The two buttons of the alert on top; 0 the first.
    void tapAlertButton(int index)
    {
        const auto clips = overDimLayer();
        ASSERT_GE(clips.size(), 2u);
        const auto& button = *clips.at(clips.size() - 2 + static_cast<std::size_t>(index));
        tap(button.x() + button.width() / 2, button.y() + button.height() / 2);
    }
    std::string toastText() { return TextFieldTool::textField().text(); }
    std::vector<std::string> shownTokens()
    {
        std::vector<std::string> tokens;
        for (const ClipPtr& row : team->rows())
            tokens.push_back(row->data.value("user_token", ""));
        return tokens;
    }
    const CallbackData* last(const std::string& type) const
    {
        for (auto it = reports.rbegin(); it != reports.rend(); ++it)
            if (it->type == type)
                return &*it;
        return nullptr;
    }

    std::vector<CallbackData> reports;
    std::shared_ptr<Team> team;
};
