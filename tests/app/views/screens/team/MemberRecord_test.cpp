// The member forms' record: the checks in each form's order (a table of records, each
// failing at its own check), the three bodies field by field, the language and
// period boxes, the period letters and the birth date the calendar opens on.

#include "views/screens/team/MemberRecord.h"

#include <gtest/gtest.h>

namespace {

using namespace MemberRecord;

// Checks the rules of the member form records as plain values, with no stage and no server. The
// two builders below turn fresh records into valid ones; a test then breaks a field and hands the
// record to a check, which gives an error key or nothing, or passes it to a body function, which
// gives the record to post or nothing for a role it does not serve. The remaining tests call
// single functions with a tap position, a period code or a date. No state passes from one test to
// the next.
rt::Record filledRep()
{
    // The fresh record comes first and update merges into it, so keys not named here, such as cp
    // and date_of_birth, keep their starting values. The body test relies on this when it expects
    // cp to stay 0.
    rt::Record r = freshRep();
    r.update({{"firstname", "Zoé"}, {"lastname", "Martin"}, {"email", "zoe.martin@demo.test"}, {"tel", "0611223344"},
              {"language", FRENCH}, {"objectif", "007"}, {"poste", "Terrain"}, {"fonction_token", "fonction-field"}});
    return r;
}

// Takes the record by value, so the leader and group manager forms share one filler and the
// caller's record stays as it was.
rt::Record filledLeader(rt::Record fresh)
{
    fresh.update({{"firstname", "Nina"}, {"lastname", "Roy"}, {"email", "nina.roy@demo.test"}, {"tel", "0611223344"},
                  {"poste", "Chef des ventes"}, {"language", DUTCH}, {"team_name", "Cannes"}});
    // The period is filled in only where the fresh record holds a text. A leader therefore gets
    // "m", while a group manager's number stays, and the body test expects it posted as 0.
    if (fresh["delay"].is_string())
        fresh["delay"] = "m";
    return fresh;
}

// Each record breaks one field of a valid one; the first check that fails is named.
TEST(MemberRecordTest, EachFormChecksInItsOwnOrder)
{
    // Changes are merged over valid records, so a key that a form does not check is harmless: the
    // empty team_name lands in the rep's record too and must raise nothing there. A null
    // expectation stands for an accepted record.
    const struct {
        const char* what;
        rt::Record change;
        const char* rep;
        const char* leader;
        const char* groupManager;
    } cases[] = {
        {"everything empty", {{"firstname", ""}, {"lastname", ""}, {"email", ""}, {"poste", ""}, {"language", 0}},
         "team-add-user-error-firstname", "team-add-user-error-firstname", "team-add-user-error-firstname"},
        {"no last name", {{"lastname", ""}}, "team-add-user-error-lastname", "team-add-user-error-lastname",
         "team-add-user-error-lastname"},
        {"a bad address", {{"email", "zoe@demo"}}, "team-add-user-error-email", "team-add-user-error-email",
         "team-add-user-error-email"},
        {"nine digits", {{"tel", "061122334"}}, "team-add-user-error-tel", "team-add-user-error-tel",
         "team-add-user-error-tel"},
        // The rep form asks the language first, the others the job title.
        {"no language nor job title", {{"language", 0}, {"poste", ""}}, "team-add-user-error-language",
         "team-add-user-error-poste", "team-add-user-error-poste"},
        {"no language", {{"language", 0}}, "team-add-user-error-language", "team-add-user-error-language",
         "team-add-user-error-language"},
        {"no job title", {{"poste", ""}}, "team-add-user-error-poste", "team-add-user-error-poste",
         "team-add-user-error-poste"},
        {"no period", {{"delay", ""}}, nullptr, "team-add-user-error-delay", nullptr},
        {"no team name", {{"team_name", ""}}, nullptr, "team-add-user-error-team-name", "team-add-user-error-team-name"},
        {"ten digits", {{"tel", "0611223344"}}, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Rebuilt for each case, because update works in place and a field broken by one case
        // would still be broken in the next.
        rt::Record rep = filledRep(), leader = filledLeader(freshLeader()), manager = filledLeader(freshGroupManager());
        rep.update(c.change);
        leader.update(c.change);
        manager.update(c.change);
        // This has to follow the update: the "no period" case has just written an empty text over
        // the manager's number.
        if (manager["delay"].is_string())
            manager["delay"] = 0;  // a group manager has no period to miss
        // Both sides turn "no error" into an empty text, so an accepted record compares equal to a
        // null expectation and no string is ever built from a null pointer.
        EXPECT_EQ(checkRep(rep).value_or(""), c.rep ? c.rep : "") << c.what;
        EXPECT_EQ(checkLeader(leader).value_or(""), c.leader ? c.leader : "") << c.what;
        EXPECT_EQ(checkGroupManager(manager).value_or(""), c.groupManager ? c.groupManager : "") << c.what;
    }
}

TEST(MemberRecordTest, TheRepsObjectiveMustBeANumberAboveZero)
{
    // The value is read as a number even when it is text: "000" counts zero and fails like 0 and
    // "", while "007" counts seven and passes.
    for (const auto& [objectif, fails] : std::vector<std::pair<rt::Record, bool>>{
             {0, true}, {"", true}, {"000", true}, {"007", false}, {"1", false}}) {
        rt::Record rep = filledRep();
        rep["objectif"] = objectif;
        // Looks for the objective's own error alone. The rest of the record is valid, so a
        // different error would not count as a failure of the objective.
        EXPECT_EQ(checkRep(rep).value_or("") == "team-add-user-error-objectif", fails) << objectif.dump();
    }
}

TEST(MemberRecordTest, TheRepsBodyByCreator)
{
    const rt::Record fresh = freshRep();
    // Compares the whole record, so an added or dropped key fails as well. Types count too: the
    // rep's cp starts as the number 0, while the leader's, further down, is an empty text.
    EXPECT_EQ(fresh, (rt::Record{{"email", ""}, {"firstname", ""}, {"lastname", ""}, {"tel", ""}, {"language", 0},
                                 {"poste", ""}, {"adresse", ""}, {"cp", 0}, {"localite", ""}, {"date_of_birth", 0},
                                 {"creation_date", 0}, {"objectif", 0}, {"delay", 0}}));
    const rt::Record rep = filledRep();
    // For the "tl" role the team in the braces is posted, not the "team-other" argument. For "ceo"
    // below, whose braces hold no team, the argument is posted instead.
    const auto byLeader = repBody(rep, {"tl", "team-lille", "circle-demo"}, "team-other", "group-north");
    ASSERT_TRUE(byLeader);
    rt::Record expected = rep;
    // The expected body is the filled record plus four keys, so the form's own fields,
    // fonction_token included, must go through unchanged.
    expected.update({{"team_token", "team-lille"}, {"circle_token", "circle-demo"}, {"role", "dc"},
                     {"group_token", "group-north"}});
    EXPECT_EQ(*byLeader, expected);
    EXPECT_EQ((*byLeader)["cp"], 0);  // a postcode never entered stays the number 0
    EXPECT_EQ((*byLeader)["objectif"], "007");

    const auto byHead = repBody(rep, {"ceo", "", "circle-demo"}, "team-rouen", "");
    ASSERT_TRUE(byHead);
    EXPECT_EQ((*byHead)["team_token"], "team-rouen");
    EXPECT_TRUE((*byHead)["group_token"].is_null());  // a list without group
    EXPECT_FALSE(repBody(rep, {"dc", "team-lille", "circle-demo"}, "team-lille", ""));
}

TEST(MemberRecordTest, TheLeadersAndGroupManagersBodies)
{
    const rt::Record leader = filledLeader(freshLeader());
    const auto posted = leaderBody(leader, {"GRP", "", "circle-demo"}, "circle-demo", "group-south", "team-nice", "u-vacancy");
    ASSERT_TRUE(posted);
    // The language is 3 because the filler chose DUTCH, and the last argument goes out as
    // dest_user_token.
    EXPECT_EQ(*posted, (rt::Record{{"email", "nina.roy@demo.test"}, {"firstname", "Nina"}, {"lastname", "Roy"},
                                   {"tel", "0611223344"}, {"language", 3}, {"poste", "Chef des ventes"},
                                   {"adresse", ""}, {"cp", ""}, {"ville", ""}, {"naissance", 0}, {"entree", 0},
                                   {"team_name", "Cannes"}, {"delay", "m"}, {"circle_token", "circle-demo"},
                                   {"group_token", "group-south"}, {"team_token", "team-nice"},
                                   {"dest_user_token", "u-vacancy"}, {"role", "tl"}}));
    // A "tl" gets no leader body, although repBody serves that role.
    EXPECT_FALSE(leaderBody(leader, {"tl", "", "circle-demo"}, "circle-demo", "", "", ""));

    const rt::Record manager = filledLeader(freshGroupManager());
    const auto group = groupManagerBody(manager, {"ceo", "", "circle-demo"}, "circle-demo", "team-own", "", "");
    ASSERT_TRUE(group);
    // The one typed name goes out under two keys, group_name and team_name.
    EXPECT_EQ((*group)["group_name"], "Cannes");
    EXPECT_EQ((*group)["team_name"], "Cannes");
    // An empty group argument stays an empty text here, whereas the rep's body posts null for it.
    EXPECT_EQ((*group)["group_token"], "");
    EXPECT_EQ((*group)["delay"], 0);
    EXPECT_EQ((*group)["role"], "grp");
    EXPECT_EQ((*group)["team_token"], "team-own");
    // The count catches a missing or extra key that the checks by name would let through.
    EXPECT_EQ((*group).size(), 20u);
    EXPECT_FALSE(groupManagerBody(manager, {"grp", "", "circle-demo"}, "circle-demo", "", "", ""));
}

TEST(MemberRecordTest, TheBoxesChooseByTheirPartsAndABoundaryGoesLeft)
{
    EXPECT_EQ(languageAt(0.1), FRENCH);
    // The position is a fraction of the box's width. French gives way to Dutch between 0.33 and
    // 0.34, and 0.66 still belongs to Dutch.
    EXPECT_EQ(languageAt(0.33), FRENCH);
    EXPECT_EQ(languageAt(0.34), DUTCH);
    EXPECT_EQ(languageAt(0.66), DUTCH);
    EXPECT_EQ(languageAt(0.9), ENGLISH);

    // With slots a quarter wide, 0.5 is the right edge of slot 1 and still belongs to it, and 0.51
    // falls in slot 2. In the same way 0.25 belongs to slot 0.
    EXPECT_EQ(periodSlotAt(0.5, 4), 1u);
    EXPECT_EQ(periodSlotAt(0.51, 4), 2u);
    EXPECT_EQ(periodSlotAt(0.25, 4), 0u);
    EXPECT_EQ(periodSlotAt(0.9, 4), 3u);
    // A circle of two periods: the empty slots take no tap.
    EXPECT_EQ(periodSlotAt(0.4, 2), 1u);
    // The slots stay a quarter wide with two periods, so 0.6 would fall in slot 2, which has no
    // period, and the result is empty.
    EXPECT_FALSE(periodSlotAt(0.6, 2));
    EXPECT_FALSE(periodSlotAt(0.9, 2));
}

TEST(MemberRecordTest, PeriodLettersInEachLanguage)
{
    // Adds a space after every code, the last one included, which is why the expected texts end
    // with a space.
    const auto letters = [](std::vector<std::string> codes, const char* language) {
        std::string out;
        for (const std::string& code : codes)
            out += periodLetters(code, language) + " ";
        return out;
    };
    EXPECT_EQ(letters({"s", "m", "t", "a"}, "fr"), "S M T A ");
    EXPECT_EQ(letters({"s", "m", "t", "a"}, "nl"), "W M K J ");
    EXPECT_EQ(letters({"s", "m", "t", "a"}, "en"), "W M QT Y ");
    EXPECT_EQ(letters({"j", "s", "m", "t"}, "en"), "D W M QT ");
    EXPECT_EQ(letters({"q", "se"}, "fr"), "Q SE ");
    EXPECT_EQ(periodLetters("x", "fr"), "x");  // a code without letters shows as itself
}

TEST(MemberRecordTest, TheBirthDatePresetIsARealDayAlsoOnThe29thOfFebruary)
{
    EXPECT_EQ(birthPreset({2026, 3, 18, 14, 25, 30}), (LocalDateTime{2001, 3, 18}));
    // The preset lies 25 years back: 2028 gives 2003, which has no 29 February, so the 28th is
    // taken. Leap years are even and 25 is odd, so the year reached from a 29 February is never a
    // leap year.
    EXPECT_EQ(birthPreset({2028, 2, 29, 9, 0, 0}), (LocalDateTime{2003, 2, 28}));
    EXPECT_EQ(birthPreset({2024, 2, 29}), (LocalDateTime{1999, 2, 28}));
    // A 28 February stays the 28th even when the year reached, 2000 here and 1996 below, has a
    // 29th.
    EXPECT_EQ(birthPreset({2025, 2, 28}), (LocalDateTime{2000, 2, 28}));
    EXPECT_EQ(birthPreset({2021, 2, 28}), (LocalDateTime{1996, 2, 28}));
}

}  // namespace
