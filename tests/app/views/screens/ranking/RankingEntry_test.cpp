// What a ranking row shows of an entry: the figure and the subtitle by role.

#include "views/screens/ranking/RankingEntry.h"

#include <gtest/gtest.h>

namespace {

// A figure counts as present by its type as well as its content, so the rows pair values that look
// alike but give different results.
TEST(RankingEntry, TheShownFigureIsTheFirstPresentOfValueRecordWholeAverageAndScore)
{
    // The number 0, null, an empty string and true are passed over, while the string "0" counts as
    // present and is shown. "1 250" keeps its space. The average loses its fraction toward zero:
    // "-12.7" gives "-12", where rounding down would give "-13". Text that is no number, "abc",
    // falls through to the score.
    const struct {
        const char* entry;
        const char* shown;
    } rows[] = {
        {R"({"value": 0, "record": 0, "score": 12})", "12"},
        {R"({"moyenne": 12.7})", "12"},
        {R"({"moyenne": "-12.7", "score": 3})", "-12"},
        {R"({"value": null, "record": "", "moyenne": 0, "score": 0})", "..."},
        {R"({})", "..."},
        {R"({"value": "0", "record": 5})", "0"},
        {R"({"value": "1 250", "record": 5})", "1 250"},
        {R"({"value": 8, "record": 5})", "8"},
        {R"({"record": "30", "score": 5})", "30"},
        {R"({"moyenne": "abc", "score": 4})", "4"},
        {R"({"value": true, "score": 4})", "4"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RankingEntry::shownFigure(rt::Record::parse(row.entry)), row.shown) << row.entry;
}

TEST(RankingEntry, SubtitlesJoinTitleAndTeamOrGroupByRoleInEachScreensStyle)
{
    using Style = RankingEntry::SubtitleStyle;
    // The record carries both a team and a group, so the role alone decides which of them follows
    // the title.
    const rt::Record base{{"poste", "Chef des ventes"}, {"team_name", "Lille"}, {"group_name", "Nord"}};
    const struct {
        const char* role;
        Style style;
        // nullopt means the role has no subtitle, which differs from a subtitle with an empty
        // part.
        std::optional<std::string> subtitle;
    } rows[] = {
        {"DC", Style::UpperCaseTitle, "CHEF DES VENTES - Lille"},
        {"dc", Style::UpperCaseTitle, "CHEF DES VENTES - Lille"},
        {"TL", Style::UpperCaseTitle, "CHEF DES VENTES -  Lille"},
        {"GRP", Style::UpperCaseTitle, "CHEF DES VENTES -  Nord"},
        {"CEO", Style::UpperCaseTitle, std::nullopt},
        {"DC", Style::TitleAsReceived, "Chef des ventes - Lille"},
        {"TL", Style::TitleAsReceived, "Chef des ventes - Lille"},
        {"grp", Style::TitleAsReceived, "Chef des ventes - Nord"},
        {"", Style::TitleAsReceived, std::nullopt},
    };
    for (const auto& row : rows) {
        rt::Record user = base;
        user["role"] = row.role;
        EXPECT_EQ(RankingEntry::subtitle(user, row.style), row.subtitle) << row.role;
    }
    // The separator stays when the title is missing, so the text begins with a space.
    EXPECT_EQ(RankingEntry::subtitle({{"role", "DC"}, {"team_name", "Lille"}}, Style::UpperCaseTitle), " - Lille")
        << "no job title shows the empty text";
}

}  // namespace
