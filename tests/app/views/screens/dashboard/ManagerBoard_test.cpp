// What a manager's board keeps of each reply of its feed, and when a reply changes it.

#include "harness/SignedInWidgetsFixture.h"

#include "views/screens/dashboard/ManagerBoard.h"

namespace {

using ManagerBoardTest = SignedInWidgetsFixture;

// A full board of the group manager's and head's form: totals 10/20/30 (previous
// 5/15/25) and a best rep and best team for each measure.
rt::Record scopeBoard()
{
    // Nearly every figure differs from its neighbours, so a value read from the wrong measure or
    // block shows up in a comparison. The totals use record_ and moyenne_ keys in their record and
    // moyenne blocks, whereas the best rep and best team repeat the current_ keys there.
    return rt::Record::parse(R"({
        "stats": {
            "actions": {"current": {"current_actions": 10, "current_points": 20, "current_groseilles": 30},
                        "record": {"record_actions": 11, "record_points": 21, "record_groseilles": 31},
                        "moyenne": {"moyenne_actions": 1.5, "moyenne_points": 2.5, "moyenne_groseilles": 3.5}},
            "prev": {"actions": 5, "points": 15, "groseilles": 25},
            "best_rep": {
                "current": {"current_actions": {"firstname": "ann", "lastname": "lee", "user_token": "u-ann", "actions": 4},
                            "current_points": {"firstname": "bob", "lastname": "ray", "user_token": "u-bob", "points": 8},
                            "current_groseilles": {"firstname": "cy", "lastname": "bo", "user_token": "u-cy", "groseilles": 2}},
                "record": {"current_actions": 40, "current_points": 80, "current_groseilles": 20},
                "moyenne": {"current_actions": 0.4, "current_points": 0.8, "current_groseilles": 0.2}},
            "best_team": {
                "current": {"current_actions": {"team_name": "north", "team_token": "t-n", "user_token": "u-n", "actions": 6},
                            "current_points": {"team_name": "south", "team_token": "t-s", "user_token": "u-s", "points": 12},
                            "current_groseilles": {"team_name": "east", "team_token": "t-e", "user_token": "u-e", "groseilles": 3}},
                "record": {"current_actions": 60, "current_points": 120, "current_groseilles": 30},
                "moyenne": {"current_actions": 0.6, "current_points": 1.2, "current_groseilles": 0.3}}},
        "reps": 4, "teams": 2, "histo": {"points": {"max": 3, "liste": []}}})");
}

// The team leader's form: the best rep's record and average under their own keys,
// positions per measure and the progression.
rt::Record teamBoard()
{
    // Starts from the other form, so the totals, the best reps' current entries and the histogram
    // are the same in both. Just what the team leader's form has of its own is changed below.
    rt::Record board = scopeBoard();
    board["stats"].erase("best_team");
    // These keys carry the record_ and moyenne_ prefixes, and the values differ from scopeBoard's
    // 40, 80 and 20, so a test can tell which form was read.
    board["stats"]["best_rep"]["record"] = {{"record_actions", 41}, {"record_points", 81}, {"record_groseilles", 21}};
    board["stats"]["best_rep"]["moyenne"] = {{"moyenne_actions", 0.5}, {"moyenne_points", 0.9}, {"moyenne_groseilles", 0.1}};
    board["teams"] = 7;
    // Three different positions, so that taking the one of a measure other than the selected one
    // is noticed.
    board["position_actions"] = 3;
    board["position_points"] = 1;
    board["position_groseilles"] = 5;
    // Sales has the key sales here, although the totals and positions call the same measure
    // actions.
    board["progression"] = rt::Record::parse(R"({
        "sales": {"firstname": "dee", "lastname": "oh", "value": 2, "record": 9, "moyenne": 0.5},
        "points": {"firstname": "eve", "lastname": "ng", "value": 6, "record": 19, "moyenne": 1.5},
        "groseilles": {"firstname": "fay", "lastname": "wu", "value": 1, "record": 4, "moyenne": 0.25}})");
    return board;
}

constexpr std::array<ManagerRole, 3> ROLES = {ManagerRole::TeamLeader, ManagerRole::GroupManager, ManagerRole::Head};

TEST_F(ManagerBoardTest, MeasuresAreNamedByDashboardWireAndProgressionKeys)
{
    // Sales is the measure whose names differ: sales on the dashboard and in the progression,
    // actions in the totals and best entries. Code that builds a key from the wrong one of the
    // four fields would still work for the other two measures.
    EXPECT_EQ(keysOf(BoardMeasure::Sales).dashboardKey, "sales");
    EXPECT_EQ(keysOf(BoardMeasure::Sales).wireSuffix, "actions");
    EXPECT_EQ(keysOf(BoardMeasure::Sales).bestValueField, "actions");
    EXPECT_EQ(keysOf(BoardMeasure::Sales).progressionKey, "sales");
    for (const BoardMeasure measure : {BoardMeasure::Points, BoardMeasure::Stars}) {
        const auto& keys = keysOf(measure);
        EXPECT_EQ(keys.dashboardKey, keys.wireSuffix);
        EXPECT_EQ(keys.bestValueField, keys.wireSuffix);
        EXPECT_EQ(keys.progressionKey, keys.wireSuffix);
    }
    EXPECT_EQ(keysOf(BoardMeasure::Stars).wireSuffix, "groseilles");
}

TEST_F(ManagerBoardTest, StartsAtZeroWithPlaceholdersAndEmptyTokens)
{
    for (const ManagerRole role : ROLES) {
        SCOPED_TRACE(static_cast<int>(role));
        const ManagerBoard board(role);
        const bool teamLeader = role == ManagerRole::TeamLeader;
        for (const BoardMeasure measure : BOARD_MEASURES) {
            const MeasureFigures& figures = board.figures(measure);
            for (const rt::Record* figure : {&figures.score, &figures.scorePast, &figures.record, &figures.average,
                                             &figures.bestRep.value, &figures.bestRepRecord, &figures.bestRepAverage})
                EXPECT_EQ(*figure, rt::Record(0));
            // Only the team leader's stars start with a different text; once a reply's best
            // entries are refused, the placeholder is BEST REP for that role and measure too.
            const char* placeholder = teamLeader ? (measure == BoardMeasure::Stars ? "stars REP" : "BEST REP") : "BEST REP";
            EXPECT_EQ(figures.bestRep.firstname, placeholder);
            EXPECT_EQ(figures.bestRep.lastname, "");
            // Before a reply the token is an empty text, not null. Null is what a refused best
            // entry leaves, so the two states can be told apart.
            EXPECT_EQ(board.bestRepToken(measure), rt::Record(""));
            EXPECT_EQ(figures.bestTeam.name, "BEST TEAM");
            EXPECT_EQ(board.bestTeamToken(measure), rt::Record(""));
        }
        EXPECT_EQ(board.reps(), rt::Record(0));
        EXPECT_TRUE(board.histo().is_null());
    }
    // The progression is checked on a team leader's board alone; its starting last name is a
    // one-letter mark of the measure.
    const ManagerBoard leader(ManagerRole::TeamLeader);
    EXPECT_EQ(leader.progression(BoardMeasure::Points).firstname, "Best progression");
    EXPECT_EQ(leader.progression(BoardMeasure::Points).lastname, "p");
    EXPECT_EQ(leader.progression(BoardMeasure::Sales).lastname, "s");
    EXPECT_EQ(leader.progression(BoardMeasure::Stars).lastname, "g");
}

TEST_F(ManagerBoardTest, KeepsEveryFigureOfAChangedReplyUnderEitherInnerKeyForm)
{
    ManagerBoard scope(ManagerRole::GroupManager);
    // A new board takes its first reply as changed, which is why the figures below are kept at
    // all. The measure passed in is the selected one, but the figures of all three are filled.
    ASSERT_TRUE(scope.receive(scopeBoard(), BoardMeasure::Points));
    const MeasureFigures& points = scope.figures(BoardMeasure::Points);
    EXPECT_EQ(points.score, 20);
    EXPECT_EQ(points.scorePast, 15);
    EXPECT_EQ(points.record, 21);
    EXPECT_EQ(points.average, 2.5);
    // Read from best_rep.record.current_points, the inner key form of the group manager and the
    // head.
    EXPECT_EQ(points.bestRepRecord, 80);
    EXPECT_EQ(points.bestRepAverage, 0.8);
    EXPECT_EQ(points.bestTeamRecord, 120);
    EXPECT_EQ(points.bestTeamAverage, 1.2);
    // Best reps and best teams have their names put in capitals: bob becomes BOB and south becomes
    // SOUTH.
    EXPECT_EQ(points.bestRep.firstname, "BOB");
    EXPECT_EQ(points.bestRep.lastname, "RAY");
    EXPECT_EQ(points.bestRep.value, 8);
    EXPECT_EQ(points.bestTeam.name, "SOUTH");
    EXPECT_EQ(points.bestTeam.value, 12);
    EXPECT_EQ(scope.bestTeamToken(BoardMeasure::Points), "t-s");
    EXPECT_EQ(scope.bestTeamUserToken(BoardMeasure::Points), "u-s");
    EXPECT_EQ(scope.counts().reps, 4);
    EXPECT_EQ(scope.counts().teams, 2);
    EXPECT_EQ(scope.histo(), scopeBoard()["histo"]);

    ManagerBoard leader(ManagerRole::TeamLeader);
    ASSERT_TRUE(leader.receive(teamBoard(), BoardMeasure::Sales));
    // Here the value comes from best_rep.record.record_actions, the team leader's key form.
    EXPECT_EQ(leader.figures(BoardMeasure::Sales).bestRepRecord, 41);
    EXPECT_EQ(leader.figures(BoardMeasure::Sales).bestRepAverage, 0.5);
    // The position belongs to the measure passed to receive(): Sales takes position_actions, 3,
    // and not the 1 or 5 of the others.
    EXPECT_EQ(leader.position().position, 3);
    EXPECT_EQ(leader.position().teams, 7);
    EXPECT_EQ(leader.position().reps, 4);
    // Unlike a best rep's name, a progression name is kept in the case it came in.
    EXPECT_EQ(leader.progression(BoardMeasure::Stars).firstname, "fay");
    EXPECT_EQ(leader.progression(BoardMeasure::Stars).record, 4);

    // Each role reads its own inner keys only: the other form gives 0.
    ManagerBoard crossed(ManagerRole::Head);
    // The head looks for current_points inside best_rep.record, but this reply has record_points
    // there. The missing key reads as 0 and does not make the board refuse the reply.
    ASSERT_TRUE(crossed.receive(teamBoard(), BoardMeasure::Points));
    EXPECT_EQ(crossed.figures(BoardMeasure::Points).bestRepRecord, 0);
    EXPECT_EQ(crossed.figures(BoardMeasure::Points).bestRepAverage, 0);
}

TEST_F(ManagerBoardTest, ChangeTestComparesCountsPositionAndTotalsLoosely)
{
    struct Row {
        const char* name;
        ManagerRole role;
        BoardMeasure selected;
        const char* pointer;  // the field of the first reply that the second reply sets
        rt::Record value;
        bool changed;
    };
    // The rows fix what counts as a change. Numbers and numeric texts compare by value, so 20.0
    // matches 20 and "15.0" matches 15, while an empty text differs from 15. Totals of all three
    // measures count whatever is selected, but a position counts just for the selected measure.
    // The total's record is not compared: 99 for 21 is no change.
    const std::vector<Row> rows = {
        {"same reply", ManagerRole::Head, BoardMeasure::Points, "/reps", 4, false},
        {"count as text", ManagerRole::GroupManager, BoardMeasure::Points, "/reps", "4", false},
        {"total as real", ManagerRole::Head, BoardMeasure::Points, "/stats/actions/current/current_points", 20.0, false},
        {"total as real text", ManagerRole::Head, BoardMeasure::Points, "/stats/prev/points", "15.0", false},
        {"reps", ManagerRole::GroupManager, BoardMeasure::Points, "/reps", 5, true},
        {"teams", ManagerRole::Head, BoardMeasure::Points, "/teams", "3", true},
        {"current stars", ManagerRole::Head, BoardMeasure::Points, "/stats/actions/current/current_groseilles", 31, true},
        {"previous sales", ManagerRole::TeamLeader, BoardMeasure::Points, "/stats/prev/actions", 6, true},
        {"record only", ManagerRole::Head, BoardMeasure::Points, "/stats/actions/record/record_points", 99, false},
        {"empty text total", ManagerRole::Head, BoardMeasure::Points, "/stats/prev/points", "", true},
        {"position selected", ManagerRole::TeamLeader, BoardMeasure::Sales, "/position_actions", 2, true},
        {"position not selected", ManagerRole::TeamLeader, BoardMeasure::Sales, "/position_points", 2, false},
        {"leader teams", ManagerRole::TeamLeader, BoardMeasure::Stars, "/teams", 8, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ManagerBoard board(row.role);
        const rt::Record first = row.role == ManagerRole::TeamLeader ? teamBoard() : scopeBoard();
        // A fresh board is needed for each row, so that this first reply is what the second is
        // compared with.
        ASSERT_TRUE(board.receive(first, row.selected));
        rt::Record second = first;
        second[rt::Record::json_pointer(row.pointer)] = row.value;
        // The new histogram is a marker that does not itself count as a change, yet is kept when
        // something else does.
        second["histo"] = "second";
        EXPECT_EQ(board.receive(second, row.selected), row.changed);
        EXPECT_EQ(board.histo(), row.changed ? rt::Record("second") : first["histo"]);
        // The same reply a second time must be unchanged, including where the total is an empty
        // text. That row needs care, because looselyEqual() does not treat an empty text as equal
        // to 0.
        EXPECT_EQ(board.receive(second, row.selected), false);
    }
}

TEST_F(ManagerBoardTest, UnchangedReplyTakesTheNewBestRepWithoutKeepingItsFigures)
{
    ManagerBoard board(ManagerRole::GroupManager);
    ASSERT_TRUE(board.receive(scopeBoard(), BoardMeasure::Points));
    rt::Record later = scopeBoard();
    // A best rep's name is not among the compared fields, and neither is the record changed on the
    // next line, so this reply counts as unchanged.
    later["stats"]["best_rep"]["current"]["current_points"]["firstname"] = "zed";
    later["stats"]["best_rep"]["record"]["current_points"] = 999;
    EXPECT_FALSE(board.receive(later, BoardMeasure::Points));
    // The best rep is refreshed even by an unchanged reply, while the record beside it keeps the
    // 80 of the first reply and not 999. The name and its record may therefore come from different
    // replies.
    EXPECT_EQ(board.figures(BoardMeasure::Points).bestRep.firstname, "ZED");
    EXPECT_EQ(board.figures(BoardMeasure::Points).bestRepRecord, 80);
}

// Only the next reply counts as changed, whether or not its figures differ; the counts
// kept meanwhile are the last period's.
TEST_F(ManagerBoardTest, PeriodChangeMakesOnlyTheNextReplyCountAsChanged)
{
    for (const ManagerRole role : ROLES) {
        SCOPED_TRACE(static_cast<int>(role));
        ManagerBoard board(role);
        const rt::Record reply = role == ManagerRole::TeamLeader ? teamBoard() : scopeBoard();
        ASSERT_TRUE(board.receive(reply, BoardMeasure::Points));
        // Marks the next reply as changed without clearing anything, so the old counts can still
        // be read until that reply comes.
        board.periodChanged();
        EXPECT_EQ(board.reps(), 4);
        // The number of teams is read through position() for a team leader and through counts()
        // for the other roles.
        EXPECT_EQ(role == ManagerRole::TeamLeader ? board.position().teams : board.counts().teams,
                  role == ManagerRole::TeamLeader ? 7 : 2);
        EXPECT_TRUE(board.receive(reply, BoardMeasure::Points));
        // The mark is used up by one reply, so the same content is unchanged again.
        EXPECT_FALSE(board.receive(reply, BoardMeasure::Points));

        rt::Record other = reply;
        other["stats"]["prev"]["points"] = 99;
        board.periodChanged();
        // This reply differs and also follows a period change. It must use up the mark all the
        // same, or the repeat on the next line would count as changed.
        EXPECT_TRUE(board.receive(other, BoardMeasure::Points));
        EXPECT_FALSE(board.receive(other, BoardMeasure::Points));
    }
}

TEST_F(ManagerBoardTest, BestEntriesThatCantBeTakenGiveThePlaceholderOnAllMeasures)
{
    struct Row {
        const char* name;
        ManagerRole role;
        const char* pointer;  // "" to remove the entry
        // A null value removes the entry that pointer names; any other value replaces it.
        rt::Record value;
        bool taken;
    };
    const char* salesRep = "/stats/best_rep/current/current_actions";
    // One bad entry is enough to give the placeholder on all three measures. An empty first name
    // is refused for sales and points on the wider boards, but accepted for stars there and for
    // sales on a team leader's board. A last name that is not text is refused as well, and so is a
    // missing entry.
    const std::vector<Row> rows = {
        {"no sales best rep", ManagerRole::Head, salesRep, nullptr, false},
        {"empty sales first name", ManagerRole::GroupManager, "/stats/best_rep/current/current_actions/firstname", "", false},
        {"empty points first name", ManagerRole::Head, "/stats/best_rep/current/current_points/firstname", "", false},
        {"empty stars first name", ManagerRole::Head, "/stats/best_rep/current/current_groseilles/firstname", "", true},
        {"leader: empty sales first name", ManagerRole::TeamLeader, "/stats/best_rep/current/current_actions/firstname", "", true},
        {"no stars entry", ManagerRole::GroupManager, "/stats/best_rep/current/current_groseilles", nullptr, false},
        {"numeric last name", ManagerRole::TeamLeader, "/stats/best_rep/current/current_points/lastname", 7, false},
        {"current is a list", ManagerRole::Head, "/stats/best_rep/current", rt::Record::array(), false},
        {"best_rep is text", ManagerRole::TeamLeader, "/stats/best_rep", "none", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ManagerBoard board(row.role);
        rt::Record reply = row.role == ManagerRole::TeamLeader ? teamBoard() : scopeBoard();
        const auto pointer = rt::Record::json_pointer(row.pointer);
        if (row.value.is_null())
            reply[pointer.parent_pointer()].erase(pointer.back());
        else
            reply[pointer] = row.value;
        board.receive(reply, BoardMeasure::Points);
        for (const BoardMeasure measure : BOARD_MEASURES) {
            const BestRep& rep = board.figures(measure).bestRep;
            if (row.taken) {
                // Passes when the name does not begin with BEST. The empty first name of the
                // accepted rows passes too, since find() then returns npos.
                EXPECT_NE(rep.firstname.find("BEST"), 0u);
                continue;
            }
            EXPECT_EQ(rep.firstname, "BEST REP");
            EXPECT_EQ(rep.lastname, "");
            EXPECT_EQ(rep.value, 0);
            // A refused entry sets the token to null, not to the empty text a new board starts
            // with.
            EXPECT_TRUE(board.bestRepToken(measure).is_null());
        }
    }
}

TEST_F(ManagerBoardTest, BestTeamPlaceholderKeepsThePersonAndNullsTheTeam)
{
    ManagerBoard board(ManagerRole::Head);
    // This reply gives the board the person u-s, which must survive the replies below.
    ASSERT_TRUE(board.receive(scopeBoard(), BoardMeasure::Points));
    for (const char* pointer : {"/stats/best_team/current/current_points/team_name", "/stats/best_team"}) {
        SCOPED_TRACE(pointer);
        rt::Record reply = scopeBoard();
        // The first pointer empties one team's name, the second replaces the whole block with a
        // text. The totals stay the same, so these replies do not count as changed, and the best
        // team is still updated.
        reply[rt::Record::json_pointer(pointer)] = "";
        board.receive(reply, BoardMeasure::Points);
        for (const BoardMeasure measure : BOARD_MEASURES) {
            EXPECT_EQ(board.figures(measure).bestTeam.name, "BEST TEAM");
            EXPECT_EQ(board.figures(measure).bestTeam.value, 0);
            EXPECT_TRUE(board.bestTeamToken(measure).is_null());
        }
        // With the whole block gone the reply holds no person, so u-s can come only from what the
        // board had kept. The team's token is cleared while the person's stays.
        EXPECT_EQ(board.bestTeamUserToken(BoardMeasure::Points), "u-s");
    }
}

TEST_F(ManagerBoardTest, MisshapenNestedPartsReadAsZeroAndNeverThrow)
{
    // Each text breaks the shape at a different depth: empty stats, a number for stats, a text or
    // list where an object belongs, null blocks and an object in place of a figure. Every one is
    // given to all three roles, since they read different keys.
    for (const char* text : {R"({"stats": {}})", R"({"stats": 3, "reps": [], "teams": {}})",
                             R"({"stats": {"actions": "x", "prev": [1], "best_rep": {"current": 5}, "best_team": null}})",
                             R"({"stats": {"actions": {"current": [], "record": null, "moyenne": {"moyenne_points": {}}}}})",
                             R"({"stats": {}, "progression": {"points": "eve", "sales": []}})"}) {
        SCOPED_TRACE(text);
        for (const ManagerRole role : ROLES) {
            ManagerBoard board(role);
            EXPECT_NO_THROW(board.receive(rt::Record::parse(text), BoardMeasure::Points));
            for (const BoardMeasure measure : BOARD_MEASURES) {
                const MeasureFigures& figures = board.figures(measure);
                EXPECT_EQ(figures.score, 0);
                EXPECT_EQ(figures.scorePast, 0);
                EXPECT_EQ(figures.average, 0);
                EXPECT_EQ(figures.bestRep.firstname, "BEST REP");
            }
            EXPECT_EQ(board.reps(), 0);
        }
    }
    ManagerBoard leader(ManagerRole::TeamLeader);
    leader.receive(rt::Record::parse(R"({"stats": {}, "progression": {"points": "eve"}})"), BoardMeasure::Points);
    // A progression entry that is a text leaves no first name at all, so the starting text Best
    // progression is gone, and the value reads as 0.
    EXPECT_FALSE(leader.progression(BoardMeasure::Points).firstname);
    EXPECT_EQ(leader.progression(BoardMeasure::Points).value, 0);
}

// A figure is read as a number: a numeric text as its number, true as 1, any other
// text or value as 0, so that "12x" never shows as a total, a count or a position.
TEST_F(ManagerBoardTest, FiguresOfTheWrongTypeReadAsNumbers)
{
    struct Row {
        rt::Record delivered;
        rt::Record kept;
    };
    // A text must be a number as a whole, with blanks around it allowed: " 7.5 " gives 7.5, but
    // "12x" gives 0 and not 12. A list gives 0 even when it holds one number, and a negative
    // number is kept as it is.
    const std::vector<Row> rows = {{"12x", 0}, {"12", 12}, {" 7.5 ", 7.5}, {true, 1}, {false, 0},
                                   {rt::Record::array({3}), 0}, {"", 0}, {-4, -4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.delivered.dump());
        rt::Record reply = teamBoard();
        // The same delivered value goes into a total, a best rep's value, a position and a count,
        // so that the four are held to one rule for conversion.
        reply["stats"]["actions"]["current"]["current_points"] = row.delivered;
        reply["stats"]["best_rep"]["current"]["current_points"]["points"] = row.delivered;
        reply["position_points"] = row.delivered;
        reply["reps"] = row.delivered;
        ManagerBoard leader(ManagerRole::TeamLeader);
        leader.receive(reply, BoardMeasure::Points);
        const MeasureFigures& points = leader.figures(BoardMeasure::Points);
        for (const rt::Record* figure : {&points.score, &points.bestRep.value, &leader.position().position, &leader.reps()}) {
            EXPECT_EQ(*figure, row.kept);
            // What is kept must be a number itself, whatever type was delivered.
            EXPECT_TRUE(figure->is_number());
        }
    }
}

TEST_F(ManagerBoardTest, ReportedTokensAreNeverTheTextNull)
{
    struct Row {
        rt::Record token;
        rt::Record reported;
    };
    // A number is reported as its text, so 42 becomes "42", and an empty text stays empty. Null,
    // an object and the word null all become a real null.
    const std::vector<Row> rows = {
        {"u-ann", "u-ann"}, {"", ""}, {42, "42"}, {nullptr, nullptr}, {"null", nullptr}, {rt::Record::object(), nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.token.dump());
        // The function is checked by itself first, then through the board's three token getters,
        // which must give the same result.
        EXPECT_EQ(reportedToken(row.token), row.reported);
        ManagerBoard board(ManagerRole::GroupManager);
        rt::Record reply = scopeBoard();
        reply["stats"]["best_rep"]["current"]["current_points"]["user_token"] = row.token;
        reply["stats"]["best_team"]["current"]["current_points"]["team_token"] = row.token;
        reply["stats"]["best_team"]["current"]["current_points"]["user_token"] = row.token;
        board.receive(reply, BoardMeasure::Points);
        EXPECT_EQ(board.bestRepToken(BoardMeasure::Points), row.reported);
        EXPECT_EQ(board.bestTeamToken(BoardMeasure::Points), row.reported);
        EXPECT_EQ(board.bestTeamUserToken(BoardMeasure::Points), row.reported);
    }
    // A missing token reports like a null one.
    ManagerBoard board(ManagerRole::TeamLeader);
    // Erasing the key is a separate case from the null in the rows above: there the key is present
    // and holds null.
    rt::Record reply = teamBoard();
    reply["stats"]["best_rep"]["current"]["current_points"].erase("user_token");
    board.receive(reply, BoardMeasure::Points);
    EXPECT_TRUE(board.bestRepToken(BoardMeasure::Points).is_null());
}

TEST_F(ManagerBoardTest, LooseComparison)
{
    struct Row {
        rt::Record a;
        rt::Record b;
        bool equal;
    };
    // Two texts are compared as numbers when both are numeric, so "12" equals "12.0", and blanks
    // around a number do not matter. Zero equals neither an empty text nor null, so a total that
    // arrives empty is not mistaken for 0.
    const std::vector<Row> rows = {
        {12, "12", true},   {12.0, "12", true}, {"12", "12.0", true}, {12, " 12 ", true}, {0, "", false},
        {0, nullptr, false}, {"a", "a", true},   {"a", "b", false},   {12, 13, false},     {nullptr, nullptr, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.a.dump() + " vs " + row.b.dump());
        EXPECT_EQ(looselyEqual(row.a, row.b), row.equal);
        // The order of the two values must not matter, so each row is also checked the other way
        // round.
        EXPECT_EQ(looselyEqual(row.b, row.a), row.equal);
    }
}

}  // namespace
