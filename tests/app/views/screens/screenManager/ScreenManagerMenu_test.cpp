// How the screen manager wires the side menu and the home corner: the menu's life
// from one sign-in to the next, its push of the screen on display, and the routes
// back to the dashboard.

#include "harness/AppFixture.h"

#include "models/AppEdition.h"
#include "toolkit/system/AppStage.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"
#include "views/screens/screenManager/ScreenCatalogue.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A screen that shows and hides at once and keeps what it was told.
class RecordingScreen : public Screen {
public:
    // Schedules readiness on construction, since the fixture's SetUp waits until every screen is
    // ready.
    explicit RecordingScreen(ComponentCallback callback) : Screen(-1, std::move(callback)) { scheduleReady(); }
    // Notes the direction, then runs the real show; a call without an argument is kept as "".
    // hide() works the same way.
    void show(const std::string& from = "") override
    {
        shows.push_back(from);
        Screen::show(from);
    }
    void hide(const std::string& to = "") override
    {
        hides.push_back(to);
        Screen::hide(to);
    }
    // Only the horizontal shift is kept, as that is what the menu's push is checked by.
    void moveWith(double x, double y = 0) override
    {
        moves.push_back(x);
        Screen::moveWith(x, y);
    }
    // Lets a test send a report to the owner as if the screen had raised it itself.
    void say(const std::string& type) { notifyOwner(type); }

    std::vector<std::string> shows;
    std::vector<std::string> hides;
    std::vector<double> moves;
};

class MenuWiring : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Two screens are enough: the dashboard, and one other to come back from.
        catalogue_ = {spec("dashboard", true), spec("Parametres", false)};
        // Set before Main is built and the sign-in starts, so both run with the test's root
        // address.
        edition.overrideRootUrl(rootUrl());
        app_ = std::make_unique<Main>(catalogue_);
        signIn("DemoRep00001");
        ASSERT_TRUE(stepUntil(allScreensReady, 10000));
        step(100);
    }
    ScreenSpec spec(const std::string& name, bool dashboard)
    {
        ScreenSpec s;
        s.name = name;
        s.dashboard = dashboard;
        // Runs after spec() has returned, so the name is captured by copy. The caller gets the
        // shared pointer, while made_ keeps a plain one that is replaced when the screen is made
        // again.
        s.make = [this, name](int, ComponentCallback callback) {
            auto screen = std::make_shared<RecordingScreen>(std::move(callback));
            made_[name] = screen.get();
            return screen;
        };
        return s;
    }
    // at() throws for a screen that was not made, rather than adding a null entry.
    RecordingScreen& screen(const std::string& name) { return *made_.at(name); }
    static bool allScreensReady()
    {
        // The manager is checked first because this is polled while there may be none yet.
        return ScreenManager::screenManager() && ScreenManager::screenManager()->allScreensReady();
    }
    // Turns design units into stage units: at a scale of 0.5, u(200) is 100.
    static double u(double designUnits) { return designUnits * AppStage::scale(); }
    void tapCentre(const Clip& clip) { tap(clip.x() + clip.width() / 2, clip.y() + clip.height() / 2); }

    std::vector<ScreenSpec> catalogue_;
    std::map<std::string, RecordingScreen*> made_;
};

TEST_F(MenuWiring, LogoutThenSignInLeavesOneMenuAndNothingOfTheOldOne)
{
    Menu* first = Menu::menu();
    ASSERT_NE(first, nullptr);
    // Observes the menu's life without extending it, so expired() can show that it was destroyed.
    const rt::LifeRef firstLife = first->life();
    // Copied now because first must not be used after the teardown. The ids are compared later,
    // since a new menu could occupy the same address.
    const std::uint64_t firstId = first->lifeId();
    Menu::visible(true);  // its swipes are on the recogniser, as on a dashboard

    Main::reset(true);
    step(350);  // the pool reports "destroyed": the manager tears down
    EXPECT_TRUE(firstLife.expired()) << "the menu outlived the teardown";
    EXPECT_EQ(Menu::menu(), nullptr);

    signIn("DemoRep00001");
    ASSERT_TRUE(stepUntil(allScreensReady, 10000));
    step(100);
    Menu* second = Menu::menu();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->lifeId(), firstId);
    Menu::visible(true);
    // A swipe of 500 design units to the right; position 0 afterwards is the open menu.
    drag({u(100), u(700)}, {u(600), u(700)});
    step(400);
    EXPECT_EQ(second->posX(), 0) << "the new menu opens";
    EXPECT_EQ(second->panel()->displayListParent(), &stage());
}

TEST_F(MenuWiring, TheOpeningMenuPushesTheScreenOnDisplayAside)
{
    Menu& menu = *Menu::menu();
    Menu::visible(true);
    tapCentre(*menu.openCloseButton());
    step(400);
    const double panel = menu.panel()->width();
    ASSERT_FALSE(screen("dashboard").moves.empty());
    // The last shift is compared, as the push may arrive in several steps: the full panel width
    // when open, and 0 once closed.
    EXPECT_DOUBLE_EQ(screen("dashboard").moves.back(), panel);
    tapCentre(*menu.openCloseButton());
    step(300);
    EXPECT_DOUBLE_EQ(screen("dashboard").moves.back(), 0);
    EXPECT_TRUE(screen("dashboard").hides.empty()) << "a close without a choice changes nothing";
}

TEST_F(MenuWiring, ChoosingHomeInTheMenuShowsTheDashboardAtOnce)
{
    Menu& menu = *Menu::menu();
    // Moves the highlight away from the dashboard before home is chosen.
    ASSERT_TRUE(Menu::setMenuButtons(static_cast<int>(u(200))));  // the rankings row
    Menu::visible(true);
    tapCentre(*menu.openCloseButton());
    step(400);
    tap(u(160), menu.entries()->y() + u(40));
    step(250);
    // The dashboard is both the screen left and the one shown, so it records one hide and then a
    // show, both without a direction.
    EXPECT_EQ(screen("dashboard").hides, (std::vector<std::string>{""}));
    EXPECT_EQ(screen("dashboard").shows.back(), "");
    EXPECT_EQ(ScreenManager::currentScreen(), &screen("dashboard"));
}

TEST_F(MenuWiring, TheHomeCornerAndTheBackToTheDashboardResetTheMenusHighlight)
{
    Menu& menu = *Menu::menu();
    // A full-width strip 100 design units high to carry the home corner; the taps land 50 units
    // from its right edge and 50 down.
    auto header = std::make_shared<Clip>(
        rt::BitmapData::create(stage().fullScreenWidth(), static_cast<int>(u(100)), true, 0xFF3A4444), &stage());
    header->addToDisplayList(stage());

    screen("Parametres").show();  // "Parametres" is current now
    // Set only so that the test can see the home corner clear it.
    screen("Parametres").previousScreen = &screen("dashboard");
    ASSERT_TRUE(Menu::setMenuButtons(static_cast<int>(u(200))));
    HomeButton::show(header);
    tap(stage().fullScreenWidth() - u(50), u(50));
    EXPECT_EQ(screen("Parametres").hides, (std::vector<std::string>{"right"}));
    EXPECT_EQ(screen("Parametres").previousScreen, nullptr);
    EXPECT_EQ(menu.selectedButton(), "dashboard");
    // The hide is checked right after the tap, but the dashboard's show only after this wait.
    step(550);
    EXPECT_EQ(screen("dashboard").shows.back(), "left");

    screen("Parametres").show();
    // Moved off again, so that the second way back has a highlight to reset.
    ASSERT_TRUE(Menu::setMenuButtons(static_cast<int>(u(200))));
    screen("Parametres").say(ScreenManager::CLICK_BACK);  // no previous screen: the dashboard
    EXPECT_EQ(menu.selectedButton(), "dashboard");

    screen("Parametres").say(Screen::HIDDED);  // no screen is current: the corner does nothing
    screen("dashboard").say(Screen::HIDDED);
    // The tap proves nothing about the empty case unless no screen is current, so this is settled
    // first.
    ASSERT_EQ(ScreenManager::currentScreen(), nullptr);
    // Counted rather than expected to be empty, because the steps above have already recorded a
    // hide.
    const std::size_t hides = screen("Parametres").hides.size();
    tap(stage().fullScreenWidth() - u(50), u(50));
    step(600);
    EXPECT_EQ(screen("Parametres").hides.size(), hides);
}

}  // namespace
