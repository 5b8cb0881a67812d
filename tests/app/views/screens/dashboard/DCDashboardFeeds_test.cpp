// The rep's dashboard in the whole app against a server whose replies a test writes:
// the start-up without a usable picture, and what the dashboard makes of odd polls.

#include "harness/CannedServerApp.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "toolkit/system/AppStage.h"
#include "views/interstitiels/InterstitielManager.h"
#include "views/screens/dashboard/DCDashboard.h"
#include "views/screens/dashboard/TopCounter.h"
#include "views/screens/message/Badge.h"

#include <string>

namespace {

// Runs the app from sign-in to the rep's dashboard with canned replies and checks what reaches the
// screen or the counter. A test sets its replies first, then calls arrived, which signs in and
// waits for the first answered poll; pollOnce forces further ones. Results are read from the
// backdrop's pixels, from TopCounter and from the number of requests the server has seen. The
// colour here marks the avatar drawn when no picture can be used.
constexpr std::uint32_t kPlaceholder = 0xFFC9CDC8;

// Wraps a payload in the envelope of a successful reply, so tests write only the inner response.
std::string poll(const rt::Record& response)
{
    return rt::Record{{"type", "response"}, {"success", true}, {"response", response}}.dump();
}

class DCDashboardFeeds : public CannedServerApp {
protected:
    // The sign-in and user replies are set before the launch, since the app asks for them as soon
    // as the code is entered.
    void signInWith(const rt::Record& user)
    {
        acceptSignIn(user);
        answerUserInfos(response(user));
        launchCanned();
        signIn("AnyCode1");
    }
    // Signed in and the dashboard at rest, its first poll answered.
    DCDashboard& arrived(const rt::Record& user = CannedServerApp::user("dc"))
    {
        signInWith(user);
        EXPECT_TRUE(stepUntil(signedIn, 10'000));
        EXPECT_TRUE(stepUntil([] { return DCDashboard::isShowed(); }, 2000));
        // A request seen is not yet a reply handled, so a further 100 ms are stepped before the
        // dashboard is returned.
        EXPECT_TRUE(stepUntil([this] { return canned.seenOn(NetworkDataManager::DATA_UPDATED) >= 1; }, 2000));
        step(100);
        return dashboard();
    }
    // The cast is unchecked: call it only while the current dashboard is the rep's, as after
    // arrived.
    static DCDashboard& dashboard() { return *static_cast<DCDashboard*>(Dashboard::current()); }
    void answerPolls(const rt::Record& response) { canned.setReply(NetworkDataManager::DATA_UPDATED, {200, poll(response)}); }
    // One more poll, answered and handled.
    void pollOnce()
    {
        // The count is taken before forcing the poll; otherwise requests already seen would
        // satisfy the wait.
        const std::size_t before = canned.seenOn(NetworkDataManager::DATA_UPDATED);
        ServerUpdate::force();
        ASSERT_TRUE(stepUntil([&] { return canned.seenOn(NetworkDataManager::DATA_UPDATED) > before; }, 1000));
        step(100);
    }
    std::uint32_t avatarPixel()
    {
        // Positions are in design units and are scaled to the bitmap's real size.
        const auto& backdrop = ClipPooler::clip(FenrowClipPooler::DASHBOARD)->bitmapDatas().at(0);
        return backdrop->getPixel32(static_cast<int>(320 * AppStage::scale()), static_cast<int>(475 * AppStage::scale()));
    }
};

struct PictureCase {
    const char* name;
    const char* pictToken;  // "" for none in the record
    CannedHttpServer::Reply picture;
};

class StartWithoutAPicture : public DCDashboardFeeds, public testing::WithParamInterface<PictureCase> {};

// Each way of getting no picture must still end on the dashboard, showing the placeholder colour
// at the avatar's centre.
TEST_P(StartWithoutAPicture, ReachesTheDashboardWithTheStandInAvatar)
{
    canned.setReply(NetworkDataManager::IMAGE_SMALL, GetParam().picture);
    rt::Record user = CannedServerApp::user("dc");
    if (*GetParam().pictToken)
        user["pict_token"] = GetParam().pictToken;
    signInWith(user);
    // In one case the picture reply is held back for good, so the app has to get past it by itself
    // within these 15 seconds.
    ASSERT_TRUE(stepUntil(signedIn, 15'000));
    ASSERT_TRUE(stepUntil([] { return DCDashboard::isShowed(); }, 2000));
    EXPECT_EQ(ScreenManager::currentScreen(), Dashboard::current());
    EXPECT_EQ(avatarPixel(), kPlaceholder);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, StartWithoutAPicture,
    testing::Values(PictureCase{"noPictureToken", "", {200, "unused"}},
                    PictureCase{"aFailedDownload", "p-ann", {CannedHttpServer::DROP, ""}},
                    PictureCase{"anUndecodablePicture", "p-ann", {200, "not a picture at all"}},
                    PictureCase{"aPictureThatNeverComes", "p-ann", {CannedHttpServer::HOLD, ""}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DCDashboardFeeds, AnUnreadAlertWithoutANotificationTokenIsAnsweredAndTheBadgeUnlocks)
{
    // The alert has a type but no token. It must neither open an interstitial, nor keep the badge
    // locked, nor cause a ranking request.
    answerPolls({{"unread_alerts", rt::Record::array({{{"type", "overtake"}}})}});
    arrived();
    EXPECT_FALSE(dashboard().badge()->locked());
    EXPECT_FALSE(InterstitielManager::busy());
    EXPECT_EQ(canned.seenOn(NetworkDataManager::CLASSEMENT_INFOS), 0u);
}

TEST_F(DCDashboardFeeds, MissingOrMisshapenNestedBoardFieldsCountAsZeroAndThePollGoesOn)
{
    // Each field is odd in its own way: a number as text, text that is no number, an array where
    // named fields are expected, and a null. Only the "40" yields a figure.
    answerPolls({{"dc_board", {{"score", {{"current", {{"current", "40"}}}, {"record", "junk"}}},
                               {"position", rt::Record::array({1, 2})},
                               {"stats", nullptr}}}});
    arrived();
    // The counter moves to its new figures over COUNT_SECONDS, so they are read after that time.
    step(static_cast<std::int64_t>(TopCounter::COUNT_SECONDS * 1000) + 100);
    const TopCounter& counter = *TopCounter::topCounter();
    EXPECT_EQ(counter._score, 40);
    EXPECT_EQ(counter._record, 0);
    EXPECT_EQ(counter._objectif, 0);
    const std::size_t polls = canned.seenOn(NetworkDataManager::DATA_UPDATED);
    // No poll is forced here: one loop delay plus a margin must bring the next request, which
    // shows that the odd board did not stop the loop.
    step(static_cast<std::int64_t>(ServerUpdate::LOOP_DELAY * 1000) + 500);
    EXPECT_GT(canned.seenOn(NetworkDataManager::DATA_UPDATED), polls);
}

TEST_F(DCDashboardFeeds, CountingRedrawsTheCounterWithoutEatingTheAvatarUnderIt)
{
    // A score of 40 makes the counter count, and so redraw over the backdrop, before the pixel is
    // read.
    answerPolls({{"dc_board", {{"score", {{"current", {{"current", 40}}}}}}}});
    arrived();
    step(static_cast<std::int64_t>(TopCounter::COUNT_SECONDS * 1000) + 100);
    const auto& backdrop = ClipPooler::clip(FenrowClipPooler::DASHBOARD)->bitmapDatas().at(0);
    // The top of the avatar's ring, inside the counter's rectangle.
    EXPECT_EQ(backdrop->getPixel32(static_cast<int>(320 * AppStage::scale()), static_cast<int>(390 * AppStage::scale())), kPlaceholder);
}

TEST_F(DCDashboardFeeds, ABoardArrivingWhileTheSideMenuPushesTheDashboardAsideIsDropped)
{
    answerPolls({{"dc_board", {{"score", {{"current", {{"current", 40}}}}}}}});
    arrived();
    step(static_cast<std::int64_t>(TopCounter::COUNT_SECONDS * 1000) + 100);
    ASSERT_EQ(TopCounter::topCounter()->_score, 40);

    answerPolls({{"dc_board", {{"score", {{"current", {{"current", 60}}}}}}}});
    // Any offset from rest counts as not showed, so the board with 60 starts no count and the
    // score stays at 40.
    dashboard().moveWith(300);
    pollOnce();
    EXPECT_FALSE(TopCounter::updating());
    EXPECT_EQ(TopCounter::topCounter()->_score, 40);

    dashboard().moveWith(0);
    // Back at rest, the next poll delivers the 60 again. Only about 100 ms have passed since, so
    // the count is still running.
    pollOnce();
    EXPECT_TRUE(TopCounter::updating());
}

}  // namespace
