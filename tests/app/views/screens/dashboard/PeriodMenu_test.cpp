// The period and measure drop-down menus: their bands, the codes they report, their
// rows for short or unknown period lists, and the moment after a close.

#include "harness/SignedInWidgetsFixture.h"
#include "harness/LogCapture.h"

#include "views/screens/dashboard/CEOPeriodMenu.h"
#include "views/screens/dashboard/PeriodMenu.h"
#include "views/screens/rankingOne/RankingOnePointsActionsMenu.h"
#include "views/screens/rankingTwo/RankingTwoPointsActionsMenu.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the drop-down menus that share PeriodMenu: a rep's, a manager's and two measure menus.
// make() builds one and keeps it in menu_, openMenu() and release() tap it at design heights, and
// the outcome is read from the callback's reports, the band's text and the rows' texts. The
// helpers work on the menu last made, so make() comes first. User settings that shape a menu, such
// as the star switch, are put in place before it is made.
enum class Member { Rep, Manager, RankingOneNormal, RankingTwoExtended };

class PeriodMenuTest : public SignedInWidgetsFixture {
protected:
    void TearDown() override
    {
        // The menu is taken down while the signed-in fixture still stands. The two contexts are
        // static and would otherwise carry over into the next test.
        if (menu_)
            menu_->destroy();
        menu_.reset();
        RankingOnePointsActionsMenu::setContext("");
        RankingTwoPointsActionsMenu::setContext("");
        SignedInWidgetsFixture::TearDown();
    }

    // Builds the member and moves it to its place, as its host does.
    PeriodMenu& make(Member member, const std::string& measure = "")
    {
        // The assignment below deletes the old object only after the new one is constructed, so
        // without this call both menus would be live at once.
        if (menu_)
            menu_->destroy();
        // Reports of the former menu must not count for the new one.
        reports.clear();
        switch (member) {
        case Member::Rep: menu_ = std::make_unique<PeriodMenu>(recorder(reports)); break;
        case Member::Manager: menu_ = std::make_unique<CEOPeriodMenu>(recorder(reports)); break;
        case Member::RankingOneNormal:
            // The context goes in before the constructor runs, which is handed only the callback
            // and the measure.
            RankingOnePointsActionsMenu::setContext(RankingOnePointsActionsMenu::CONTEXT_NOTMAL);
            menu_ = std::make_unique<RankingOnePointsActionsMenu>(recorder(reports), measure);
            break;
        case Member::RankingTwoExtended:
            RankingTwoPointsActionsMenu::setContext(RankingTwoPointsActionsMenu::CONTEXT_EXTENDED);
            menu_ = std::make_unique<RankingTwoPointsActionsMenu>(recorder(reports), measure);
            break;
        }
        menu_->moveWith(0);
        member_ = member;
        return *menu_;
    }

    // A release at y design units, within the menu's width.
    void release(double y) { tap(u(450), u(y)); }
    void openMenu()
    {
        // The band starts at 496 for a rep and at 116 for the others, and the first row 39 units
        // lower, at 535 or 155. Adding 20 gives 516 or 136, well inside the band.
        release((member_ == Member::Rep ? 496 : 116) + 20);
        ASSERT_TRUE(menu_->isOpened());
        ASSERT_EQ(menu_->clip()->currentFrame(), 2) << "the open picture";
    }
    // Gives the reported codes in order of arrival and checks on the way that a report carries the
    // period and no other field.
    std::vector<std::string> reported() const
    {
        std::vector<std::string> codes;
        for (const CallbackData& report : reports) {
            EXPECT_EQ(report.fields.size(), 1u);
            codes.push_back(report.fields["period"]);
        }
        return codes;
    }
    std::string band() const { return menu_->clip()->mc()->text("selected_txt")->text(); }
    // Reads the first `count` rows, whose fields are numbered from 1: text1_txt, text2_txt and so
    // on.
    std::vector<std::string> rows(int count) const
    {
        std::vector<std::string> texts;
        for (int row = 1; row <= count; ++row)
            texts.push_back(menu_->clip()->mc()->clip("selector_mc")->text("text" + std::to_string(row) + "_txt")->text());
        return texts;
    }

    std::unique_ptr<PeriodMenu> menu_;
    // Kept beside menu_ because openMenu() needs it to find the band's height.
    Member member_ = Member::Rep;
    std::vector<CallbackData> reports;
};

using Codes = std::vector<std::string>;

// A band from a to b takes releases whose y, in design units, lies above a and at most b.
TEST_F(PeriodMenuTest, AReleaseOnTheOpenListReportsTheCodeOfItsBand)
{
    struct Row {
        Member member;
        bool stars;
        double y;
        Codes reported;
    };
    // Rows are 54 units high. A rep's first row runs from 535 to 589, so 535 still belongs to the
    // band, 536 and 589 give "s" and 590 gives "m". The other menus start at 155, so 420 falls in
    // the fifth row, 371 to 425. Without stars the measure rows move up: 330 lies in the fourth
    // row and gives "actionsbyrep", where the list with stars has points per rep.
    const std::vector<Row> rows{
        {Member::Rep, false, 600, {"m"}},     {Member::Rep, false, 520, {}},      {Member::Rep, false, 535, {}},
        {Member::Rep, false, 536, {"s"}},     {Member::Rep, false, 589, {"s"}},   {Member::Rep, false, 590, {"m"}},
        {Member::Rep, false, 745, {"a"}},     {Member::Manager, false, 180, {"j"}}, {Member::Manager, false, 150, {}},
        {Member::Manager, false, 210, {"s"}}, {Member::Manager, false, 420, {"a"}},
        {Member::RankingOneNormal, false, 180, {"points"}}, {Member::RankingOneNormal, false, 260, {"actions"}},
        {Member::RankingOneNormal, true, 300, {"groseilles"}},
        {Member::RankingTwoExtended, true, 430, {"groseillesbyrep"}},
        {Member::RankingTwoExtended, false, 330, {"actionsbyrep"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("member " + std::to_string(static_cast<int>(row.member)) + (row.stars ? " with stars" : "") +
                     " at " + std::to_string(row.y));
        // Set before make(), as it decides which rows a measure menu has.
        User::setUSE_GROSEILLES(row.stars ? 1 : 0);
        make(row.member);
        openMenu();
        release(row.y);
        EXPECT_EQ(reported(), row.reported);
        EXPECT_EQ(menu_->clip()->currentFrame(), 1) << "the closed picture";
    }
}

// The release that closed the menu must do nothing else: for 0.1 s the menu still
// counts as open, and a release on its band closes it again instead of reopening it.
TEST_F(PeriodMenuTest, ABandReleaseWithinATenthOfASecondOfACloseDoesNotReopen)
{
    make(Member::Rep);
    openMenu();
    // A held press on a row (not a tap, so the next quick press is no double tap).
    press(u(450), u(600));
    step(600);
    RuntimeFixture::release(u(450), u(600));
    EXPECT_EQ(reported(), (Codes{"m"}));
    // These 50 ms and the 30 ms of the press put the second release 80 ms after the close, inside
    // the 0.1 s.
    step(50);
    press(u(450), u(510));
    step(30);
    RuntimeFixture::release(u(450), u(510));
    EXPECT_EQ(menu_->clip()->currentFrame(), 1);
    // The two answers differ on purpose here: the picture is already the closed one while
    // isOpened() still says true.
    EXPECT_TRUE(menu_->isOpened());
    step(100);
    EXPECT_FALSE(menu_->isOpened());
    openMenu();  // later, the band opens it
    // Still a single code: neither the early band release nor the reopening reported anything.
    EXPECT_EQ(reported(), (Codes{"m"}));
}

TEST_F(PeriodMenuTest, ShortOrUnknownPeriodListsGiveEmptyRowsThatChooseNothing)
{
    struct Row {
        const char* periods;  // nullptr: the record has none
        std::vector<std::string> texts;
        Codes codes;  // what a release on each row reports, "" for nothing
    };
    // An unknown code keeps its row, empty, instead of letting later ones move up: in "s,x,m,a,se"
    // the month stays third. The fifth code has no row, as a rep's menu shows four.
    const std::vector<Row> lists{
        {"s,m", {"WEEK", "MONTH", "", ""}, {"s", "m", "", ""}},
        {"s,x,m,a,se", {"WEEK", "", "MONTH", "YEAR"}, {"s", "", "m", "a"}},
        {"", {"", "", "", ""}, {"", "", "", ""}},
        {nullptr, {"", "", "", ""}, {"", "", "", ""}},
    };
    for (const Row& row : lists) {
        SCOPED_TRACE(row.periods ? row.periods : "(none)");
        signInAs("dc", row.periods ? row.periods : "");
        // Signing in with "" leaves the key present but empty, so it is erased to get a record
        // that lacks it.
        if (!row.periods) {
            rt::Record user = *User::DATA();
            user.erase("periods");
            User::setDatas(user);
        }
        make(Member::Rep);
        EXPECT_EQ(rows(4), row.texts);
        Codes heard;
        for (std::size_t index = 0; index < row.codes.size(); ++index) {
            reports.clear();
            openMenu();
            // Aims at the middle of the row: for index 1, 535 + 54 + 27 = 616, between 589 and
            // 643.
            release(535 + 54 * static_cast<double>(index) + 27);
            // Outlasts the 0.1 s after a close, during which the next openMenu() would fail to
            // open the menu.
            step(200);
            heard.push_back(reports.empty() ? "" : reported().front());
        }
        EXPECT_EQ(heard, row.codes);
    }
}

TEST_F(PeriodMenuTest, APeriodWithoutALabelLeavesTheBandEmpty)
{
    // "j" is a known code, shown as DAY in the manager's menu below, but a rep's band has no label
    // for it.
    for (const char* period : {"j", "", "z"}) {
        SCOPED_TRACE(period);
        rt::Record user = *User::DATA();
        user["period"] = period;
        User::setDatas(user);
        make(Member::Rep);
        EXPECT_EQ(band(), "");
    }
    User::setPERIODS("s");
    // The user's period is still "z" from the loop, yet the band reads DAY: a manager's menu does
    // not start from that field. DAY also heads the rows although the list holds only "s".
    make(Member::Manager);
    EXPECT_EQ(band(), "DAY");
    EXPECT_EQ(rows(5), (std::vector<std::string>{"DAY", "WEEK", "", "", ""}));
}

TEST_F(PeriodMenuTest, TheRepsMenuKeepsNoPeriodAndSaysSoWithoutThrowing)
{
    LogCapture log;
    PeriodMenu& menu = make(Member::Rep);
    // A start value other than "" shows that the empty text really came from period().
    std::string period = "unread";
    EXPECT_NO_THROW(period = menu.period());
    EXPECT_EQ(period, "");
    EXPECT_NO_THROW(menu.setPeriod("m"));
    // One line for the read and one for the write.
    EXPECT_EQ(log.count("pas de period ici"), 2);
}

TEST_F(PeriodMenuTest, EachOpeningReadsThePeriodsAgainAndTheBandKeepsTheLastChoice)
{
    make(Member::Rep);
    EXPECT_EQ(band(), "MONTH");
    openMenu();
    release(670);
    EXPECT_EQ(reported(), (Codes{"t"}));
    EXPECT_EQ(band(), "QUARTER");
    // The list changes while the menu is closed and shows at the next opening. The band keeps
    // QUARTER even though "t" is no longer on offer.
    User::setPERIODS("m,q,se,a");
    step(200);
    openMenu();
    EXPECT_EQ(rows(4), (std::vector<std::string>{"MONTH", "QUADRIMESTER", "SEMESTER", "YEAR"}));
    EXPECT_EQ(band(), "QUARTER");
    // The second row again, but it now stands for "q": the code follows the list just read.
    release(600);
    EXPECT_EQ(reported(), (Codes{"t", "q"}));
}

TEST_F(PeriodMenuTest, TheManagersMenuReportsAndLeavesItsPeriodToTheHost)
{
    PeriodMenu& menu = make(Member::Manager);
    EXPECT_EQ(menu.period(), "j");
    openMenu();
    release(240);
    EXPECT_EQ(reported(), (Codes{"s"}));
    EXPECT_EQ(band(), "WEEK");
    // A choice changes the band and sends a report, but period() keeps its old value until the
    // host calls setPeriod().
    EXPECT_EQ(menu.period(), "j");
    menu.setPeriod("s");
    EXPECT_EQ(menu.period(), "s");
}

TEST_F(PeriodMenuTest, AMeasureMenuStartsAtItsMeasureAndKeepsItWithoutAChoice)
{
    PeriodMenu& points = make(Member::RankingOneNormal);
    EXPECT_EQ(points.period(), "points");
    EXPECT_EQ(band(), "BY POINTS");
    EXPECT_EQ(rows(2), (std::vector<std::string>{"BY POINTS", "BY ACTIONS"}));

    User::setUSE_GROSEILLES(1);
    // This make() deletes the menu that `points` refers to, so `points` must not be used from here
    // on.
    PeriodMenu& actions = make(Member::RankingTwoExtended, "actions");
    EXPECT_EQ(band(), "BY ACTIONS");
    EXPECT_EQ(rows(6), (std::vector<std::string>{"BY POINTS", "BY ACTIONS", "BY STARS", "BY POINTS/REP",
                                                  "BY ACTIONS/REP", "BY STARS/REP"}));
    openMenu();
    release(130);  // the band: closed without a choice
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(actions.period(), "actions");
    step(200);
    openMenu();
    // The third row, 263 to 317. Unlike the manager's menu, a measure menu takes the choice into
    // period() by itself.
    release(280);
    EXPECT_EQ(actions.period(), "groseilles");
    EXPECT_EQ(band(), "BY STARS");
}

TEST_F(PeriodMenuTest, ADestroyedMenuTakesNoTaps)
{
    PeriodMenu& menu = make(Member::Rep);
    menu.destroy();
    EXPECT_EQ(menu.clip(), nullptr);
    release(510);
    menu.moveWith(10);
    menu.show();
    menu.hide();
    EXPECT_FALSE(menu.isOpened());
    // Emptied here so that TearDown does not destroy the menu a second time; `menu` is invalid
    // afterwards.
    menu_.reset();
}

TEST_F(PeriodMenuTest, OpenMenusOfARepAndOfAManagerLookRight)
{
    for (const Member member : {Member::Rep, Member::Manager}) {
        showAppBackground();
        make(member);
        openMenu();
        // The rows' white sheet under the band.
        const double rowTop = member == Member::Rep ? 535 : 155;
        EXPECT_EQ(runtime().renderStage()->getPixel32(static_cast<int>(u(372)), static_cast<int>(u(rowTop + 5))), 0xFFFFFFFFu);
        saveStage(member == Member::Rep ? "PeriodMenuOpen-rep" : "PeriodMenuOpen-manager");
    }
}

}  // namespace
