#pragma once

#include "harness/AppFixture.h"

#include "models/AppEdition.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"
#include "views/screens/screenManager/Route.h"
#include "views/screens/screenManager/ScreenCatalogue.h"
#include "views/screens/screenManager/ScreenProps.h"
#include "views/userBadge/UserBadge.h"

#include "runtime/core/Lifetime.h"

#include <map>
#include <string>
#include <vector>

// The signed-in app with its real screens, each screen's callback kept as the screen
// manager made it, so that a test reports through it as the screen would; every
// hide and show the routes make is recorded.
class RoutedAppFixture : public AppFixture {
protected:
    explicit RoutedAppFixture(int width = 360, int height = 640) : AppFixture(width, height) {}

    // Signs in with a demo code and waits for the dashboard to be current.
    void signInAs(const std::string& code)
    {
        for (ScreenSpec spec : signedInScreens()) {
            const std::string name = spec.dashboard ? routes::DASHBOARD : spec.name;
            auto make = spec.make;
            spec.make = [this, name, make](int index, ComponentCallback callback) {
                callbacks_[name] = callback;
                return make(index, std::move(callback));
            };
            catalogue_.push_back(std::move(spec));
        }
        edition.overrideRootUrl(rootUrl());
        app_ = std::make_unique<Main>(catalogue_);
        signIn(code);
        ASSERT_TRUE(stepUntil(signedIn, 15'000));
        ASSERT_TRUE(stepUntil([this] { return ScreenManager::currentScreen() == screen(routes::DASHBOARD); }, 5000));
        manager().setMoveListener(
            rt::Callback<const ScreenManager::Move&>(owner_, "RoutedAppFixture::move", [this](const ScreenManager::Move& m) {
                moves.push_back(m);
                if (Screen* s = m.show ? manager().screen(m.screen) : nullptr)
                    shownProps[m.screen] = screenProps::read(*s, names());
            }));
    }

    ScreenManager& manager() { return *ScreenManager::screenManager(); }
    Screen* screen(const std::string& name) { return manager().screen(name); }
    Screen* current() { return dynamic_cast<Screen*>(ScreenManager::currentScreen()); }
    bool made(const std::string& name) const { return callbacks_.count(name) != 0; }

    screenProps::Screens names()
    {
        return {[this](const std::string& name) { return manager().screen(name); },
                [this](const Screen* s) {
                    for (const auto& [name, callback] : callbacks_)
                        if (s && manager().screen(name) == s)
                            return name;
                    return std::string();
                }};
    }

    // A report of `source` (a screen's route name, "Menu", "HomeButton" or
    // "UserBadge") through the callback the manager gave it.
    void report(const std::string& source, const std::string& type, rt::Record fields = rt::Record::object())
    {
        const CallbackData data{type, nullptr, std::move(fields)};
        if (source == "Menu")
            Menu::menu()->callback()(data);
        else if (source == "HomeButton")
            HomeButton::homeButton().callback()(data);
        else if (source == "UserBadge")
            UserBadge::userBadge().callback()(data);
        else
            callbacks_.at(source)(data);
    }

    // Reports, then waits for `target` to be current.
    bool go(const std::string& source, const std::string& type, const std::string& target,
            rt::Record fields = rt::Record::object())
    {
        report(source, type, std::move(fields));
        Screen* s = screen(target);
        return stepUntil([this, s] { return s && current() == s; }, 5000);
    }

    std::size_t showsOf(const std::string& name) const
    {
        std::size_t n = 0;
        for (const auto& m : moves)
            n += m.show && m.screen == name;
        return n;
    }

    std::vector<ScreenManager::Move> moves;
    std::map<std::string, rt::Record> shownProps;

private:
    std::vector<ScreenSpec> catalogue_;
    std::map<std::string, ComponentCallback> callbacks_;
    rt::Trackable owner_;
};
