#pragma once

#include "interfaces/CallbackData.h"
#include "runtime/core/Record.h"

#include <string>
#include <vector>

// Where the dashboards hand the first unread alert of a poll, to become a full-screen
// announcement. The announcements themselves are not part of the app yet: an alert
// is held here (one per notification token, the latest kept) and answered "not_now",
// so that it comes again with a later poll and the caller's badge does not stay
// locked.
class InterstitielManager {
public:
    static constexpr const char* NOT_NOW = "not_now";

    // "not_now" at once while no dashboard stands at rest on screen or an alert box
    // is showing; nothing at all for an alert that `isPlayable` refuses.
    static void show(const ComponentCallback& callback, const rt::Record& alert);

    // True for a record holding a non-empty text `notification_token`.
    static bool isPlayable(const rt::Record& alert);

    // The alerts taken so far, oldest first.
    static const std::vector<rt::Record>& heldAlerts();
    // Forgets them: for the end of the runtime and logout.
    static void dispose();
};
