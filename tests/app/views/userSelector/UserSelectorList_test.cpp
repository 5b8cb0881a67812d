// The user selector on the stage: loading, rows and headers, ticks, the window of
// live rows, search, OK and what stays inert once it closed.

#include "harness/SelectorFixture.h"

#include "views/alertBox/DimLayer.h"
#include "views/screens/addChallenge/AddChallenge.h"
#include "views/userSelector/UserSelectorList.h"

#include <memory>
#include <set>

namespace {

using Step = UserSelectorModel::Step;

// Each test signs a viewer in and sets the server's reply first, then calls open, because showing
// the selector is what starts the load. Taps and slides then act on the stage, and time passes
// only through step, so whatever a gesture sets off needs a step before it is checked.
class UserSelectorListTest : public SelectorFixture {
protected:
    void SetUp() override
    {
        SelectorFixture::SetUp();
        selector = std::make_unique<UserSelectorList>(
            ComponentCallback(owner_, "ok", [this](const CallbackData& data) {
                // The callback notes the call and the list, then hides the selector itself, as a
                // screen using it would. Tests that tap OK therefore find it closed afterwards.
                ++oks;
                okList = data.fields["list"];
                selector->hide();
            }),
            "DESTINATAIRES", "Tous");
    }
    void TearDown() override
    {
        // The selector goes first, while the base fixture that it was built on is still standing.
        selector.reset();
        SelectorFixture::TearDown();
    }

    // Config is filled again at each call, so a second open in one test shows the same context
    // unless told otherwise. A selection set beforehand is left alone.
    void open(const std::string& context, std::vector<std::string> roles = {"users_context_dc", "users_context_tl",
                                                                             "users_context_grp", "users_context_ceo"})
    {
        auto& config = selector->config();
        config.context = context;
        config.usersContext = std::move(roles);
        config.teamToken = "t1";
        config.circleToken = "c";
        selector->show();
    }

    // A set, so tests compare who was handed back without depending on the order.
    std::set<std::string> okTokens() const
    {
        std::set<std::string> out;
        for (const auto& r : okList)
            out.insert(r["user_token"].get<std::string>());
        return out;
    }

    // The position is read from the row's clip at the moment of the tap, so the row must be on
    // screen by then.
    void tapRow(const UserSelectorRow& row)
    {
        tap(row.clip->x() + row.clip->width() / 2, row.clip->y() + row.clip->height() / 2);
        step(100);
    }
    // No time passes here: the caller steps before looking at the result. The button exists to be
    // tapped only while the selector is up, and the same goes for the panel used below.
    void tapOk() { tap(selector->okButton()->x() + 20, selector->okButton()->y() + 20); }
    void tapSelectAll() { tap(selector->panel()->width() - 60 * scale(), selector->panel()->y() + 60 * scale()); }
    // A long fast slide up, then time to settle and to build what follows.
    void slideToBottom()
    {
        // One slide brings in at most one more batch in these tests, which is why longer lists
        // call this several times.
        drag({500, 1500}, {500, 300}, 4, 16);
        step(3000);
    }
    void slideToTop()
    {
        drag({500, 600}, {500, 1700}, 4, 16);
        step(3000);
    }

    // `count` reps of team t1.
    static rt::Record reps(int count)
    {
        // Numbers start at 100 so that all have three digits and sort as text in the order they
        // were made: N100, N101 and so on. Starting from 0, N10 would come before N2.
        rt::Record list = rt::Record::array();
        for (int i = 0; i < count; ++i)
            list.push_back(person("dc" + std::to_string(100 + i), "DC", "t1", "g1", "A", "N" + std::to_string(100 + i)));
        return list;
    }
    // A team of one leader and `reps` reps.
    static rt::Record team(const std::string& team, int reps, const std::string& group = "g1")
    {
        // The leader comes first, then the reps, so the list has reps + 1 records. Names start at
        // N10 for the same reason as above, which holds up to 90 reps.
        rt::Record list = rt::Record::array();
        list.push_back(person("tl-" + team, "TL", team, group, "Léa", "Chef" + team, "Chef des ventes"));
        for (int i = 0; i < reps; ++i)
            list.push_back(person("dc-" + team + "-" + std::to_string(i), "DC", team, group, "Rep",
                                  "N" + std::to_string(10 + i)));
        return list;
    }

    std::unique_ptr<UserSelectorList> selector;
    // Neither this count nor okList is cleared between two opens of one test.
    int oks = 0;
    rt::Record okList;
};

// Rows that leave the live window are stored, not destroyed, so live plus stored counts all rows
// built so far: 15, 30, then 40. The last slide finds nothing more to build and must not add rows
// twice.
TEST_F(UserSelectorListTest, FortyRecordsComeAsFifteenThenFifteenThenTenAsTheListIsSlid)
{
    signIn("dc", "me");
    replyWith(reps(40));
    open("context_message");
    ASSERT_TRUE(loaded(*selector));
    EXPECT_EQ(selector->liveRows().size(), 15u);
    slideToBottom();
    EXPECT_EQ(selector->liveRows().size() + selector->storedRows(), 30u);
    slideToBottom();
    EXPECT_EQ(selector->liveRows().size() + selector->storedRows(), 40u);
    EXPECT_LE(selector->liveRows().size(), UserSelectorList::LIVE_ROWS);
    slideToBottom();
    EXPECT_EQ(selector->liveRows().size() + selector->storedRows(), 40u);
}

// Whether a list fits is measured at the list area's bottom, not at the line 50 pixels
// above it under which rows are not drawn.
TEST_F(UserSelectorListTest, AListThatFitsTheAreaSpringsBackToItsTop)
{
    signIn("dc", "me");
    replyWith(team("t1", 4));
    open("context_message");
    ASSERT_TRUE(loaded(*selector));
    const auto& rows = selector->liveRows();
    ASSERT_EQ(rows.size(), 5u);
    const double top = rows.front()->clip->y();
    const double restBottom = rows.back()->clip->y() + rows.back()->clip->height();
    // These two checks make sure the sample is the right one: five rows must end inside the last
    // 50 pixels of the area. Higher up, the test would pass whichever of the two lines was used
    // for measuring.
    ASSERT_LE(restBottom, selector->listArea().bottom());
    ASSERT_GT(restBottom, selector->listArea().bottom() - 50) << "the rows end in the band the margin leaves undrawn";
    // The list is pulled up by 400 pixels and let go; with nothing to scroll to, it must return to
    // where it was, within a pixel.
    drag({500, 1400}, {500, 1000}, 4, 16);
    step(2000);
    EXPECT_NEAR(rows.front()->clip->y(), top, 1);
}

// For this viewer and context the leader has no row of its own, so 21 people give one header and
// 20 reps. The second batch's rows have no index back to the header, so the tick has to reach them
// by their team.
TEST_F(UserSelectorListTest, AHeaderTicksEveryLiveRowOfItsTeamWhicheverBatchBuiltIt)
{
    signIn("ceo", "me", "", "");
    replyWith(team("t1", 20));
    open("context_challenge_one_team");
    ASSERT_TRUE(loaded(*selector));
    slideToBottom();  // the second batch: reps of t1 whose header was made in the first
    // Only a row on screen can be tapped, and the header is at the top.
    slideToTop();
    const auto& rows = selector->liveRows();
    ASSERT_EQ(rows.size(), 21u);
    ASSERT_TRUE(rows.front()->isHeader());
    tap(rows.front()->clip->x() + 100, rows.front()->clip->y() + 20);
    step(100);
    ASSERT_TRUE(rows.front()->selected);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_TRUE(rows[i]->selected) << i;
    tapOk();
    step(100);
    // The header is ticked as well but adds nobody to the list: 20 tokens for 21 ticked rows.
    EXPECT_EQ(okTokens().size(), 20u) << "every rep the header ticked";
}

// A hide without OK after the first batch, or in the middle of it: the reopened
// list goes on to the last person.
TEST_F(UserSelectorListTest, AReopenAfterAHideWithoutOkReachesEveryPerson)
{
    signIn("dc", "me");
    replyWith(reps(40));
    for (const bool midBatch : {false, true}) {
        SCOPED_TRACE(midBatch ? "in the middle of a batch" : "after the first batch");
        // A hide without OK leaves the rows standing, so without this the second round would start
        // from the first round's 40 rows.
        selector->reset();
        open("context_message");
        // A batch is built over several frames. Stopping when exactly one frame's worth of rows is
        // live hides the selector with the rest of the batch still to be made.
        if (midBatch)
            ASSERT_TRUE(stepUntil([&] { return selector->liveRows().size() == UserSelectorList::ROWS_PER_FRAME; }, 5000));
        else
            ASSERT_TRUE(loaded(*selector));
        selector->hide();
        step(500);
        open("context_message");
        ASSERT_TRUE(loaded(*selector));
        // The interrupted batch is completed to 15, neither skipped nor started over on top of the
        // rows already there.
        EXPECT_EQ(selector->liveRows().size(), 15u);
        slideToBottom();
        slideToBottom();
        EXPECT_EQ(selector->liveRows().size() + selector->storedRows(), 40u);
        selector->hide();
    }
}

// Rows stored out of the live window at the hide come back when the reopened list is
// slid back to its top.
TEST_F(UserSelectorListTest, AReopenAfterAHideWithoutOkKeepsTheStoredRows)
{
    signIn("dc", "me");
    replyWith(reps(60));
    open("context_message");
    ASSERT_TRUE(loaded(*selector));
    // Three slides take the list from 15 to 60 rows; the fourth moves on to the end, pushing the
    // first rows out of the window.
    for (int slide = 0; slide < 4; ++slide)
        slideToBottom();
    // With no stored rows at the hide, the checks below would prove nothing.
    ASSERT_GT(selector->storedRows(), 0u);
    selector->hide();
    open("context_message");
    ASSERT_TRUE(loaded(*selector));
    EXPECT_EQ(selector->liveRows().size() + selector->storedRows(), 60u);
    slideToTop();
    EXPECT_EQ(selector->liveRows().front()->token(UserRow::USER_TOKEN), "dc100");
}

TEST_F(UserSelectorListTest, UntickingSelectAllEmptiesHiddenSelectionsToo)
{
    signIn("dc", "me");
    replyWith(team("t1", 3));
    // This person is not in the server's reply, so the selection holds somebody no row stands for.
    selector->setSelectedUsers(rt::Record::array({person("elsewhere", "DC", "t9", "g9", "X", "Y")}));
    open("context_message");
    ASSERT_TRUE(loaded(*selector));
    tapSelectAll();
    step(100);
    EXPECT_TRUE(selector->allSelected());
    // The four rows of the team plus the hidden person make 5.
    EXPECT_EQ(selector->selectedUsers().size(), 5u);
    tapSelectAll();
    step(100);
    EXPECT_FALSE(selector->allSelected());
    EXPECT_TRUE(selector->selectedUsers().empty());
    for (const auto& row : selector->liveRows())
        EXPECT_FALSE(row->selected);
}

// The selection outlives both the OK and the hide. It keeps the order of choice, so the
// preselected person is records()[0] and the row tapped here is records()[1].
TEST_F(UserSelectorListTest, OkIncludesPreselectedRecordsNeverShownAndReopeningTicksTheSelection)
{
    signIn("dc", "me");
    replyWith(team("t1", 3));
    selector->setSelectedUsers(rt::Record::array({person("elsewhere", "DC", "t9", "g9", "X", "Y")}));
    open("context_message");
    ASSERT_TRUE(loaded(*selector));
    tapRow(*selector->liveRows()[1]);
    tapOk();
    step(100);
    ASSERT_EQ(oks, 1);
    EXPECT_EQ(okTokens(), (std::set<std::string>{"elsewhere", selector->selectedUsers().records()[1]->value("user_token", "")}));
    EXPECT_FALSE(selector->isOpen());

    open("context_message");
    ASSERT_TRUE(loaded(*selector));
    // After an OK the rows are not kept, unlike after a plain hide, so the second show sends a
    // second request. The new row is ticked from the selection, not from the old row.
    EXPECT_EQ(server.seenOn("user_listv3"), 2u) << "every show loads the list again";
    EXPECT_TRUE(selector->liveRows()[1]->selected);
}

TEST_F(UserSelectorListTest, RowsLeftByAHideWithoutOkShowAgainAtTheNextShow)
{
    signIn("dc", "me");
    replyWith(team("t1", 3));
    open("context_message");
    ASSERT_TRUE(loaded(*selector));
    selector->hide();
    open("context_message");
    ASSERT_TRUE(loaded(*selector));
    ASSERT_EQ(selector->liveRows().size(), 4u);
    // Counting the rows is not enough: a hide takes them off the stage, and each has to be put
    // back for the list to be seen.
    for (const auto& row : selector->liveRows())
        EXPECT_NE(row->clip->displayListParent(), nullptr);
    EXPECT_EQ(server.seenOn("user_listv3"), 1u) << "the rows stand: nothing to load";
}

// The panel and its list area are near the stage's size: a selector that is not up
// holds neither, and the next show makes them again.
TEST_F(UserSelectorListTest, ThePanelAndItsListAreaExistOnlyWhileTheSelectorIsUp)
{
    signIn("dc", "me");
    replyWith(team("t1", 3));
    EXPECT_EQ(selector->panel(), nullptr);
    EXPECT_EQ(selector->listArea().width, 0);
    // The second round shows that the panel is made again after a hide, and that the rows kept
    // from the first round go back into it without being lost or doubled.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        open("context_message");
        ASSERT_TRUE(loaded(*selector));
        ASSERT_NE(selector->panel(), nullptr);
        EXPECT_EQ(selector->panel()->displayListParent(), &stage());
        EXPECT_GT(selector->listArea().width, 0);
        EXPECT_EQ(selector->liveRows().size(), 4u);
        selector->hide();
        EXPECT_EQ(selector->panel(), nullptr);
        EXPECT_EQ(selector->listArea().width, 0);
    }
}

TEST_F(UserSelectorListTest, AFailedLoadSaysSoAndOkHandsBackTheSelectionUnchanged)
{
    signIn("dc", "me");
    selector->setSelectedUsers(rt::Record::array({person("kept", "DC", "t1", "g1", "K", "K")}));
    // Three ways to fail: a 200 whose body is not JSON, valid JSON that reports an error, and a
    // connection dropped without a reply. In each the selector must count as loaded, or the user
    // could never leave it with OK.
    for (const CannedHttpServer::Reply& failed :
         {CannedHttpServer::Reply{200, "<html>busy</html>"}, CannedHttpServer::Reply{200, R"({"type":"error","success":false})"},
          CannedHttpServer::Reply{CannedHttpServer::DROP, ""}}) {
        server.setReply("user_listv3", failed);
        open("context_message");
        ASSERT_TRUE(loaded(*selector)) << failed.body;
        EXPECT_TRUE(AlertBox::isShowing()) << "the load error toast";
        EXPECT_TRUE(selector->liveRows().empty());
        // Time for the toast to go before OK is tapped.
        step(3000);
        tapOk();
        step(100);
        EXPECT_EQ(okTokens(), (std::set<std::string>{"kept"})) << failed.body;
    }
}

TEST_F(UserSelectorListTest, AClosedSelectorBuildsNothingAndHearsNoTap)
{
    signIn("dc", "me");
    replyWith(team("t1", 3));
    open("context_message");
    ASSERT_TRUE(stepUntil([&] { return server.seenOn("user_listv3") == 1; }, 2000));
    ASSERT_TRUE(stepUntil([&] { return server.seenOn("user_listv3") == 1; }, 2000));
    // The request has been seen by the server, but its reply has not yet been turned into rows.
    // Closing at this point must make that reply harmless.
    selector->hide();  // the reply, and the batch it would schedule, come too late
    // Long enough for a late reply to arrive and for a batch to be built if anything still
    // listened.
    step(2000);
    EXPECT_TRUE(selector->liveRows().empty());
    EXPECT_FALSE(DimLayer::isUp());
    tap(500, 1000);
    step(100);
    EXPECT_EQ(oks, 0);
}

TEST_F(UserSelectorListTest, TeamLeaderSearchFindsByEachFieldAndTheBackArrowShowsTheRolesAgain)
{
    signIn("tl", "me", "t1", "g1", 0);
    rt::Record list = team("t1", 4);
    list.push_back(person("ceo", "CEO", "", "", "Camille", "Martin", "Directrice"));
    // A rep of another team is dropped by the keep rules for a leader of t1, so searching "Zo"
    // finds nobody although the server sent her.
    list.push_back(person("dc-other", "DC", "t2", "g1", "Zoé", "Autre"));
    replyWith(list);
    open("context_message");
    ASSERT_TRUE(loaded(*selector));
    ASSERT_EQ(selector->step(), Step::SelectUserType);
    EXPECT_EQ(selector->roleButtonCount(), 3u);
    ASSERT_NE(selector->searchField(), nullptr);
    EXPECT_EQ(selector->searchField()->maxChars(), 20);
    EXPECT_EQ(selector->searchField()->restrict(), "a-zA-Z0-9\\-");

    // The terms go through role, first name, last name and job in turn, in varying case; "rep"
    // finds the four reps by their first name.
    const struct {
        const char* typed;
        std::size_t found;
    } searches[] = {{"ceo", 1}, {"camil", 1}, {"MARTIN", 1}, {"directr", 1}, {"rep", 4}, {"Zo", 0}};
    for (const auto& s : searches) {
        selector->searchField()->setText(s.typed);
        tap(570 * scale(), selector->panel()->y() + 160 * scale());
        step(400);
        EXPECT_EQ(selector->step(), Step::SelectUser) << s.typed;
        EXPECT_EQ(selector->liveRows().size(), s.found) << s.typed;
        // The way back differs: an empty result returns to the role buttons by itself once its
        // toast is over, a result with rows waits for the back arrow.
        if (s.found == 0)
            step(3000);  // the toast, then the role buttons again
        else
            tap(60 * scale(), selector->panel()->y() + 60 * scale());  // back
        step(600);
        ASSERT_EQ(selector->step(), Step::SelectUserType) << s.typed;
        ASSERT_NE(selector->searchField(), nullptr);
        ASSERT_EQ(selector->roleButtonCount(), 3u) << s.typed;
        // A button could still be counted while off the stage or faded out, so each one is checked
        // for being attached and fully opaque.
        for (const ClipPtr& button : selector->roleButtons()) {
            EXPECT_EQ(button->displayListParent(), &stage()) << s.typed;
            EXPECT_EQ(button->alpha(), 1) << s.typed;
        }
    }
    // And they work: the first, the head of the circle, lists her alone.
    const ClipPtr head = selector->roleButtons().front();
    tap(head->x() + head->width() / 2, head->y() + head->height() / 2);
    step(600);
    EXPECT_EQ(selector->step(), Step::SelectUser);
    ASSERT_EQ(selector->liveRows().size(), 1u);
    EXPECT_EQ(selector->liveRows().front()->token("user_token"), "ceo");
}

}  // namespace

namespace {

// The looks to check by eye, saved under test-screens/: a head's reps grouped under
// team headers with ticks, and a team leader's search result.
TEST_F(UserSelectorListTest, DrawsHeadersTicksAndASearchResultOnAPhone)
{
    showAppBackground();
    signIn("ceo", "me", "", "");
    rt::Record list = team("t1", 3);
    for (const auto& r : team("t2", 2, "g2"))
        list.push_back(r);
    list.push_back(person("grp", "GRP", "", "g1", "Nadia", "Benali", "Responsable"));
    replyWith(list);
    open("context_message");
    ASSERT_TRUE(loaded(*selector));
    ASSERT_EQ(selector->roleButtonCount(), 4u);
    saveStage("UserSelector-head-roles");
    // Reps, the last button: grouped under team headers.
    tap(300, selector->listArea().y + 4 * 110 * scale() - 40);
    step(800);
    ASSERT_FALSE(selector->liveRows().empty());
    EXPECT_TRUE(selector->liveRows().front()->isHeader());
    // Row 0 is a header, so this ticks its team; the last row adds a person on their own.
    tapRow(*selector->liveRows()[0]);
    tapRow(*selector->liveRows().back());
    saveStage("UserSelector-head-reps");
    // The OK drops the head's rows, so the next open loads the list for the leader. The server's
    // reply is unchanged; only the viewer is different.
    tapOk();
    step(500);

    signIn("tl", "me", "t1", "g1", 0);
    open("context_message");
    ASSERT_TRUE(loaded(*selector));
    // Among the reps of t1, N10, N11 and N12 match. Those of t2 have the same last names but are
    // not kept for this leader.
    selector->searchField()->setText("N1");
    tap(570 * scale(), selector->panel()->y() + 160 * scale());
    step(800);
    ASSERT_FALSE(selector->liveRows().empty());
    tapRow(*selector->liveRows().front());
    saveStage("UserSelector-leader-search");
}

}  // namespace
