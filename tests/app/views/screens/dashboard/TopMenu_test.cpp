// The managers' measure menu: what a release does by its height, the third row that
// follows the circle's use of stars, and the sizes of its closed and open pictures.

#include "harness/SignedInWidgetsFixture.h"

#include "views/screens/dashboard/TopMenu.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// Checks a TopMenu through its release handler, its public state, and the text and bitmap it
// draws. Setup signs in as "ceo" with stars switched on, and make() builds the menu, so a test
// that wants another stars setting changes it before make() or redraws afterwards. The first
// release opens a closed menu and the next one closes it, with or without a choice. Heights are in
// design units, while bitmap sizes are compared in whole pixels.
class TopMenuTest : public SignedInWidgetsFixture {
protected:
    void SetUp() override
    {
        SignedInWidgetsFixture::SetUp();
        signInAs("ceo");
        // A static setting that two tests turn to 0, so it is put back to 1 before each test.
        User::setUSE_GROSEILLES(1);
    }
    void TearDown() override
    {
        // The menu is destroyed before the base fixture takes down what it was built on; a test
        // that never called make() has none.
        if (menu_)
            menu_->destroy();
        menu_.reset();
        SignedInWidgetsFixture::TearDown();
    }

    // Replaces the held menu without calling destroy() on it, so a test that makes several
    // destroys each one first.
    TopMenu& make()
    {
        menu_ = std::make_unique<TopMenu>();
        return *menu_;
    }
    rt::MovieClipPtr selector() const { return menu_->clip()->mc()->clip("selector_mc"); }
    rt::MovieClipPtr third() const { return selector()->clip("third_mc"); }
    std::string closedLine() const { return textOf(*menu_->clip()->mc(), "selected_txt"); }
    const rt::BitmapData& picture() const { return *menu_->clip()->bmp()->bitmapData(); }
    // A partly covered pixel counts as a whole one: at 135 pixels for 80 units, 201 units are
    // 339.19 pixels and give 340.
    static int pixels(double designUnits) { return static_cast<int>(std::ceil(u(designUnits))); }

    std::unique_ptr<TopMenu> menu_;
};

TEST_F(TopMenuTest, StartsClosedOnPointsWithTheThreeMeasuresUpperCased)
{
    auto& menu = make();
    EXPECT_FALSE(menu.isOpened());
    EXPECT_EQ(menu.selectedItem(), TopMenu::POINTS);
    EXPECT_EQ(menu.txt1(), "ACTIONS");
    EXPECT_EQ(menu.txt2(), "POINTS");
    EXPECT_EQ(menu.txt3(), "STARS");
    EXPECT_EQ(closedLine(), "POINTS");
    EXPECT_FALSE(selector()->visible());
    EXPECT_EQ(menu.clip()->x(), u(TopMenu::X));
    EXPECT_EQ(menu.clip()->y(), u(TopMenu::Y));
}

struct TapRow {
    double y;
    TopMenu::Tap::Kind kind;
    int item;  // the item selected after the release
};

TEST_F(TopMenuTest, AReleaseOnTheOpenListClosesItAndChoosesTheRowUnderIt)
{
    // Each limit belongs to the row above it: 155 is still the band, 155.5 to 209 is the first
    // row, and the next two end at 263 and 317, 54 units each. A release on the band keeps the
    // starting choice, POINTS.
    const TapRow rows[] = {
        {116, TopMenu::Tap::Closed, TopMenu::POINTS},  {155, TopMenu::Tap::Closed, TopMenu::POINTS},
        {155.5, TopMenu::Tap::Chosen, TopMenu::SALES}, {209, TopMenu::Tap::Chosen, TopMenu::SALES},
        {209.5, TopMenu::Tap::Chosen, TopMenu::POINTS}, {263, TopMenu::Tap::Chosen, TopMenu::POINTS},
        {263.5, TopMenu::Tap::Chosen, TopMenu::STARS}, {317, TopMenu::Tap::Chosen, TopMenu::STARS},
    };
    for (const TapRow& row : rows) {
        SCOPED_TRACE("y " + std::to_string(row.y));
        auto& menu = make();
        const TopMenu::Tap opened = menu.tap(row.y);
        EXPECT_EQ(opened.kind, TopMenu::Tap::Opened) << "a closed menu opens wherever the release";
        EXPECT_TRUE(menu.isOpened());
        EXPECT_TRUE(selector()->visible());

        const TopMenu::Tap closed = menu.tap(row.y);
        EXPECT_EQ(closed.kind, row.kind);
        // Only a choice carries an item; a plain close reports 0.
        EXPECT_EQ(closed.item, row.kind == TopMenu::Tap::Chosen ? row.item : 0);
        EXPECT_FALSE(menu.isOpened());
        EXPECT_EQ(menu.selectedItem(), row.item);
        EXPECT_EQ(closedLine(), row.item == TopMenu::SALES ? "ACTIONS" : row.item == TopMenu::POINTS ? "POINTS" : "STARS");
        // The next make() would drop this menu undestroyed. TearDown destroys the last one again,
        // so destroy() has to accept a second call.
        menu.destroy();
    }
}

TEST_F(TopMenuTest, ClosedPictureIsTheBandAndTheOpenOneTheWholeListBothOpaqueWhite)
{
    auto& menu = make();
    EXPECT_EQ(picture().width(), pixels(256));
    EXPECT_EQ(picture().height(), pixels(TopMenu::CLOSED_HEIGHT));
    EXPECT_EQ(picture().getPixel32(0, 0), 0xFFFFFFFF) << "the band's rounded corner still takes taps";

    menu.tap(130);
    EXPECT_EQ(picture().width(), pixels(256));
    EXPECT_EQ(picture().height(), pixels(201));
    EXPECT_EQ(picture().getPixel32(0, picture().height() - 1), 0xFFFFFFFF);

    menu.clip()->addToDisplayList(stage());
    step(20);
    saveStage("TopMenu-open");
    menu.close();
    EXPECT_FALSE(menu.isOpened());
    EXPECT_EQ(picture().height(), pixels(TopMenu::CLOSED_HEIGHT));
}

TEST_F(TopMenuTest, WithoutStarsTheListHasTwoRowsAndItsThirdRowIsHidden)
{
    User::setUSE_GROSEILLES(0);
    auto& menu = make();
    EXPECT_EQ(menu.txt3(), "");
    EXPECT_FALSE(third()->visible());
    EXPECT_EQ(third()->scaleX(), 0);
    EXPECT_EQ(third()->scaleY(), 0);
    menu.tap(130);
    // One 54-unit row less than the full list: 201 - 54 = 147.
    EXPECT_EQ(picture().height(), pixels(147)) << "the open picture ends under the second row";
}

TEST_F(TopMenuTest, TheCircleDroppingStarsShowsAtTheNextRedrawAndKeepsTheChoice)
{
    auto& menu = make();
    menu.tap(130);
    // 300 lies between 263 and 317, the third row. The rest of the test needs this choice, hence
    // the assertion.
    ASSERT_EQ(menu.tap(300).item, TopMenu::STARS);
    User::setUSE_GROSEILLES(0);
    EXPECT_EQ(closedLine(), "STARS") << "nothing redraws on its own";

    menu.update();
    EXPECT_EQ(menu.selectedItem(), TopMenu::STARS);
    // The choice is still STARS, but its label is now empty, so the closed line goes blank.
    EXPECT_EQ(closedLine(), "");
    EXPECT_FALSE(third()->visible());

    User::setUSE_GROSEILLES(1);
    // Opening redraws too, so the third row returns without a call to update().
    menu.tap(130);
    EXPECT_TRUE(third()->visible());
    EXPECT_EQ(third()->scaleY(), 1);
    EXPECT_EQ(picture().height(), pixels(201));
}

TEST_F(TopMenuTest, EachItemHasItsWireSuffixAndDashboardKey)
{
    EXPECT_EQ(TopMenu::wireSuffix(TopMenu::SALES), "actions");
    EXPECT_EQ(TopMenu::wireSuffix(TopMenu::POINTS), "points");
    EXPECT_EQ(TopMenu::wireSuffix(TopMenu::STARS), "groseilles");
    // A number that is no item gives an empty string, here and for the dashboard key below.
    EXPECT_EQ(TopMenu::wireSuffix(4), "");
    EXPECT_EQ(TopMenu::dashboardKey(TopMenu::SALES), "sales");
    EXPECT_EQ(TopMenu::dashboardKey(TopMenu::POINTS), "points");
    EXPECT_EQ(TopMenu::dashboardKey(TopMenu::STARS), "groseilles");
    EXPECT_EQ(TopMenu::dashboardKey(0), "");
}

}  // namespace
