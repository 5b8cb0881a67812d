// The unread-messages badge: its place, the guards on a count, the jump in and the
// change bounce, the sender's and the team leader's pictures, its taps, close and
// destroy.

#include "harness/CannedHttpServer.h"
#include "harness/LogCapture.h"
#include "harness/PictureBytes.h"
#include "harness/SignedInWidgetsFixture.h"

#include "models/AppEdition.h"
#include "toolkit/system/AppStage.h"
#include "views/screens/dashboard/DashboardRanking.h"
#include "views/screens/dashboard/TopCounter.h"
#include "views/screens/message/Badge.h"
#include "views/shared/DashboardPresence.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string reply(const rt::Record& response)
{
    return rt::Record{{"type", "response"}, {"success", true}, {"response", response}}.dump();
}

const rt::Record kLeader{{"user_token", "u-leader"}, {"pict_token", "pict-u-leader"}, {"firstname", "Léa"}};

class BadgeTest : public SignedInWidgetsFixture {
protected:
    void SetUp() override
    {
        SignedInWidgetsFixture::SetUp();
        core().edition.overrideRootUrl(server.rootUrl());
        User::setDatas({{"user_token", "u-julie"}, {"role", "dc"}, {"language", "en"}, {"team_token", "t-lions"}});
        server.setReply("team_leader", {200, reply({{"user", {{"user_token", "u-leader"}}}})});
        server.setReply("image_small", {404, ""});
        auto badgeClip = std::make_shared<Clip>(AppStage::stage());
        badgeClip->stop();
        ClipPooler::pool()[FenrowClipPooler::MESSAGE_BADGE] = badgeClip;
        backdrop = std::make_shared<Clip>(rt::BitmapData::create(10, 10), &stage());
        presence.emplace(backdrop);
    }
    void TearDown() override
    {
        if (badge)
            badge->destroy();
        badge.reset();
        SignedInWidgetsFixture::TearDown();
    }

    Badge& make()
    {
        badge = std::make_unique<Badge>(recorder(calls));
        return *badge;
    }
    static rt::Record count(rt::Record nbr, const std::string& sender = "", const std::string& pict = "")
    {
        return {{"nbr", std::move(nbr)}, {"user_token", sender}, {"pict_token", pict}};
    }
    void give(const rt::Record& value) { badge->setBadgeValue(value, &dashboard); }

    const Clip& clip() const { return *badge->clip(); }
    std::string shownCount() const { return badge->symbol()->text(Badge::COUNT_FIELD)->text(); }
    int pictures() const { return badge->symbol()->clip(Badge::PICTURE_HOLDER)->numChildren(); }
    bool onStage() const { return clip().bmp()->parent() == &const_cast<BadgeTest*>(this)->stage(); }
    double screenHeight() { return stage().fullScreenHeight(); }
    double restY() { return screenHeight() - clip().height() - Badge::REST_MARGIN; }
    // The top of the change bounce.
    double changeTop() { return 0.7 * screenHeight(); }
    // The badge's highest place (its least y) over the next `ms`.
    double highestPointWithin(int ms)
    {
        double highest = clip().y();
        for (int t = 0; t < ms; t += 20) {
            step(20);
            highest = std::min(highest, clip().y());
        }
        return highest;
    }
    void tapBadge() { tap(clip().x() + clip().width() / 2, clip().y() + clip().height() / 2); }
    // How often a tap opened the inbox; an open inbox is closed again here.
    int inboxTaps()
    {
        if (badge->listOpened()) {
            ++inboxOpenings;
            badge->messageList()->close();
        }
        return inboxOpenings;
    }
    int inboxOpenings = 0;

    CannedHttpServer server;
    LogCapture log;
    ClipPtr backdrop;
    std::optional<DashboardPresence> presence;
    std::vector<CallbackData> calls;
    rt::Trackable dashboard;
    std::unique_ptr<Badge> badge;
};

TEST_F(BadgeTest, WaitsCentredBelowTheScreenAndAsksForTheTeamLeader)
{
    make();
    ASSERT_NE(badge->clip(), nullptr);
    EXPECT_EQ(clip().width(), std::ceil(u(150)));
    EXPECT_EQ(clip().height(), std::ceil(u(150)));
    EXPECT_DOUBLE_EQ(clip().x(), stage().stageWidth() / 2.0 - clip().width() / 2);
    EXPECT_DOUBLE_EQ(clip().y(), screenHeight() + Badge::START_BELOW);
    EXPECT_FALSE(onStage());
    EXPECT_EQ(clip().bmp()->bitmapData()->getPixel32(static_cast<int>(u(75)), static_cast<int>(u(75))), 0u)
        << "drawn before any count";

    ASSERT_TRUE(stepUntil([&] { return server.seenOn("team_leader") == 1; }, 2000));
    const std::string query = server.seen().back().target;
    EXPECT_NE(query.find("mode=get"), std::string::npos) << query;
    EXPECT_NE(query.find("team_token=t-lions"), std::string::npos) << query;
    EXPECT_NE(query.find("force=true"), std::string::npos) << query;

    badge->moveWith(u(300), u(50));  // the inbox is closed: py is not followed
    EXPECT_DOUBLE_EQ(clip().x(), stage().stageWidth() / 2.0 - clip().width() / 2 + u(300));
    EXPECT_DOUBLE_EQ(clip().y(), screenHeight() + Badge::START_BELOW);
}

TEST_F(BadgeTest, FirstCountJumpsInFromBelowAndBouncesOntoItsPlace)
{
    make();
    give(count("3"));
    EXPECT_EQ(shownCount(), "3");
    EXPECT_EQ(badge->value(), 3);
    ASSERT_TRUE(onStage());
    EXPECT_EQ(depthOf(*clip().bmp()), stage().numChildren() - 1);
    EXPECT_TRUE(clip().bmp()->smoothing());
    EXPECT_NE(clip().bmp()->bitmapData()->getPixel32(static_cast<int>(u(75)), static_cast<int>(u(75))), 0u);

    step(200);  // waits 0.2 s below the screen
    EXPECT_DOUBLE_EQ(clip().y(), screenHeight() + Badge::START_BELOW);
    EXPECT_NEAR(highestPointWithin(200), screenHeight() / 2, 1);  // up to mid-screen by 0.4 s
    step(520);  // and down onto its place by 0.9 s
    EXPECT_DOUBLE_EQ(clip().y(), restY());
}

TEST_F(BadgeTest, CountIsDroppedWhileLockedOrWithNoDashboardAtRest)
{
    struct Row {
        const char* name;
        std::function<void()> arrange;
    };
    const std::vector<Row> rows{
        {"locked", [this] { badge->lock(); }},
        {"dashboard pushed aside", [this] { backdrop->setX(u(325)); }},
        {"no dashboard", [this] { presence.reset(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        make();
        backdrop->setX(0);
        presence.emplace(backdrop);
        row.arrange();
        give(count(4));
        step(2000);
        EXPECT_EQ(shownCount(), "0");
        EXPECT_EQ(badge->value(), 0);
        EXPECT_FALSE(onStage());

        // Dropped, not queued: the guard lifted, nothing comes by itself.
        badge->unlock();
        backdrop->setX(0);
        presence.emplace(backdrop);
        step(2000);
        EXPECT_FALSE(onStage());
        give(count(4));
        EXPECT_EQ(shownCount(), "4");
        badge->destroy();
    }
}

// A count 0.5 s into a 2 s count of the dashboard tries at 1.5 s (still counting)
// and shows at 2.5 s.
TEST_F(BadgeTest, CountWaitsSecondBySecondUntilTheDashboardCountersRest)
{
    struct Row {
        const char* name;
        std::function<std::function<void()>()> startCounting;  // gives the counter's destroy
    };
    const auto noReport = FigureBlockCallback(dashboard, "reports", [](const FigureBlockReport&) {});
    const std::vector<Row> rows{
        {"score counter",
         [&] {
             auto counter = std::make_shared<TopCounter>(noReport, 100, 50, 0);
             counter->update(noReport, 100, 50, 80);
             return [counter] { counter->destroy(); };
         }},
        {"ranking strip",
         [&] {
             auto strip = std::make_shared<DashboardRanking>(noReport, 9, 20, 100, 50);
             strip->update(noReport, 3, 20, 100, 50);
             return [strip] { strip->destroy(); };
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        make();
        const auto endCounter = row.startCounting();
        step(500);
        give(count(6));
        EXPECT_EQ(shownCount(), "0");
        step(1100);  // the try at 1.5 s
        EXPECT_FALSE(onStage());
        EXPECT_EQ(shownCount(), "0");
        step(1000);  // the counters rest from 2 s; the try at 2.5 s shows
        EXPECT_EQ(shownCount(), "6");
        EXPECT_TRUE(onStage());
        endCounter();
        badge->destroy();
    }
}

TEST_F(BadgeTest, SameCountAgainDoesNotBounceAndAChangedOneDoes)
{
    make();
    give(count(2));
    step(1000);
    ASSERT_DOUBLE_EQ(clip().y(), restY());

    give(count("2"));  // numeric text counts as its number
    EXPECT_DOUBLE_EQ(highestPointWithin(600), restY());

    give(count(5));
    EXPECT_EQ(shownCount(), "5");
    EXPECT_NEAR(highestPointWithin(100), changeTop(), 2);
    step(500);
    EXPECT_DOUBLE_EQ(clip().y(), restY());
}

TEST_F(BadgeTest, SenderPictureIsLoadedOnceAndTheBadgeComesInAfterIt)
{
    server.setReply("image_small", {200, pngBytes(40, 40)});
    make();
    give(count(1, "u-ann", "pict-ann"));
    EXPECT_EQ(shownCount(), "1");
    EXPECT_FALSE(onStage()) << "in before its picture";
    ASSERT_TRUE(stepUntil([&] { return pictures() == 1; }, 2000));
    EXPECT_FALSE(onStage());
    step(120);
    EXPECT_TRUE(onStage());
    step(1000);
    EXPECT_DOUBLE_EQ(clip().y(), restY());
    const auto& picture = *badge->symbol()->clip(Badge::PICTURE_HOLDER)->getChildAt(0);
    EXPECT_DOUBLE_EQ(picture.width(), Badge::PICTURE_SIZE);
    EXPECT_DOUBLE_EQ(picture.height(), Badge::PICTURE_SIZE);

    ImageLoader::clean();  // a second load would have to ask the server again
    give(count(2, "u-ann", "pict-ann"));
    EXPECT_NEAR(highestPointWithin(100), changeTop(), 2) << "at once, without a load";
    step(1000);
    EXPECT_EQ(server.seenOn("image_small"), 1u);

    give(count(3, "u-bob", "pict-bob"));  // another sender's picture is asked
    ASSERT_TRUE(stepUntil([&] { return server.seenOn("image_small") == 2; }, 2000));
}

TEST_F(BadgeTest, FailedPictureLeavesTheCountDrawnAndTheBadgeAwayUntilALoadSucceeds)
{
    server.setReply("image_small", {200, kNotAPicture});
    make();
    give(count(4, "u-ann", "pict-ann"));
    // Pictures load one at a time: the second request reaching the server shows the
    // first has failed.
    give(count(4, "u-ann", "pict-ann"));
    ASSERT_TRUE(stepUntil([&] { return server.seenOn("image_small") == 2; }, 2000));
    step(1000);
    EXPECT_EQ(shownCount(), "4");
    EXPECT_FALSE(onStage());

    server.setReply("image_small", {200, pngBytes(40, 40)});
    give(count(4, "u-ann", "pict-ann"));
    ASSERT_TRUE(stepUntil([&] { return pictures() == 1; }, 2000));
    step(120);
    EXPECT_TRUE(onStage());
}

TEST_F(BadgeTest, CloseZeroesTheCountAndDropsTheBadgeOffTheDisplayListWithItsTaps)
{
    make();
    give(count(3));
    step(1000);
    tapBadge();
    ASSERT_EQ(inboxTaps(), 1);

    const double restX = clip().x();
    const double restTop = clip().y();
    badge->close();
    EXPECT_EQ(badge->value(), 0);
    EXPECT_EQ(shownCount(), "0");
    step(50);
    EXPECT_DOUBLE_EQ(clip().y(), screenHeight());
    EXPECT_FALSE(onStage());
    tap(restX + clip().width() / 2, restTop + clip().height() / 2);
    EXPECT_EQ(inboxTaps(), 1);

    // Shown once already: the next count bounces up from below the screen.
    give(count(3));
    EXPECT_TRUE(onStage());
    EXPECT_NEAR(highestPointWithin(100), changeTop(), 2);
    step(500);
    EXPECT_DOUBLE_EQ(clip().y(), restY());
}

TEST_F(BadgeTest, CloseDropsAPictureStillOnItsWay)
{
    cachePicture("u-ann", 0xFFCC3322);
    make();
    give(count(1, "u-ann", "pict-u-ann"));
    badge->close();
    step(2000);
    EXPECT_EQ(pictures(), 0);
    EXPECT_FALSE(onStage());
}

TEST_F(BadgeTest, TapIsIgnoredWhileLockedOrAfterTheFingerMovedMoreThan15Pixels)
{
    make();
    give(count(2));
    step(1000);
    const double x = clip().x() + clip().width() / 2;
    const double y = clip().y() + clip().height() / 2;

    badge->lock();
    tapBadge();
    EXPECT_EQ(inboxTaps(), 0);
    badge->unlock();
    drag({x, y}, {x + 12, y + 12});  // 17 pixels straight
    EXPECT_EQ(inboxTaps(), 0);
    drag({x, y}, {x + 10, y + 10});
    EXPECT_EQ(inboxTaps(), 1);
}

TEST_F(BadgeTest, TeamLeaderWithAPictureIsKeptAndBecomesTheBadgesFace)
{
    server.setReply("team_leader", {200, reply({{"user", kLeader}})});
    cachePicture("u-leader", 0xFFCC3322);
    make();
    ASSERT_TRUE(stepUntil([&] { return pictures() == 1; }, 2000));
    EXPECT_EQ(Badge::teamLeaderInfos(), kLeader);
    give(count(1));
    EXPECT_TRUE(onStage()) << "no sender: in at once";
    EXPECT_EQ(clip().bmp()->bitmapData()->getPixel32(static_cast<int>(u(75)), static_cast<int>(u(75))), 0xFFCC3322u);
}

TEST_F(BadgeTest, TeamLeaderReplyWithoutAPictureKeepsTheKnownOne)
{
    server.setReply("team_leader", {200, reply({{"user", kLeader}})});
    cachePicture("u-leader", 0xFFCC3322);
    make();
    ASSERT_TRUE(stepUntil([&] { return Badge::teamLeaderInfos() == kLeader; }, 2000));

    const std::vector<std::pair<const char*, std::string>> rows{
        {"error", rt::Record{{"type", "error"}, {"success", false}, {"message", "no team"}}.dump()},
        {"success false", rt::Record{{"type", "response"}, {"success", false}, {"response", {{"user", kLeader}}}}.dump()},
        {"error with success", rt::Record{{"type", "error"}, {"success", true}, {"response", {{"user", kLeader}}}}.dump()},
        {"no pict_token", reply({{"user", {{"user_token", "u-other"}}}})},
        {"empty pict_token", reply({{"user", {{"user_token", "u-other"}, {"pict_token", ""}}}})},
        {"user not a record", reply({{"user", "u-other"}})},
        {"no response", rt::Record{{"type", "response"}, {"success", true}}.dump()},
        {"not JSON", "<html>"},
    };
    for (const auto& [name, body] : rows) {
        SCOPED_TRACE(name);
        badge->destroy();
        server.setReply("team_leader", {200, body});
        const int before = log.count("Badge::onTeamLeader");
        make();
        ASSERT_TRUE(stepUntil([&] { return log.count("Badge::onTeamLeader") == before + 1; }, 2000));
        EXPECT_EQ(Badge::teamLeaderInfos(), kLeader);
    }
}

TEST_F(BadgeTest, DestroyTwiceIsHarmlessAndLeavesNothingBehind)
{
    make();
    give(count(2));
    badge->lock();
    badge->destroy();
    EXPECT_EQ(badge->clip(), nullptr);
    EXPECT_EQ(badge->symbol(), nullptr);
    EXPECT_FALSE(badge->locked());
    EXPECT_EQ(depthOf(*ClipPooler::clip(FenrowClipPooler::MESSAGE_BADGE)->bmp()), -1);
    badge->destroy();
    give(count(3));
    badge->moveWith(10);
    badge->close();
    step(2000);
    EXPECT_EQ(badge->clip(), nullptr);
}

}  // namespace
