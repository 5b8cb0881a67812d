#pragma once

#include "data/ServerReply.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/core/Callback.h"
#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"

#include <cstdint>
#include <string>
#include <vector>

// The poll that keeps the dashboards live: while it runs, one "server_updated"
// request every LOOP_DELAY seconds with the merged query parameters of every
// listener, each listener then handed its own member of the reply. With every poll
// it also asks the server for the podium of each of the circle's periods that ends
// today (DateTester), once per day and period.
//
// Polls never overlap: the next one is scheduled once the reply has been handled,
// whatever its listeners did (one that throws is logged and the others still run); a
// transfer that hangs ends by the request layer's time-out. Only the pause flag ends
// the loop between two polls.
class ServerUpdate : public rt::Trackable {
public:
    // Receives the listener's member of the poll's `response`, never an empty one, and
    // always of its feed's shape: a list for UNREAD_ALERTS, a record for every other.
    using FeedCallback = rt::Callback<const rt::Record&>;

    // Made on first use; a second one fails with this.
    static constexpr const char* SECOND_INSTANCE_ERROR =
        "ServerUpdate already exists. Try ServerUpdate.serverUpdate to get it";

    // Seconds from a reply to the next poll.
    static constexpr double LOOP_DELAY = 10;
    // Seconds from an un-pause to the first poll.
    static constexpr double RESUME_DELAY = 3;

    // The feed types: each names a member of the poll reply's `response`.
    static constexpr const char* UNREAD_MESSAGES = "unread_messages";
    static constexpr const char* PARAMETRES = "parametres";
    static constexpr const char* UNREAD_ALERTS = "unread_alerts";
    static constexpr const char* CEO_BOARD = "ceo_board";
    static constexpr const char* GRP_BOARD = "grp_board";
    static constexpr const char* DC_BOARD = "dc_board";
    static constexpr const char* TL_BOARD = "tl_board";

    // The instance, or nullptr before the first register_ or un-pause.
    static ServerUpdate* serverUpdate() { return Single::existing(); }
    // Forgets the instance, its listeners and its pending poll, and sets the pause flag
    // again: for the end of the runtime it runs on.
    static void dispose();

    // Adds a listener of `type` (the same pair twice makes two listeners), copies every
    // key of `urlParams` into the shared query (a key there already takes the new
    // value) and un-pauses. (`register` is a keyword of C++.)
    static void register_(FeedCallback callback, const std::string& type, const rt::Record& urlParams = nullptr);
    // Removes every key of `urlParams` from the shared query, whoever added it, and
    // every listener of `callback` (by its key) and `type`; pauses when none is left.
    static void unregister(const FeedCallback& callback, const std::string& type, const rt::Record& urlParams = nullptr);
    // Polls at once in place of the pending poll; while a poll awaits its reply, as
    // soon as that reply has been handled. Nothing while paused.
    static void force();

    // How many polls have gone out. Polls never overlap, so a listener being handed a
    // reply hears the answer to poll number `pollsSent()`: one that changes its query
    // drops the replies to polls sent before the change.
    static std::uint64_t pollsSent();

    // True: the next poll due stops the loop. False: polls RESUME_DELAY seconds from
    // now, in place of the pending poll.
    static bool pause() { return pause_; }
    static void setPause(bool paused);

private:
    using Single = SingleInstance<ServerUpdate>;
    struct Listener {
        FeedCallback f;
        std::string t;
    };

    void step();
    void schedule(double seconds);
    void onReply(const ServerReply& reply);
    static void requestPodiums();

    bool isLooping_ = false;
    bool forced_ = false;  // a force came while a poll was awaiting its reply
    std::uint64_t pollsSent_ = 0;
    std::vector<Listener> listeners_;
    rt::Record urlParams_ = rt::Record::object();
    Single::Claim claim_{this};
    static bool pause_;
};
