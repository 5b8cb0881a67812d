/*
 * Keeps one record per subscription, grouped by the subscriber's life id, and mirrors it on the
 * target as two listeners: the caller's callback and a companion private to the record. Adding,
 * removing and counting enter through `live`, which first drops the records of dead subscribers.
 * Removals end in `removeRecord`, which takes the record out of the map, detaches its listeners
 * and then clears it. An entry goes with its last record, so loops that remove work on copies.
 */
#include "toolkit/eventManager/EventManager.h"

#include "toolkit/eventManager/EventManagerProxy.h"

#include <algorithm>
#include <memory>

namespace {

std::string nameOf(const rt::Trackable& object)
{
    if (const auto* proxy = dynamic_cast<const EventManagerProxy*>(&object))
        return "[EventManagerProxy " + std::to_string(proxy->lifeId()) + "] from [object " +
               std::to_string(proxy->subscriber() ? proxy->subscriber()->lifeId() : 0) + "]";
    return "[object " + std::to_string(object.lifeId()) + "]";
}

}  // namespace

// The ids and the event type stay readable, so a caller still holding the record can tell what it
// was.
void EventManagerData::destroy()
{
    subscriber_ = nullptr;
    subscriberLife_.reset();
    target_.reset();
    targetPtr_ = nullptr;
    callback_ = {};
}

EventManager& EventManager::live()
{
    EventManager& self = eventManager();
    self.purgeDeadSubscribers();
    return self;
}

void EventManager::purgeDeadSubscribers()
{
    // Gathered first, because `removeRecord` erases an entry once it is empty, which would
    // invalidate the iterator of a loop over the map.
    std::vector<std::pair<std::uint64_t, Record>> dead;
    for (const auto& [id, entry] : subscribers_)
        if (entry.life.expired())
            for (const auto& r : entry.records)
                dead.emplace_back(id, r);
    for (const auto& [id, r] : dead)
        removeRecord(id, r);
}

EventManager::Record EventManager::addEvent(const rt::Trackable& subscriber, rt::EventDispatcher& target,
                                            const std::string& eventType, rt::Listener callback, bool useCapture,
                                            int priority, bool useWeakReference)
{
    EventManager& self = live();
    // Looked up after the purge in `live`, which may erase entries. A new entry has no records, so
    // the duplicate test below cannot return and leave an empty one behind.
    auto& entry = self.subscribers_[subscriber.lifeId()];
    entry.object = &subscriber;
    entry.life = subscriber.life();
    for (const auto& r : entry.records)
        if (r->targetId_ == target.lifeId() && r->eventType_ == eventType && r->callback_.key() == callback.key())
            return nullptr;

    auto record = std::make_shared<EventManagerData>();
    record->subscriber_ = &subscriber;
    record->subscriberLife_ = subscriber.life();
    record->subscriberId_ = subscriber.lifeId();
    record->target_ = target.life();
    record->targetPtr_ = &target;
    record->targetId_ = target.lifeId();
    record->eventType_ = eventType;
    record->callback_ = callback;
    record->useCapture_ = useCapture;
    record->priority_ = priority;
    record->useWeakReference_ = useWeakReference;

    // The companion may hear an event after the subscriber died: it reads the
    // subscriber's id from the record, never the subscriber.
    std::weak_ptr<EventManagerData> weak = record;
    // The running number sets each companion apart ("1:companion", "2:companion"), so detaching
    // one leaves the others. The weak pointer keeps the target's listener from holding a removed
    // record alive. `live` runs first and may already have purged this record; `removeRecord` then
    // finds nothing and returns.
    rt::Listener companion(std::to_string(self.nextRecordId_++) + ":companion", [weak](rt::Event&) {
        EventManager& registry = live();
        if (auto r = weak.lock(); r && r->listenOnce_)
            registry.removeRecord(r->subscriberId_, r);
    });
    record->companionKey_ = companion.key();
    // Refused by the target when another record attached the same callback already.
    target.addEventListener(eventType, std::move(callback), useCapture, priority);
    target.addEventListener(eventType, std::move(companion), false, 0);
    entry.records.push_back(record);
    return record;
}

EventManager::Record EventManager::addEventOnce(const rt::Trackable& subscriber, rt::EventDispatcher& target,
                                                const std::string& eventType, rt::Listener callback, bool useCapture,
                                                int priority, bool useWeakReference)
{
    Record record = addEvent(subscriber, target, eventType, std::move(callback), useCapture, priority, useWeakReference);
    // Setting this after attaching is enough: the companion reads the flag when an event arrives,
    // not when it is made.
    if (record)
        record->listenOnce_ = true;
    return record;
}

// Unlike the duplicate test in `addEvent`, this compares the capture flag too, since the target
// tells listeners apart by it.
bool EventManager::attachedForAnother(const Record& record) const
{
    for (const auto& [id, entry] : subscribers_)
        for (const auto& r : entry.records)
            if (r != record && r->targetId_ == record->targetId_ && r->eventType_ == record->eventType_ &&
                r->callback_.key() == record->callback_.key() && r->useCapture_ == record->useCapture_)
                return true;
    return false;
}

void EventManager::detach(const Record& record)
{
    auto* target = record->target();
    if (!target)
        return;
    target->removeEventListener(record->eventType_, record->companionKey_, false);
    // If subscribers 3 and 5 share a callback on one target, type and capture flag, removing 3's
    // record takes off only its companion; the callback goes with 5's.
    if (!attachedForAnother(record))
        target->removeEventListener(record->eventType_, record->callback_.key(), record->useCapture_);
}

// Callers pass their own copy of the pointer, not the element inside `records`: the erase would
// destroy that element while the reference is still in use. Removing a record that is already gone
// does nothing.
void EventManager::removeRecord(std::uint64_t subscriberId, const Record& record)
{
    auto found = subscribers_.find(subscriberId);
    if (found == subscribers_.end() || std::erase(found->second.records, record) == 0)
        return;
    if (found->second.records.empty())
        subscribers_.erase(found);
    // Must come before `destroy`, which clears the target and the callback that `detach` reads.
    detach(record);
    record->destroy();
}

bool EventManager::removeEvent(const rt::Trackable& subscriber, const rt::EventDispatcher& target,
                               const std::string& eventType, const rt::CallbackKey& callback, bool useCapture)
{
    EventManager& self = live();
    auto found = self.subscribers_.find(subscriber.lifeId());
    if (found == self.subscribers_.end())
        return false;
    std::vector<Record> matching;
    for (auto it = found->second.records.rbegin(); it != found->second.records.rend(); ++it) {
        const Record& r = *it;
        if (r->targetId_ == target.lifeId() && r->eventType_ == eventType && r->callback_.key() == callback &&
            r->useCapture_ == useCapture)
            matching.push_back(r);
    }
    for (const auto& r : matching)
        self.removeRecord(subscriber.lifeId(), r);
    return !matching.empty();
}

void EventManager::killAllFromSubscriber(const rt::Trackable& subscriber)
{
    EventManager& self = live();
    auto found = self.subscribers_.find(subscriber.lifeId());
    if (found == self.subscribers_.end())
        return;
    // A copy, because each removal shortens the original vector and the last one erases its entry.
    const auto records = found->second.records;
    for (const auto& r : records)
        self.removeRecord(subscriber.lifeId(), r);
}

void EventManager::killAllFromTarget(const rt::EventDispatcher& target, const rt::Trackable* subscriber)
{
    EventManager& self = live();
    std::vector<std::pair<std::uint64_t, Record>> matching;
    for (const auto& [id, entry] : self.subscribers_) {
        if (subscriber && id != subscriber->lifeId())
            continue;
        for (auto it = entry.records.rbegin(); it != entry.records.rend(); ++it)
            if ((*it)->targetId_ == target.lifeId())
                matching.emplace_back(id, *it);
    }
    for (const auto& [id, r] : matching)
        self.removeRecord(id, r);
}

void EventManager::killAll()
{
    EventManager& self = live();
    // Ends because `removeRecord` erases an entry with its last record, so each pass takes one
    // subscriber out.
    while (!self.subscribers_.empty()) {
        const auto records = self.subscribers_.begin()->second.records;
        const auto id = self.subscribers_.begin()->first;
        for (const auto& r : records)
            self.removeRecord(id, r);
    }
}

int EventManager::subscriberEventsLength(const rt::Trackable& subscriber)
{
    const auto& subs = live().subscribers_;
    auto found = subs.find(subscriber.lifeId());
    // Entries without records are erased, so a known subscriber gives at least 1 and 0 does not
    // occur.
    return found == subs.end() ? -1 : static_cast<int>(found->second.records.size());
}

int EventManager::targetEventsLength(const rt::EventDispatcher& target)
{
    int count = 0;
    for (const auto& [id, entry] : live().subscribers_)
        count += static_cast<int>(std::count_if(entry.records.begin(), entry.records.end(),
                                                [&](const Record& r) { return r->targetId_ == target.lifeId(); }));
    return count;
}

int EventManager::subscribersLength()
{
    return static_cast<int>(live().subscribers_.size());
}

std::string EventManager::toString()
{
    const auto& subs = live().subscribers_;
    std::string out = "\n\nSubscribers: " + std::to_string(subs.size()) + "\n" + std::string(52, '-') + "\n\n";
    for (const auto& [id, entry] : subs) {
        // The raw pointer can be followed because `live` has just dropped the entries of dead
        // subscribers.
        const std::string name = nameOf(*entry.object);
        out += "Subscriber: " + name + "    Events for " + name + ": " + std::to_string(entry.records.size()) + "\n";
        for (const auto& r : entry.records)
            out += "       Target: [object " + std::to_string(r->targetId_) + "]   EventType: " + r->eventType_ +
                   "   Listen once: " + (r->listenOnce_ ? "true" : "false") + "\n";
        out += "\n\n";
    }
    return out;
}
