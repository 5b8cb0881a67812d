#include "data/ServerUpdate.h"

#include "data/DateTester.h"
#include "data/NetworkDataManager.h"
#include "models/Label.h"
#include "models/User.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Guard.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

ServerUpdate* singleton = nullptr;

std::unique_ptr<ServerUpdate>& owned()
{
    static std::unique_ptr<ServerUpdate> update;
    return update;
}

constexpr const char* kPlace = "ServerUpdate";

// Missing members never get here; null, false, 0 and "" count as empty too.
bool isEmpty(const rt::Record& value)
{
    return value.is_null() || (value.is_boolean() && !value.get<bool>()) || (value.is_number() && value.get<double>() == 0) ||
           (value.is_string() && value.get_ref<const std::string&>().empty());
}

// Every feed is a record but the unread alerts, a list of them. A member of another
// shape is no feed: its listeners hear nothing of that poll.
rt::Shape shapeOfFeed(const std::string& type)
{
    return type == ServerUpdate::UNREAD_ALERTS ? rt::Shape::Array : rt::Shape::Object;
}

std::vector<std::string> splitAtCommas(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1)
        parts.push_back(text.substr(from, comma - from));
    parts.push_back(text.substr(from));
    return parts;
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

bool ServerUpdate::pause_ = true;

ServerUpdate::ServerUpdate()
{
    if (singleton)
        throw std::logic_error(SECOND_INSTANCE_ERROR);
    singleton = this;
}

ServerUpdate::~ServerUpdate()
{
    if (singleton == this)
        singleton = nullptr;
}

ServerUpdate* ServerUpdate::serverUpdate()
{
    return singleton;
}

ServerUpdate& ServerUpdate::instance()
{
    if (!singleton)
        owned() = std::make_unique<ServerUpdate>();
    return *singleton;
}

void ServerUpdate::dispose()
{
    owned().reset();
    pause_ = true;
}

void ServerUpdate::register_(FeedCallback callback, const std::string& type, const rt::Record& urlParams)
{
    ServerUpdate& self = instance();
    if (urlParams.is_object())
        for (const auto& [key, value] : urlParams.items())
            self.urlParams_[key] = value;
    self.listeners_.push_back({std::move(callback), type});
    setPause(false);
}

void ServerUpdate::unregister(const FeedCallback& callback, const std::string& type, const rt::Record& urlParams)
{
    if (!singleton)
        return;
    if (urlParams.is_object())
        for (const auto& [key, value] : urlParams.items())
            singleton->urlParams_.erase(key);
    std::erase_if(singleton->listeners_,
                  [&](const Listener& listener) { return listener.f == callback && listener.t == type; });
    if (singleton->listeners_.empty())
        setPause(true);
}

void ServerUpdate::force()
{
    if (!singleton)
        return;
    rt::juggler().killDelayedCallsTo(rt::bind(singleton, &ServerUpdate::step).key());
    singleton->step();
}

void ServerUpdate::setPause(bool paused)
{
    if (paused) {
        pause_ = true;
        return;
    }
    ServerUpdate& self = instance();
    pause_ = false;
    self.schedule(RESUME_DELAY);
}

void ServerUpdate::schedule(double seconds)
{
    rt::Juggler& juggler = rt::juggler();
    const auto next = rt::bind(this, &ServerUpdate::step);
    juggler.killDelayedCallsTo(next.key());
    juggler.delayedCall(seconds, next);
}

void ServerUpdate::step()
{
    if (isLooping_ || pause_)
        return;
    isLooping_ = true;
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::DATA_UPDATED,
                                rt::bind(this, &ServerUpdate::onReply), std::nullopt, urlParams_);
    requestPodiums();
}

void ServerUpdate::onReply(const ServerReply& reply)
{
    if (const rt::Record* response = reply.response(); response && response->is_object()) {
        // Listeners may register and unregister while they run: they run from a copy.
        const std::vector<Listener> listeners = listeners_;
        std::vector<std::string> misshapen;  // each told once per poll
        for (const Listener& listener : listeners) {
            const auto member = response->find(listener.t);
            if (member == response->end() || isEmpty(*member))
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
            rt::guarded("ServerUpdate listener", [&] { listener.f(*member); });
        }
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.f.callable(); });
        if (const auto labels = response->find("optional_labels"); labels != response->end())
            rt::guarded("ServerUpdate labels", [&] { Label::computeOptionalLabels(*labels); });
    }
    isLooping_ = false;
    schedule(LOOP_DELAY);
}

void ServerUpdate::requestPodiums()
{
    const auto circleToken = User::CIRCLE_TOKEN();
    const rt::Record params{{"circle_token", circleToken ? rt::Record(*circleToken) : rt::Record()},
                            {"today", DateTester::getToday()}};
    const std::vector<std::string> used = splitAtCommas(User::PERIODS());
    for (const PeriodEnd& period : kPeriodEnds) {
        // Every test runs, so that each records its day even where the circle skips the period.
        if (!period.endsToday() || std::find(used.begin(), used.end(), period.code) == used.end())
            continue;
        rt::Record withPeriod = params;
        withPeriod["period"] = period.code;
        NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::PODIUM_GET, {}, std::nullopt,
                                    withPeriod);
    }
}
