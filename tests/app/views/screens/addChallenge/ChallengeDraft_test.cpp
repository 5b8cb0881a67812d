// A new challenge's checks, in their order, and the record that is posted.

#include "views/screens/addChallenge/ChallengeDraft.h"

#include <gtest/gtest.h>

namespace {

using namespace ChallengeDraftRules;

// Julie carries a firstname and a role that Hugo lacks. Neither may appear in the posted record,
// which keeps only the four tokens of each participant.
const rt::Record kJulie{{"user_token", "u-dc-julie"},  {"team_token", "team-lille"}, {"group_token", "group-north"},
                        {"circle_token", "circle-demo"}, {"firstname", "Julie"},     {"role", "DC"}};
const rt::Record kHugo{{"user_token", "u-dc-hugo"}, {"team_token", "team-lille"}, {"group_token", "group-north"},
                       {"circle_token", "circle-demo"}};

// A draft that passes every check, used as the base that each test changes in one or two places.
// The actions and stars are left at 0, which is why a row below need only switch the context to
// get a target of 0.
ChallengeDraft complete()
{
    ChallengeDraft d;
    d.title = "Sprint";
    d.context = "context_first_to_points";
    d.points = 500;
    d.dateDebut = 1'800'000'000'000;
    // The dates are in milliseconds; the end is 600,000,000 ms after the start, a little under
    // seven days.
    d.dateFin = 1'800'600'000'000;
    d.infos = "Go";
    d.teamType = "one_team";
    d.participants = rt::Record::array({kJulie, kHugo});
    d.selectedProducts = std::vector<std::string>{"prod-rdv"};
    return d;
}

// Each draft fails at its own check: an earlier field is always right.
TEST(ChallengeDraft, EachDraftFailsAtItsOwnCheckInTheChecksOrder)
{
    // Each row gives a change to the complete draft and the label key expected from
    // firstFailure(). The rows follow the order of the checks: title, objective, start, end, end
    // after start, infos, participants, products. Rows that break two things pin that order: with
    // no title and no dates, the title's key must win. A new check needs a row at its own place,
    // and a row that also breaks a later field if the order matters.
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*spoil)(ChallengeDraft&);
        const char* toast;
    } rows[] = {
        {"no title and no dates", [](ChallengeDraft& d) { d.title.clear(); d.dateDebut.reset(); d.dateFin.reset(); },
         "error-challenge-subtitle"},
        {"score to 0 points", [](ChallengeDraft& d) { d.context = "context_score_to_points"; d.points = 0; },
         "error-challenge-score"},
        {"first to 0 points", [](ChallengeDraft& d) { d.points = 0; }, "error-challenge-score"},
        {"first to 0 actions", [](ChallengeDraft& d) { d.context = "context_first_to_actions"; }, "error-challenge-score"},
        {"score to 0 actions", [](ChallengeDraft& d) { d.context = "context_score_to_actions"; }, "error-challenge-score"},
        {"first to 0 stars", [](ChallengeDraft& d) { d.context = "context_first_to_groseilles"; }, "error-challenge-score"},
        {"score to 0 stars", [](ChallengeDraft& d) { d.context = "context_score_to_groseilles"; }, "error-challenge-score"},
        {"a title but no objective", [](ChallengeDraft& d) { d.context.clear(); d.infos.clear(); },
         "error-challenge-score"},
        {"no start", [](ChallengeDraft& d) { d.dateDebut.reset(); d.dateFin.reset(); }, "error-challenge-date-debut"},
        {"no end", [](ChallengeDraft& d) { d.dateFin.reset(); }, "error-challenge-date-fin"},
        {"an end at the start", [](ChallengeDraft& d) { d.dateFin = d.dateDebut; }, "error-challenge-date"},
        {"no infos", [](ChallengeDraft& d) { d.infos.clear(); d.participants.reset(); }, "error-challenge-infos"},
        {"a panel that never got a list", [](ChallengeDraft& d) { d.participants.reset(); },
         "challenge-objectifs-error-users"},
        {"an empty panel", [](ChallengeDraft& d) { d.participants = rt::Record::array(); },
         "challenge-objectifs-error-users"},
        {"no products", [](ChallengeDraft& d) { d.selectedProducts.reset(); }, "challenge-error-selected-products"},
        {"an empty product list", [](ChallengeDraft& d) { d.selectedProducts = std::vector<std::string>{}; },
         "challenge-error-selected-products"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew for each row, so that one row's damage can't reach the next.
        ChallengeDraft draft = complete();
        row.spoil(draft);
        EXPECT_EQ(firstFailure(draft), row.toast);
    }
    // The control for the table: the base draft has no failure of its own, so each key above comes
    // from its row's change.
    EXPECT_EQ(firstFailure(complete()), "");
}

TEST(ChallengeDraft, ThePostedRecordFollowsTheKind)
{
    ChallengeDraft draft = complete();
    draft.dissociateUsers = true;
    // Thomas is not among the participants, so his tokens can be told apart from theirs in the
    // record.
    const ChallengeCreator thomas{"u-tl-thomas", "circle-demo", "Thomas", "Lefebvre"};
    const rt::Record oneTeam = posted(draft, thomas);
    // The whole record is compared, so an extra or missing key fails the test as well as a wrong
    // value. The names are shortened, "Thomas" and "Lefebvre" giving "T. Lefebvre", and the flag
    // is sent as the number 1, not as true. The teamToken "team-lille" comes from the
    // participants, since the creator is given without a team. The targets that aren't in use are
    // still sent, as 0.
    const rt::Record expected{{"users", rt::Record::array({{{"user_token", "u-dc-julie"},
                                                             {"team_token", "team-lille"},
                                                             {"group_token", "group-north"},
                                                             {"circle_token", "circle-demo"}},
                                                            {{"user_token", "u-dc-hugo"},
                                                             {"team_token", "team-lille"},
                                                             {"group_token", "group-north"},
                                                             {"circle_token", "circle-demo"}}})},
                              {"products", rt::Record::array({"prod-rdv"})},
                              {"title", "Sprint"},
                              {"points", 500},
                              {"actions", 0},
                              {"groseilles", 0},
                              {"context", "context_first_to_points"},
                              {"dateDebut", 1'800'000'000'000},
                              {"dateFin", 1'800'600'000'000},
                              {"infos", "Go"},
                              {"teamType", "one_team"},
                              {"level", 1},
                              {"teamToken", "team-lille"},
                              {"circleToken", "circle-demo"},
                              {"creatorUserToken", "u-tl-thomas"},
                              {"creatorUserName", "T. Lefebvre"},
                              {"dissociateUsers", 1}};
    EXPECT_EQ(oneTeam, expected);

    // Kinds that span several teams have no single team to name, so teamToken becomes "none" even
    // though both participants here are from team-lille. The level grows with the reach: 1 for one
    // team, 2 between teams, 3 between groups.
    const struct {
        const char* teamType;
        int level;
    } kinds[] = {{"inter_team", 2}, {"inter_grp", 3}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.teamType);
        // Only the kind changes between rounds; the users must come out the same as for one team.
        draft.teamType = kind.teamType;
        const rt::Record record = posted(draft, thomas);
        EXPECT_EQ(record["level"], kind.level);
        EXPECT_EQ(record["teamToken"], "none");
        EXPECT_EQ(record["users"], expected["users"]);
    }
    draft.teamType = "par_fonction";
    // For this kind the participants are functions and not people: each entry is reduced to its
    // fonction_token, the name is dropped, and the level is -1.
    draft.participants = rt::Record::array({{{"fonction_token", "fonction-field"}, {"fonction_name", "Terrain"}}});
    const rt::Record byFonction = posted(draft, thomas);
    EXPECT_EQ(byFonction["level"], -1);
    EXPECT_EQ(byFonction["teamToken"], "none");
    EXPECT_EQ(byFonction["users"], rt::Record::array({{{"fonction_token", "fonction-field"}}}));
}

TEST(ChallengeDraft, TheObjectiveContextFollowsTheKindAndTheFirstNumberAboveZero)
{
    const struct {
        const char* kind;
        // There is no parameter for actions because they are the fallback: a first_to or score_to
        // kind with neither points nor stars above 0 gives the actions context. So (first_to, 0,
        // 40) gives stars and (first_to, 0, 0) gives actions. The max_ kinds ignore the numbers,
        // as the row with max_actions and 5 points shows, and an unknown kind gives an empty
        // context.
        std::int64_t points, groseilles;
        const char* context;
    } rows[] = {{"max_points", 0, 0, "context_max_points"},
                {"max_actions", 5, 0, "context_max_actions"},
                {"max_groseilles", 0, 3, "context_max_groseilles"},
                {"first_to", 500, 0, "context_first_to_points"},
                {"first_to", 0, 40, "context_first_to_groseilles"},
                {"first_to", 0, 0, "context_first_to_actions"},
                {"score_to", 10, 0, "context_score_to_points"},
                {"score_to", 0, 2, "context_score_to_groseilles"},
                {"score_to", 0, 0, "context_score_to_actions"},
                {"most_smiles", 1, 0, ""}};
    for (const auto& row : rows) {
        // The kind alone is not unique in the table, so the trace also names both numbers.
        SCOPED_TRACE(std::string(row.kind) + " " + std::to_string(row.points) + " " + std::to_string(row.groseilles));
        EXPECT_EQ(contextFor(row.kind, row.points, row.groseilles), row.context);
    }
}

}  // namespace
