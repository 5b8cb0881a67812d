#pragma once

#include "toolkit/utils/SingleInstance.h"

#include "runtime/core/Callback.h"
#include "runtime/events/EventDispatcher.h"

#include <string>

// Push registration: starts the device's push service at start-up and addresses the
// device by tags (the user's, team's, group's and circle's tokens); at logout the
// tags get random values, so pushes meant for the user no longer reach the device.
// Every operation does nothing while push is unsupported or notifications are off.
class Notify : public rt::EventDispatcher {
public:
    // Made on first use; a second construction fails with this.
    static constexpr const char* SECOND_INSTANCE_ERROR = "Notify already exists. Try Notify.notify to get it";
    static constexpr const char* NOTIFICATION_CODE = "NOTIFICATION_CODE_001";

    static Notify& instance() { return SingleInstance<Notify>::instance(); }

    static void initPush();
    static void setAlias(const std::string& user_token);
    static void destroyAlias();
    static void setTeamTag(const std::string& /*team_token*/) {}

    // Test path of local notifications: out of focus a sample notice is handed to
    // the device; in focus it acts as if one had been selected (a toast).
    static void notify();
    // The app icon's badge back to 0.
    static void erase();
    // How a notice selected in focus is shown (the app's toast); nothing without it.
    void setInFocusNotice(rt::Callback<const std::string&> show) { showInFocus_ = std::move(show); }

private:
    static bool available();
    void clearBadge() { erase(); }

    rt::Callback<const std::string&> showInFocus_;
    SingleInstance<Notify>::Claim claim_{this};
};
