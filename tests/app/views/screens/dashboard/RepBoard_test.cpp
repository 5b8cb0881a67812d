// A rep's board as the dashboard reads it, and the stars line it gives.

#include "harness/SignedInWidgetsFixture.h"

#include "views/screens/dashboard/RepBoard.h"

namespace {

using RepBoardTest = SignedInWidgetsFixture;

// Parses replies into a RepBoard and turns its star count into the line of text shown to the rep.
// Plain figures become whole numbers, with zero for whatever cannot be read, while the star count
// stays an optional record, because StarsLine::of treats a number, a text and an absent value
// differently.
TEST_F(RepBoardTest, ReadsEveryFigureAsAWholeNumber)
{
    // Fractions are cut toward zero: 85.9 gives 85 and -82.5 gives -82, where rounding down would
    // give -83. The text "120" is read as a number too.
    const auto board = RepBoard::read(rt::Record::parse(R"({
        "score": {"current": {"current": 85.9}, "record": {"record": "120"}}, "objectif": 300,
        "position": {"position": 2, "positionRatio": 5},
        "stats": {"current": {"groseilles": 4}, "record": {"record": 140}, "moyenne": {"moyenne": -82.5}}})"));
    EXPECT_EQ(board.score, 85);
    EXPECT_EQ(board.record, 120);
    EXPECT_EQ(board.objectif, 300);
    EXPECT_EQ(board.position, 2);
    EXPECT_EQ(board.positionRatio, 5);
    EXPECT_EQ(board.statsRecord, 140);
    EXPECT_EQ(board.moyenne, -82);
    EXPECT_EQ(board.groseilles, rt::Record(4));
}

TEST_F(RepBoardTest, MissingOrMisshapedNestedFieldsAreZero)
{
    // Covers an absent field, a scalar or list where an object belongs, a null, and roots that are
    // no object; none of them may throw.
    for (const char* text : {R"({})", R"({"score": 5, "position": [], "stats": {"current": "x"}})",
                             R"({"score": {"current": null}})", R"([1, 2])", R"("board")"}) {
        SCOPED_TRACE(text);
        const auto board = RepBoard::read(rt::Record::parse(text));
        EXPECT_EQ(board.score, 0);
        EXPECT_EQ(board.record, 0);
        EXPECT_EQ(board.position, 0);
        EXPECT_EQ(board.moyenne, 0);
        EXPECT_FALSE(board.groseilles);
    }
}

TEST_F(RepBoardTest, StarsLineTexts)
{
    struct Row {
        std::optional<rt::Record> groseilles;
        std::int32_t useGroseilles;
        const char* text;
        bool visible;
    };
    // A number 0 and an absent count both give the singular "0 star", but the text "0" takes the
    // general path to "0 stars". That path cuts fractions, 12.8 to 12, and has no singular, hence
    // "1 stars". With useGroseilles at 0 the line is hidden and empty whatever the count.
    const std::vector<Row> rows = {
        {rt::Record(0), 1, "0 star", true},       // a zero number: the fixed 0
        {rt::Record("0"), 1, "0 stars", true},    // a non-empty text counts as given
        {rt::Record(1), 1, "1 stars", true},
        {rt::Record(12.8), 1, "12 stars", true},
        {std::nullopt, 1, "0 star", true},
        {rt::Record(7), 0, "", false},
        {std::nullopt, 0, "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.groseilles ? row.groseilles->dump() : "(absent)");
        const auto line = StarsLine::of(row.groseilles, row.useGroseilles);
        EXPECT_EQ(line.text, row.text);
        EXPECT_EQ(line.visible, row.visible);
    }
}

}  // namespace
