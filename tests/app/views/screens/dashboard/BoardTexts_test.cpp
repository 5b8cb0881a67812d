// The texts of a manager's board: cells, row labels, offset and bottom line.

#include "harness/SignedInWidgetsFixture.h"

#include "views/screens/dashboard/BoardTexts.h"

#include <cmath>
#include <limits>
#include <map>

namespace {

using BoardTextsTest = SignedInWidgetsFixture;

// Checks the texts BoardTexts::of makes from a ManagerBoard and a measure, in three parts: board
// cells, offset and bottom line. The tests build a board of a given role, feed it a JSON reply
// through receive and compare the resulting field and text pairs. fieldsOf turns those pairs into
// a map, so checks depend on field names and not on the order of writing. The cell formatters and
// the column titles are also called directly. The role decides which figures and labels fill the
// lower two rows.
std::map<std::string, std::string> fieldsOf(const std::vector<FieldText>& texts)
{
    std::map<std::string, std::string> fields;
    for (const auto& [field, text] : texts)
        fields[field] = text;
    return fields;
}

// A board of the role after one reply with these current and previous points totals.
ManagerBoard boardWith(ManagerRole role, const rt::Record& board)
{
    // A fresh board holds zeros, so whatever the reply leaves out is drawn as at the start.
    ManagerBoard kept(role);
    kept.receive(board, BoardMeasure::Points);
    return kept;
}

// The two totals sit in different branches of the reply: the current one under
// stats.actions.current, the previous one under stats.prev. Everything else is left out, so only
// the points total and the offset have data.
rt::Record pointsTotals(const rt::Record& current, const rt::Record& previous)
{
    return {{"stats", {{"actions", {{"current", {{"current_points", current}}}}}, {"prev", {{"points", previous}}}}}};
}

TEST_F(BoardTextsTest, StartTextsOfEachRole)
{
    // The three roles share the six upper figures and differ in the row labels and the bottom
    // line.
    for (const ManagerRole role : {ManagerRole::TeamLeader, ManagerRole::GroupManager, ManagerRole::Head}) {
        SCOPED_TRACE(static_cast<int>(role));
        const bool teamLeader = role == ManagerRole::TeamLeader;
        const BoardTexts texts = BoardTexts::of(ManagerBoard(role), BoardMeasure::Points);
        auto board = fieldsOf(texts.board);
        // The map holds one entry per field name, so 16 means 16 different fields are written even
        // before any reply.
        EXPECT_EQ(board.size(), 16u);
        EXPECT_EQ(board["boardLabel1_txt"], "POINTS");
        EXPECT_EQ(board["boardLabel2_txt"], "POINTS/REP");
        for (const char* total : {"value1_txt", "value2_txt", "value7_txt", "value8_txt", "value10_txt", "value11_txt"})
            EXPECT_EQ(board[total], "0") << total;
        for (const char* average : {"value3_txt", "value9_txt", "value12_txt"})
            EXPECT_EQ(board[average], "0.0") << average;
        // With no reps known the per-rep cells show a plain "0", unlike the "0.0" of the averages.
        for (const char* perRep : {"value4_txt", "value5_txt", "value6_txt"})
            EXPECT_EQ(board[perRep], "0") << perRep;
        // A team leader has the best rep in the third row and the best progression in the fourth;
        // the other roles have the best team in the third and the best rep in the fourth.
        EXPECT_EQ(board[teamLeader ? "boardLabel3_txt" : "boardLabel4_txt"], "BEST REP");
        EXPECT_EQ(board[teamLeader ? "boardLabel4_txt" : "boardLabel3_txt"], teamLeader ? "BEST PROGRESSION P" : "BEST TEAM");
        EXPECT_EQ(texts.offset.sales, "0");
        EXPECT_EQ(texts.offset.offset, "+0");
        EXPECT_EQ(texts.offset.offsetColour, OffsetTexts::EVEN_COLOUR);
        if (teamLeader) {
            // Comparing the whole map also proves that a team leader gets no other bottom-line
            // field.
            EXPECT_EQ(fieldsOf(texts.bottomLine), (std::map<std::string, std::string>{{"texte_txt", "MY TEAM'S POSITION 0/0"}}));
        } else {
            // The size is asserted first because the indexed reads below need all four entries.
            ASSERT_EQ(texts.bottomLine.size(), 4u);
            EXPECT_EQ(texts.bottomLine[0].field, "nbr_reps_txt");
            EXPECT_EQ(texts.bottomLine[1].text, "reps in");
            EXPECT_EQ(texts.bottomLine[2].field, "nbr_teams_txt");
            EXPECT_EQ(texts.bottomLine[3].text, "teams");
        }
    }
    const auto stars = fieldsOf(BoardTexts::of(ManagerBoard(ManagerRole::TeamLeader), BoardMeasure::Stars).board);
    EXPECT_EQ(stars.at("boardLabel1_txt"), "STARS");
    EXPECT_EQ(stars.at("boardLabel3_txt"), "stars REP");
    EXPECT_EQ(stars.at("boardLabel4_txt"), "BEST PROGRESSION G");
    EXPECT_EQ(fieldsOf(BoardTexts::of(ManagerBoard(ManagerRole::Head), BoardMeasure::Sales).board).at("boardLabel1_txt"),
              "ACTIONS");
}

TEST_F(BoardTextsTest, RowsOfAFullReply)
{
    // The reply mixes numbers with numeric text and gives each measure its own best rep and team.
    // The best rep's record and average each carry two keys with different values (80 and 81, 0.8
    // and 0.9), so a check can tell which key a role reads.
    const rt::Record reply = rt::Record::parse(R"({
        "stats": {
            "actions": {"current": {"current_points": "20"}, "record": {"record_points": 21.5}, "moyenne": {"moyenne_points": 2.25}},
            "prev": {"points": 15},
            "best_rep": {"current": {
                "current_actions": {"firstname": "ann", "lastname": "lee", "user_token": "u-ann", "actions": 0},
                "current_points": {"firstname": "éva", "lastname": "ray", "user_token": "u-eva", "points": 8},
                "current_groseilles": {"firstname": "cy", "lastname": "bo", "user_token": "u-cy"}},
                "record": {"current_points": 80, "record_points": 81}, "moyenne": {"current_points": 0.8, "moyenne_points": 0.9}},
            "best_team": {"current": {
                "current_actions": {"team_name": "north", "actions": 6},
                "current_points": {"team_name": "south", "points": 12},
                "current_groseilles": {"team_name": "", "groseilles": 3}},
                "record": {"current_points": 120}, "moyenne": {"current_points": 1.25}}},
        "reps": 8, "teams": 3, "position_points": 2,
        "progression": {"points": {"firstname": "eve", "lastname": "ng", "value": 6, "record": 19, "moyenne": 1.5}}})");

    // The per-rep cells divide by the 8 reps: 20 / 8 = 2.5, 21.5 / 8 = 2.6875 shown as 2.7, and
    // 2.25 / 8 = 0.28125 shown as 0.3. The averages 2.25 and 1.25 become "2.2" and "1.2".
    const ManagerBoard scope = boardWith(ManagerRole::GroupManager, reply);
    auto board = fieldsOf(BoardTexts::of(scope, BoardMeasure::Points).board);
    const std::map<std::string, std::string> expected = {
        {"value1_txt", "20"},        {"value2_txt", "21.5"}, {"value3_txt", "2.2"},  {"value4_txt", "2.5"},
        {"value5_txt", "2.7"},       {"value6_txt", "0.3"},  {"boardLabel3_txt", "SOUTH"},
        {"value7_txt", "12"},        {"value8_txt", "120"},  {"value9_txt", "1.2"},  {"boardLabel4_txt", "É. RAY"},
        {"value10_txt", "8"},        {"value11_txt", "80"},  {"value12_txt", "0.8"},
    };
    for (const auto& [field, text] : expected)
        EXPECT_EQ(board[field], text) << field;
    // A best rep without a value shows first and last name joined.
    EXPECT_EQ(fieldsOf(BoardTexts::of(scope, BoardMeasure::Sales).board)["boardLabel4_txt"], "ANNLEE");
    // This rep has no stars entry at all, which gives the same joined name as the explicit 0 in
    // the sales case.
    EXPECT_EQ(fieldsOf(BoardTexts::of(scope, BoardMeasure::Stars).board)["boardLabel4_txt"], "CYBO");
    // The stars team has a figure but an empty name, and the label follows the name.
    EXPECT_EQ(fieldsOf(BoardTexts::of(scope, BoardMeasure::Stars).board)["boardLabel3_txt"], "");
    const auto bottom = BoardTexts::of(scope, BoardMeasure::Points).bottomLine;
    EXPECT_EQ(bottom[0].text, "8");
    EXPECT_EQ(bottom[2].text, "3");

    // The same reply read by a team leader takes the best rep's record and average from
    // record_points and moyenne_points (81 and 0.9), where the group manager above got
    // current_points (80 and 0.8).
    const ManagerBoard leader = boardWith(ManagerRole::TeamLeader, reply);
    const BoardTexts texts = BoardTexts::of(leader, BoardMeasure::Points);
    board = fieldsOf(texts.board);
    EXPECT_EQ(board["boardLabel3_txt"], "É. RAY");
    EXPECT_EQ(board["value8_txt"], "81");
    EXPECT_EQ(board["value9_txt"], "0.9");
    // The progression shows the full first name, while a best rep with a value is cut to an
    // initial.
    EXPECT_EQ(board["boardLabel4_txt"], "EVE NG");
    EXPECT_EQ(board["value10_txt"], "6");
    EXPECT_EQ(board["value11_txt"], "19");
    EXPECT_EQ(board["value12_txt"], "1.5");
    // The position for the measure shown comes first, then the number of teams: position_points 2
    // of 3.
    EXPECT_EQ(texts.bottomLine[0].text, "MY TEAM'S POSITION 2/3");
    // The progression lacks its sales entry: no name to write, so the label keeps its text.
    board = fieldsOf(BoardTexts::of(leader, BoardMeasure::Sales).board);
    // count is used because operator[] would insert the missing field and hide that it was never
    // written.
    EXPECT_EQ(board.count("boardLabel4_txt"), 0u);
    EXPECT_EQ(board["value10_txt"], "0");
    EXPECT_EQ(board["value12_txt"], "0.0");
}

// A drawing between a change of period and its first board (a change of measure)
// shows the last figures, never the mark that makes the next board count as changed.
TEST_F(BoardTextsTest, APeriodChangeLeavesTheLastFiguresDrawnUntilTheNextBoard)
{
    rt::Record reply = pointsTotals(20, 15);
    // Reps and teams are set so that the per-rep cells and the bottom line have real figures to
    // lose: 20 points over 4 reps gives the "5.0" checked at the end.
    reply["reps"] = 4;
    reply["teams"] = 2;
    for (const ManagerRole role : {ManagerRole::TeamLeader, ManagerRole::GroupManager, ManagerRole::Head}) {
        SCOPED_TRACE(static_cast<int>(role));
        ManagerBoard board = boardWith(role, reply);
        const BoardTexts before = BoardTexts::of(board, BoardMeasure::Points);
        board.periodChanged();
        const BoardTexts after = BoardTexts::of(board, BoardMeasure::Points);
        EXPECT_EQ(fieldsOf(after.board), fieldsOf(before.board));
        EXPECT_EQ(fieldsOf(after.bottomLine), fieldsOf(before.bottomLine));
        // Without this check the comparisons above would also pass if both drawings showed only
        // start texts.
        EXPECT_EQ(fieldsOf(after.board)["value4_txt"], "5.0");
    }
}

TEST_F(BoardTextsTest, OffsetAgainstThePreviousPeriod)
{
    struct Row {
        rt::Record current;
        rt::Record previous;
        const char* sales;
        const char* offset;
        std::uint32_t colour;
    };
    // The offset is current minus previous with its fraction dropped, not rounded: 2.7 - 0 gives
    // "+2", and 0 - 0.9 gives "+0" in the even colour rather than a loss. The sales text keeps its
    // fraction. Numeric text counts as its number; "x" and an empty text count as 0, so against 4
    // they give "-4".
    const std::vector<Row> rows = {
        {2.7, 0, "2.7", "+2", OffsetTexts::GAIN_COLOUR},  {-0.5, 0, "-0.5", "+0", OffsetTexts::EVEN_COLOUR},
        {3, 10, "3", "-7", OffsetTexts::LOSS_COLOUR},     {"12", "2", "12", "+10", OffsetTexts::GAIN_COLOUR},
        {0, 0.9, "0", "+0", OffsetTexts::EVEN_COLOUR},    {"x", 4, "0", "-4", OffsetTexts::LOSS_COLOUR},
        {"", 4, "0", "-4", OffsetTexts::LOSS_COLOUR},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.current.dump() + " - " + row.previous.dump());
        const auto offset = BoardTexts::of(boardWith(ManagerRole::Head, pointsTotals(row.current, row.previous)),
                                           BoardMeasure::Points)
                                .offset;
        EXPECT_EQ(offset.sales, row.sales);
        EXPECT_EQ(offset.offset, row.offset);
        EXPECT_EQ(offset.offsetColour, row.colour);
    }
}

TEST_F(BoardTextsTest, CellFormats)
{
    // Totals keep the form they came in, so 12.5 stays "12.5" and no decimal is added to 12. Null,
    // empty text and 0.0 all show as "0".
    const std::vector<std::pair<rt::Record, const char*>> totals = {
        {0, "0"}, {"", "0"}, {nullptr, "0"}, {0.0, "0"}, {12, "12"}, {"12", "12"}, {12.5, "12.5"}, {"0", "0"}, {-3, "-3"},
    };
    for (const auto& [figure, text] : totals)
        EXPECT_EQ(totalCellText(figure), text) << figure.dump();
    // One decimal is written even for whole numbers. 2.25 is exact in binary, a true tie that goes
    // to the even digit, hence "2.2", while 2.26 gives "2.3". Negative zero loses its sign. NaN
    // and infinity, which a division by zero can give, become "0".
    const std::vector<std::pair<double, const char*>> averages = {
        {0, "0.0"},  {-0.0, "0.0"}, {2.25, "2.2"}, {2.26, "2.3"}, {-1.5, "-1.5"}, {100, "100.0"},
        {std::numeric_limits<double>::quiet_NaN(), "0"}, {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& [value, text] : averages)
        EXPECT_EQ(averageCellText(value), text) << value;
}

// The column titles come from the labels in the user's language, the first one naming
// the period shown.
TEST_F(BoardTextsTest, ColumnTitlesSpeakTheUsersLanguage)
{
    struct Case {
        const char* language;
        const char* period;
        std::vector<std::string> titles;
    };
    for (const auto& [language, period, titles] :
         {Case{"fr", "s", {"SEMAINE", "RECORD", "MOYENNE"}}, Case{"nl", "m", {"MAAND", "RECORD", "GEMIDDELDE"}},
          Case{"en", "j", {"DAY", "RECORD", "AVERAGE"}}}) {
        SCOPED_TRACE(language);
        // The language belongs to the user record, so it has to be stored before the titles are
        // asked for.
        User::setDatas({{"user_token", "u-julie"}, {"role", "tl"}, {"language", language}});
        const auto fields = fieldsOf(boardColumnTitles(period));
        EXPECT_EQ(fields.at("periodTitle_txt"), titles[0]);
        EXPECT_EQ(fields.at("recordTitle_txt"), titles[1]);
        EXPECT_EQ(fields.at("averageTitle_txt"), titles[2]);
    }
}

}  // namespace
