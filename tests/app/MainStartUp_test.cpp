// The app's start-up, focus handling and logout rebuild, end to end.

#include "harness/AppFixture.h"
#include "harness/CannedServerApp.h"

#include "data/LocalDataManager.h"
#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "models/Model.h"
#include "toolkit/blittingAPI/display/clipPooler/ClipPooler.h"
#include "toolkit/system/AppStage.h"
#include "views/network/NoNetwork.h"

#include "runtime/services/AppServices.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using StartUp = AppFixture;

TEST_F(StartUp, BackgroundFirstThenTheLabelsThenTheAccessScreen)
{
    launch();
    EXPECT_NE(ClipPooler::clip(FenrowClipPooler::APP_BG), nullptr);
    EXPECT_EQ(ClipPooler::clip(FenrowClipPooler::OCCULTATION), nullptr);  // the second step comes 1 s later
    EXPECT_EQ(Label::label("access-txt1", "fr").empty(), false);           // the built-in labels
    step(1000);
    EXPECT_NE(ClipPooler::clip(FenrowClipPooler::OCCULTATION), nullptr);
    ASSERT_TRUE(waitForAccessField());
    EXPECT_EQ(Label::label("generic-button-valide", "en"), "Validate");  // from the labels file
    step(700);
    saveStage("startup-access-screen");
}

class StartUpServerLate : public AppFixture {
protected:
    StartUpServerLate() { startServerLate = true; }
};

TEST_F(StartUpServerLate, LabelsAreRetriedUntilTheServerAnswers)
{
    launch();
    step(8000);  // two failed loads
    EXPECT_EQ(ScreenManager::screenManager(), nullptr);
    saveStage("startup-without-server");
    startServer();
    EXPECT_TRUE(waitForScreenManager());
}

// The offline panel of the current screen manager stands on the stage.
bool offlinePanelShown()
{
    auto* sm = ScreenManager::screenManager();
    return sm && sm->noNetwork() && sm->noNetwork()->lowerDisplayListIndex() != -1;
}

TEST_F(StartUp, OfflinePanelWhileTheServerIsDownAndGoneWithin3sOfItsReturn)
{
    answerConnectionTest(false);  // the labels load, the connectivity test fails
    launch();
    ASSERT_TRUE(waitForScreenManager());
    ASSERT_TRUE(stepUntil(offlinePanelShown, 10'000));
    EXPECT_EQ(Model::getInfos("hasNetwork"), rt::Record(false));
    step(700);
    saveStage("startup-offline-panel");
    const auto panelDepth = stage().numChildren();
    step(3000);  // a second failure brings the same panel back on top
    EXPECT_EQ(stage().numChildren(), panelDepth);
    EXPECT_TRUE(offlinePanelShown());
    // Stepping has let the test under way fail: the next one is the retry the app schedules.
    answerConnectionTest(true);
    step(3000);  // the next test leaves within 3 s
    EXPECT_FALSE(offlinePanelShown());
    EXPECT_EQ(Model::getInfos("hasNetwork"), rt::Record(true));
}

TEST_F(StartUp, LogoutTakesTheOfflinePanelDownAndTheNextManagerTestsAnew)
{
    answerConnectionTest(false);
    launch();
    signIn("DemoRep00001");
    ASSERT_TRUE(stepUntil(signedIn, 10'000));
    ASSERT_TRUE(offlinePanelShown());
    const auto oldPanel = stage().getChildAt(ScreenManager::screenManager()->noNetwork()->lowerDisplayListIndex());

    Main::reset(true);
    step(400);  // the old manager is destroyed at 0.3 s
    EXPECT_EQ(ScreenManager::screenManager(), nullptr);
    EXPECT_EQ(oldPanel->parent(), nullptr);
    step(6000);  // two retries' worth: nothing of the old manager's test comes back
    EXPECT_EQ(oldPanel->parent(), nullptr);
    ASSERT_TRUE(waitForAccessField());  // the new manager, still offline, tests anew
    EXPECT_TRUE(stepUntil(offlinePanelShown, 10'000));
    answerConnectionTest(true);
    EXPECT_TRUE(stepUntil([] { return !offlinePanelShown(); }, 10'000));
}

using StartUpOnAnotherServer = CannedServerApp;

TEST_F(StartUpOnAnotherServer, TheTeardownEndsTheConnectivityTestUnderWay)
{
    canned.setReply(NetworkDataManager::TEST_FILE, {CannedHttpServer::DROP, ""});
    launchCanned();
    ASSERT_TRUE(waitForAccessField());  // the first test failed: a retry is due in 3 s
    canned.setReply(NetworkDataManager::TEST_FILE, {CannedHttpServer::HOLD, ""});
    step(3100);  // the retry hangs
    Main::reset(true);
    step(400);  // the manager is destroyed, and not yet released
    canned.setReply(NetworkDataManager::TEST_FILE, {200, "OK"});
    bool heard = false;
    NetworkDataManager::testNetwork(
        NetworkDataManager::ConnectedCallback("probe", [&](const NetworkDataManagerEvent&) { heard = true; }));
    EXPECT_TRUE(stepUntil([&] { return heard; }, 10'000));
}

TEST_F(StartUp, StartAsksThePortraitWithAutoOrientationAndAgainAt2sWithTheFullScreen)
{
    launch();
    const auto& services = runtime().services();
    EXPECT_TRUE(services.autoOrients());
    EXPECT_TRUE(services.keepAwake());
    EXPECT_EQ(services.orientationRequests(), std::vector<std::string>{"portrait"});
    EXPECT_FALSE(services.fullScreen());
    step(2000);
    EXPECT_EQ(services.orientationRequests(), (std::vector<std::string>{"portrait", "portrait"}));
    EXPECT_TRUE(services.fullScreen());
}

TEST_F(StartUp, FocusOutRunsInTheBackgroundAtTheLowRateWithThePollPausedAndFocusInUndoesIt)
{
    launch();
    ASSERT_TRUE(waitForScreenManager());
    auto& services = runtime().services();
    services.setActive(false);
    EXPECT_EQ(stage().frameRate(), AppStage::MIN_FPS);
    EXPECT_FALSE(AppStage::IN_FOCUS());
    EXPECT_TRUE(ServerUpdate::pause());
    EXPECT_TRUE(services.runInBackground());
    services.setActive(true);
    EXPECT_EQ(stage().frameRate(), AppStage::MAX_FPS);
    EXPECT_TRUE(AppStage::IN_FOCUS());
    EXPECT_FALSE(ServerUpdate::pause());
    EXPECT_FALSE(services.runInBackground());
}

TEST_F(StartUp, FocusInKeepsTheLowRateWhileTheAppIsPaused)
{
    launch();
    ASSERT_TRUE(waitForScreenManager());
    appStage->setPause(true);
    runtime().services().setActive(false);
    runtime().services().setActive(true);
    EXPECT_EQ(stage().frameRate(), AppStage::MIN_FPS);
    appStage->setPause(false);
    EXPECT_EQ(stage().frameRate(), AppStage::MAX_FPS);
}

TEST_F(StartUp, FocusReturnResumesThePoll3sLater)
{
    launch();
    signIn("DemoRep00003");  // a rep whose profile is complete: the dashboard polls
    ASSERT_TRUE(stepUntil(signedIn, 10'000));
    int deliveries = 0;
    rt::Trackable listener;
    ServerUpdate::register_(ServerUpdate::FeedCallback(listener, "board", [&](const rt::Record&) { ++deliveries; }),
                            ServerUpdate::DC_BOARD);
    ASSERT_TRUE(stepUntil([&] { return deliveries == 1; }, 10'000));
    runtime().services().setActive(false);
    step(30000);  // no poll in the background
    EXPECT_EQ(deliveries, 1);
    runtime().services().setActive(true);
    step(2900);
    EXPECT_EQ(deliveries, 1);
    step(200);
    EXPECT_TRUE(stepUntil([&] { return deliveries == 2; }, 10'000));
}

TEST_F(StartUpServerLate, FocusBeforeTheLabelsLoadedChangesNothing)
{
    launch();
    step(4000);  // a failed labels load, and its retry
    ASSERT_EQ(ScreenManager::screenManager(), nullptr);
    auto& services = runtime().services();
    const bool pollPaused = ServerUpdate::pause();
    for (const bool active : {false, true, false}) {
        services.setActive(active);
        EXPECT_EQ(stage().frameRate(), AppStage::MAX_FPS);
        EXPECT_TRUE(AppStage::IN_FOCUS());
        EXPECT_EQ(ServerUpdate::pause(), pollPaused);
        EXPECT_EQ(ServerUpdate::serverUpdate(), nullptr);  // no poll was started
        EXPECT_FALSE(services.runInBackground());
    }
}

TEST_F(StartUp, LogoutRebuildsInOrderAndLeavesNoOldClipOnStage)
{
    launch();
    signIn("DemoRep00001");
    ASSERT_TRUE(stepUntil(signedIn, 10'000));
    step(1000);
    std::vector<std::weak_ptr<rt::Bitmap>> oldPool;
    for (const auto& clip : ClipPooler::pool())
        if (clip)
            oldPool.push_back(clip->bmp());

    Main::reset(true);
    EXPECT_FALSE(LocalDataManager::getLocalData(LocalDataManager::USER).has_value());
    EXPECT_FALSE(ClipPooler::pool().empty());
    step(100);
    EXPECT_TRUE(ClipPooler::pool().empty());
    EXPECT_NE(ScreenManager::screenManager(), nullptr);
    step(250);
    EXPECT_EQ(ScreenManager::screenManager(), nullptr);  // destroyed at 0.3 s
    step(1200);                                           // 1.55 s: the views again
    EXPECT_NE(ClipPooler::clip(FenrowClipPooler::APP_BG), nullptr);
    EXPECT_EQ(ClipPooler::clip(FenrowClipPooler::OCCULTATION), nullptr);
    step(1000);
    EXPECT_NE(ClipPooler::clip(FenrowClipPooler::OCCULTATION), nullptr);
    ASSERT_TRUE(waitForAccessField());  // nobody is signed in any more

    for (const auto& weak : oldPool) {
        if (auto bmp = weak.lock()) {
            EXPECT_EQ(bmp->stage(), nullptr) << "a clip of the old pool is still on the stage";
        }
    }
}

}  // namespace
