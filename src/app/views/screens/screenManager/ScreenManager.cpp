#include "views/screens/screenManager/ScreenManager.h"

#include "data/NetworkDataManager.h"
#include "data/User.h"
#include "device/Notify.h"
#include "display/clipPooler/FenrowClipPooler.h"
#include "models/AppEdition.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/system/Garbage.h"
#include "views/alertBox/AlertBox.h"
#include "views/interstitiels/InterstitielManager.h"
#include "views/network/NoNetwork.h"
#include "views/preloader/Preloader.h"
#include "views/screens/access/AccessScreen.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"
#include "views/screens/screenManager/RouteTable.h"
#include "views/screens/screenManager/ScreenCatalogue.h"
#include "views/screens/signin/Signin.h"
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
    const rt::Record* type = reply.field("type", rt::Shape::Text);
    const rt::Record* response = reply.response(rt::Shape::Object);
    if (!type || *type != "response" || !response)
        return std::nullopt;
    return *response;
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
        if (AppEdition::takeSigninAtStart())
            openSignin();
        else
            showAccess();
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

void ScreenManager::showAccess()
{
    FenrowClipPooler::makeAccessClips();
    access_ = std::make_shared<AccessScreen>(FenrowClipPooler::ACCESS_BG_SCREEN,
                                             rt::bind(this, &ScreenManager::accessCallbackHandler));
    access_->show(Screen::DIRECTION_RIGHT);
}

// The wizard stands over the start-up background; leaving it leads to the access screen.
void ScreenManager::openSignin()
{
    signin_ = std::make_shared<Signin>(-1, rt::bind(this, &ScreenManager::signinCallbackHandler));
    signin_->show(Screen::DIRECTION_RIGHT);
}

void ScreenManager::signinCallbackHandler(const CallbackData& data)
{
    if (!signin_)
        return;
    if (data.type == Signin::CLICK_BACK) {
        signin_->hide(Screen::DIRECTION_RIGHT);
    } else if (data.type == Screen::HIDDED) {
        signin_->destroy();
        // The wizard is still inside its own call: let it go at the end of the frame.
        rt::Runtime::current().releaseLater(std::move(signin_));
        showAccess();
    }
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
    if (signin_) {
        signin_->destroy();
        signin_.reset();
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
    UserBadge::userBadge().setCallback(widgetCallback("UserBadge"));
    HomeButton::setCallback(widgetCallback("HomeButton"));
    makeScreens();
}

void ScreenManager::backToAccess()
{
    rt::log::warn("ScreenManager::userInfosReadyHandler", "the user record holds no known role");
    showAccess();
    // After the screen's clips, so that the toast stands above them.
    AlertBox::toast(Label::label("access-alert-role"));
}

void ScreenManager::makeScreens()
{
    const std::string role = User::ROLE().value_or("");
    menu_ = std::make_shared<Menu>(widgetCallback("Menu"));
    menu_->setOnSlide(rt::Callback<double>(*this, "ScreenManager::menuSlide", [this](double offset) {
        if (current_)
            current_->moveWith(offset);
    }));
    for (const ScreenSpec& spec : catalogue_) {
        if (!madeFor(spec, role))
            continue;
        const std::string name = spec.dashboard ? routes::DASHBOARD : spec.name;
        auto screen = spec.make(spec.poolIndex,
                                ComponentCallback(*this, "ScreenManager::screen " + name,
                                                  [this, name](const CallbackData& data) { screenCallback(name, data); }));
        if (spec.dashboard)
            dashboard_ = screen.get();
        screens_.push_back({std::move(screen), spec.awaited, name});
    }
    // Until a screen reports "ready" nothing would test: a catalogue without awaited
    // screens is ready at once.
    testAllScreenReady();
}

Screen* ScreenManager::screen(const std::string& name) const
{
    for (const Created& created : screens_)
        if (created.name == name)
            return created.screen.get();
    return nullptr;
}

std::string ScreenManager::nameOf(const Screen* screen) const
{
    for (const Created& created : screens_)
        if (screen && created.screen.get() == screen)
            return created.name;
    return "";
}

screenProps::Screens ScreenManager::screenNames() const
{
    return {[this](const std::string& name) { return screen(name); },
            [this](const Screen* s) { return nameOf(s); }};
}

// Every screen reports through a callback of its own, so that a report's source is
// the screen it came through, whatever its `target` says.
void ScreenManager::screenCallback(const std::string& name, const CallbackData& data)
{
    Screen* sender = screen(name);
    if (!sender)
        return;
    if (data.type == Screen::READY) {
        testAllScreenReady();
    } else if (data.type == Screen::SHOWED) {
        current_ = sender;
        if (leaving_ == sender)
            leaving_ = nullptr;
    } else if (data.type == Screen::HIDDED) {
        if (leaving_ == sender)
            leaving_ = nullptr;
        if (current_ == sender)
            current_ = nullptr;
    } else {
        route(name, sender, data);
    }
}

bool ScreenManager::actsNow(const routes::Route& route, Screen* sender) const
{
    // A route under way: the screen it hides is still current, or its target's show
    // is still to come. A second route now would leave two screens on display.
    if (showPending_ || (leaving_ && leaving_ == current_))
        return false;
    switch (route.acts) {
    case routes::Acts::WhileCurrent:
        return sender && sender == current_;
    case routes::Acts::WhileSomeCurrent:
        return current_ != nullptr;
    case routes::Acts::WhateverCurrent:
        return true;
    }
    return false;
}

ComponentCallback ScreenManager::widgetCallback(const std::string& name)
{
    return ComponentCallback(*this, "ScreenManager::widget " + name,
                             [this, name](const CallbackData& data) { route(name, nullptr, data); });
}

void ScreenManager::route(const std::string& source, Screen* sender, const CallbackData& data)
{
    routes::RouteInput in;
    in.viewer = routes::Viewer::signedIn();
    in.fields = data.fields.is_object() ? data.fields : rt::Record::object();
    // The widgets' routes leave the current screen.
    Screen* leaving = sender ? sender : current_;
    in.sourceName = nameOf(leaving);
    if (leaving)
        in.source = screenProps::read(*leaving, screenNames());
    const routes::Route* row = routes::findRoute(source, data.type, in);
    if (!row || !actsNow(*row, sender))
        return;
    const auto step = row->stepFor(in);
    if (!step || step->target.empty())
        return;
    // A screen not made for this role is never hidden for.
    Screen* target = screen(step->target);
    if (!target) {
        rt::log::warn("ScreenManager::route", source + " \"" + data.type + "\": no screen " + step->target + " here");
        return;
    }
    take(*step, leaving, in.sourceName);
}

// The transition: the leaving screen hides, the properties are set, the target's show
// is scheduled, the menu's highlight follows.
void ScreenManager::take(const routes::Step& step, Screen* leaving, const std::string& leavingName)
{
    if (leaving && step.hide == routes::Hide::Stays)
        stayed_ = leaving;
    else if (leaving)
        hideScreen(*leaving, leavingName, step.hide);
    const screenProps::Screens names = screenNames();
    for (const auto& [name, props] : step.set.items())
        if (Screen* s = screen(name))
            screenProps::write(*s, props, names);
    Screen* target = screen(step.target);
    const std::string from = step.showFrom;
    if (step.delay <= 0) {
        showTarget(*target, step.target, from);
    } else {
        showPending_ = true;
        const std::string name = step.target;
        rt::juggler().delayedCall(step.delay, rt::Callback<>(*this, "ScreenManager::show " + name, [this, target, name, from] {
                                      showPending_ = false;
                                      showTarget(*target, name, from);
                                  }));
    }
    if (step.highlight == routes::Highlight::Home)
        Menu::setMenuButtons(1);
}

void ScreenManager::hideScreen(Screen& s, const std::string& name, routes::Hide hide)
{
    const std::string to = hide == routes::Hide::Left    ? Screen::DIRECTION_LEFT
                           : hide == routes::Hide::Right ? Screen::DIRECTION_RIGHT
                                                         : "";
    leaving_ = &s;
    if (stayed_ == &s)
        stayed_ = nullptr;
    s.hide(to);
    moveListener_(Move{name, false, to});
}

void ScreenManager::showTarget(Screen& target, const std::string& name, const std::string& from)
{
    moveListener_(Move{name, true, from});
    // The screen that stayed under the one now leaving (the dashboard under the
    // composer) is current again as it stands, without a second slide-in.
    if (&target == stayed_ && target.status() == Screen::VISIBLE) {
        stayed_ = nullptr;
        current_ = &target;
        return;
    }
    stayed_ = nullptr;
    // Shown again in the same step (the menu's dashboard over itself): not leaving.
    if (&target == leaving_)
        leaving_ = nullptr;
    target.show(from);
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
    auto logo = std::make_shared<Clip>(rt::SymbolLibrary::instance().create("LogoGraph"), AppStage::stage(), AppStage::scale());
    const rt::Stage& stage = *AppStage::stage();
    logo->addToDisplayList(*AppStage::stage(), 0);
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
    leaving_ = nullptr;
    stayed_ = nullptr;
    showPending_ = false;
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
