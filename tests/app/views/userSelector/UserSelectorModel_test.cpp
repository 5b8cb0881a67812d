// The user selector's state apart from its clips: request, reply, filters, OK.

#include "views/userSelector/UserSelectorModel.h"

#include <gtest/gtest.h>

namespace {

using rt::Record;
using Outcome = UserSelectorModel::Outcome;

// The record is taken by value and moved into the reply, so a test can hand over a temporary or
// keep its own copy to change and send again.
ServerReply jsonReply(Record record)
{
    ServerReply reply;
    reply.form = ServerReply::Form::Json;
    reply.record = std::move(record);
    return reply;
}

// A record that takeReply lists as it stands. Its "t" and "g" tokens equal those of the viewer set
// by modelFor, and "activated" is 2; with 1 instead, the record is left out of the list.
Record person(const std::string& token, const std::string& role, const std::string& lastname = "x")
{
    return {{"user_token", token}, {"role", role}, {"lastname", lastname}, {"team_token", "t"},
            {"group_token", "g"},  {"activated", 2}};
}

// The viewer's own token is "me", which person() never uses unless a test asks for it, so the
// viewer stays out of the lists by default.
UserSelectorModel modelFor(const std::string& role, const std::string& context = "context_message")
{
    UserSelectorModel model;
    model.context = context;
    model.circleToken = "c";
    model.setViewer({role, "t", "g"}, "me");
    return model;
}

TEST(UserSelectorModel, RequestCarriesRoleFlagsLevelAndTokens)
{
    const struct {
        const char* role;
        int level;
    } cases[] = {{"ceo", 3}, {"grp", 3}, {"tl", 2}, {"dc", 1}};
    for (const auto& c : cases) {
        auto model = modelFor(c.role);
        // The role decides only the level. The four flags follow this list, so withTL and withDC
        // are 1 and the other two 0 for every role in the table, even for a "ceo".
        model.usersContext = {UserSelectorModel::USERS_CONTEXT_TL, UserSelectorModel::USERS_CONTEXT_DC};
        model.teamToken = "team";
        const Record params = model.requestParams();
        EXPECT_EQ(params["level"], c.level) << c.role;
        EXPECT_EQ(params["withCEO"], 0);
        EXPECT_EQ(params["withGRP"], 0);
        EXPECT_EQ(params["withTL"], 1);
        EXPECT_EQ(params["withDC"], 1);
        EXPECT_EQ(params["context"], "context_message");
        EXPECT_EQ(params["teamToken"], "team");
        EXPECT_EQ(params["circleToken"], "c");
    }
}

TEST(UserSelectorModel, ShowNeedsAContextAndATokenAndStartsAtTheRoleStepForMessagesOfNonReps)
{
    UserSelectorModel model;
    EXPECT_FALSE(model.canShow());
    model.context = "context_message";
    EXPECT_FALSE(model.canShow());
    // A context alone is not enough. The team token completes the condition here, with no circle
    // token set.
    model.teamToken = "t";
    EXPECT_TRUE(model.canShow());
    for (const char* role : {"ceo", "grp", "tl"}) {
        model.setViewer({role, "", ""}, "me");
        EXPECT_EQ(model.startStep(), UserSelectorModel::Step::SelectUserType) << role;
    }
    model.setViewer({"dc", "", ""}, "me");
    EXPECT_EQ(model.startStep(), UserSelectorModel::Step::SelectUser);
    // Back to "ceo", a role that began with the type step above, so that the changed context alone
    // accounts for starting at the user list.
    model.setViewer({"ceo", "", ""}, "me");
    model.context = "context_catalogue";
    EXPECT_EQ(model.startStep(), UserSelectorModel::Step::SelectUser);
}

TEST(UserSelectorModel, RepliesThatCannotBeReadFailAndThoseWithNobodyAreEmpty)
{
    auto model = modelFor("ceo");
    // The form is left at its default, so this reply carries raw bytes and no JSON record.
    ServerReply bytes;
    bytes.bytes = "<html>";
    for (const ServerReply& failed : {ServerReply::ioError(), bytes, jsonReply({{"type", "error"}}),
                                      jsonReply({{"response", "x"}})})
        EXPECT_EQ(model.takeReply(failed), Outcome::Failed);
    // A well-formed list whose only record is dropped gives Empty, not Failed: the reply was read,
    // but nobody is left to show.
    Record inactive = person("a", "DC");
    inactive["activated"] = 1;
    EXPECT_EQ(model.takeReply(jsonReply({{"response", {{"list", {inactive}}}}})), Outcome::Empty);
    EXPECT_EQ(model.takeReply(jsonReply({{"response", {{"list", Record::object()}}}})), Outcome::Empty);
    // The list may also be an object keyed by arbitrary names. Its values are taken as the
    // records, so "k" yields one user.
    EXPECT_EQ(model.takeReply(jsonReply({{"response", {{"list", {{"k", person("b", "DC")}}}}}})), Outcome::Listed);
    EXPECT_EQ(model.remaining().size(), 1u);
}

TEST(UserSelectorModel, ArrivingRecordsOfTheSelectionAreMarkedAndOkIncludesPreselectedOnesNeverShown)
{
    auto model = modelFor("ceo", "context_catalogue");
    // "gone" is in the selection but not in the reply below, while "b" is in both. Only "b" can be
    // marked in the list, yet confirm() must return the two of them.
    model.mergeSelected(Record{person("gone", "TL"), person("b", "DC")});
    ASSERT_EQ(model.takeReply(jsonReply({{"response", {{"list", {person("a", "DC"), person("b", "DC")}}}}})),
              Outcome::Listed);
    for (const auto& record : model.remaining())
        EXPECT_EQ(record->value("selected", false), UserRow::text(*record, "user_token") == "b");
    model.selection().add("a", model.remaining().front());
    std::vector<std::string> tokens;
    for (const auto& record : model.confirm())
        tokens.push_back(record["user_token"]);
    // The order is that of selection: the merged ones first, as given, then "a", added afterwards.
    EXPECT_EQ(tokens, (std::vector<std::string>{"gone", "b", "a"}));
    EXPECT_TRUE(model.remaining().empty());
}

TEST(UserSelectorModel, SearchAfterTheBackArrowCoversTheWholeListAgain)
{
    auto model = modelFor("ceo");
    model.takeReply(jsonReply({{"response", {{"list", {person("a", "DC", "Alpha"), person("b", "TL", "Beta"),
                                                        person("c", "GRP", "Gamma")}}}}}));
    // Only "c" has the role GRP, so the search for "beta" runs over Gamma alone and finds nothing.
    // Once restoreAll() has brought the three back, the same lower-case term matches "Beta".
    model.filterByRole(UserListRules::RoleButton::GroupManagers);
    EXPECT_FALSE(model.search("beta"));
    model.restoreAll();
    EXPECT_TRUE(model.search("beta"));
    ASSERT_EQ(model.remaining().size(), 1u);
    EXPECT_EQ(UserRow::text(*model.remaining().front(), "user_token"), "b");
}

TEST(UserSelectorModel, TheViewerAndTeamLeadersWhenNotSelectableCannotBeChosen)
{
    auto model = modelFor("ceo");
    EXPECT_FALSE(model.choosable(person("me", "DC")));
    EXPECT_TRUE(model.choosable(person("x", "TL")));
    // Zero bars team leaders only; the GRP record below stays choosable.
    model.tlSelectable = 0;
    EXPECT_FALSE(model.choosable(person("x", "TL")));
    EXPECT_TRUE(model.choosable(person("x", "GRP")));
}

}  // namespace
