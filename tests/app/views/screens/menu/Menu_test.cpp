// The side menu: its rows by role, how it opens and closes, what a close reports,
// the poll's pause, and its teardown.

#include "harness/CannedHttpServer.h"
#include "harness/LogCapture.h"
#include "harness/SignedInWidgetsFixture.h"

#include "data/ServerUpdate.h"
#include "models/AppEdition.h"
#include "views/screens/menu/Menu.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class MenuTest : public SignedInWidgetsFixture {
protected:
    void TearDown() override
    {
        if (menu_)
            menu_->destroy();
        menu_.reset();
        SignedInWidgetsFixture::TearDown();
    }

    Menu& makeMenu(const std::string& role = "dc")
    {
        signInAs(role);
        if (menu_)
            menu_->destroy();
        menu_ = std::make_shared<Menu>(recorder(clicks));
        return *menu_;
    }
    // Shows the open/close button as a dashboard does, taps it and waits for the slide.
    void open()
    {
        Menu::visible(true);
        tapCentre(*menu_->openCloseButton());
        step(400);
    }
    void tapCentre(const Clip& clip) { tap(clip.x() + clip.width() / 2, clip.y() + clip.height() / 2); }
    // A tap on entry `row` (from 0) of the open menu.
    void tapRow(int row) { tap(u(160), menu_->entries()->y() + u(80 * row + 40)); }
    void swipeLeft() { drag({u(600), u(700)}, {u(100), u(700)}); }
    void swipeRight() { drag({u(100), u(700)}, {u(600), u(700)}); }
    std::vector<std::string> buttons() const
    {
        std::vector<std::string> reported;
        for (const CallbackData& click : clicks) {
            EXPECT_EQ(click.type, Menu::CLICK);
            reported.push_back(click.fields["button"]);
        }
        return reported;
    }
    bool isOpen() const { return menu_->posX() == 0; }
    bool isClosed() const { return menu_->posX() == -menu_->panelWidth(); }
    const rt::MovieClip& highlight() const { return *menu_->entries()->mc()->clip("btn_mc"); }

    std::shared_ptr<Menu> menu_;
    std::vector<CallbackData> clicks;
};

// positionY is in pixels from the top of the entries; a row is 80 units, 135 pixels here.
// The highlight is set on the closed menu and read once it is open.
TEST_F(MenuTest, SetMenuButtonsTakesTheRowWhoseBandHoldsThePosition)
{
    struct Row {
        const char* role;
        int positionY;
        bool moves;
        const char* chosen;
    };
    const std::vector<Row> rows{
        {"dc", -5, false, ""},         {"dc", 0, false, ""},            {"dc", 1, false, ""},  // the home row is highlighted
        {"dc", 135, false, ""},        {"dc", 136, true, "objectifs"}, {"dc", 270, true, "objectifs"},
        {"dc", 271, true, "ranking"},  {"dc", 759, true, "challenges"}, {"tl", 759, true, "team"},
        {"ceo", 759, true, "team"},    {"tl", 843, false, ""},          {"dc", 843, true, "team"},
        {"dc", 945, true, "team"},     {"dc", 946, false, ""},          {"grp", 811, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.role) + " at " + std::to_string(row.positionY));
        Menu& menu = makeMenu(row.role);
        EXPECT_EQ(Menu::setMenuButtons(row.positionY), row.moves);
        EXPECT_EQ(menu.selectedButton(), row.chosen);
        open();
        EXPECT_EQ(highlight().y(), row.moves ? 80 * ((row.positionY - 1) / 135) : 0);
    }
}

TEST_F(MenuTest, HighlightRepeatsTheRowsTextAndStaysUntilMoved)
{
    makeMenu("dc");
    open();
    EXPECT_EQ(highlight().text("text_txt")->text(), "HOME\n");
    EXPECT_TRUE(Menu::setMenuButtons(300));
    EXPECT_EQ(highlight().text("text_txt")->text(), "RANKINGS");
    EXPECT_FALSE(Menu::setMenuButtons(300));
    EXPECT_TRUE(Menu::setMenuButtons(1));
    EXPECT_EQ(menu_->selectedButton(), "dashboard");
    EXPECT_FALSE(Menu::setMenuButtons(1));
    EXPECT_TRUE(Menu::setMenuButtons(3 * 135 + 1));
    EXPECT_EQ(highlight().text("text_txt")->text(), "CATALOG\n");
    EXPECT_TRUE(Menu::setMenuButtons(5 * 135 + 1));
    EXPECT_EQ(highlight().text("text_txt")->text(), "CHALLENGES");  // from "btn-add-challenge"

    menu_->destroy();
    menu_.reset();
    EXPECT_FALSE(Menu::setMenuButtons(300)) << "no menu";
}

// The panel and the entries exist only while the menu is open or moving; an opening
// draws them within its delay, as they were left.
TEST_F(MenuTest, ThePanelAndTheEntriesAreFreedWhenClosedAndDrawnAgainAsTheyWere)
{
    makeMenu("dc");
    EXPECT_EQ(menu_->panel(), nullptr);
    EXPECT_EQ(menu_->entries(), nullptr);
    showAppBackground();
    Menu::visible(true);
    ASSERT_TRUE(Menu::setMenuButtons(300));
    tapCentre(*menu_->openCloseButton());
    step(300);
    EXPECT_TRUE(isOpen()) << "drawing the parts delays no opening";
    ASSERT_NE(menu_->panel(), nullptr);
    EXPECT_EQ(menu_->panel()->width(), menu_->panelWidth());
    EXPECT_EQ(highlight().text("text_txt")->text(), "RANKINGS");
    const rt::BitmapDataPtr first = runtime().renderStage()->clone();

    tapCentre(*menu_->openCloseButton());
    step(300);
    ASSERT_TRUE(isClosed());
    EXPECT_EQ(menu_->panel(), nullptr);
    EXPECT_EQ(menu_->entries(), nullptr);

    open();
    ASSERT_TRUE(isOpen());
    EXPECT_TRUE(runtime().renderStage()->differingArea(*first).isEmpty()) << "the menu opened again looks the same";
}

TEST_F(MenuTest, AChoiceClosesTheMenuAfterADelayAndIsReadWhenTheCloseStarts)
{
    makeMenu("dc");
    open();
    ASSERT_TRUE(isOpen());
    tapRow(2);
    step(150);
    EXPECT_TRUE(clicks.empty());
    step(100);
    EXPECT_EQ(buttons(), (std::vector<std::string>{"ranking"}));
    step(300);
    EXPECT_TRUE(isClosed());

    // A swipe inside the delay closes at once with "", and leaves "" for the delayed close.
    clicks.clear();
    open();
    tapRow(4);
    step(50);
    swipeLeft();  // 100 ms: the delayed close is still to come
    EXPECT_EQ(buttons(), (std::vector<std::string>{""}));
    step(100);
    EXPECT_EQ(buttons(), (std::vector<std::string>{"", ""}));
    step(300);
    EXPECT_TRUE(isClosed());

    clicks.clear();
    open();
    tapCentre(*menu_->profileButton());
    step(250);
    EXPECT_EQ(buttons(), (std::vector<std::string>{"profil"}));
}

TEST_F(MenuTest, ARowTapThatMovesNothingLeavesTheMenuOpen)
{
    makeMenu("tl");
    open();
    tapRow(0);  // already highlighted
    tapRow(6);  // a team leader has six rows
    step(500);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(isOpen());
}

TEST_F(MenuTest, TheButtonAndTheSwipesWorkOnlyWhileTheMenuIsVisible)
{
    makeMenu("dc");
    swipeRight();
    step(400);
    EXPECT_TRUE(isClosed());

    Menu::visible(true);
    swipeRight();
    step(400);
    EXPECT_TRUE(isOpen());
    swipeLeft();
    step(300);
    EXPECT_TRUE(isClosed());
    tapCentre(*menu_->openCloseButton());
    step(400);
    EXPECT_TRUE(isOpen());
    tapCentre(*menu_->openCloseButton());
    step(300);
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(buttons(), (std::vector<std::string>{"", ""}));

    Menu::visible(false);
    EXPECT_EQ(menu_->openCloseButton()->displayListParent(), nullptr);
    swipeRight();
    step(400);
    EXPECT_TRUE(isClosed());
}

TEST_F(MenuTest, OnlyTheHeadHasASettingsButton)
{
    for (const char* role : {"dc", "tl", "grp", "ceo"}) {
        SCOPED_TRACE(role);
        clicks.clear();
        makeMenu(role);
        open();
        const bool head = std::string(role) == "ceo";
        EXPECT_EQ(menu_->settingsButton()->bmp()->bitmapData() != nullptr, head);
        EXPECT_NEAR(menu_->profileButton()->bottom(), stage().fullScreenHeight() - u(30), 0.5);
        EXPECT_NEAR(menu_->profileButton()->x(), u(40), 0.5);
        tap(u(185 + 60), stage().fullScreenHeight() - u(80));  // where the settings button stands
        step(300);
        EXPECT_EQ(buttons(), head ? std::vector<std::string>{"parametres"} : std::vector<std::string>{});
    }
}

TEST_F(MenuTest, ADestroyedMenuRunsNothingAndLeavesTheStage)
{
    makeMenu("dc");
    open();
    const rt::LifeRef life = menu_->life();
    const ClipPtr panel = menu_->panel();
    menu_->destroy();
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(Menu::menu(), nullptr);
    EXPECT_EQ(panel->displayListParent(), nullptr);
    EXPECT_EQ(menu_->openCloseButton()->displayListParent(), nullptr);
    swipeLeft();
    swipeRight();
    tap(u(160), u(500));
    step(500);
    EXPECT_TRUE(clicks.empty());
    Menu::visible(true);  // without a menu: nothing
    EXPECT_EQ(menu_->openCloseButton()->displayListParent(), nullptr);
    menu_.reset();
}

TEST_F(MenuTest, ASecondMenuTakesOverAndTheFirstOnesEndLeavesItInPlace)
{
    signInAs("dc");
    auto first = std::make_shared<Menu>();
    Menu& second = makeMenu("dc");
    EXPECT_EQ(Menu::menu(), &second);
    first->destroy();
    first.reset();
    EXPECT_EQ(Menu::menu(), &second);
    open();  // the statics show the second's button
    EXPECT_TRUE(isOpen());
}

// The poll stops while the menu is open; closing it polls 3 s after the close has ended.
class MenuPollTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        core().edition.overrideRootUrl(server.rootUrl());
        server.setReply({200, R"({"type":"response","success":true,"response":{"dc_board":{"score":1}}})"});
    }
    int polls() const { return log.count("server_updated sent"); }

    CannedHttpServer server;
    LogCapture log;
};

TEST_F(MenuPollTest, ThePollPausesWhileTheMenuIsOpenAndResumes3sAfterItCloses)
{
    int boards = 0;
    ServerUpdate::register_(ServerUpdate::FeedCallback(owner_, "board", [&boards](const rt::Record&) { ++boards; }),
                            ServerUpdate::DC_BOARD);
    ASSERT_TRUE(stepUntil([&] { return boards == 1; }, 5000));
    makeMenu("dc");
    open();
    EXPECT_TRUE(ServerUpdate::pause());
    step(25'000);
    EXPECT_EQ(polls(), 1);

    tapCentre(*menu_->openCloseButton());
    step(250);  // the close has ended
    ASSERT_TRUE(isClosed());
    EXPECT_FALSE(ServerUpdate::pause());
    step(2'700);
    EXPECT_EQ(polls(), 1);
    step(300);
    EXPECT_EQ(polls(), 2);
}

TEST_F(MenuTest, OpenMenuOfARepAndOfTheHeadLookRight)
{
    for (const char* role : {"dc", "ceo"}) {
        SCOPED_TRACE(role);
        showAppBackground();
        makeMenu(role);
        open();
        // The highlight, in the accent, on the home row.
        const rt::BitmapDataPtr shown = runtime().renderStage();
        EXPECT_EQ(shown->getPixel32(static_cast<int>(u(300)), static_cast<int>(menu_->entries()->y() + u(5))), 0xFFFC7727u);
        saveStage(std::string("MenuOpen-") + role);
        menu_->destroy();
        menu_.reset();
    }
}

}  // namespace
