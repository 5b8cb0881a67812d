// How the form sets up its participant picker for each kind and role, and which
// confirmed lists it keeps.

#include "views/screens/addChallenge/ParticipantRules.h"

#include <gtest/gtest.h>

namespace {

using ParticipantRules::PickerSetup;
using Asked = std::vector<std::string>;

// The expected setup depends on all three inputs. A "tl" may make a one-team challenge but is
// offered no "users_context_tl" list. For "inter_team" the group flag adds "users_context_grp" for
// a "ceo", while a "grp" with the same flag still gets the team leaders alone.
TEST(ParticipantRules, ThePickerIsSetUpByKindRoleAndGroups)
{
    const struct {
        const char* kind;
        const char* role;
        int useGroup;
        // An empty optional means that the kind and role give no picker setup at all, which is a
        // different answer from a setup with empty lists.
        std::optional<PickerSetup> setup;
    } cases[] = {
        {"one_team", "ceo", 0, PickerSetup{"context_challenge_one_team", {"users_context_dc", "users_context_tl"}, 0, 0}},
        {"one_team", "grp", 1, PickerSetup{"context_challenge_one_team", {"users_context_dc", "users_context_tl"}, 0, 0}},
        {"one_team", "tl", 0, PickerSetup{"context_challenge_one_team", {"users_context_dc"}, 0, 1}},
        {"inter_team", "ceo", 0, PickerSetup{"context_challenge_inter_team", {"users_context_tl"}, 1, 1}},
        {"inter_team", "ceo", 1,
         PickerSetup{"context_challenge_inter_team", {"users_context_tl", "users_context_grp"}, 1, 1}},
        {"inter_team", "grp", 1, PickerSetup{"context_challenge_inter_team", {"users_context_tl"}, 1, 1}},
        {"inter_grp", "ceo", 1, PickerSetup{"context_challenge_inter_group", {"users_context_grp"}, 0, 1}},
        {"inter_team", "tl", 0, std::nullopt},
        {"inter_grp", "grp", 1, std::nullopt},
        {"par_fonction", "tl", 0, std::nullopt},  // the job-function picker takes none of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.role + " " + std::to_string(c.useGroup));
        const auto setup = ParticipantRules::pickerSetup(c.kind, c.role, c.useGroup);
        // Presence is compared first and fatally, because the checks below dereference both
        // optionals. Once the two agree, testing setup alone is enough to skip a row that expects
        // none.
        ASSERT_EQ(setup.has_value(), c.setup.has_value());
        if (!setup)
            continue;
        EXPECT_EQ(setup->context, c.setup->context);
        EXPECT_EQ(setup->usersContext, c.setup->usersContext);
        EXPECT_EQ(setup->tlSelectable, c.setup->tlSelectable);
        EXPECT_EQ(setup->allSelectable, c.setup->allSelectable);
    }
}

// A one-team list is refused when its team tokens differ, and an inter-team list when its group
// tokens differ. The inter-group and job-function lists pass as they are.
TEST(ParticipantRules, AListAcrossTeamsOrGroupsIsRefusedUnlessDissociated)
{
    // Lille and Rouen differ by team but share group g1, while the south differs from Lille in
    // both. So lille with rouen breaks only the one-team rule, and lille with south breaks the
    // inter-team rule.
    const rt::Record lille{{"user_token", "a"}, {"team_token", "t1"}, {"group_token", "g1"}};
    const rt::Record rouen{{"user_token", "b"}, {"team_token", "t2"}, {"group_token", "g1"}};
    const rt::Record south{{"user_token", "c"}, {"team_token", "t3"}, {"group_token", "g2"}};
    const struct {
        const char* kind;
        rt::Record list;
        bool toggle;
        // A refused list comes back empty rather than trimmed to its valid part: two entries go
        // in, 0 are kept. Duplicates are not merged, so lille twice keeps 2.
        std::size_t kept;
        const char* refusal;
    } cases[] = {
        {"one_team", rt::Record::array({lille, rouen}), false, 0, "error-challenge-users"},
        {"one_team", rt::Record::array({lille, rouen}), true, 2, ""},
        {"one_team", rt::Record::array({lille, lille}), false, 2, ""},
        {"inter_team", rt::Record::array({lille, rouen}), false, 2, ""},  // one group
        {"inter_team", rt::Record::array({lille, south}), false, 0, "error-challenge-team"},
        {"inter_grp", rt::Record::array({lille, south}), false, 2, ""},
        {"par_fonction", rt::Record::array({{{"fonction_token", "f1"}}, {{"fonction_token", "f2"}}}), false, 2, ""},
        {"one_team", rt::Record::array(), true, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.list.dump());
        const auto tested = ParticipantRules::tested(c.kind, c.list, c.toggle);
        EXPECT_EQ(tested.list.size(), c.kept);
        EXPECT_EQ(tested.refusal, c.refusal);
        // The toggle comes back as it was given, on refused lists too.
        EXPECT_EQ(tested.dissociate, c.toggle);
    }
}

}  // namespace
