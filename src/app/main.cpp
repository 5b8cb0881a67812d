// The app's entry: reads the launch options, starts the runtime and the app.

#include "LaunchOptions.h"
#include "Main.h"
#include "models/AppEdition.h"
#include "toolkit/system/AppStage.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Log.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::string error;
    auto options = LaunchOptions::parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "circle: %s\n%s", error.c_str(), LaunchOptions::usage());
        return 2;
    }
    if (options->showHelp) {
        std::fputs(LaunchOptions::usage(), stdout);
        return 0;
    }

    options->runtime.appName = AppEdition::TOLVANE;  // one storage folder for every edition
    options->runtime.windowTitle = AppEdition::APPLICATION_NAME;
    rt::Runtime runtime(options->runtime);
    AppEdition edition;
    if (!options->rootUrl.empty())
        edition.overrideRootUrl(options->rootUrl);
    edition.openSigninAtStart(options->signin);
    AppStage appStage(runtime.stage());
    rt::log::info("circle", "running against " + AppEdition::ROOT_URL());
    Main app;
    if (options->quitAfterSeconds > 0)
        runtime.juggler().delayedCall(options->quitAfterSeconds, rt::Callback<>(app, "quit", [&] { runtime.quit(); }));
    return runtime.exec();
}
