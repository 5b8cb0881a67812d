#pragma once

#include "harness/ServerRuntimeFixture.h"

#include "Main.h"
#include "display/clipPooler/FenrowClipPooler.h"
#include "models/AppEdition.h"
#include "toolkit/system/AppStage.h"
#include "views/screens/access/AccessScreen.h"
#include "views/screens/screenManager/ScreenManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The whole app against the stand-in server: `launch()` starts Main as the app's
// entry would, on the test's stage and edition; `relaunch()` ends it and starts it
// again on the same storage (a restart).
class AppFixture : public ServerRuntimeFixture {
protected:
    // The phone the screenshots of a new user's run are taken on.
    static constexpr int PHONE_WIDTH = 1080;
    static constexpr int PHONE_HEIGHT = 1920;

    explicit AppFixture(int stageWidth = 640, int stageHeight = 1136) : ServerRuntimeFixture(stageWidth, stageHeight) {}

    // The app speaks the edition the server fixture serves, whatever the build's.
    void SetUp() override
    {
        ServerRuntimeFixture::SetUp();
        appStage.emplace(stage());
        edition.setCodeName(siblingEdition ? AppEdition::BRAMELOR : AppEdition::TOLVANE);
    }
    void TearDown() override
    {
        for (const auto& destroy : ownScreens_)
            destroy();
        app_.reset();
        appStage.reset();
        ServerRuntimeFixture::TearDown();
    }

    // Against the stand-in server, or the server at `url`.
    void launch(const std::string& url = "")
    {
        edition.overrideRootUrl(url.empty() ? rootUrl() : url);
        app_ = std::make_unique<Main>();
    }
    void relaunch(const std::string& url = "")
    {
        app_.reset();
        launch(url);
    }

    // A screen the test makes itself over the app's, held in `screen`: whatever it
    // holds at the tear-down is destroyed and let go before the app ends.
    template <class ScreenType>
    void destroyAtTearDown(std::shared_ptr<ScreenType>& screen)
    {
        ownScreens_.push_back([&screen] {
            if (screen)
                screen->destroy();
            screen.reset();
        });
    }

    // Steps time until the labels have loaded and the screen manager has started.
    bool waitForScreenManager() { return stepUntil([] { return ScreenManager::screenManager() != nullptr; }, 10'000); }
    // Steps time until the access screen stands with its code field.
    bool waitForAccessField()
    {
        return stepUntil([] {
            auto* sm = ScreenManager::screenManager();
            return sm && sm->accessScreen() && sm->accessScreen()->codeField();
        }, 10'000);
    }
    AccessScreen& access() { return *ScreenManager::screenManager()->accessScreen(); }
    // The screen manager has shown the signed-in app.
    static bool signedIn()
    {
        auto* sm = ScreenManager::screenManager();
        return sm && sm->allScreensReady();
    }

    // Taps the validate button of the access screen.
    void tapValidate()
    {
        const auto& button = access().button();
        tap(button->x() + button->width() / 2, button->y() + button->height() / 2);
    }
    // Types a code into the access field and validates it.
    void signIn(const std::string& code)
    {
        ASSERT_TRUE(waitForAccessField());
        runtime().typeText(code);
        tapValidate();
    }
    // Starts the app, signs in with a demo code and lets the dashboard arrive.
    void signInToDashboard(const std::string& code)
    {
        launch();
        signIn(code);
        ASSERT_TRUE(stepUntil(signedIn, 15'000));
        step(1500);
    }

    AppEdition edition;
    std::optional<AppStage> appStage;
    std::unique_ptr<Main> app_;

private:
    std::vector<std::function<void()>> ownScreens_;
};
