/*
 * Drives the ServerUpdate polling loop against a canned server in the same process and checks what
 * is sent, what listeners hear and when the next poll leaves. A test registers listeners for named
 * feeds, calls force(), then steps the runtime until values arrive in its Heard lists. Two views
 * of the traffic are used: the log counts requests as they leave, and the server records those
 * that arrived, so tests wait for arrival before reading a query. Runtime timers decide the pace,
 * while the local date set by setLocalNow decides which podiums are requested.
 */
#include "harness/AppCoreState.h"
#include "harness/CannedHttpServer.h"
#include "harness/LocalClock.h"
#include "harness/LogCapture.h"

#include "data/DateTester.h"
#include "data/ServerUpdate.h"
#include "data/User.h"

#include "harness/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// What one listener was handed, poll after poll.
using Heard = std::vector<rt::Record>;

class ServerUpdateTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The app state takes the server's address here, so the server has to be running already;
        // as a fixture member it is built before SetUp runs.
        core_ = std::make_unique<AppCoreState>(server.rootUrl());
        User::setDatas({{"user_token", "u-dc-julie"}, {"circle_token", "circle-demo"}, {"periods", "s,m"}, {"language", "fr"}});
        setLocalNow(2016y / January / 6d, 10);  // a Wednesday: no period ends
        replyWith({{"dc_board", {{"score", 120}}}, {"unread_messages", {{"nbr", 2}}}});
    }
    void TearDown() override
    {
        // Drops the date a test has set, so it doesn't carry over into the next one.
        LocalDateTime::setClock(nullptr);
        core_.reset();
        RuntimeFixture::TearDown();
    }

    // Wraps `response` in a successful reply. It stays in place for later polls until another
    // reply is set.
    void replyWith(const rt::Record& response)
    {
        server.setReply({200, rt::Record{{"type", "response"}, {"success", true}, {"response", response}}.dump()});
    }

    // `heard` is captured by reference and must outlive the registration. Tests call this again
    // with the same tag to build the callback they unregister, so a listener is matched by owner
    // and tag, not by the particular object.
    ServerUpdate::FeedCallback listener(const std::string& tag, Heard& heard)
    {
        return ServerUpdate::FeedCallback(owner, tag, [&heard](const rt::Record& value) { heard.push_back(value); });
    }

    // Polls sent so far (counted as they leave, so without waiting for the server).
    int polls() const { return log.count("server_updated sent"); }

    // The queries of the requests of `action` that reached the server.
    std::vector<std::string> queriesOf(const std::string& action) const
    {
        std::vector<std::string> queries;
        for (const auto& seen : server.seen())
            if (seen.target.find("&action=" + action + "&") != std::string::npos)
                queries.push_back(seen.target);
        return queries;
    }
    // Returns the raw value, without URL decoding. For "&period=m&x=1" and key "period", `at` is 0
    // and `from` is 0 + 6 + 2 = 8, the "m"; the next ampersand is at 9, so one character is taken.
    // With no further ampersand the count is huge and substr stops at the end of the query. A key
    // that comes first, with no ampersand before it, isn't found.
    static std::optional<std::string> queryValue(const std::string& query, const std::string& key)
    {
        const std::size_t at = query.find("&" + key + "=");
        if (at == std::string::npos)
            return std::nullopt;
        const std::size_t from = at + key.size() + 2;
        return query.substr(from, query.find('&', from) - from);
    }

    CannedHttpServer server;
    LogCapture log;
    rt::Trackable owner;

private:
    std::unique_ptr<AppCoreState> core_;
};

// One request serves the three feeds, and its reply is split by member name. A member missing from
// the reply means silence for its listener, not an empty value.
TEST_F(ServerUpdateTest, OnePollCarriesEveryListenersParametersAndEachHearsItsOwnMember)
{
    Heard board, messages, alerts;
    ServerUpdate::register_(listener("board", board), ServerUpdate::DC_BOARD, {{"period", "m"}});
    ServerUpdate::register_(listener("messages", messages), ServerUpdate::UNREAD_MESSAGES, {{"circle_token", "circle-demo"}});
    ServerUpdate::register_(listener("alerts", alerts), ServerUpdate::UNREAD_ALERTS);
    ServerUpdate::force();
    ASSERT_TRUE(stepUntil([&] { return !board.empty() && !messages.empty(); }, 2000));

    EXPECT_EQ(board, (Heard{{{"score", 120}}}));
    EXPECT_EQ(messages, (Heard{{{"nbr", 2}}}));
    EXPECT_TRUE(alerts.empty()) << "the reply has no unread_alerts";
    EXPECT_EQ(polls(), 1);
    ASSERT_TRUE(stepUntil([&] { return queriesOf("server_updated").size() == 1; }, 2000));
    const std::string query = queriesOf("server_updated")[0];
    EXPECT_EQ(queryValue(query, "period"), "m");
    EXPECT_EQ(queryValue(query, "circle_token"), "circle-demo");
}

// Parameters are merged by key alone, with no record of who supplied them: "s" replaces "m", and
// unregistering the board then removes `period` altogether, although the messages listener asked
// for "s" and is still registered.
TEST_F(ServerUpdateTest, SharedKeyTakesTheLaterValueAndLeavesWithEitherListener)
{
    Heard board, messages;
    ServerUpdate::register_(listener("board", board), ServerUpdate::DC_BOARD, {{"period", "m"}});
    ServerUpdate::register_(listener("messages", messages), ServerUpdate::UNREAD_MESSAGES, {{"period", "s"}});
    ServerUpdate::force();
    ASSERT_TRUE(stepUntil([&] { return queriesOf("server_updated").size() == 1; }, 2000));
    EXPECT_EQ(queryValue(queriesOf("server_updated")[0], "period"), "s");

    ServerUpdate::unregister(listener("board", board), ServerUpdate::DC_BOARD, {{"period", "m"}});
    // Goes past the loop delay, so that the second poll leaves with the reduced parameters.
    step(10'500);
    ASSERT_TRUE(stepUntil([&] { return queriesOf("server_updated").size() == 2; }, 2000));
    EXPECT_EQ(queryValue(queriesOf("server_updated")[1], "period"), std::nullopt);
}

TEST_F(ServerUpdateTest, SameListenerTwiceHearsTwiceAndOneUnregisterRemovesBoth)
{
    Heard board, messages;
    ServerUpdate::register_(listener("board", board), ServerUpdate::DC_BOARD);
    ServerUpdate::register_(listener("board", board), ServerUpdate::DC_BOARD);
    ServerUpdate::register_(listener("messages", messages), ServerUpdate::UNREAD_MESSAGES);
    ServerUpdate::force();
    ASSERT_TRUE(stepUntil([&] { return !messages.empty(); }, 2000));
    EXPECT_EQ(board.size(), 2u);

    ServerUpdate::unregister(listener("board", board), ServerUpdate::DC_BOARD);
    // A second value for `messages` proves that another reply was handed out, so a board count
    // still at 2 means both registrations are gone and not that the reply is late.
    ASSERT_TRUE(stepUntil([&] { return messages.size() == 2; }, 15'000));
    EXPECT_EQ(board.size(), 2u);
}

// Each feed is a record but the unread alerts, a list: a member of another shape is
// told once per poll, however many listen to it, and reaches none of them.
TEST_F(ServerUpdateTest, MembersThatAreEmptyOrOfAnotherShapeAreNotHanded)
{
    // Silent is for values that stand for nothing: null, false, zero and empty text. Handed is for
    // the right shape, even when empty, and Told is for anything else, which is logged and
    // withheld.
    enum Outcome { Silent, Handed, Told };
    struct Row {
        rt::Record board;
        rt::Record alerts;
        Outcome outcome;
    };
    const Row rows[] = {
        {nullptr, nullptr, Silent},
        {false, false, Silent},
        {0, 0, Silent},
        {0.0, 0.0, Silent},
        {"", "", Silent},
        {rt::Record::object(), rt::Record::array(), Handed},
        {{{"score", 1}}, {{{"type", "overtake"}}}, Handed},
        {rt::Record::array(), rt::Record::object(), Told},
        {{{{"score", 1}}}, {{"type", "overtake"}}, Told},
        {"0", "[]", Told},
        {true, true, Told},
        {3, 3, Told},
    };
    const std::string boardTold = "ServerUpdate: the feed \"dc_board\" is not a record";
    const std::string alertsTold = "ServerUpdate: the feed \"unread_alerts\" is not a list";
    Heard board, boardAgain, alerts, messages;
    ServerUpdate::register_(listener("board", board), ServerUpdate::DC_BOARD);
    ServerUpdate::register_(listener("board again", boardAgain), ServerUpdate::DC_BOARD);
    ServerUpdate::register_(listener("alerts", alerts), ServerUpdate::UNREAD_ALERTS);
    // Serves as the marker that a reply was handled: each one carries unread_messages, so this
    // list grows even when board and alerts get nothing.
    ServerUpdate::register_(listener("messages", messages), ServerUpdate::UNREAD_MESSAGES);
    Heard boardsHanded, alertsHanded;
    for (const Row& row : rows) {
        replyWith({{"dc_board", row.board}, {"unread_alerts", row.alerts}, {"unread_messages", {{"nbr", 1}}}});
        const std::size_t before = messages.size();
        // The log keeps growing across rows, so differences are compared. There are five Told
        // rows; on the last one the count goes from 4 to 5, and not to 6 although two listeners
        // share the board feed.
        const int boardToldBefore = log.count(boardTold);
        const int alertsToldBefore = log.count(alertsTold);
        ServerUpdate::force();
        ASSERT_TRUE(stepUntil([&] { return messages.size() > before; }, 2000)) << row.board.dump();
        EXPECT_EQ(log.count(boardTold) - boardToldBefore, row.outcome == Told ? 1 : 0) << row.board.dump();
        EXPECT_EQ(log.count(alertsTold) - alertsToldBefore, row.outcome == Told ? 1 : 0) << row.alerts.dump();
        if (row.outcome == Handed) {
            boardsHanded.push_back(row.board);
            alertsHanded.push_back(row.alerts);
        }
    }
    // Two rows are Handed, so each list must hold exactly two values, in the order they were
    // polled.
    EXPECT_EQ(board, boardsHanded);
    EXPECT_EQ(boardAgain, boardsHanded);
    EXPECT_EQ(alerts, alertsHanded);
}

// The two callbacks fail in different ways: one throws by itself, the other looks up a field that
// the board {"score": 120} doesn't have.
TEST_F(ServerUpdateTest, ListenerThatFailsStopsNeitherTheOthersNorTheNextPoll)
{
    Heard last;
    ServerUpdate::register_(ServerUpdate::FeedCallback(owner, "throws", [](const rt::Record&) { throw std::runtime_error("bad board"); }),
                            ServerUpdate::DC_BOARD);
    ServerUpdate::register_(
        ServerUpdate::FeedCallback(owner, "missing field", [](const rt::Record& value) { (void)value.at("stats").at("record"); }),
        ServerUpdate::DC_BOARD);
    ServerUpdate::register_(listener("last", last), ServerUpdate::UNREAD_MESSAGES);
    ServerUpdate::force();
    ASSERT_TRUE(stepUntil([&] { return last.size() == 1; }, 2000));
    // The second value comes from the loop alone, as force() isn't called again; this is what
    // shows that the exceptions didn't keep the next poll from being scheduled.
    ASSERT_TRUE(stepUntil([&] { return last.size() == 2; }, 15'000)) << "the loop stopped";
    EXPECT_EQ(polls(), 2);
}

// A reply without `response` reaches no listener, and the next poll still follows it.
TEST_F(ServerUpdateTest, ReplyWithoutResponseKeepsTheLoopGoing)
{
    const CannedHttpServer::Reply replies[] = {
        {500, R"({"type":"response","success":true,"response":{"dc_board":1}})"},
        {200, R"({"type":"error","success":false,"message":"wrong or missing hash"})"},
        {200, "\x89PNG not json"},
        {200, "[]"},
        {200, "null"},
        {200, "5"},
        {200, R"("dc_board")"},
        {200, R"({"type":"response","success":true,"response":[{"dc_board":1}]})"},
        {200, R"({"type":"response","success":true,"response":"dc_board"})"},
        {200, R"({"type":"response","success":true,"response":null})"},
    };
    Heard board;
    ServerUpdate::register_(listener("board", board), ServerUpdate::DC_BOARD);
    for (const auto& reply : replies) {
        server.setReply(reply);
        const int before = polls();
        const std::int64_t forcedAt = runtime().getTimer();
        ServerUpdate::force();
        // Two more polls are the forced one and the one the loop sends by itself. From the second
        // row on, the force may find the previous row's last poll still unanswered; the forced
        // poll then waits for that reply, and the count still holds.
        ASSERT_TRUE(stepUntil([&] { return polls() == before + 2; }, 15'000)) << reply.body;
        // At least 10,000 ms for the pair shows that a bad reply is followed at the normal pace
        // and not retried at once.
        EXPECT_GE(runtime().getTimer() - forcedAt, 10'000) << reply.body;
    }
    EXPECT_TRUE(board.empty());
}

// A caller that changed its query forces a poll: one under way then is answered first,
// and the forced one follows its reply at once, not a loop delay later.
TEST_F(ServerUpdateTest, AForceWhileAPollAwaitsItsReplyPollsAsSoonAsThatReplyIsHandled)
{
    Heard board;
    ServerUpdate::register_(listener("board", board), ServerUpdate::DC_BOARD, {{"period", "j"}});
    ServerUpdate::force();
    ServerUpdate::register_(listener("board", board), ServerUpdate::DC_BOARD, {{"period", "s"}});
    ServerUpdate::force();
    EXPECT_EQ(polls(), 1) << "polls never overlap";
    // The first poll left with one listener registered, but its reply goes to those registered
    // when it arrives, so the list gains two values. The second reply adds two more, hence the 4
    // further down.
    ASSERT_TRUE(stepUntil([&] { return board.size() >= 2; }, 2000));  // two listeners now
    ASSERT_TRUE(stepUntil([&] { return polls() == 2; }, 2000));
    ASSERT_TRUE(stepUntil([&] { return queriesOf("server_updated").size() == 2; }, 2000));
    EXPECT_EQ(queryValue(queriesOf("server_updated")[1], "period"), "s");

    // Once answered, the loop goes on at its own pace.
    ASSERT_TRUE(stepUntil([&] { return board.size() == 4; }, 2000));
    // Brackets the delay, which is given in seconds: 200 ms before it is due no poll has left, and
    // 200 ms after it one has.
    step(static_cast<std::int64_t>(ServerUpdate::LOOP_DELAY * 1000) - 200);
    EXPECT_EQ(polls(), 2);
    step(400);
    EXPECT_EQ(polls(), 3);
}

TEST_F(ServerUpdateTest, PauseEndsTheLoopAfterTheReplyAndUnpausingPollsThreeSecondsLater)
{
    Heard board;
    ServerUpdate::register_(listener("board", board), ServerUpdate::DC_BOARD);
    ServerUpdate::force();
    ServerUpdate::setPause(true);  // the poll under way is still delivered
    ASSERT_TRUE(stepUntil([&] { return board.size() == 1; }, 2000));
    step(11'000);
    EXPECT_EQ(polls(), 1);

    ServerUpdate::setPause(false);
    step(2'000);
    // Restarts the three seconds. After the next step 4,900 ms have passed since the first unpause
    // but 2,900 since this one, so there is still one poll; 200 ms more makes 3,100 and the second
    // poll leaves.
    ServerUpdate::setPause(false);  // postpones the poll by another 3 s
    step(2'900);
    EXPECT_EQ(polls(), 1);
    step(200);
    EXPECT_EQ(polls(), 2);
}

TEST_F(ServerUpdateTest, NothingPollsBeforeTheFirstRegisterOrAfterTheLast)
{
    Heard board;
    // Neither force() nor unregister() creates the shared instance; that is left to register_(),
    // as the null check shows.
    ServerUpdate::force();
    ServerUpdate::unregister(listener("board", board), ServerUpdate::DC_BOARD);
    EXPECT_EQ(ServerUpdate::serverUpdate(), nullptr);

    ServerUpdate::register_(listener("board", board), ServerUpdate::DC_BOARD);
    ServerUpdate::unregister(listener("board", board), ServerUpdate::DC_BOARD);
    EXPECT_TRUE(ServerUpdate::pause());
    // Longer than the three seconds after which an unpause polls, so a poll left scheduled by the
    // register would show up here.
    step(5'000);
    EXPECT_EQ(polls(), 0);
}

struct PodiumCase {
    const char* label;
    std::optional<std::string> periods;  // the circle's PERIODS; nothing: missing
    year_month_day date;
    int hour;
    std::set<std::string> asked;

    friend void PrintTo(const PodiumCase& day, std::ostream* out) { *out << day.label; }
};

// ServerUpdateTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in the test base class a second time.
class ServerUpdatePodiums : public ServerUpdateTest, public ::testing::WithParamInterface<PodiumCase> {};

TEST_P(ServerUpdatePodiums, FirstPollOfTheDayAsksForThePodiumOfEachEndingPeriodTheCircleUses)
{
    rt::Record user{{"user_token", "u-dc-julie"}, {"circle_token", "circle-demo"}, {"language", "fr"}};
    // With no periods the field is left out altogether, which is a different case from an empty
    // text.
    if (GetParam().periods)
        user["periods"] = *GetParam().periods;
    User::setDatas(user);
    setLocalNow(GetParam().date, GetParam().hour);

    Heard board;
    ServerUpdate::register_(listener("board", board), ServerUpdate::DC_BOARD);
    ServerUpdate::force();
    ASSERT_TRUE(stepUntil([&] { return board.size() == 1; }, 2000));
    step(10'500);  // a second poll the same day asks for nothing more
    ASSERT_TRUE(stepUntil([&] { return board.size() == 2; }, 2000));
    // Counted from the log as the requests leave, then matched against the server, so the queries
    // aren't read while some are still on their way.
    const int podiums = log.count("podium_get sent");
    ASSERT_TRUE(stepUntil([&] { return static_cast<int>(queriesOf("podium_get").size()) == podiums; }, 2000));

    std::set<std::string> asked;
    for (const std::string& query : queriesOf("podium_get")) {
        // A request without a period becomes "none", which no case expects, so it fails the
        // comparison instead of being passed over.
        asked.insert(queryValue(query, "period").value_or("none"));
        EXPECT_EQ(queryValue(query, "circle_token"), "circle-demo");
        EXPECT_EQ(queryValue(query, "today"), std::to_string(DateTester::getToday()));
    }
    EXPECT_EQ(asked, GetParam().asked);
    // The set hides repeats, so the number of requests is checked as well: a podium requested
    // again by the second poll would make it too high.
    EXPECT_EQ(static_cast<std::size_t>(podiums), GetParam().asked.size());
}

// The result is the overlap of the periods ending that day and those the circle uses. On Monday 4
// January 2016, "s,m" gives just "s"; on Monday 31 December 2018 all six codes are due, but a
// circle with "m,a" gets those two, and one without periods gets none.
INSTANTIATE_TEST_SUITE_P(
    Days, ServerUpdatePodiums,
    ::testing::Values(PodiumCase{"mondayWeekOnly", "s,m", 2016y / January / 4d, 9, {"s"}},
                      PodiumCase{"newYearsEveMondayEveryPeriod", "s,m,t,q,se,a", 2018y / December / 31d, 15,
                                 {"s", "m", "t", "q", "se", "a"}},
                      PodiumCase{"newYearsEveTheCirclesPeriods", "m,a", 2018y / December / 31d, 15, {"m", "a"}},
                      PodiumCase{"periodsMissing", std::nullopt, 2018y / December / 31d, 15, {}}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
