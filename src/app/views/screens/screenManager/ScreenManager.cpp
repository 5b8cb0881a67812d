#include "views/screens/screenManager/ScreenManager.h"

#include "Main.h"
#include "data/NetworkDataManager.h"
#include "device/Notify.h"
#include "display/clipPooler/FenrowClipPooler.h"
#include "models/Label.h"
#include "models/User.h"
#include "toolkit/system/Garbage.h"
#include "views/alertBox/AlertBox.h"
#include "views/interstitiels/InterstitielManager.h"
#include "views/network/NoNetwork.h"
#include "views/preloader/Preloader.h"
#include "views/screens/access/AccessScreen.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"
#include "views/screens/screenManager/ScreenCatalogue.h"
#include "views/userBadge/UserBadge.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>
#include <optional>

namespace {

bool madeFor(const ScreenSpec& spec, const std::string& role)
{
    return spec.roles.empty() || std::find(spec.roles.begin(), spec.roles.end(), rt::upperCase(role)) != spec.roles.end();
}

// The `response` record of a reply of type "response", or nothing for any other
// reply, whatever JSON it holds.
std::optional<rt::Record> responseRecord(const ServerReply& reply)
{
    if (!reply.isJson() || !reply.record.is_object())
        return std::nullopt;
    const auto type = rt::field(reply.record, "type");
    if (!type || !type->is_string() || type->get_ref<const std::string&>() != "response")
        return std::nullopt;
    auto response = rt::field(reply.record, "response");
    if (!response || !response->is_object())
        return std::nullopt;
    return response;
}

}  // namespace

ScreenManager::ScreenManager(ComponentCallback callback, std::vector<ScreenSpec> screens)
    : callback_(std::move(callback)), catalogue_(std::move(screens))
{
}

std::shared_ptr<ScreenManager> ScreenManager::create(ComponentCallback callback, std::vector<ScreenSpec> screens)
{
    return std::make_shared<ScreenManager>(std::move(callback), std::move(screens));
}

IScreen* ScreenManager::currentScreen()
{
    const ScreenManager* manager = screenManager();
    return manager ? manager->current_ : nullptr;
}

void ScreenManager::start()
{
    noNetwork_ = std::make_shared<NoNetwork>();
    preloader_ = std::make_shared<Preloader>(FenrowClipPooler::PRELOADER);
    if (User::USER_TOKEN().empty()) {
        access_ = std::make_shared<AccessScreen>(FenrowClipPooler::ACCESS_BG_SCREEN,
                                                 rt::bind(this, &ScreenManager::accessCallbackHandler));
        access_->show(Screen::DIRECTION_RIGHT);
    } else {
        accessCallbackHandler(CallbackData{AccessScreen::DATA_OK});
    }
    NetworkDataManager::testNetwork(rt::bind(this, &ScreenManager::connectedHandler));
}

void ScreenManager::connectedHandler(const NetworkDataManagerEvent& event)
{
    if (event.data.is_boolean() && !event.data.get<bool>())
        noNetwork_->show();
    else
        noNetwork_->hide();
}

void ScreenManager::accessCallbackHandler(const CallbackData& data)
{
    if (data.type != AccessScreen::DATA_OK)
        return;
    if (access_)
        access_->hide();
    rt::juggler().delayedCall(USER_INFOS_DELAY, rt::bind(this, &ScreenManager::killAccessScreen));
}

void ScreenManager::killAccessScreen()
{
    if (access_) {
        access_->destroy();
        access_.reset();
    }
    requestUserInfos();
}

void ScreenManager::requestUserInfos()
{
    User::getInfos(rt::bind(this, &ScreenManager::userInfosReadyHandler));
}

void ScreenManager::userInfosReadyHandler(const ServerReply& reply)
{
    if (reply.isIOError()) {
        rt::juggler().delayedCall(USER_INFOS_RETRY, rt::bind(this, &ScreenManager::requestUserInfos));
        return;
    }
    // Anything but a response holding a usable user record builds on the stored record.
    const auto response = responseRecord(reply);
    const auto user = response ? rt::field(*response, "user") : std::nullopt;
    const auto unusable = user ? unusableUserField(*user) : std::optional<std::string>("user");
    if (!unusable) {
        User::setDatas(*user);
        if (const auto labels = rt::field(*response, "optional_labels"))
            Label::computeOptionalLabels(*labels);
    } else {
        rt::log::warn("ScreenManager::userInfosReadyHandler",
                      "the reply's " + *unusable + " is missing or unusable; the stored user record is used");
    }
    // A role the app does not know gets no dashboard: the start could never end.
    if (!isKnownRole(User::ROLE().value_or(""))) {
        backToAccess();
        return;
    }
    Notify::setAlias(User::USER_TOKEN());
    UserBadge::userBadge().setCallback(rt::bind(this, &ScreenManager::userBadgeHandler));
    HomeButton::setCallback(rt::bind(this, &ScreenManager::homeHandler));
    makeScreens();
}

void ScreenManager::backToAccess()
{
    rt::log::warn("ScreenManager::userInfosReadyHandler", "the user record holds no known role");
    // The access screen of a sign-in destroyed the pool's access clips as it went.
    FenrowClipPooler::renewAccessClips();
    access_ = std::make_shared<AccessScreen>(FenrowClipPooler::ACCESS_BG_SCREEN,
                                             rt::bind(this, &ScreenManager::accessCallbackHandler));
    access_->show(Screen::DIRECTION_RIGHT);
    // After the screen's clips, so that the toast stands above them.
    AlertBox::toast(Label::label("access-alert-role"));
}

void ScreenManager::makeScreens()
{
    const std::string role = User::ROLE().value_or("");
    menu_ = std::make_shared<Menu>(FenrowClipPooler::MENU_BG, rt::bind(this, &ScreenManager::menuCallbackHandler));
    for (const ScreenSpec& spec : catalogue_) {
        if (!madeFor(spec, role))
            continue;
        auto screen = spec.make(spec.poolIndex, rt::bind(this, &ScreenManager::screenCallback));
        if (spec.dashboard)
            dashboard_ = screen.get();
        screens_.push_back({std::move(screen), spec.awaited});
    }
    // Until a screen reports "ready" nothing would test: a catalogue without awaited
    // screens is ready at once.
    testAllScreenReady();
}

Screen* ScreenManager::screenOf(const rt::Trackable* source) const
{
    for (const Created& created : screens_)
        if (created.screen.get() == source)
            return created.screen.get();
    return nullptr;
}

bool ScreenManager::isCurrent(const rt::Trackable* source) const
{
    return source && current_ && screenOf(source) == current_;
}

void ScreenManager::screenCallback(const CallbackData& data)
{
    if (data.type == Screen::READY) {
        testAllScreenReady();
        return;
    }
    if (data.type == Screen::SHOWED) {
        if (Screen* shown = screenOf(data.target))
            current_ = shown;
        return;
    }
    if (data.type == Screen::HIDDED) {
        if (isCurrent(data.target))
            current_ = nullptr;
        return;
    }
    // Every other intent acts only while its source is the current screen.
    if (!isCurrent(data.target))
        return;
    if (data.type == CLICK_BACK)
        goBack(*screenOf(data.target));
}

void ScreenManager::goBack(Screen& source)
{
    source.hide(Screen::DIRECTION_RIGHT);
    Screen* target = source.previousScreen ? source.previousScreen : dashboard_;
    source.previousScreen = nullptr;
    if (target == dashboard_)
        Menu::setMenuButtons(1);
    if (target)
        showLater(*target, Screen::DIRECTION_LEFT, TRANSITION_DELAY);
}

// The side menu's choice, reported as its close starts, acts whatever screen is
// current. A choice whose screen is not built does nothing, so nothing is hidden
// for it.
void ScreenManager::menuCallbackHandler(const CallbackData& data)
{
    const rt::Record* field = rt::fieldOf(data.fields, "button", rt::Shape::Text);
    const std::string button = field ? field->get<std::string>() : "";
    if (data.type != Menu::CLICK || button.empty())
        return;
    if (button != DASHBOARD || !dashboard_) {
        rt::log::warn("ScreenManager::menuCallbackHandler", "no screen for the menu's \"" + button + "\" yet");
        return;
    }
    if (current_)
        current_->hide();
    dashboard_->show();
}

// The home corner of any header: back to the dashboard, the menu's highlight home.
void ScreenManager::homeHandler(const CallbackData& data)
{
    if (data.type != HomeButton::CLICK_HOME || !current_ || !dashboard_)
        return;
    Screen* leaving = current_;
    leaving->hide(Screen::DIRECTION_RIGHT);
    leaving->previousScreen = nullptr;
    showLater(*dashboard_, Screen::DIRECTION_LEFT, TRANSITION_DELAY);
    Menu::setMenuButtons(1);
}

// The badge at the head of a screen opens that person's profile, once there is one.
void ScreenManager::userBadgeHandler(const CallbackData& data)
{
    if (data.type != UserBadge::CLICK_PROFIL || !current_)
        return;
    rt::log::warn("ScreenManager::userBadgeHandler", "no profile screen to open yet");
}

void ScreenManager::showLater(Screen& target, const std::string& from, double delay)
{
    Screen* screen = &target;
    rt::juggler().delayedCall(delay, rt::Callback<>(target, "show " + from, [screen, from] { screen->show(from); }));
}

void ScreenManager::testAllScreenReady()
{
    if (allScreensReady_)
        return;
    const bool ready = std::all_of(screens_.begin(), screens_.end(), [](const Created& created) {
        return !created.awaited || created.screen->buildStatus() == Screen::READY;
    });
    if (!ready)
        return;
    allScreensReady_ = true;
    if (dashboard_)
        dashboard_->show();
    rt::juggler().delayedCall(REMOVE_BG_DELAY, rt::bind(this, &ScreenManager::removeBg));
}

void ScreenManager::removeBg()
{
    auto& pool = ClipPooler::pool();
    if (pool.empty())
        return;
    if (pool[FenrowClipPooler::APP_BG])
        pool[FenrowClipPooler::APP_BG]->destroy();
    auto logo = std::make_shared<Clip>(rt::SymbolLibrary::instance().create("LogoGraph"), Main::stage(), Main::scale());
    const rt::Stage& stage = *Main::stage();
    logo->addToDisplayList(*Main::stage(), 0);
    logo->setX((stage.fullScreenWidth() - logo->width()) / 2);
    logo->setY(stage.fullScreenHeight() - 2 * logo->height());
    pool[FenrowClipPooler::APP_BG] = logo;
}

void ScreenManager::destroy()
{
    Notify::destroyAlias();
    rt::juggler().killDelayedCallsOf(*this);
    NetworkDataManager::stopTesting(*this);
    if (noNetwork_) {
        noNetwork_->destroy();
        noNetwork_.reset();
    }
    for (auto it = screens_.begin(); it != screens_.end(); ++it)
        it->screen->destroy();
    screens_.clear();
    dashboard_ = nullptr;
    current_ = nullptr;
    // The menu goes with the screens: the next sign-in builds its own, and nothing of
    // this one (its swipes on the recogniser) may act on the next app.
    if (menu_) {
        menu_->destroy();
        menu_.reset();
    }
    if (UserBadge* badge = UserBadge::existing())
        badge->setCallback({});
    if (HomeButton::existing())
        HomeButton::setCallback({});
    if (access_) {
        access_->destroy();
        access_.reset();
    }
    AlertBox::destroy();
    InterstitielManager::dispose();
    if (Preloader* preloader = Preloader::instance())
        preloader->destroy();
    claim_.giveUp();
    Garbage::clean();
    rt::juggler().delayedCall(DESTROYED_DELAY, rt::bind(this, &ScreenManager::reportDestroyed));
}

void ScreenManager::reportDestroyed()
{
    callback_(CallbackData{"destroyed"});
}
