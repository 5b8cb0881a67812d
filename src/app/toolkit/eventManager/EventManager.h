#pragma once

#include "toolkit/eventManager/EventManagerData.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/core/Callback.h"
#include "runtime/events/EventDispatcher.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The registry of event subscriptions by subscriber: a component asks it to attach a
// listener on its behalf, so that everything one subscriber made, or everything made
// on one target, can be removed in one call. Duplicate subscriptions are refused.
//
// The target knows a listener by type, callback and capture flag, as it would if the
// subscribers had attached it themselves: one callback under two subscribers runs
// once per event (with the priority it was first attached with), and it stays
// attached until the last record holding it is removed.
//
// A subscriber that dies loses its subscriptions: its records are dropped at the
// next call into the registry or the next event one of them hears.
class EventManager {
public:
    using Record = std::shared_ptr<EventManagerData>;

    static constexpr const char* SECOND_INSTANCE_ERROR =
        "Il y a déjà une occurence de EventManager. Utilisez EventManager.eventManager pour la récupérer";

    // Made on first use; a second construction fails with SECOND_INSTANCE_ERROR.
    static EventManager& eventManager() { return SingleInstance<EventManager>::instance(); }

    // The new record, or nullptr when the subscriber has one with the same target,
    // type and callback (the capture flag is not compared).
    static Record addEvent(const rt::Trackable& subscriber, rt::EventDispatcher& target, const std::string& eventType,
                           rt::Listener callback, bool useCapture = false, int priority = 0, bool useWeakReference = false);
    // As addEvent; the subscription removes itself after its first event.
    static Record addEventOnce(const rt::Trackable& subscriber, rt::EventDispatcher& target, const std::string& eventType,
                               rt::Listener callback, bool useCapture = false, int priority = 0,
                               bool useWeakReference = false);
    // True when at least one subscription was removed; the capture flag must match.
    static bool removeEvent(const rt::Trackable& subscriber, const rt::EventDispatcher& target,
                            const std::string& eventType, const rt::CallbackKey& callback, bool useCapture = false);
    static void killAllFromSubscriber(const rt::Trackable& subscriber);
    // Every subscription on the target, of every subscriber or of the given one only.
    static void killAllFromTarget(const rt::EventDispatcher& target, const rt::Trackable* subscriber = nullptr);
    static void killAll();

    // -1 when the subscriber has no entry.
    static int subscriberEventsLength(const rt::Trackable& subscriber);
    static int targetEventsLength(const rt::EventDispatcher& target);
    static int subscribersLength();
    static std::string toString();

private:
    struct Subscriber {
        const rt::Trackable* object;
        rt::LifeRef life;
        std::vector<Record> records;
    };

    // The instance, rid of the records of subscribers that have died.
    static EventManager& live();
    void purgeDeadSubscribers();
    bool attachedForAnother(const Record& record) const;
    void detach(const Record& record);
    void removeRecord(std::uint64_t subscriberId, const Record& record);

    std::map<std::uint64_t, Subscriber> subscribers_;  // by the subscriber's life id, oldest first
    std::uint64_t nextRecordId_ = 1;
    SingleInstance<EventManager>::Claim claim_{this};
};
