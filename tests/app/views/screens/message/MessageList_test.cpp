// The inbox over the dashboard: opened and closed by the badge, its rows and waiting
// records, the open message's delete and reply zones, the badge's count and place
// following the rows, and a closed inbox staying closed.

#include "harness/CannedHttpServer.h"
#include "harness/SignedInWidgetsFixture.h"

#include "data/ServerUpdate.h"
#include "models/AppEdition.h"
#include "toolkit/system/AppStage.h"
#include "views/screens/message/Badge.h"
#include "views/screens/message/MessageList.h"
#include "views/shared/DashboardPresence.h"

#include "runtime/symbols/SymbolLibrary.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

rt::Record message(int n)
{
    const std::string id = std::to_string(n);
    return {{"message_token", "msg-" + id}, {"from_token", "u-sender-" + id}, {"firstname", "Inès"},
            {"lastname", "Blanc"},          {"pict_token", "pict-" + id},     {"date", "06/01/2026 17:30"},
            {"short", "Message " + id},     {"body", "The whole text of message " + id}};
}

std::string listReply(int count)
{
    rt::Record messages = rt::Record::array();
    for (int n = 1; n <= count; ++n)
        messages.push_back(message(n));
    return rt::Record{{"type", "response"}, {"success", true}, {"response", {{"messages", messages}}}}.dump();
}

const std::string kDeleted = R"({"type":"response","success":true,"response":{}})";

class MessageListTest : public SignedInWidgetsFixture {
protected:
    void SetUp() override
    {
        SignedInWidgetsFixture::SetUp();
        core().edition.overrideRootUrl(server.rootUrl());
        server.setReply("team_leader", {200, R"({"type":"error","success":false})"});
        server.setReply("message_delete", {200, kDeleted});
        auto& pool = ClipPooler::pool();
        pool[FenrowClipPooler::MESSAGE_BADGE] = std::make_shared<Clip>(AppStage::stage());
        auto top = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create("TopListItemsGraph"));
        top->setRefPoint({0, top->height()});
        pool[FenrowClipPooler::TOP_LIST_ITEMS] = top;
        backdrop = std::make_shared<Clip>(rt::BitmapData::create(10, 10), &stage());
        presence.emplace(backdrop);
        badge = std::make_unique<Badge>(recorder(calls));
    }
    void TearDown() override
    {
        badge->destroy();
        badge.reset();
        SignedInWidgetsFixture::TearDown();
    }

    // The badge at rest with `count`, then tapped open on an inbox of `messages`.
    void openWith(int messages, int count = 1)
    {
        server.setReply("message_list", {200, listReply(messages)});
        badge->setBadgeValue({{"nbr", count}, {"user_token", ""}}, &dashboard);
        step(1500);
        tapBadge();
        ASSERT_NE(inbox(), nullptr);
        ASSERT_TRUE(stepUntil([&] { return inbox()->state() == MessageList::State::Listing; }, 2000));
        step(1000);  // rows in, taps on
    }
    MessageList* inbox() const { return badge->messageList(); }
    const std::vector<ClipPtr>& entries() const { return inbox()->entries(); }
    std::string rowText(std::size_t index) const { return entries().at(index)->mc()->text("texte_txt")->text(); }
    const Clip& badgeClip() const { return *badge->clip(); }
    void tapBadge() { tap(badgeClip().x() + badgeClip().width() / 2, badgeClip().y() + badgeClip().height() / 2); }
    // A tap on an entry `x` pixels from the screen's left and `dy` design units below its top.
    void tapEntry(std::size_t index, double x, double dy)
    {
        const Clip& entry = *entries().at(index);
        tap(x, entry.y() + u(dy));
        step(700);
    }
    void openRow(std::size_t index) { tapEntry(index, u(200), 40); }
    void tapDelete(std::size_t index) { tapEntry(index, u(580), 60); }
    void tapReply(std::size_t index) { tapEntry(index, u(580), 320); }
    double restY() { return stage().fullScreenHeight() - badgeClip().height() - Badge::REST_MARGIN; }

    CannedHttpServer server;
    ClipPtr backdrop;
    std::optional<DashboardPresence> presence;
    std::vector<CallbackData> calls;
    rt::Trackable dashboard;
    std::unique_ptr<Badge> badge;
};

TEST_F(MessageListTest, OpensWithThirtyNumberedRowsTheRestWaitingAndTheBadgeRidingTheListTop)
{
    openWith(45);
    EXPECT_TRUE(ServerUpdate::pause());
    ASSERT_EQ(entries().size(), MessageList::MAX_ITEMS);
    EXPECT_EQ(inbox()->waiting(), 15u);
    EXPECT_EQ(rowText(0), "1. Message 1");
    EXPECT_EQ(rowText(29), "30. Message 30");
    EXPECT_EQ(entries()[0]->mc()->text("nom_txt")->text(), "INÈS BLANC");
    EXPECT_DOUBLE_EQ(inbox()->listTop(), u(MessageList::REST_TOP));
    EXPECT_DOUBLE_EQ(entries()[0]->y(), u(MessageList::REST_TOP));
    EXPECT_DOUBLE_EQ(entries()[1]->y(), u(MessageList::REST_TOP) + entries()[0]->height());
    EXPECT_EQ(badge->value(), 30);
    EXPECT_DOUBLE_EQ(badgeClip().y(), inbox()->listTop() - u(120) - badgeClip().height() / 2);
    saveStage("inbox-rows");

    // Poll values do not reach the badge while the inbox is open.
    badge->setBadgeValue({{"nbr", 7}, {"user_token", "u-x"}, {"pict_token", "p"}}, &dashboard);
    EXPECT_EQ(badge->value(), 30);
}

TEST_F(MessageListTest, DraggedListCoastsWithTheBadgeAndATouchDownStopsIt)
{
    openWith(30);
    const double x = u(320), y = u(900);
    drag({x, y}, {x, y - u(400)}, 4, 16);
    step(100);
    const double coasting = inbox()->listTop();
    step(50);
    ASSERT_LT(inbox()->listTop(), coasting) << "the list coasts on after the release";
    EXPECT_DOUBLE_EQ(badgeClip().y(), inbox()->listTop() - u(120) - badgeClip().height() / 2);

    press(x, y);
    step(20);
    const double stopped = inbox()->listTop();
    step(500);
    EXPECT_DOUBLE_EQ(inbox()->listTop(), stopped);
    release(x, y);
}

TEST_F(MessageListTest, OpeningAMessageTakesItsRowsPlaceAndLeavesTheCountAlone)
{
    openWith(3);
    const double rowTop = entries()[1]->y();
    openRow(1);
    ASSERT_TRUE(inbox()->messageOpened());
    ASSERT_EQ(entries().size(), 3u);
    EXPECT_EQ(entries()[1]->mc()->text("texte_txt")->text(), "The whole text of message 2");
    EXPECT_NEAR(entries()[1]->y(), rowTop, 1);
    EXPECT_NEAR(entries()[2]->y(), rowTop + entries()[1]->height(), 1);
    EXPECT_EQ(badge->value(), 3);
    EXPECT_EQ(server.seenOn("message_delete"), 0u) << "opening sends nothing";
    saveStage("inbox-message-open");

    openRow(0);  // while one is open, rows ignore taps
    EXPECT_EQ(entries()[0]->mc()->text("texte_txt")->text(), "1. Message 1");
}

TEST_F(MessageListTest, TapsOutsideTheZonesOrThatMoveDoNothing)
{
    openWith(2);
    openRow(0);
    const struct {
        double x, dy;
    } misses[] = {{u(500), 60}, {u(500), 320}, {u(580), 150}, {u(580), 200}, {u(580), 240}};
    for (const auto& miss : misses) {
        tapEntry(0, miss.x, miss.dy);
        EXPECT_EQ(entries().size(), 2u) << miss.x << ", " << miss.dy;
    }
    const Clip& open = *entries()[0];
    drag({u(580), open.y() + u(60)}, {u(580) + 8, open.y() + u(60) + 8});  // 11 pixels
    step(700);
    EXPECT_TRUE(inbox()->messageOpened());
    EXPECT_EQ(server.seenOn("message_delete"), 0u);
    EXPECT_TRUE(calls.empty());
}

// While records wait, the badge counts the rows left before the next one is appended;
// the appended row is numbered by its place.
TEST_F(MessageListTest, DeletingWithRecordsWaitingCountsTheRowsLeftAndAppendsTheNextRowNumberedByItsPlace)
{
    openWith(32);
    openRow(0);
    tapDelete(0);
    ASSERT_TRUE(stepUntil([&] { return server.seenOn("message_delete") == 1; }, 2000));
    EXPECT_NE(server.seen().back().target.find("message_token=msg-1"), std::string::npos);
    EXPECT_FALSE(inbox()->messageOpened());
    ASSERT_EQ(entries().size(), 30u);
    EXPECT_EQ(inbox()->waiting(), 1u);
    EXPECT_EQ(rowText(0), "2. Message 2");
    EXPECT_EQ(rowText(29), "30. Message 31");
    EXPECT_EQ(badge->value(), 29);

    openRow(0);
    tapDelete(0);
    openRow(0);
    tapDelete(0);
    EXPECT_EQ(entries().size(), 29u);
    EXPECT_EQ(inbox()->waiting(), 0u);
    EXPECT_EQ(badge->value(), 29);
    EXPECT_NEAR(entries()[0]->y(), u(MessageList::REST_TOP), 1);
}

TEST_F(MessageListTest, DeletingTheLastRowClosesTheInboxAfterAFifthOfASecondAndTheBadgeLeaves)
{
    openWith(1);
    openRow(0);
    const Clip& open = *entries()[0];
    tap(u(580), open.y() + u(60));
    step(150);
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(badge->value(), 0);
    EXPECT_EQ(inbox()->state(), MessageList::State::Listing);
    step(100);
    EXPECT_EQ(inbox()->state(), MessageList::State::Closing);
    EXPECT_FALSE(badge->listOpened());
    step(1000);
    EXPECT_EQ(inbox()->state(), MessageList::State::Closed);
    EXPECT_EQ(inbox()->backgroundClip(), nullptr);
    EXPECT_FALSE(ServerUpdate::pause());
    EXPECT_GE(badgeClip().y(), stage().fullScreenHeight());
}

// Fault mended: a reply deletes nothing itself; the count keeps the rows.
TEST_F(MessageListTest, ReplyReportsTheSenderAndKeepsTheMessageUntilTheReplyIsSent)
{
    openWith(3);
    openRow(1);
    tapReply(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, MessageList::CLICK_REPLY);
    EXPECT_EQ(calls[0].target, inbox());
    EXPECT_EQ(calls[0].fields["users"], rt::Record::array({{{"user_token", "u-sender-2"}, {"pict_token", "pict-2"}}}));
    EXPECT_EQ(calls[0].fields["reply_to"], "msg-2");
    step(1000);
    EXPECT_EQ(server.seenOn("message_delete"), 0u);
    EXPECT_EQ(inbox()->state(), MessageList::State::Closed);
    EXPECT_EQ(badge->value(), 3);
    EXPECT_DOUBLE_EQ(badgeClip().y(), restY()) << "messages remain: the badge stays";
}

TEST_F(MessageListTest, SecondBadgeTapClosesAndTheBadgeReturnsToItsPlace)
{
    openWith(2, 5);
    EXPECT_EQ(badge->value(), 2);
    tapBadge();
    EXPECT_EQ(inbox()->state(), MessageList::State::Closing);
    EXPECT_TRUE(entries().empty());
    step(1000);
    EXPECT_EQ(inbox()->state(), MessageList::State::Closed);
    EXPECT_DOUBLE_EQ(badgeClip().y(), restY());
    EXPECT_FALSE(ServerUpdate::pause());

    // Every opening reloads the list.
    tapBadge();
    ASSERT_TRUE(stepUntil([&] { return inbox()->state() == MessageList::State::Listing; }, 2000));
    EXPECT_EQ(server.seenOn("message_list"), 2u);
}

TEST_F(MessageListTest, TheBottomCapIsFreedAtEachCloseAndDrawnAgainUnderTheRowsAtTheNextOpening)
{
    openWith(2, 5);
    ASSERT_NE(inbox()->bottomCap(), nullptr);
    EXPECT_DOUBLE_EQ(inbox()->bottomCap()->y(), entries().back()->y() + entries().back()->height());
    const rt::BitmapDataPtr first = runtime().renderStage()->clone();
    tapBadge();
    EXPECT_EQ(inbox()->bottomCap(), nullptr);
    step(1000);

    tapBadge();
    ASSERT_TRUE(stepUntil([&] { return inbox()->state() == MessageList::State::Listing; }, 2000));
    step(1000);
    ASSERT_NE(inbox()->bottomCap(), nullptr);
    EXPECT_TRUE(runtime().renderStage()->differingArea(*first).isEmpty()) << "opened again, it looks the same";
}

TEST_F(MessageListTest, FailedOrEmptyLoadClosesTheInboxAndTheBadgeGoesBackByItsCount)
{
    const struct {
        std::string name;
        CannedHttpServer::Reply reply;
    } cases[] = {
        {"error form", {200, R"({"type":"error","success":false,"message":"no"})"}},
        {"not json", {200, "<html>"}},
        {"network", {500, ""}},
        {"no messages key", {200, R"({"type":"response","success":true,"response":{}})"}},
        {"messages not a list", {200, R"({"type":"response","success":true,"response":{"messages":"x"}})"}},
        {"empty", {200, listReply(0)}},
    };
    for (const auto& c : cases) {
        server.setReply("message_list", c.reply);
        badge->setBadgeValue({{"nbr", 4}, {"user_token", ""}}, &dashboard);
        step(1500);
        tapBadge();
        step(1500);
        ASSERT_NE(inbox(), nullptr) << c.name;
        EXPECT_EQ(inbox()->state(), MessageList::State::Closed) << c.name;
        EXPECT_TRUE(entries().empty()) << c.name;
        EXPECT_DOUBLE_EQ(badgeClip().y(), restY()) << c.name;
    }
}

// Fault mended: a close before the rows are built leaves the inbox closed.
TEST_F(MessageListTest, CloseBeforeTheRowsAreBuiltLeavesTheInboxClosed)
{
    server.setReply("message_list", {200, listReply(3)});
    badge->setBadgeValue({{"nbr", 3}, {"user_token", ""}}, &dashboard);
    step(1500);

    // While the background rises, before the load (the dashboard hides).
    tapBadge();
    step(100);
    ASSERT_EQ(inbox()->state(), MessageList::State::Opening);
    badge->close();
    EXPECT_EQ(inbox()->state(), MessageList::State::Closing);
    step(2000);
    EXPECT_EQ(inbox()->state(), MessageList::State::Closed);
    EXPECT_TRUE(entries().empty());

    // With the reply in and the rows still to build.
    badge->setBadgeValue({{"nbr", 3}, {"user_token", ""}}, &dashboard);
    step(1500);
    tapBadge();
    ASSERT_TRUE(stepUntil([&] { return inbox()->waiting() > 0; }, 2000));
    inbox()->close();  // what a second tap on the badge does
    step(2000);
    EXPECT_EQ(inbox()->state(), MessageList::State::Closed);
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(inbox()->waiting(), 0u);
    EXPECT_EQ(inbox()->backgroundClip(), nullptr);
    EXPECT_FALSE(ServerUpdate::pause());
}

}  // namespace
