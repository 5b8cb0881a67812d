#pragma once

#include "harness/AppFixture.h"

#include "data/User.h"
#include "interfaces/CallbackData.h"
#include "toolkit/system/AppStage.h"
#include "views/screens/ranking/RankingScreen.h"

#include "runtime/core/Lifetime.h"

#include <memory>
#include <string>
#include <vector>

// A ranking screen of the test's own, on a phone's stage, for a member signed in
// against the stand-in server: the screen reports to a recorder instead of the
// navigation, which keeps its own ranking screens hidden.
class RankingFixture : public AppFixture {
protected:
    RankingFixture() : AppFixture(1080, 1920) { destroyAtTearDown(screen_); }


    // Signs in with a demo code and waits for the dashboard's arrival.
    void signInWith(const std::string& code) { signInToDashboard(code); }

    // A ranking screen of class `Kind`, built and ready.
    template <class Kind>
    Kind& make()
    {
        auto screen = std::make_shared<Kind>(14, ComponentCallback(owner_, "ranking", [this](const CallbackData& data) {
                                                 calls.push_back(data);
                                             }));
        screen_ = screen;
        EXPECT_TRUE(stepUntil([this] { return has("ready"); }, 2000));
        return *screen;
    }
    // The user's own scope on the screen.
    static void ownScope(RankingScreen& screen)
    {
        screen.teamToken = User::TEAM_TOKEN();
        screen.circleToken = User::CIRCLE_TOKEN();
        screen.destUserToken = User::USER_TOKEN();
    }
    // Shows the screen and waits until its rows are in place.
    void showAndWait(RankingScreen& screen, const std::string& from = Screen::DIRECTION_RIGHT)
    {
        screen.show(from);
        ASSERT_TRUE(stepUntil([&] { return screen.listBuilt(); }, 10'000));
        step(600);
    }

    bool has(const std::string& type) const { return count(type) > 0; }
    int count(const std::string& type) const
    {
        int n = 0;
        for (const CallbackData& call : calls)
            n += call.type == type;
        return n;
    }
    double u(double designUnits) const { return designUnits * AppStage::scale(); }
    void tapDesign(double x, double y) { tap(u(x), u(y)); }
    // Taps a row `designX` from its left edge, half-way down.
    void tapRow(const Clip& row, double designX) { tap(row.x() + u(designX), row.y() + row.height() / 2); }

    std::vector<CallbackData> calls;

private:
    rt::Trackable owner_;
    std::shared_ptr<RankingScreen> screen_;
};
