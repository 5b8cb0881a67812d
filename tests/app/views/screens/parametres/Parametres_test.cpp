// The settings screen of the head, against the stand-in server.

#include "harness/AppFixture.h"
#include "harness/FileBytes.h"
#include "harness/LogCapture.h"

#include "data/User.h"
#include "views/alertBox/AlertBox.h"
#include "views/screens/menu/Menu.h"
#include "views/screens/parametres/Parametres.h"

#include "runtime/core/Lifetime.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

class ParametresTest : public AppFixture {
protected:
    ParametresTest() : AppFixture(PHONE_WIDTH, PHONE_HEIGHT) {}

    void SetUp() override
    {
        AppFixture::SetUp();
        launch();
        signIn("DemoHead0001");
        ASSERT_TRUE(stepUntil([] { return signedIn(); }, 20'000));
        screen_ = std::make_shared<Parametres>(-1, ComponentCallback(owner_, "calls", [this](const CallbackData& d) {
                                                   calls.push_back(d.type);
                                               }));
        // The screen is shown only once it has reported "ready". The list is not cleared
        // afterwards, so each test starts with "ready" and "showed" in it.
        ASSERT_TRUE(stepUntil([this] { return has("ready"); }, 2000));
        screen_->show(Screen::DIRECTION_RIGHT);
        ASSERT_TRUE(stepUntil([this] { return has("showed"); }, 3000));
    }
    void TearDown() override
    {
        // The test's screen goes before the base teardown, the reverse of the order in SetUp.
        screen_->destroy();
        screen_.reset();
        AppFixture::TearDown();
    }
    bool has(const std::string& type) const { return std::find(calls.begin(), calls.end(), type) != calls.end(); }
    void tapSwitch()
    {
        const auto& row = screen_->switchRow();
        // The tap lands 30 pixels inside the row's right end, at mid-height.
        tap(row->right() - 30, row->y() + row->height() / 2);
    }

    rt::Trackable owner_;
    std::shared_ptr<Parametres> screen_;
    std::vector<std::string> calls;
};

TEST_F(ParametresTest, FlipShowsAtOnceAndIsStoredAndSentLater)
{
    saveStage("parametres");
    // Made after the sign-in, so the count below covers only what the flip sends.
    LogCapture log;
    const int before = User::USE_GROSEILLES();
    const int flipped = before == 0 ? 1 : 0;
    tapSwitch();
    // The screen holds the flip at once while the stored setting lags: from a stored 0 it reads
    // true here and User still gives 0.
    EXPECT_EQ(screen_->useGroseilles(), before == 0);
    EXPECT_EQ(User::USE_GROSEILLES(), before) << "stored only 0.2 s later";
    EXPECT_FALSE(log.contains("user_setparams sent"));
    // Just past the 0.2 s delay, by which time the setting must be stored and sent exactly once.
    step(250);
    EXPECT_EQ(User::USE_GROSEILLES(), flipped);
    EXPECT_EQ(log.count("user_setparams sent"), 1);

    // The server took it: the circle's settings it gives now carry the flip.
    step(500);
    // Stays empty until the reply comes, which lets the wait below tell a missing reply from a
    // wrong one.
    std::optional<rt::Record> infos;
    User::getInfos(User::InfosCallback(owner_, "infos", [&](const ServerReply& reply) { infos = reply.record; }));
    ASSERT_TRUE(stepUntil([&] { return infos.has_value(); }, 2000));
    // The default of -1 is neither 0 nor 1, so a reply without the setting fails instead of
    // passing for an unset switch.
    EXPECT_EQ((*infos)["response"]["user"].value("use_groseilles", -1), flipped) << infos->dump();
}

TEST_F(ParametresTest, ARefusedChangeShowsTheToastAndPutsTheSwitchAndTheSettingBack)
{
    const int before = User::USE_GROSEILLES();
    // The server takes settings only for the head's own circle.
    rt::Record user = *User::DATA();
    // Only the app's own record is changed, through a copy given back with setDatas; the server
    // still has the head's real circle and so refuses the change.
    user["circle_token"] = "circle-other";
    User::setDatas(user);
    tapSwitch();
    ASSERT_TRUE(stepUntil([] { return AlertBox::isShowing(); }, 3000));
    // Back to the state before the tap, the opposite of what an accepted flip leaves: from a
    // stored 0 the switch must read false again.
    EXPECT_EQ(screen_->useGroseilles(), before != 0);
    EXPECT_EQ(User::USE_GROSEILLES(), before);
}

TEST_F(ParametresTest, JobFunctionButtonReportsAddFonction)
{
    const auto& button = screen_->fonctionButton();
    tap(button->x() + button->width() / 2, button->y() + button->height() / 2);
    EXPECT_TRUE(has("add_fonction"));
}

TEST_F(ParametresTest, TheHeaderRowAndButtonAreFreedAtTheHideAndTheNextShowLooksTheSame)
{
    // The signed-in app's menu button fades in over the screen SetUp showed at once.
    Menu::visible(false);
    const std::string first = fileBytes(saveStage("settings-first-show"));
    screen_->hide(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return has("hidded"); }, 3000));
    for (const ClipPtr& part : {screen_->header(), screen_->switchRow(), screen_->fonctionButton()})
        EXPECT_EQ(part, nullptr);
    // Without this the "showed" left from SetUp would end the wait below before the second show is
    // done.
    calls.clear();
    screen_->show(Screen::DIRECTION_RIGHT);
    ASSERT_TRUE(stepUntil([this] { return has("showed"); }, 3000));
    // Compared inside EXPECT_TRUE so that a mismatch prints the message and not the bytes of both
    // images.
    EXPECT_TRUE(fileBytes(saveStage("settings-second-show")) == first) << "the second show differs from the first";
    // Fetched again because the hide freed the earlier button; the tap proves that the new one is
    // wired, not just drawn.
    const auto& button = screen_->fonctionButton();
    tap(button->x() + button->width() / 2, button->y() + button->height() / 2);
    EXPECT_TRUE(has("add_fonction"));
}

}  // namespace
