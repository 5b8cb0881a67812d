// Every built screen as a member who speaks French or Dutch sees it on a phone,
// reached as the routes reach it from the dashboard and the menu, and saved as a PNG
// (test-screens/screen-<visit>-<language>.png) for a look at its texts.

#include "harness/RoutedAppFixture.h"

#include "data/User.h"
#include "utils/LocalDateTime.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

// One report through a screen's callback, and the screen it leads to.
struct Report {
    // The screen that sends the report; for a chain to work it must be the target of the report
    // before it, or the dashboard or menu.
    const char* source;
    const char* type;
    const char* target;
    rt::Record fields = rt::Record::object();
};

// The reports are played in order from the dashboard, and the last target is the screen that is
// saved. `name` goes into both the picture's file name and the test's name.
struct Visit {
    const char* name;
    const char* code;  // the demo member's access code
    std::vector<Report> reports;  // none: the dashboard itself
    bool secondRankingChooser = false;  // the circle's ranking is of the second type
};

// Menu entries share one report type and differ only in the "button" field, for example {"button",
// "team"} for the Team screen.
Report menu(const char* button, const char* target)
{
    return {"Menu", "click", target, {{"button", button}}};
}

// Deeper screens repeat the whole path to them, since each visit signs in anew. The challenge
// products, for instance, need the list, the team type, the new challenge and its objectives
// first.
const Visit kVisits[] = {
    {"rep-dashboard", "DemoRep00003", {}},
    {"leader-dashboard", "DemoLead0001", {}},
    {"group-dashboard", "DemoGroup001", {}},
    {"head-dashboard", "DemoHead0001", {}},
    {"rep-own-card", "DemoRep00003", {{routes::DASHBOARD, "click_avatar", "Profil"}}},
    {"rep-composer", "DemoRep00003", {{routes::DASHBOARD, "click_send_message", "SendMessage"}}},
    {"rep-add-action", "DemoRep00003", {{routes::DASHBOARD, "click_add_vente", "AddVente", {{"team_token", "team-lille"}}}}},
    {"rep-ranking-by-score", "DemoRep00003", {{routes::DASHBOARD, "click_position", "RankingOne"}}},
    {"rep-ranking-chooser", "DemoRep00003", {menu("ranking", "SelectRankingOneType")}},
    {"rep-general-ranking", "DemoRep00003",
     {menu("ranking", "SelectRankingOneType"), {"SelectRankingOneType", "click_general", "RankingOne"}}},
    {"rep-actions-hub", "DemoRep00003", {menu("ventes", "SelectActionsType")}},
    {"rep-own-actions", "DemoRep00003",
     {menu("ventes", "SelectActionsType"), {"SelectActionsType", "click_by_delegue", "Ventes"}}},
    {"leader-team", "DemoLead0001", {menu("team", "Team")}},
    {"leader-actions-by-rep", "DemoLead0001",
     {menu("ventes", "SelectActionsType"), {"SelectActionsType", "click_by_delegue", "UserList"}}},
    {"head-ranking-chooser", "DemoHead0001", {menu("ranking", "SelectRankingOneType")}},
    {"head-second-ranking-chooser", "DemoHead0001", {menu("ranking", "SelectRankingTwoType")}, true},
    {"head-ranking-by-region", "DemoHead0001",
     {menu("ranking", "SelectRankingTwoType"), {"SelectRankingTwoType", "click_by_region", "RankingTwo"}}, true},
    {"head-settings", "DemoHead0001", {menu("parametres", "Parametres")}},
    {"head-job-functions", "DemoHead0001",
     {menu("parametres", "Parametres"), {"Parametres", "add_fonction", "FonctionList"}}},
    {"head-team", "DemoHead0001", {menu("team", "Team")}},
    {"head-objectives", "DemoHead0001", {menu("objectifs", "SelectObjectifType")}},
    {"leader-new-challenge", "DemoLead0001",
     {menu("challenges", "ListeChallenges"), {"ListeChallenges", "click_add_challenge", "SelectChallengeTeamTypeV2"},
      {"SelectChallengeTeamTypeV2", "click_one_team", "AddChallenge"}}},
    {"leader-challenge-products", "DemoLead0001",
     {menu("challenges", "ListeChallenges"), {"ListeChallenges", "click_add_challenge", "SelectChallengeTeamTypeV2"},
      {"SelectChallengeTeamTypeV2", "click_one_team", "AddChallenge"},
      {"AddChallenge", "objectifs", "ObjectifsChallenge"},
      {"ObjectifsChallenge", "click_ok", "SelectProductChallenge",
       {{"objectif_type", "max_points"}, {"points", 0}, {"actions", 0}, {"groseilles", 0}}}}},
};

// The parameter pairs a visit with a language code, so each visit runs once per language.
class ScreensInEachLanguage : public RoutedAppFixture,
                              public ::testing::WithParamInterface<std::tuple<Visit, const char*>> {
protected:
    ScreensInEachLanguage() : RoutedAppFixture(PHONE_WIDTH, PHONE_HEIGHT) {}
    // The dates shown are those of one fixed day, so that the pictures stay the same.
    void SetUp() override
    {
        RoutedAppFixture::SetUp();
        // Set after the base fixture's own set-up and before the test body signs in, so the
        // screens of the visit read the fixed time.
        LocalDateTime::setClock([] { return LocalDateTime{2026, 3, 18, 14, 25, 30}; });
    }
    void TearDown() override
    {
        RoutedAppFixture::TearDown();
        // The clock is shared by the whole process, so it is cleared for the tests that follow,
        // after the base fixture has finished with it.
        LocalDateTime::setClock(nullptr);
    }
};

TEST_P(ScreensInEachLanguage, EachScreenOfTheVisitStandsInTheMembersLanguage)
{
    const auto& [visit, language] = GetParam();
    // Both changes come before the sign-in, so that the session starts from them. They have no
    // WHERE clause: every user gets the language, and every circle the second ranking type when
    // the visit asks for it.
    changeData("UPDATE users SET language = ?", {language});
    if (visit.secondRankingChooser)
        changeData("UPDATE circles SET ranking_type = 1");
    signInAs(visit.code);
    // Stops here if the language did not reach the signed-in user, as the picture would otherwise
    // carry the wrong language under this name.
    ASSERT_EQ(User::LANGUAGE().value_or(""), language);
    for (const Report& report : visit.reports) {
        // Tells a target that is not built apart from a route that fails. Either one ends the
        // visit, because the next report needs this screen.
        ASSERT_TRUE(made(report.target)) << report.target << " is not built for " << visit.code;
        ASSERT_TRUE(go(report.source, report.type, report.target, report.fields)) << report.target;
    }
    step(2500);  // the last screen's parts have risen and its lists have loaded
    // For example "screen-head-team-fr" for the visit "head-team" in French.
    saveStage(std::string("screen-") + visit.name + "-" + language);
}

INSTANTIATE_TEST_SUITE_P(Visits, ScreensInEachLanguage, ::testing::Combine(::testing::ValuesIn(kVisits), ::testing::Values("fr", "nl")),
                         [](const auto& row) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the hyphens are replaced: "head-team" with "nl" becomes
                             // "head_team_nl". The saved pictures keep their hyphens.
                             std::string name = std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param);
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

}  // namespace
