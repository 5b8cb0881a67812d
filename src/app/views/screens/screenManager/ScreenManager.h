#pragma once

#include "data/ServerReply.h"
#include "events/NetworkDataManagerEvent.h"
#include "interfaces/CallbackData.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/screens/IScreen.h"
#include "views/screens/Screen.h"
#include "views/screens/screenManager/ScreenCatalogue.h"

#include "runtime/core/Lifetime.h"

#include <memory>
#include <string>
#include <vector>

class AccessScreen;
class Menu;
class NoNetwork;
class Preloader;

// The one controller of the app's screens: the access screen while nobody is
// signed in; then the user's infos, the push tags and every screen of the
// signed-in app, the role's dashboard once all awaited screens are ready, and
// from then on the screen on display and the routes between screens.
class ScreenManager : public rt::Trackable {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR =
        "ScreenManager already exists. Try ScreenManager.screenManager to get it";
    static constexpr const char* CLICK_BACK = "click_back";
    // The side menu's button values.
    static constexpr const char* DASHBOARD = "dashboard";
    static constexpr const char* OBJECTIFS = "objectifs";
    static constexpr const char* RANKING = "ranking";
    static constexpr const char* CATALOGUE = "catalogue";
    static constexpr const char* VENTES = "ventes";
    static constexpr const char* CHALLENGES = "challenges";
    static constexpr const char* TEAM = "team";
    static constexpr const char* PROFIL = "profil";
    static constexpr const char* PARAMETRES = "parametres";

    static constexpr double USER_INFOS_DELAY = 0.7;
    static constexpr double USER_INFOS_RETRY = 10;
    static constexpr double TRANSITION_DELAY = 0.5;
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

    // The start: offline panel, busy indicator, the access screen or the user's
    // infos, and the connectivity test.
    void start();
    // The logout teardown; {type "destroyed"} reaches the owner 0.2 s later.
    void destroy();

    AccessScreen* accessScreen() const { return access_.get(); }
    NoNetwork* noNetwork() const { return noNetwork_.get(); }
    Screen* dashboard() const { return dashboard_; }
    bool allScreensReady() const { return allScreensReady_; }

private:
    struct Created {
        std::shared_ptr<Screen> screen;
        bool awaited;
    };

    void connectedHandler(const NetworkDataManagerEvent& event);
    void accessCallbackHandler(const CallbackData& data);
    void killAccessScreen();
    void requestUserInfos();
    void userInfosReadyHandler(const ServerReply& reply);
    void makeScreens();
    void backToAccess();
    void screenCallback(const CallbackData& data);
    void menuCallbackHandler(const CallbackData& data);
    void homeHandler(const CallbackData& data);
    void userBadgeHandler(const CallbackData& data);
    void testAllScreenReady();
    void removeBg();
    void reportDestroyed();
    void goBack(Screen& source);
    void showLater(Screen& target, const std::string& from, double delay);
    // The screen of the signed-in app that `source` is, or nullptr.
    Screen* screenOf(const rt::Trackable* source) const;
    bool isCurrent(const rt::Trackable* source) const;

    ComponentCallback callback_;
    std::vector<ScreenSpec> catalogue_;
    std::shared_ptr<NoNetwork> noNetwork_;
    std::shared_ptr<Preloader> preloader_;
    std::shared_ptr<AccessScreen> access_;
    std::shared_ptr<Menu> menu_;
    std::vector<Created> screens_;
    Screen* dashboard_ = nullptr;
    Screen* current_ = nullptr;
    bool allScreensReady_ = false;
    // Main owns the manager, and keeps it a while after its destroy.
    SingleInstance<ScreenManager>::Claim claim_{this};
};
