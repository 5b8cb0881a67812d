#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/interstitiels/AlertType.h"

#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"

#include <string>

class InterstitielFrame;

// Turns the first unread alert of a poll into one full-screen announcement: decides
// whether it can play now, fetches what the announcement needs (`challenge_infos` or
// `ranking_classement`), starts the announcement 2 s later and hands its result back
// to the dashboard that gave the alert, once. One alert is current at a time.
//
// Every alert taken ends with exactly one result, so that the dashboard's badge never
// stays locked: the announcement's own, or "not_now" for each give-up. An alert is
// marked read (`notifications_close`) once its announcement is seen, or at once when
// it can never play (a type not known, a closed challenge, a change of place without
// the person it shows); an alert given up for now (no dashboard, a failed fetch)
// stays unread and comes again with a later poll.
class InterstitielManager : public rt::Trackable {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "Existe déjà";
    static constexpr const char* NOT_NOW = "not_now";
    // From the decision to the announcement's `show`.
    static constexpr double SCREEN_DELAY = 2;

    InterstitielManager() = default;

    // "not_now" at once while no dashboard stands at rest on screen or an alert box
    // shows, and for an alert without a notification token (never played, never
    // marked read); nothing while another alert is current, whose result is still to come.
    static void show(const ComponentCallback& callback, const rt::Record& alert);

    // Whether an alert is current.
    static bool busy();
    // The announcement of the current alert once it has started; nullptr before and
    // after, and for an alert that plays none.
    static InterstitielFrame* announcement();
    // Ends the announcements and forgets the instance: for the end of the runtime.
    static void dispose();

private:
    using Single = SingleInstance<InterstitielManager>;

    void accept(const ComponentCallback& callback, const rt::Record& alert);
    void fetch(const char* action, const std::string& key, const rt::Record& alert);
    void onReceptDatas(const ServerReply& reply);
    void startScreen(const rt::Record& data);
    void onInterstitielCallback(const CallbackData& result);
    void onAlertClosed(const ServerReply& reply);
    void closeAlert();
    void finish(const std::string& type);

    bool current_ = false;
    ComponentCallback callback_;
    const AlertType* type_ = nullptr;
    std::string token_;
    InterstitielFrame* announcement_ = nullptr;
    Single::Claim claim_{this};
};
