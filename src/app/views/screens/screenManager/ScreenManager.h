#pragma once

#include "data/ServerReply.h"
#include "events/NetworkDataManagerEvent.h"
#include "interfaces/CallbackData.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/screens/IScreen.h"
#include "views/screens/Screen.h"
#include "views/screens/screenManager/Route.h"
#include "views/screens/screenManager/ScreenCatalogue.h"
#include "views/screens/screenManager/ScreenProps.h"

#include "runtime/core/Lifetime.h"

#include <memory>
#include <string>
#include <vector>

class AccessScreen;
class Signin;
class Menu;
class NoNetwork;
class Preloader;

// The one controller of the app's screens: the access screen while nobody is
// signed in; then the user's infos, the push tags and every screen of the
// signed-in app, the role's dashboard once all awaited screens are ready, and
// from then on the screen on display and the routes between screens.
class ScreenManager : public rt::Trackable {
public:
    // One move the routes make: a screen told to hide, or shown, with a direction.
    struct Move {
        std::string screen;  // its route name ("Dashboard" for the role's dashboard)
        bool show = false;
        std::string direction;
    };

    static constexpr const char* SECOND_INSTANCE_ERROR =
        "ScreenManager already exists. Try ScreenManager.screenManager to get it";
    static constexpr const char* CLICK_BACK = "click_back";

    static constexpr double USER_INFOS_DELAY = 0.7;
    static constexpr double USER_INFOS_RETRY = 10;
    static constexpr double REMOVE_BG_DELAY = 0.7;
    static constexpr double DESTROYED_DELAY = 0.2;

    // Fails with SECOND_INSTANCE_ERROR while a manager exists. `callback` hears
    // {type "destroyed"} after the teardown, and nothing else. `screens` are the
    // screens of the signed-in app, in creation order.
    explicit ScreenManager(ComponentCallback callback, std::vector<ScreenSpec> screens = signedInScreens());
    static std::shared_ptr<ScreenManager> create(ComponentCallback callback,
                                                 std::vector<ScreenSpec> screens = signedInScreens());
    // The manager, or nullptr before its construction and from its destroy on.
    static ScreenManager* screenManager() { return SingleInstance<ScreenManager>::existing(); }
    // The screen that last reported "showed", or nullptr.
    static IScreen* currentScreen();

    // The start: offline panel, busy indicator, the access screen (or, once when the
    // launch asks for it, the sign-up wizard before it) or the user's infos, and the
    // connectivity test.
    void start();
    // The logout teardown; {type "destroyed"} reaches the owner 0.2 s later.
    void destroy();

    AccessScreen* accessScreen() const { return access_.get(); }
    Signin* signin() const { return signin_.get(); }
    NoNetwork* noNetwork() const { return noNetwork_.get(); }
    Screen* dashboard() const { return dashboard_; }
    bool allScreensReady() const { return allScreensReady_; }
    // The screen of that route name, or nullptr when it was not made for this role.
    Screen* screen(const std::string& name) const;
    // Hears every hide and show that a route makes, as it makes it.
    void setMoveListener(rt::Callback<const Move&> listener) { moveListener_ = std::move(listener); }

private:
    struct Created {
        std::shared_ptr<Screen> screen;
        bool awaited;
        std::string name;  // as the routes name it
    };

    void connectedHandler(const NetworkDataManagerEvent& event);
    void showAccess();
    void accessCallbackHandler(const CallbackData& data);
    void openSignin();
    void signinCallbackHandler(const CallbackData& data);
    void killAccessScreen();
    void requestUserInfos();
    void userInfosReadyHandler(const ServerReply& reply);
    void makeScreens();
    void backToAccess();
    void screenCallback(const std::string& name, const CallbackData& data);
    // The callback of the side menu, the home corner or the user badge.
    ComponentCallback widgetCallback(const std::string& name);
    // Walks the route table for a report of `source` (a screen or a widget).
    void route(const std::string& source, Screen* sender, const CallbackData& data);
    bool actsNow(const routes::Route& route, Screen* sender) const;
    void take(const routes::Step& step, Screen* leaving, const std::string& leavingName);
    void hideScreen(Screen& screen, const std::string& name, routes::Hide hide);
    void showTarget(Screen& target, const std::string& name, const std::string& from);
    screenProps::Screens screenNames() const;
    std::string nameOf(const Screen* screen) const;
    void testAllScreenReady();
    void removeBg();
    void reportDestroyed();

    ComponentCallback callback_;
    std::vector<ScreenSpec> catalogue_;
    std::shared_ptr<NoNetwork> noNetwork_;
    std::shared_ptr<Preloader> preloader_;
    std::shared_ptr<AccessScreen> access_;
    std::shared_ptr<Signin> signin_;
    std::shared_ptr<Menu> menu_;
    std::vector<Created> screens_;
    Screen* dashboard_ = nullptr;
    Screen* current_ = nullptr;
    // One route at a time: from a route's start until its target's show, and while
    // the screen it hid is still current, further reports are ignored.
    bool showPending_ = false;
    Screen* leaving_ = nullptr;
    // The screen left on display under a route's target.
    Screen* stayed_ = nullptr;
    rt::Callback<const Move&> moveListener_;
    bool allScreensReady_ = false;
    // Main owns the manager, and keeps it a while after its destroy.
    SingleInstance<ScreenManager>::Claim claim_{this};
};
