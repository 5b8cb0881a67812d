// The profile card's rules: phone grouping, who gets the message button, the record
// line by role, cleaned names, the completion check and the links handed to the phone.

#include "views/screens/profil/ProfilRules.h"

#include <gtest/gtest.h>

namespace {

using namespace profilRules;

TEST(ProfilRules, FormatTelGroupsInPairsFromTheLeft)
{
    const struct {
        const char* stored;
        const char* shown;
    } rows[] = {
        {"0611121314", "06 11 12 13 14"},      // ten digits: five pairs, the leading 0 kept
        {"06 11 12 13 14", "06 11 12 13 14"},  // stored with spaces: regrouped
        {" 0 6111 21314 ", "06 11 12 13 14"},
        {"+32475123456", "+3 24 75 12 34 56"},  // the "+" counts as a character
        {"061112131", "06 11 12 13 1"},         // odd length: the last one alone
        {"7", "7"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(formatTel(row.stored), row.shown) << '"' << row.stored << '"';
}

// Viewer: a member of team A in group N unless the row says otherwise. The shown
// member's team and group are "same" (A, N), "other" or absent.
TEST(ProfilRules, MessageButtonByViewerRoleShownRoleAndPlace)
{
    const std::optional<std::string> teamA = "team-a", teamB = "team-b", groupN = "group-n", groupS = "group-s";
    const struct {
        const char* viewer;
        const char* shown;
        std::optional<std::string> team, group;
        bool button;
    } rows[] = {
        // The head writes to anyone.
        {"ceo", "dc", teamB, groupS, true},
        {"CEO", "grp", std::nullopt, groupS, true},
        // A group manager: the head, any group manager, anyone of his group.
        {"grp", "ceo", std::nullopt, std::nullopt, true},
        {"grp", "grp", std::nullopt, groupS, true},
        {"grp", "dc", teamB, groupN, true},
        {"grp", "tl", teamB, groupS, false},
        {"grp", "dc", teamB, groupS, false},
        // A team leader: his group's manager, anyone of his team.
        {"tl", "grp", std::nullopt, groupN, true},
        {"tl", "grp", std::nullopt, groupS, false},
        {"tl", "dc", teamA, groupN, true},
        {"tl", "dc", teamB, groupN, false},  // a rep of another team in the same group
        {"tl", "ceo", std::nullopt, std::nullopt, false},
        {"tl", "tl", teamB, groupN, false},
        // A rep: anyone of his team.
        {"dc", "tl", teamA, groupN, true},
        {"dc", "DC", teamA, groupN, true},
        {"dc", "dc", teamB, groupN, false},
        {"dc", "grp", std::nullopt, groupN, false},
        {"dc", "ceo", std::nullopt, std::nullopt, false},
        // An unknown role writes to nobody.
        {"", "dc", teamA, groupN, false},
    };
    for (const auto& row : rows) {
        const Member viewer{row.viewer, teamA, groupN};
        EXPECT_EQ(showsMessageButton(viewer, {row.shown, row.team, row.group}), row.button)
            << row.viewer << " viewing " << row.shown << " team " << row.team.value_or("-") << " group "
            << row.group.value_or("-");
    }
    // Absent tokens are never the same place.
    EXPECT_FALSE(showsMessageButton({"dc", std::nullopt, std::nullopt}, {"dc", std::nullopt, std::nullopt}));
}

TEST(ProfilRules, JobTitleSecondLineByRole)
{
    const rt::Record place{{"group_name", "Nord"}, {"team_name", "Lille"}};
    const struct {
        const char* role;
        const char* line;
    } rows[] = {{"dc", "Nord - Lille"}, {"TL", "Nord - Lille"}, {"grp", "Nord"}, {"ceo", ""}, {"", ""}};
    for (const auto& row : rows) {
        rt::Record user = place;
        user["role"] = row.role;
        EXPECT_EQ(jobTitleSecondLine(user), row.line) << row.role;
    }
    EXPECT_EQ(jobTitleSecondLine({{"role", "dc"}}), " - ");  // names missing: nothing shows of them
}

// Each role reads its own board at its own path; anything missing or zero reads "0".
TEST(ProfilRules, RecordFigureFollowsTheShownRolesBoard)
{
    const rt::Record managerRecord{{"stats", {{"actions", {{"record", {{"record_points", 215}}}}}}}};
    const rt::Record response{{"dc_board", {{"score", {{"record", {{"record", "120"}}}}}}},
                              {"tl_board", managerRecord},
                              {"grp_board", {{"stats", {{"actions", {{"record", {{"record_points", "355"}}}}}}}}},
                              {"ceo_board", {{"stats", {{"actions", {{"record", {{"record_points", 0}}}}}}}}}};
    EXPECT_EQ(recordFigure(response, "dc"), "120");
    EXPECT_EQ(recordFigure(response, "TL"), "215");
    EXPECT_EQ(recordFigure(response, "grp"), "355");
    EXPECT_EQ(recordFigure(response, "ceo"), "0");  // zero
    EXPECT_EQ(recordFigure({{"tl_board", managerRecord}}, "dc"), "0");                          // no board of that role
    EXPECT_EQ(recordFigure({{"dc_board", {{"score", {{"record", {}}}}}}}, "dc"), "0");         // path ends early
    EXPECT_EQ(recordFigure({{"dc_board", {{"score", {{"record", {{"record", ""}}}}}}}}, "dc"), "0");  // empty
    EXPECT_EQ(recordFigure({{"dc_board", {{"score", "120"}}}}, "dc"), "0");                     // a step of another shape
    EXPECT_EQ(recordFigure({{"dc_board", {{"score", {{"record", {{"record", "12x"}}}}}}}}, "dc"), "0");  // no number
    EXPECT_EQ(recordFigure({{"dc_board", {{"score", {{"record", {{"record", 120}}}}}}}}, "xx"), "0");
}

TEST(ProfilRules, NamesAreTrimmedAndTheirInnerSpacesCollapsed)
{
    EXPECT_EQ(cleanedName("  Jean   Marc  "), "Jean Marc");
    EXPECT_EQ(cleanedName("Anne"), "Anne");
    EXPECT_EQ(cleanedName("    "), "");
    EXPECT_EQ(withoutSpaces(" 06 11 "), "0611");
}

// Leaving a card: the reminder only while the profile was never completed and the
// record holds an empty picture token; an absent token does not count as empty.
TEST(ProfilRules, DepartureByCompletionAndPictureToken)
{
    const struct {
        int profileUpdated;
        std::optional<std::string> pictToken;
        Departure departure;
    } rows[] = {
        {0, std::string(), Departure::RemindPhoto},
        {0, std::nullopt, Departure::CompleteAndLeave},
        {0, std::string("pict-1"), Departure::CompleteAndLeave},
        {1, std::string(), Departure::Leave},
        {2, std::string(), Departure::Leave},
        {1, std::string("pict-1"), Departure::Leave},
    };
    for (const auto& row : rows)
        EXPECT_EQ(departure(row.profileUpdated, row.pictToken), row.departure)
            << row.profileUpdated << " / " << (row.pictToken ? "\"" + *row.pictToken + "\"" : "absent");
}

// Server text never adds to the address: the phone keeps its digits and "+", the
// e-mail is percent-encoded but for its "@".
TEST(ProfilRules, LinksKeepOnlyTheAddress)
{
    const struct {
        const char* phone;
        const char* tel;
    } phones[] = {
        {"06 11 12 13 14", "0611121314"},
        {"+32 475 12 34 56", "+32475123456"},
        {"0611?body=Hello&x=1", "06111"},
        {"06;ext=12,34", "061234"},
        {"", ""},
    };
    for (const auto& row : phones) {
        EXPECT_EQ(telLink(row.phone), std::string("tel:") + row.tel) << row.phone;
        EXPECT_EQ(smsLink(row.phone), std::string("sms:") + row.tel) << row.phone;
    }
    const struct {
        const char* email;
        const char* link;
    } emails[] = {
        {"julie.petit@demo.example", "mailto:julie.petit@demo.example"},
        {"a@b.c?body=Hi&cc=x@y.z", "mailto:a@b.c%3Fbody%3DHi%26cc%3Dx@y.z"},
        {"a@b.c,evil@x.y", "mailto:a@b.c%2Cevil@x.y"},
        {"a b%@c.d", "mailto:a%20b%25@c.d"},
        {"\xC3\xA9@c.d", "mailto:%C3%A9@c.d"},
    };
    for (const auto& row : emails)
        EXPECT_EQ(mailtoLink(row.email), row.link) << row.email;
}

}  // namespace
