// The user selector's data rules: keep rules, orders, role filters, search, batches
// and the selection, on records alone.

#include "views/userSelector/RecordSelection.h"
#include "views/userSelector/UserBatch.h"
#include "views/userSelector/UserListRules.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace UserListRules;
using rt::Record;

// Every field is written even when its argument is left out, so a record with no team carries an
// empty team_token rather than lacking one. The state is a Record, not an int, so that tests can
// pass text or null: "3", "x" and nullptr are used below.
Record person(const std::string& token, const std::string& role, const std::string& team = "",
              const std::string& group = "", const std::string& lastname = "", Record activated = 2)
{
    return Record{{"user_token", token}, {"role", role},         {"team_token", team},
                  {"group_token", group}, {"lastname", lastname}, {"activated", activated}};
}

// The order of the rows is kept, so comparing the result with a list of tokens checks both which
// rows are there and their sequence.
std::vector<std::string> tokensOf(const std::vector<UserRowPtr>& records)
{
    std::vector<std::string> out;
    for (const auto& r : records)
        out.push_back(UserRow::text(*r, "user_token"));
    return out;
}

// The predicate answers whether a token is already selected. Answering false for all of them
// leaves the keep rules as the only thing at work.
std::vector<UserRowPtr> retainAll(const Viewer& viewer, const std::vector<Record>& entries)
{
    return retain(viewer, entries, [](const std::string&) { return false; });
}

// Viewer roles are in lower case and record roles in upper case, so the rules have to match them
// without regard to case. Two entries test the state alone: dc-gone, state 1, is dropped for all
// four viewers, while tl-vacancy, state "3" as text, is kept for all four.
TEST(UserListRules, KeepRulesByViewerRole)
{
    const std::vector<Record> reply = {
        person("ceo", "CEO"),
        person("grp-n", "GRP", "", "north"),
        person("grp-s", "GRP", "", "south"),
        person("tl-lille", "TL", "lille", "north"),
        person("tl-lyon", "TL", "lyon", "south"),
        person("dc-lille", "DC", "lille", "north"),
        person("dc-rouen", "DC", "rouen", "north"),
        person("dc-lyon", "DC", "lyon", "south"),
        person("dc-gone", "DC", "lille", "north", "", 1),
        person("tl-vacancy", "TL", "", "north", "", "3"),
    };
    // The head and a rep see the same nine people. A team leader of lille loses only the reps of
    // other teams, dc-rouen and dc-lyon, and still sees tl-lyon. A group manager of north loses
    // the leader and the rep of south, tl-lyon and dc-lyon, but keeps the other manager, grp-s.
    const struct {
        Viewer viewer;
        std::vector<std::string> kept;
    } cases[] = {
        {{"ceo", "", ""},
         {"ceo", "grp-n", "grp-s", "tl-lille", "tl-lyon", "dc-lille", "dc-rouen", "dc-lyon", "tl-vacancy"}},
        {{"dc", "lille", "north"},
         {"ceo", "grp-n", "grp-s", "tl-lille", "tl-lyon", "dc-lille", "dc-rouen", "dc-lyon", "tl-vacancy"}},
        {{"tl", "lille", "north"}, {"ceo", "grp-n", "grp-s", "tl-lille", "tl-lyon", "dc-lille", "tl-vacancy"}},
        {{"grp", "", "north"}, {"ceo", "grp-n", "grp-s", "tl-lille", "dc-lille", "dc-rouen", "tl-vacancy"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tokensOf(retainAll(c.viewer, reply)), c.kept) << c.viewer.role;
}

// A state that can't be read as a number, here "x" and null, drops the entry without failing the
// whole list. Of the two rows kept, "tl" gets rank "c" and "ceo" gets rank "a", letters that sort
// by seniority.
TEST(UserListRules, RetainMarksSelectedAndRankAndDropsUnreadableStates)
{
    const std::vector<Record> reply = {person("a", "tl"), person("b", "DC", "", "", "", "x"),
                                       person("c", "boss", "", "", "", nullptr), person("d", "ceo")};
    const auto kept = retain(Viewer{"ceo", "", ""}, reply, [](const std::string& token) { return token == "d"; });
    ASSERT_EQ(tokensOf(kept), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ((*kept[0])["sorted_role"], "c");
    // A row that isn't selected has no "selected" field at all, so code that reads rows must
    // accept its absence as well as true.
    EXPECT_FALSE(kept[0]->contains("selected"));
    EXPECT_EQ((*kept[1])["sorted_role"], "a");
    EXPECT_EQ((*kept[1])["selected"], true);
}

// The number 7 and the text "text" are skipped because they are not records, which leaves two
// entries in each form. The keyed form writes k1 before k0, and vectors compare element by
// element, so both forms must also give z and a in the same sequence.
TEST(UserListRules, ListEntriesReadArraysAndKeyedObjectsAlikeAndNothingElse)
{
    const Record array = {{"list", {person("z", "DC"), person("a", "TL"), 7}}};
    const Record keyed = {{"list", {{"k1", person("z", "DC")}, {"k0", person("a", "TL")}, {"k2", "text"}}}};
    EXPECT_EQ(listEntries(array), listEntries(keyed));
    EXPECT_EQ(listEntries(array).size(), 2u);
    // Null, a list that is text, a bare array and an object without "list" all give an empty
    // result and no exception, so a caller needs no check of its own on the reply's shape.
    for (const Record& odd : {Record(nullptr), Record{{"list", "x"}}, Record::array(), Record{{"other", 1}}})
        EXPECT_TRUE(listEntries(odd).empty()) << odd.dump();
}

// No two of these four people tie in any of the orders, so the fields alone settle the sequence.
// The reply's shape, or the order in which its entries were read, must not show in the sorted
// result.
TEST(UserListRules, KeyedReplyOrdersLikeTheArrayOne)
{
    const std::vector<Record> people = {person("3", "DC", "t2", "g1", "b"), person("1", "TL", "t2", "g1", "x"),
                                        person("2", "GRP", "", "g1", "m"), person("4", "DC", "t1", "g2", "a")};
    Record array = Record::array();
    Record keyed = Record::object();
    for (const auto& p : people) {
        array.push_back(p);
        keyed[p["user_token"].get<std::string>()] = p;
    }
    for (const auto order : {Order::ByTeam, Order::ByGroupDescending, Order::ByGroupThenRole}) {
        auto fromArray = retainAll({"ceo", "", ""}, listEntries(Record{{"list", array}}));
        auto fromKeyed = retainAll({"ceo", "", ""}, listEntries(Record{{"list", keyed}}));
        sort(fromArray, order);
        sort(fromKeyed, order);
        EXPECT_EQ(tokensOf(fromArray), tokensOf(fromKeyed));
    }
}

// The people are given out of order under all three orders, so a sort that did nothing would fail
// each case. The head has no group: the empty text puts that row first when groups ascend and last
// when they descend.
TEST(UserListRules, ThreeOrders)
{
    const std::vector<Record> people = {
        person("dc-b-t1", "DC", "t1", "g1", "b"), person("dc-A-t1", "DC", "t1", "g1", "A"),
        person("tl-t1", "TL", "t1", "g1", "z"),   person("tl-t2", "TL", "t2", "g1", "y"),
        person("dc-a-t2", "DC", "t2", "g1", "a"), person("grp-g1", "GRP", "", "g1", "m"),
        person("dc-g2", "DC", "t3", "g2", "c"),   person("grp-g2", "GRP", "", "g2", "n"),
        person("ceo", "CEO", "", "", "q"),
    };
    // The orders differ in which key weighs more after the group. ByTeam compares team before
    // role, so dc-b-t1 comes before tl-t2. The other two compare role before team, so tl-t1 and
    // tl-t2 stand together ahead of the reps. The last name decides only inside one team and role.
    const struct {
        Order order;
        std::vector<std::string> expected;
    } cases[] = {
        // Ascending everywhere, letter case counting: "A" before "b".
        {Order::ByTeam,
         {"ceo", "grp-g1", "tl-t1", "dc-A-t1", "dc-b-t1", "tl-t2", "dc-a-t2", "grp-g2", "dc-g2"}},
        // Groups and teams descending, roles ascending, last names blind to case.
        {Order::ByGroupDescending,
         {"grp-g2", "dc-g2", "grp-g1", "tl-t2", "tl-t1", "dc-a-t2", "dc-A-t1", "dc-b-t1", "ceo"}},
        {Order::ByGroupThenRole,
         {"ceo", "grp-g1", "tl-t1", "tl-t2", "dc-A-t1", "dc-b-t1", "dc-a-t2", "grp-g2", "dc-g2"}},
    };
    for (const auto& c : cases) {
        auto records = retainAll({"ceo", "", ""}, people);
        sort(records, c.order);
        EXPECT_EQ(tokensOf(records), c.expected) << static_cast<int>(c.order);
    }
}

// These rows skip retain and go straight to sort, so they have no role or rank either. The
// comparison must stay consistent on missing, mistyped and equal keys: a standard sort given an
// inconsistent one has undefined behaviour, which many equal rows help to bring out.
TEST(UserListRules, SortingToleratesMissingFieldsOtherKindsAndEqualKeys)
{
    std::vector<UserRowPtr> records;
    for (int i = 0; i < 200; ++i) {
        Record r = {{"user_token", std::to_string(i)}};
        // Even multiples of 3 get "same" and odd ones "Same": equal keys for an order blind to
        // case, different ones where case counts.
        if (i % 3 == 0)
            r["lastname"] = i % 2 ? Record("Same") : Record("same");
        if (i % 5 == 0)
            r["group_token"] = i;  // a number where text is expected
        // The odd kinds also meet in one row: 0 and 105 are multiples of 3, 5 and 7 and get all
        // three fields.
        if (i % 7 == 0)
            r["team_token"] = Record::array();
        records.push_back(std::make_shared<Record>(r));
    }
    for (const auto order : {Order::ByTeam, Order::ByGroupDescending, Order::ByGroupThenRole}) {
        // This copies the pointers, not the records, so each order starts from the same unsorted
        // sequence.
        auto sorted = records;
        sort(sorted, order);
        EXPECT_EQ(sorted.size(), records.size());
    }
}

TEST(UserListRules, OrderOfEachContext)
{
    EXPECT_EQ(orderFor("context_message"), Order::ByTeam);
    EXPECT_EQ(orderFor("context_challenge_one_team"), Order::ByTeam);
    for (const char* c : {"context_catalogue", "context_challenge_inter_team", "context_challenge_inter_group"})
        EXPECT_EQ(orderFor(c), Order::ByGroupDescending) << c;
}

// What a button lists depends on who is looking. Reps gives the head the leaders and reps, grouped
// by team, but gives a leader the reps only, ungrouped. TeamLeaders likewise adds the managers,
// grouped by group, for a group manager.
TEST(UserListRules, RoleButtonsRetainAndGroupByViewer)
{
    const auto all = retainAll({"ceo", "", ""}, {person("c", "CEO"), person("g", "GRP"), person("t", "TL"), person("d", "DC")});
    const struct {
        const char* viewer;
        RoleButton button;
        std::vector<std::string> kept;
        bool byTeams, byGroups;
    } cases[] = {
        {"ceo", RoleButton::Reps, {"t", "d"}, true, false},
        {"grp", RoleButton::TeamLeaders, {"g", "t"}, false, true},
        {"ceo", RoleButton::GroupManagers, {"g"}, false, false},
        {"grp", RoleButton::Head, {"c"}, false, false},
        {"tl", RoleButton::Reps, {"d"}, false, false},
        {"tl", RoleButton::TeamLeaders, {"t"}, false, false},
        {"tl", RoleButton::GroupManagers, {"g"}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tokensOf(filterByRole(all, c.button, c.viewer)), c.kept) << c.viewer;
        // Filter and grouping take the same button and viewer role, and have to agree: a list
        // grouped by teams needs the leaders the filter let through.
        const Grouping grouping = groupingFor(c.button, c.viewer);
        EXPECT_EQ(grouping.byTeams, c.byTeams) << c.viewer;
        EXPECT_EQ(grouping.byGroups, c.byGroups) << c.viewer;
    }
}

// The term "tL" is found inside Natla, ATLAS and Outlet, so a match may start anywhere in a field.
// The last record holds "tl" only in "maxime", a field the search must not read.
TEST(UserListRules, SearchLooksAtRoleNamesAndJobInAnyCase)
{
    const auto all = retainAll(
        {"ceo", "", ""}, {Record{{"user_token", "role"}, {"role", "TL"}, {"activated", 2}},
                  Record{{"user_token", "first"}, {"role", "DC"}, {"firstname", "Natla"}, {"activated", 2}},
                  Record{{"user_token", "last"}, {"role", "DC"}, {"lastname", "ATLAS"}, {"activated", 2}},
                  Record{{"user_token", "job"}, {"role", "DC"}, {"poste", "Outlet"}, {"activated", 2}},
                  Record{{"user_token", "none"}, {"role", "DC"}, {"maxime", "tl"}, {"activated", 2}}});
    EXPECT_EQ(tokensOf(search(all, "tL")), (std::vector<std::string>{"role", "first", "last", "job"}));
    EXPECT_EQ(tokensOf(search(all, "natla")), (std::vector<std::string>{"first"}));
    EXPECT_TRUE(search(all, "zz").empty());
}

// A deque, because UserBatch::take removes what it consumes and the caller goes on with the rest.
std::deque<UserRowPtr> queueOf(const std::vector<Record>& people)
{
    std::deque<UserRowPtr> out;
    for (const auto& p : people)
        out.push_back(std::make_shared<Record>(p));
    return out;
}

// The loop ends only because each take shortens the queue. Neither grouping flag is set and the
// viewer is a leader, so no header mixes with the people: 40 is 15, 15 and 10. A take from an
// empty queue gives an empty batch.
TEST(UserBatch, FortyRecordsComeAsFifteenFifteenAndTen)
{
    std::vector<Record> people;
    for (int i = 0; i < 40; ++i)
        people.push_back(person(std::to_string(i), "DC", "t"));
    auto remaining = queueOf(people);
    std::vector<std::size_t> sizes;
    while (!remaining.empty())
        sizes.push_back(UserBatch::take(remaining, {"context_message", "tl", false, false}).size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{15, 15, 10}));
    EXPECT_TRUE(UserBatch::take(remaining, {"context_message", "tl", false, false}).empty());
}

TEST(UserBatch, HeadersByContextAndLinksWithinTheBatch)
{
    using Kind = UserBatch::Row::Kind;
    const std::vector<Record> people = {person("g1", "GRP", "", "n"), person("t1", "TL", "a", "n"),
                                        person("d1", "DC", "a", "n"), person("t2", "TL", "b", "n"),
                                        person("d2", "DC", "b", "n")};
    // With team headers, g1 has no team and so gets none, while t1 and t2 each open one. The same
    // flag yields no header for a leader. In the one-team context five people give three person
    // rows and two headers, so two of them have no row of their own; the catalogue's group header
    // likewise leaves four.
    const struct {
        UserBatch::Settings settings;
        std::vector<Kind> kinds;
    } cases[] = {
        {{"context_message", "ceo", true, false},
         {Kind::Person, Kind::TeamHeader, Kind::Person, Kind::Person, Kind::TeamHeader, Kind::Person, Kind::Person}},
        {{"context_message", "tl", true, false}, {Kind::Person, Kind::Person, Kind::Person, Kind::Person, Kind::Person}},
        {{"context_challenge_one_team", "grp", false, false},
         {Kind::Person, Kind::TeamHeader, Kind::Person, Kind::TeamHeader, Kind::Person}},
        {{"context_catalogue", "ceo", false, false}, {Kind::GroupHeader, Kind::Person, Kind::Person, Kind::Person, Kind::Person}},
        {{"context_message", "grp", false, true},
         {Kind::GroupHeader, Kind::Person, Kind::Person, Kind::Person, Kind::Person, Kind::Person}},
    };
    for (const auto& c : cases) {
        auto remaining = queueOf(people);
        const auto rows = UserBatch::take(remaining, c.settings);
        std::vector<Kind> kinds;
        for (const auto& row : rows) {
            kinds.push_back(row.kind);
            // A header carries an empty user_token, which keeps it from being taken for a person
            // when rows are ticked or collected.
            if (row.kind != Kind::Person) {
                EXPECT_EQ((*row.record)["user_token"], "");
                continue;
            }
            EXPECT_EQ((*row.record)["type"], "item");
            // The links are indexes into the batch just returned, and a negative one means no
            // header. g1 has no team header to point to, so the check has to be skipped for such
            // rows.
            if (row.teamHeader >= 0) {
                EXPECT_EQ((*rows[row.teamHeader].record)["team_token"], (*row.record)["team_token"]);
            }
            if (row.groupHeader >= 0) {
                EXPECT_EQ(rows[row.groupHeader].kind, Kind::GroupHeader);
            }
        }
        EXPECT_EQ(kinds, c.kinds) << c.settings.context << " " << c.settings.viewerRole;
    }
}

// With 21 people, the first take can't empty the queue and the second has rows left to check. An
// index counts within its own batch, so pointing at the earlier header would name a wrong row; -1
// says there is none here.
TEST(UserBatch, RowsOfATeamWhoseHeaderCameInAnEarlierBatchHaveNoLink)
{
    std::vector<Record> people = {person("t1", "TL", "a")};
    for (int i = 0; i < 20; ++i)
        people.push_back(person("d" + std::to_string(i), "DC", "a"));
    auto remaining = queueOf(people);
    const UserBatch::Settings settings{"context_message", "ceo", true, false};
    const auto first = UserBatch::take(remaining, settings);
    EXPECT_EQ(first.back().teamHeader, 0);
    for (const auto& row : UserBatch::take(remaining, settings))
        EXPECT_EQ(row.teamHeader, -1);
}

TEST(RecordSelection, KeepsChoiceOrderReplacesByTokenAndRefusesEmptyTokens)
{
    RecordSelection selection;
    selection.add("b", std::make_shared<Record>(Record{{"user_token", "b"}}));
    selection.add("a", std::make_shared<Record>(Record{{"user_token", "a"}}));
    // Adding a token already present swaps the record but keeps its place: b stays ahead of a, now
    // with v at 2.
    selection.add("b", std::make_shared<Record>(Record{{"user_token", "b"}, {"v", 2}}));
    // An empty token is ignored, so a header's record can't enter the selection.
    selection.add("", std::make_shared<Record>(Record::object()));
    EXPECT_EQ(selection.list(), (Record{{{"user_token", "b"}, {"v", 2}}, {{"user_token", "a"}}}));
    selection.remove("b");
    // Removing an unknown token changes nothing; only a is left.
    selection.remove("missing");
    EXPECT_EQ(selection.size(), 1u);
}

}  // namespace
