// The screen manager's readiness, current-screen and back rules, with small
// stand-in screens in place of the signed-in app's.

#include "harness/AppFixture.h"

#include "models/AppEdition.h"
#include "views/screens/screenManager/ScreenCatalogue.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A screen that shows and hides at once, and tells its owner what a test makes it say.
class StandInScreen : public Screen {
public:
    StandInScreen(ComponentCallback callback, bool reportsReady) : Screen(-1, std::move(callback))
    {
        if (reportsReady)
            scheduleReady();
    }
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
    void say(const std::string& type) { notifyOwner(type); }

    std::vector<std::string> shows;
    std::vector<std::string> hides;
};

// The catalogue the manager reads: a dashboard, two screens named as the routes name
// the screens whose back is the shared rule, and one that is not awaited and never
// reports "ready".
class ScreenRules : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        catalogue_ = {spec("dashboard", true, true), spec("Profil", true), spec("Parametres", true),
                      spec("lazy", false, false, false)};
        edition.overrideRootUrl(rootUrl());
        app_ = std::make_unique<Main>(catalogue_);
        signIn("DemoRep00001");
        ASSERT_TRUE(stepUntil(allScreensReady, 10'000));
        step(100);
    }
    ScreenSpec spec(const std::string& name, bool awaited, bool dashboard = false, bool reportsReady = true)
    {
        ScreenSpec s;
        s.name = name;
        s.awaited = awaited;
        s.dashboard = dashboard;
        s.make = [this, name, reportsReady](int, ComponentCallback callback) {
            auto screen = std::make_shared<StandInScreen>(std::move(callback), reportsReady);
            made_[name] = screen.get();
            return screen;
        };
        return s;
    }
    StandInScreen& screen(const std::string& name) { return *made_.at(name); }

    static bool allScreensReady()
    {
        return ScreenManager::screenManager() && ScreenManager::screenManager()->allScreensReady();
    }

    std::vector<ScreenSpec> catalogue_;
    std::map<std::string, StandInScreen*> made_;
};

TEST_F(ScreenRules, TheDashboardShowsOnceWithoutWaitingForScreensNotAwaited)
{
    EXPECT_EQ(screen("dashboard").shows, (std::vector<std::string>{""}));
    EXPECT_EQ(ScreenManager::currentScreen(), &screen("dashboard"));
    screen("Profil").say(Screen::READY);  // later "ready" reports show nothing
    step(100);
    EXPECT_EQ(screen("dashboard").shows.size(), 1u);
}

TEST_F(ScreenRules, AHiddedFromAnotherScreenLeavesTheCurrentOne)
{
    screen("Profil").say(Screen::HIDDED);
    EXPECT_EQ(ScreenManager::currentScreen(), &screen("dashboard"));
    screen("dashboard").say(Screen::HIDDED);
    EXPECT_EQ(ScreenManager::currentScreen(), nullptr);
}

TEST_F(ScreenRules, IntentsOfScreensThatAreNotCurrentAreIgnored)
{
    screen("Profil").say(ScreenManager::CLICK_BACK);
    step(600);
    EXPECT_TRUE(screen("Profil").hides.empty());
    EXPECT_EQ(screen("dashboard").shows.size(), 1u);
}

TEST_F(ScreenRules, BackReturnsToThePreviousScreenOrElseToTheDashboard)
{
    screen("Parametres").show();  // "Parametres" is current now, opened from the profile
    screen("Parametres").previousScreen = &screen("Profil");
    screen("Parametres").say(ScreenManager::CLICK_BACK);
    EXPECT_EQ(screen("Parametres").hides, (std::vector<std::string>{"right"}));
    EXPECT_EQ(screen("Parametres").previousScreen, nullptr);
    step(400);
    EXPECT_TRUE(screen("Profil").shows.empty());  // 0.5 s after the callback
    step(150);
    EXPECT_EQ(screen("Profil").shows, (std::vector<std::string>{"left"}));

    screen("Profil").say(ScreenManager::CLICK_BACK);  // no previous screen: the dashboard
    step(550);
    EXPECT_EQ(screen("dashboard").shows.back(), "left");
}

TEST_F(ScreenRules, ARouteToAScreenThatWasNotMadeHidesNothing)
{
    screen("Profil").show();
    screen("Profil").say("click_photo");  // no photo screen in this catalogue
    step(600);
    EXPECT_TRUE(screen("Profil").hides.empty());
    EXPECT_EQ(ScreenManager::currentScreen(), &screen("Profil"));
}

TEST_F(ScreenRules, TeardownDestroysEveryScreenAndReportsLater)
{
    std::map<std::string, rt::LifeRef> screenLives;
    for (const auto& [name, made] : made_)
        screenLives[name] = made->life();
    const rt::LifeRef managerLife = ScreenManager::screenManager()->life();

    Main::reset(false);  // the store keeps the user: the next manager signs in again
    step(350);           // the pool reports "destroyed" 0.3 s after the reset: the manager tears down
    EXPECT_EQ(ScreenManager::screenManager(), nullptr);
    for (const auto& [name, life] : screenLives)
        EXPECT_TRUE(life.expired()) << name << " outlived the teardown";
    step(100);
    EXPECT_FALSE(managerLife.expired()) << "reported before 0.2 s";
    step(100);  // on the report Main lets the manager go
    EXPECT_TRUE(managerLife.expired()) << "no report 0.2 s after the teardown";

    ASSERT_TRUE(stepUntil(allScreensReady, 10'000));
    EXPECT_EQ(ScreenManager::screenManager()->accessScreen(), nullptr);
}

TEST_F(ScreenRules, MainKeepsItsOwnCatalogueOnceTheCallersIsGone)
{
    catalogue_.clear();
    made_.clear();
    Main::reset(false);  // the next manager makes its screens from Main's catalogue
    step(350);
    ASSERT_TRUE(stepUntil(allScreensReady, 10'000));
    EXPECT_EQ(made_.size(), 4u);
    EXPECT_EQ(ScreenManager::currentScreen(), &screen("dashboard"));
}

}  // namespace
