#pragma once

#include "Main.h"
#include "views/screens/access/AccessScreen.h"
#include "views/screens/screenManager/ScreenManager.h"

#include "runtime/app/Runtime.h"

#include <string>

namespace bench {

// Signs in with `code` as a member would, on the runtime's virtual clock: a new app
// types it into the access screen and taps the button. True once the signed-in app
// stands; the storage then holds the member for the next start. The app ends here.
inline bool signInThroughAccess(rt::Runtime& runtime, const std::string& code)
{
    Main app;
    const auto manager = [] { return ScreenManager::screenManager(); };
    if (!runtime.advanceUntil([&] { return manager() && manager()->accessScreen() && manager()->accessScreen()->codeField(); },
                              20'000))
        return false;
    runtime.typeText(code);
    const auto& button = manager()->accessScreen()->button();
    const double x = button->x() + button->width() / 2;
    const double y = button->y() + button->height() / 2;
    runtime.advance(600);
    runtime.pointerDown(x, y);
    runtime.advance(50);
    runtime.pointerUp(x, y);
    return runtime.advanceUntil([&] { return manager() && manager()->allScreensReady(); }, 30'000);
}

}  // namespace bench
