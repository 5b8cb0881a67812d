// The app's entry: reads the launch options, starts the runtime and the app.

#include "LaunchOptions.h"
#include "Main.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Log.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <cstdio>

namespace {

constexpr std::uint32_t kAppBackground = 0x272C28;

// Until the app's screens arrive: the background and one symbol with a text field.
void showWelcome(rt::Runtime& runtime)
{
    auto& stage = runtime.stage();
    stage.setColor(kAppBackground);
    auto welcome = rt::SymbolLibrary::instance().create("WelcomeGraph");
    const double scale = stage.stageWidth() / 640.0;
    welcome->setScaleX(scale);
    welcome->setScaleY(scale);
    welcome->setX((stage.stageWidth() - welcome->width()) / 2);
    welcome->setY((stage.stageHeight() - welcome->height()) / 2);
    welcome->text("title_txt")->setText("TOLVANE");
    stage.addChild(welcome);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto options = LaunchOptions::parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "circle: %s\n%s", error.c_str(), LaunchOptions::usage());
        return 2;
    }
    if (options->showHelp) {
        std::fputs(LaunchOptions::usage(), stdout);
        return 0;
    }

    rt::Runtime runtime(options->runtime);
    showWelcome(runtime);
    rt::Trackable app;
    if (options->quitAfterSeconds > 0)
        runtime.juggler().delayedCall(options->quitAfterSeconds, rt::Callback<>(app, "quit", [&] { runtime.quit(); }));
    if (!options->rootUrl.empty())
        Main::overrideRootUrl(options->rootUrl);
    rt::log::info("circle", "running against " + Main::ROOT_URL());
    return runtime.exec();
}
