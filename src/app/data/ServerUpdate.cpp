/*
 * Runs a poll that keeps itself going: step sends the request, onReply hands the response's
 * members to the listeners and then schedules the next step. isLooping_ is true from step until
 * the end of onReply and holds back a second request; a force in that span only sets forced_,
 * which onReply acts on. Registering merges a listener's parameters into the one shared query and
 * un-pauses, and removing the last listener through unregister pauses again.
 */
#include "data/ServerUpdate.h"

#include "data/DateTester.h"
#include "data/NetworkDataManager.h"
#include "data/User.h"
#include "models/Label.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Guard.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kPlace = "ServerUpdate";

// Every feed is a record but the unread alerts, a list of them. A member of another
// shape is no feed: its listeners hear nothing of that poll.
rt::Shape shapeOfFeed(const std::string& type)
{
    return type == ServerUpdate::UNREAD_ALERTS ? rt::Shape::Array : rt::Shape::Object;
}

// The periods whose end is told, in the order their podiums are asked for.
struct PeriodEnd {
    const char* code;
    bool (*endsToday)();
};
constexpr PeriodEnd kPeriodEnds[] = {
    {"s", &DateTester::isLastDayOfWeek},         {"m", &DateTester::isLastDayOfMonth},
    {"t", &DateTester::isLastDayOfTrimestre},    {"q", &DateTester::isLastDayOfQuadrimestre},
    {"se", &DateTester::isLastDayOfSemestre},    {"a", &DateTester::isLastDayOfYear},
};

}  // namespace

// Static, unlike the rest of the poll's state, so pause() can answer without an instance. For the
// same reason dispose has to set it back itself.
bool ServerUpdate::pause_ = true;

void ServerUpdate::dispose()
{
    Single::dispose();
    pause_ = true;
}

void ServerUpdate::register_(FeedCallback callback, const std::string& type, const rt::Record& urlParams)
{
    ServerUpdate& self = Single::instance();
    if (urlParams.is_object())
        for (const auto& [key, value] : urlParams.items())
            self.urlParams_[key] = value;
    self.listeners_.push_back({std::move(callback), type});
    // Each registration starts the delay anew, so a burst shares one first poll: listeners added
    // at 0 and 2 seconds lead to a single request at 5 seconds.
    setPause(false);
}

void ServerUpdate::unregister(const FeedCallback& callback, const std::string& type, const rt::Record& urlParams)
{
    // Asks for the existing instance only, so that unregistering never creates one.
    ServerUpdate* self = Single::existing();
    if (!self)
        return;
    if (urlParams.is_object())
        for (const auto& [key, value] : urlParams.items())
            self->urlParams_.erase(key);
    std::erase_if(self->listeners_,
                  [&](const Listener& listener) { return listener.f == callback && listener.t == type; });
    if (self->listeners_.empty())
        setPause(true);
}

void ServerUpdate::force()
{
    ServerUpdate* self = Single::existing();
    if (!self)
        return;
    if (self->isLooping_) {
        // The answer under way may be for a query the caller has just changed.
        self->forced_ = true;
        return;
    }
    // The callback is bound to the same object and method as in schedule, so that its key matches
    // the pending call.
    rt::juggler().killDelayedCallsTo(rt::bind(self, &ServerUpdate::step).key());
    self->step();
}

void ServerUpdate::setPause(bool paused)
{
    if (paused) {
        // The pending call stays where it is. When it comes due, step sees the flag and returns
        // without scheduling another, which ends the loop.
        pause_ = true;
        return;
    }
    ServerUpdate& self = Single::instance();
    pause_ = false;
    // If a poll is still awaiting its reply when this step comes due, the step does nothing and
    // onReply schedules the next one.
    self.schedule(RESUME_DELAY);
}

void ServerUpdate::schedule(double seconds)
{
    rt::Juggler& juggler = rt::juggler();
    const auto next = rt::bind(this, &ServerUpdate::step);
    // Removing the earlier call first keeps at most one step pending, however often this is
    // called.
    juggler.killDelayedCallsTo(next.key());
    juggler.delayedCall(seconds, next);
}

std::uint64_t ServerUpdate::pollsSent()
{
    const ServerUpdate* self = Single::existing();
    return self ? self->pollsSent_ : 0;
}

void ServerUpdate::step()
{
    if (isLooping_ || pause_)
        return;
    isLooping_ = true;
    // Counted before the request goes out, so a listener that receives the reply reads this poll's
    // own number from pollsSent().
    ++pollsSent_;
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::DATA_UPDATED,
                                rt::bind(this, &ServerUpdate::onReply), std::nullopt, urlParams_);
    requestPodiums();
}

void ServerUpdate::onReply(const ServerReply& reply)
{
    // A failed transfer or a reply without a response record skips the listeners but still reaches
    // the end of the method, so the loop goes on.
    if (const rt::Record* response = reply.response(); response && response->is_object()) {
        // Listeners may register and unregister while they run: they run from a copy.
        const std::vector<Listener> listeners = listeners_;
        std::vector<std::string> misshapen;  // each told once per poll
        // A listener that registers during this round is not in the copy and first hears the next
        // reply.
        for (const Listener& listener : listeners) {
            const auto member = response->find(listener.t);
            // A member that is missing, null, false, 0 or "" is no news for its listeners.
            if (member == response->end() || !rt::truthy(*member))
                continue;
            if (const rt::Shape shape = shapeOfFeed(listener.t); !rt::hasShape(*member, shape)) {
                if (std::find(misshapen.begin(), misshapen.end(), listener.t) == misshapen.end()) {
                    misshapen.push_back(listener.t);
                    const char* expected = shape == rt::Shape::Array ? "list" : "record";
                    rt::log::warn(kPlace, "the feed \"" + listener.t + "\" is not a " + expected +
                                              "; its listeners hear nothing of this poll");
                }
                continue;
            }
            // An exception that escaped here would leave isLooping_ true, and every later step
            // would return at once.
            rt::guarded("ServerUpdate listener", [&] { listener.f(*member); });
        }
        // Drops listeners whose callback can no longer be called; the pause flag is not touched
        // here.
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.f.callable(); });
        if (const auto labels = response->find("optional_labels"); labels != response->end())
            rt::guarded("ServerUpdate labels", [&] { Label::computeOptionalLabels(*labels); });
    }
    // Must be cleared before force is called below. Otherwise force would only set forced_ again
    // and return, and no further poll would be scheduled.
    isLooping_ = false;
    if (std::exchange(forced_, false)) {
        force();
        return;
    }
    schedule(LOOP_DELAY);
}

void ServerUpdate::requestPodiums()
{
    const auto circleToken = User::CIRCLE_TOKEN();
    // Without a circle token the key is still sent, with a null value.
    const rt::Record params{{"circle_token", circleToken ? rt::Record(*circleToken) : rt::Record()},
                            {"today", DateTester::getToday()}};
    const std::vector<std::string> used = User::PERIOD_CODES();
    // endsToday stands to the left of the ||, where short-circuiting cannot skip it. On a day that
    // ends both the week and the month, a circle with the codes "s,a" gets one request, for "s":
    // "m" is not in use and "a" does not end unless it is also the last day of the year.
    for (const PeriodEnd& period : kPeriodEnds) {
        // Every test runs, so that each records its day even where the circle skips the period.
        if (!period.endsToday() || std::find(used.begin(), used.end(), period.code) == used.end())
            continue;
        rt::Record withPeriod = params;
        withPeriod["period"] = period.code;
        // The callback is empty: nothing here reads the podium's reply.
        NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::PODIUM_GET, {}, std::nullopt,
                                    withPeriod);
    }
}
