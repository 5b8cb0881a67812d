// The search-result picker: its reports, where its rows stand, its taps and its
// scrolling.

#include "harness/SignedInWidgetsFixture.h"

#include "views/searchWindow/SearchWindow.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Builds one result row's record; the position may be a number, a string such as "5" or null, so
// the tests can hand the window good and unusable positions alike.
rt::Record person(const std::string& token, rt::Record position, const std::string& lastname = "Martin")
{
    rt::Record record{{"user_token", token}, {"pict_token", "pict-" + token}, {"firstname", "Julie"},
                      {"lastname", lastname}, {"maxime", "Never give up"}};
    // A null position leaves the key out of the record altogether, rather than storing a null
    // under it.
    if (!position.is_null())
        record["position"] = std::move(position);
    return record;
}

// Numbers the people from 1, with position equal to the number, so the row of token "u2" stands in
// the second slot, one row height below the container's top.
rt::Record people(int count)
{
    rt::Record list = rt::Record::array();
    for (int n = 1; n <= count; ++n)
        list.push_back(person("u" + std::to_string(n), n, "Person " + std::to_string(n)));
    return list;
}

// The window is one shared object reached through a static accessor, so each test works on the
// same instance from its first show until TearDown destroys it. The reports it sends pile up in
// order in one vector, which a test clears before a stretch it wants to compare exactly.
class SearchWindowTest : public SignedInWidgetsFixture {
protected:
    void TearDown() override
    {
        // The accessor gives null when there is no window. Destroying it comes before the base's
        // tear-down, and keeps one test's window and rows from being found by the next.
        if (SearchWindow* window = SearchWindow::searchWindow())
            window->destroy();
        SignedInWidgetsFixture::TearDown();
    }

    // Returns once the last report is "showed", or fails after 2000 ms. A "showed" left over from
    // an earlier show would end the wait at once, so a test that opens a second time clears the
    // reports first.
    void open(const rt::Record& list, rt::Record params = nullptr)
    {
        SearchWindow::show(recorder(reports), list, std::move(params));
        ASSERT_TRUE(stepUntil([&] { return !reports.empty() && reports.back().type == "showed"; }, 2000));
    }
    // Usable only after a show has made the object. The object outlasts a hide: what becomes null
    // then is its window() and its container().
    SearchWindow& window() { return *SearchWindow::searchWindow(); }
    std::vector<std::string> types() const
    {
        std::vector<std::string> seen;
        for (const CallbackData& report : reports)
            seen.push_back(report.type);
        return seen;
    }
    // Throws for an unknown token, so the test fails with the token named instead of going on with
    // a null row.
    const ClipPtr& rowOf(const std::string& token)
    {
        for (const ClipPtr& row : window().rows())
            if (row->data["user_token"] == token)
                return row;
        throw std::runtime_error("no row for " + token);
    }
    // The centre of a row, on the stage.
    rt::Point centreOf(const Clip& row)
    {
        // A row's x and y count from the container, so the container's own place is added to get a
        // point that can be pressed on the stage.
        const auto& container = *window().container();
        return {container.x() + row.x() + row.width() / 2, container.y() + row.y() + row.height() / 2};
    }
    // This name hides the base's two-number release, which is why the last line, and the tests
    // that want the plain one, call it through RuntimeFixture.
    void release(rt::Point from, rt::Point to)
    {
        // Longer than the half second in which new rows ignore taps, so only the distance moved
        // decides the outcome.
        step(600);
        press(from.x, from.y);
        step(50);
        move(to.x, to.y);
        step(50);
        RuntimeFixture::release(to.x, to.y);
    }

    std::vector<CallbackData> reports;
};

// The steps add up to 180, 220, 680 and 720 ms, one on each side of the 200 ms and 700 ms marks.
TEST_F(SearchWindowTest, TheFirstShowIsReadyAfterAFifthOfASecondAndShowsAfterSevenTenths)
{
    SearchWindow::show(recorder(reports), people(2));
    step(180);
    EXPECT_TRUE(reports.empty());
    step(40);
    EXPECT_EQ(types(), (std::vector<std::string>{"ready"}));
    step(460);
    EXPECT_EQ(types().size(), 1u);
    step(40);
    EXPECT_EQ(types(), (std::vector<std::string>{"ready", "showed"}));
    // The hide reports its end only after its fade; by then the window's clip is gone though the
    // object remains.
    SearchWindow::hide();
    step(150);
    EXPECT_EQ(types().back(), "hidded");
    EXPECT_EQ(window().window(), nullptr);

    // On a second show "ready" does not come again: nothing is reported by 680 ms, and "showed"
    // alone by 720 ms.
    reports.clear();
    SearchWindow::show(recorder(reports), people(2));
    step(680);  // the window is built again: 0.1 s, then the fade
    EXPECT_EQ(types(), (std::vector<std::string>{}));
    step(40);
    EXPECT_EQ(types(), (std::vector<std::string>{"showed"}));
}

// Any hide and show in a row: while the window is still being built, while it fades
// in, and during the fade-out of the hide.
TEST_F(SearchWindowTest, AShowRightAfterAHideOpensTheWindowWithItsRows)
{
    // 50 ms falls before the readiness at 200 ms, 300 ms between readiness and the end of the
    // fade-in, and 750 ms after "showed" at 700 ms.
    for (const int hideAfterMs : {50, 300, 750}) {
        SCOPED_TRACE(hideAfterMs);
        reports.clear();
        SearchWindow::show(recorder(reports), people(3));
        step(hideAfterMs);
        SearchWindow::hide();
        step(50);  // the fade-out of an open window is under way
        // After 750 ms the last report may still be the first show's "showed"; without this,
        // open() would return before the second show has done anything.
        reports.clear();
        open(people(2));
        // The first show had three people and this one two, so the count tells whose rows they
        // are. The parent checks make sure that they hang in the current container, and that
        // container in a parent, not in what the hide took down.
        ASSERT_NE(window().container(), nullptr);
        EXPECT_EQ(window().rows().size(), 2u);
        EXPECT_EQ(window().rows().front()->displayListParent(), window().container().get());
        EXPECT_NE(window().container()->parent(), nullptr);
        SearchWindow::hide();
        // Lets the fade-out end, so the next round starts from a closed window.
        step(200);
    }
}

// The window's own calls stop at a hide; the base's readiness is not one of them.
TEST_F(SearchWindowTest, AHideBeforeTheWindowIsReadyLeavesItsBuildStatusToCome)
{
    // Hidden at 50 ms and looked at again at 350 ms, past the 200 ms at which the build is due to
    // be ready.
    SearchWindow::show(recorder(reports), people(2));
    step(50);
    SearchWindow::hide();
    step(300);
    EXPECT_EQ(window().buildStatus(), Screen::READY);
}

TEST_F(SearchWindowTest, RowsStandByPositionAndATokenGivenTwiceGivesOneRowOfTheLaterRecord)
{
    // Position 3 means the third slot, so y is two row heights even though nobody holds position 2
    // and that slot stays empty.
    rt::Record list = rt::Record::array({person("u1", 3, "Early"), person("u2", 1), person("u1", 3, "Later")});
    open(list);
    ASSERT_EQ(window().rows().size(), 2u);
    const Clip& later = *rowOf("u1");
    EXPECT_EQ(later.data["lastname"], "Later");
    EXPECT_DOUBLE_EQ(later.y(), 2 * later.height());
    EXPECT_DOUBLE_EQ(rowOf("u2")->y(), 0);
    EXPECT_EQ(later.mc()->text("name_txt")->text(), "Julie Later");
    // The record carries no points, so the field is blank rather than showing a zero or a leftover
    // text.
    EXPECT_EQ(later.mc()->text("points_txt")->text(), "");
    EXPECT_FALSE(later.mc()->child("deleteButton_mc")->visible());
}

TEST_F(SearchWindowTest, RecordsWithoutAFreePositionStandAfterTheNumberedOnes)
{
    // A position counts when it is a positive number, also as a string, that no earlier record has
    // taken. So e, a and g get slots 0, 1 and 4; the missing, repeated, worded and negative ones
    // follow the highest, 5, in list order: b, c, d, f in slots 5 to 8.
    rt::Record list = rt::Record::array({person("a", 2), person("b", nullptr), person("c", 2), person("d", "first"),
                                         person("e", 1), person("f", -4), person("g", "5")});
    open(list);
    const double height = rowOf("a")->height();
    struct Expected {
        const char* token;
        int slot;
    };
    // Naming the type of the first element lets the compiler deduce the list's type; the bare
    // braces after it then convert to Expected.
    for (const Expected& row : {Expected{"e", 0}, {"a", 1}, {"g", 4}, {"b", 5}, {"c", 6}, {"d", 7}, {"f", 8}}) {
        SCOPED_TRACE(row.token);
        const Clip& clip = *rowOf(row.token);
        // A position such as "first" must not turn into a NaN height, which would leave the row
        // nowhere on the stage.
        ASSERT_TRUE(std::isfinite(clip.y()));
        EXPECT_DOUBLE_EQ(clip.y(), row.slot * height);
    }
}

TEST_F(SearchWindowTest, RowsTakeTapsHalfASecondAfterTheyAreBuiltWithinFifteenPixels)
{
    open(people(3), {{"context", "ranking"}});
    const rt::Point centre = centreOf(*rowOf("u2"));
    // Pressed and released right after "showed", while the rows are still too young to take a tap.
    press(centre.x, centre.y);
    step(50);
    RuntimeFixture::release(centre.x, centre.y);
    EXPECT_EQ(types().back(), "showed") << "before half a second";

    release(centre, {centre.x + 16, centre.y});
    EXPECT_EQ(types().back(), "showed") << "a tap that moved 16 pixels";
    // 9 across and 12 down is exactly 15 pixels in a straight line (81 + 144 = 225), so the limit
    // itself still counts as a tap.
    release(centre, {centre.x + 9, centre.y + 12});
    ASSERT_EQ(types().back(), "click_item");
    EXPECT_EQ(reports.back().fields["data"]["user_token"], "u2");
    EXPECT_EQ(reports.back().fields["callbackParams"], (rt::Record{{"context", "ranking"}}));
}

// The null default of open() has to come back as null, not as an empty record.
TEST_F(SearchWindowTest, ACallerWithoutParametersGetsNoneBack)
{
    open(people(1));
    step(600);
    const rt::Point centre = centreOf(*rowOf("u1"));
    tap(centre.x, centre.y);
    ASSERT_EQ(types().back(), "click_item");
    EXPECT_TRUE(reports.back().fields["callbackParams"].is_null());
}

TEST_F(SearchWindowTest, TheWindowsTopLeftCornerMeansBack)
{
    open(people(2));
    const Clip& frame = *window().window();
    struct Row {
        double dx, dy;  // pixels from the corner's far edges
        bool back;
    };
    // The corner is 150 by 200 units with its far edges included: an offset of 0 is still back,
    // one pixel further on either axis is not.
    for (const Row& row : {Row{0, 0, true}, Row{1, 0, false}, Row{0, 1, false}, Row{-100, -100, true}}) {
        SCOPED_TRACE(std::to_string(row.dx) + ", " + std::to_string(row.dy));
        // Drops "showed" and the previous round's report, so each tap is compared with an exact
        // list.
        reports.clear();
        tap(frame.x() + u(150) + row.dx, frame.y() + u(200) + row.dy);
        EXPECT_EQ(types(), row.back ? std::vector<std::string>{"click_back"} : std::vector<std::string>{});
    }
}

TEST_F(SearchWindowTest, AShortListNeverMoves)
{
    // Three rows make 361.8 units.
    open(people(3));  // 3 rows of 120.6 units: shorter than 700
    step(200);
    const double x = stage().fullScreenWidth() / 2.0;
    drag({x, u(700)}, {x, u(300)});
    step(1000);
    drag({x, u(300)}, {x, u(800)});
    // Checked straight after the downward drag as well as a second later, so a list that moved and
    // then sprang back would be caught too.
    EXPECT_DOUBLE_EQ(window().container()->y(), u(215));
    step(1000);
    EXPECT_DOUBLE_EQ(window().container()->y(), u(215));
}

TEST_F(SearchWindowTest, AHideStopsTheMotionUnderWay)
{
    open(people(10));
    step(200);
    const double x = stage().fullScreenWidth() / 2.0;
    drag({x, u(400)}, {x, u(800)});  // pulled down below its top: it springs back
    step(100);
    // Proves that something is moving before the hide; otherwise the two checks after it would
    // pass without meaning anything.
    ASSERT_TRUE(window().scroller().isCoasting() || window().scroller().isSpringingBack());
    SearchWindow::hide();
    EXPECT_FALSE(window().scroller().isCoasting());
    EXPECT_FALSE(window().scroller().isSpringingBack());
    // The container goes within the hide call itself, while "hidded" comes only after the fade, so
    // a motion still running would have nothing left to move.
    EXPECT_EQ(window().container(), nullptr);
    step(200);
    EXPECT_EQ(types().back(), "hidded");
}

// A row scrolled up out of the list's area is masked away; a tap where it lies
// belongs to the window, here its back corner.
TEST_F(SearchWindowTest, ARowScrolledOutOfTheListPicksNothing)
{
    open(people(10));
    step(600);
    const double x = stage().fullScreenWidth() / 2.0;
    press(x, u(600));
    // Ten moves of 20 pixels slide the list up by 200 pixels while the finger stays down.
    for (int n = 1; n <= 10; ++n) {
        step(20);
        move(x, u(600) - 20 * n);
    }
    step(300);  // held still: no coasting
    RuntimeFixture::release(x, u(600) - 200);
    step(500);
    const Clip& first = *rowOf("u1");
    // Guards the set-up: the first row has to have left its resting place at u(215) for the tap
    // below to mean anything.
    ASSERT_LT(window().container()->y() + first.y(), u(100));
    reports.clear();
    tap(u(60), u(190));
    EXPECT_EQ(types(), (std::vector<std::string>{"click_back"}));
}

TEST_F(SearchWindowTest, APictureGoesIntoItsRowAndOneForAGoneRowIsDropped)
{
    cachePicture("u1", 0xFF336699);
    cachePicture("u2", 0xFFCC3322);
    open(rt::Record::array({person("u1", 1)}));
    // The picture comes after the rows, so the test waits for the holder to get its one child.
    ASSERT_TRUE(stepUntil([&] { return rowOf("u1")->mc()->clip("container_mc")->numChildren() == 1; }, 2000));
    SearchWindow::hide();
    SearchWindow::show(recorder(reports), rt::Record::array({person("u2", 1)}));
    // The second person's picture is asked for nowhere or arrives with no row to take it; either
    // way the 1500 ms must pass without a row appearing.
    SearchWindow::hide();  // before its rows and its picture
    step(1500);
    EXPECT_EQ(types().back(), "hidded");
    EXPECT_TRUE(window().rows().empty());
}

TEST_F(SearchWindowTest, ThreeResultsLookRight)
{
    showAppBackground();
    cachePicture("u1", 0xFF336699);
    cachePicture("u2", 0xFF993366);
    cachePicture("u3", 0xFF669933);
    rt::Record list = rt::Record::array({person("u1", 1, "Martin"), person("u2", 2, "Peeters"), person("u3", 3, "Dubois")});
    list[1]["firstname"] = "Jan";
    list[2]["firstname"] = "Chloé";
    open(list);
    ASSERT_TRUE(stepUntil([&] { return rowOf("u3")->mc()->clip("container_mc")->numChildren() == 1; }, 2000));
    // The second row's picture, in its ring.
    const Clip& second = *rowOf("u2");
    // 0.9 * 79 and 0.9 * 67 give a point 71.1 units across and 60.3 down from the row's corner;
    // the pixel there must have the colour cached for u2, not that of a neighbouring row.
    const rt::Point picture{window().container()->x() + second.x() + u(0.9 * 79),
                            window().container()->y() + second.y() + u(0.9 * 67)};
    EXPECT_EQ(runtime().renderStage()->getPixel32(static_cast<int>(picture.x), static_cast<int>(picture.y)), 0xFF993366u);
    saveStage("SearchWindowThreeResults");
}

}  // namespace
