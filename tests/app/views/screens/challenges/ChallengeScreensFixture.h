#pragma once

#include "harness/SignedInAppFixture.h"

#include "views/alertBox/AlertBox.h"
#include "views/screens/challenges/ChallengeRanking.h"
#include "views/screens/challenges/DetailChallenge.h"
#include "views/screens/challenges/ListeChallenges.h"
#include "views/textFieldTool/TextFieldTool.h"

#include <memory>
#include <string>
#include <vector>

// The signed-in app against the stand-in server, its three challenge screens made
// anew on a callback that keeps every report.
class ChallengeScreensFixture : public SignedInAppFixture {
protected:
    // The demo challenges are dated from the day the data is made: the device's own clock.
    void SetUp() override
    {
        SignedInAppFixture::SetUp();
        LocalDateTime::setClock(nullptr);
    }
    void TearDown() override
    {
        for (Screen* screen : std::initializer_list<Screen*>{ranking.get(), detail.get(), list.get()})
            if (screen)
                screen->destroy();
        SignedInAppFixture::TearDown();
    }

    void signInAndMakeScreens(const std::string& code)
    {
        signInAndClear(code);
        if (auto* made = ChallengeRanking::existing())
            made->destroy();
        if (auto* made = DetailChallenge::existing())
            made->destroy();
        if (auto* made = ListeChallenges::existing())
            made->destroy();
        const ComponentCallback keep(owner_, "test", [this](const CallbackData& d) { reports.push_back(d); });
        list = std::make_shared<ListeChallenges>(-1, keep);
        detail = std::make_shared<DetailChallenge>(-1, keep);
        ranking = std::make_shared<ChallengeRanking>(-1, keep);
        step(500);
        reports.clear();
    }

    const CallbackData* last(const std::string& type) const
    {
        for (auto it = reports.rbegin(); it != reports.rend(); ++it)
            if (it->type == type)
                return &*it;
        return nullptr;
    }
    bool reported(const std::string& type) const { return last(type) != nullptr; }

    // Shows the list and waits for its cards to rest and take taps.
    void showList(const std::string& from = "")
    {
        list->show(from);
        ASSERT_TRUE(stepUntil([this] { return list->tapsOn() && !list->cards().empty(); }, 8000));
        step(600);
    }
    // The card of a challenge, or nullptr.
    const Clip* card(const std::string& token) const
    {
        for (const ClipPtr& c : list->cards())
            if (c->data.value("challenge_token", "") == token)
                return c.get();
        return nullptr;
    }
    // The detail of a challenge as the navigation opens it, shown and taking taps.
    void openDetail(const std::string& token)
    {
        const Clip* c = card(token);
        ASSERT_TRUE(c) << token;
        // Up the list until the card is in view (a card out of view keeps an old y).
        const auto top = [this, c] { return list->scroller().topOfListPosition() + c->offsetY; };
        for (int i = 0; i < 12 && (top() < u(260) || top() + u(200) > u(1000)); ++i) {
            const double by = top() < u(260) ? -u(250) : u(250);
            slowDrag(u(700), u(700) - by);
        }
        reports.clear();
        tap(u(300), c->y() + u(150));
        ASSERT_TRUE(reported(ListeChallenges::CLICK_DETAILS_CHALLENGE));
        list->hide(Screen::DIRECTION_LEFT);
        detail->setData(list->opened());
        detail->show();
        ASSERT_TRUE(stepUntil([this] { return detail->tapsOn(); }, 3000));
        step(1500);  // the portraits
    }
    // A drag that stops before its release: the list does not coast.
    void slowDrag(double fromY, double toY)
    {
        press(u(320), fromY);
        for (int i = 1; i <= 10; ++i) {
            move(u(320), fromY + (toY - fromY) * i / 10);
            step(30);
        }
        step(200);
        release(u(320), toY);
        step(800);
    }
    void openRanking()
    {
        detail->hide(Screen::DIRECTION_LEFT);
        ranking->setChallengeData(detail->data());
        ranking->show(Screen::DIRECTION_RIGHT);
        ASSERT_TRUE(stepUntil([this] { return ranking->controlsOn(); }, 5000));
        step(300);
    }
    void tapAlertButton(std::size_t fromTheEnd)
    {
        const auto clips = overDimLayer();
        ASSERT_GE(clips.size(), 2u);
        const auto& button = *clips.at(clips.size() - 1 - fromTheEnd);
        tap(button.x() + button.width() / 2, button.y() + button.height() / 2);
    }
    std::string toastText() { return TextFieldTool::textField().text(); }
    static bool visible(const Clip& c, const char* part) { return c.mc()->clip(part)->visible(); }
    static std::string text(const Clip& c, const char* field) { return c.mc()->text(field)->text(); }

    std::shared_ptr<ListeChallenges> list;
    std::shared_ptr<DetailChallenge> detail;
    std::shared_ptr<ChallengeRanking> ranking;
    std::vector<CallbackData> reports;
    rt::Trackable owner_;
};
