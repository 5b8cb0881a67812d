/*
 * Exercises the event manager's static register, which ties each listener to a subscriber and a
 * target so that either side can be let go as a whole. The tests share one pattern: add records
 * through EventManager, dispatch from a Source, then compare a counter with the record counts. The
 * register is shared by the tests, so records must be cleared between them, which the fixture's
 * teardown does. The cases cover duplicates, listen-once, listeners shared by two subscribers,
 * dead subscribers, proxies and Destroy.
 */
#include "toolkit/blittingAPI/destroy/Destroy.h"
#include "toolkit/eventManager/EventManager.h"
#include "toolkit/eventManager/EventManagerProxy.h"

#include "runtime/display/DisplayObjectContainer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Source : rt::EventDispatcher {};

class EventManagerTest : public ::testing::Test {
protected:
    // The register is static and outlives the fixture, so records left here would still be there
    // for the next test.
    void TearDown() override { EventManager::killAll(); }

    // Each call builds a new Listener, yet the same owner and tag give an equal key, so a second
    // call can stand for the first when a test adds a duplicate or removes by key. The counter is
    // held by reference and must outlive the listener's last run.
    rt::Listener counter(const rt::Trackable& owner, const std::string& tag, int& counted)
    {
        return rt::Listener(owner, tag, [&counted](rt::Event&) { ++counted; });
    }
    void fire(Source& s, const std::string& type = "ping")
    {
        rt::Event e(type);
        s.dispatchEvent(e);
    }
    rt::Trackable subscriber;
    Source target;
    int count = 0;
};

TEST_F(EventManagerTest, DuplicatesAreRefusedWhateverTheCaptureFlag)
{
    EXPECT_NE(EventManager::addEvent(subscriber, target, "ping", counter(subscriber, "c", count)), nullptr);
    // A different capture flag does not make this a new record: nullptr reports the refusal, and
    // one dispatch still counts 1.
    EXPECT_EQ(EventManager::addEvent(subscriber, target, "ping", counter(subscriber, "c", count), true), nullptr);
    fire(target);
    EXPECT_EQ(count, 1);
    // Removal, unlike adding, does heed the flag: the record was added without capture, so asking
    // with true finds nothing.
    EXPECT_FALSE(EventManager::removeEvent(subscriber, target, "ping", counter(subscriber, "c", count).key(), true));
    EXPECT_TRUE(EventManager::removeEvent(subscriber, target, "ping", counter(subscriber, "c", count).key()));
    // -1 means the register has no entry for the subscriber; a target without records gives 0
    // instead.
    EXPECT_EQ(EventManager::subscriberEventsLength(subscriber), -1);
    EXPECT_FALSE(target.hasEventListener("ping"));
}

TEST_F(EventManagerTest, ListenOnceHearsOneEvent)
{
    EventManager::addEventOnce(subscriber, target, "ping", counter(subscriber, "c", count));
    fire(target);
    fire(target);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(EventManager::targetEventsLength(target), 0);
    EXPECT_FALSE(target.hasEventListener("ping"));
}

TEST_F(EventManagerTest, OneListenerOfTwoSubscribersRunsOnceAndStaysUntilBothLetGo)
{
    rt::Trackable other;
    auto shared = counter(subscriber, "shared", count);
    EXPECT_NE(EventManager::addEvent(subscriber, target, "ping", shared), nullptr);
    EXPECT_NE(EventManager::addEvent(other, target, "ping", shared), nullptr);
    fire(target);
    // Two records share one listener on the dispatcher, so the event runs it once, not twice.
    EXPECT_EQ(count, 1);
    EventManager::killAllFromSubscriber(subscriber);
    fire(target);
    EXPECT_EQ(count, 2);  // the other subscriber's record still listens
    EXPECT_EQ(EventManager::subscribersLength(), 1);
    EventManager::killAllFromSubscriber(other);
    EXPECT_FALSE(target.hasEventListener("ping"));
}

TEST_F(EventManagerTest, ListenOnceUnderOneSubscriberLeavesTheSameListenerOfAnother)
{
    rt::Trackable other;
    auto shared = counter(subscriber, "shared", count);
    EventManager::addEventOnce(subscriber, target, "ping", shared);
    EventManager::addEvent(other, target, "ping", shared);
    fire(target);
    fire(target);
    // The first event runs the shared listener once and uses up the listen-once record; the second
    // reaches it through the other record, hence 1 + 1 = 2.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(EventManager::subscriberEventsLength(subscriber), -1);
    EXPECT_EQ(EventManager::subscriberEventsLength(other), 1);
}

TEST_F(EventManagerTest, ADeadSubscribersRecordsArePurgedAndNeverRead)
{
    auto gone = std::make_unique<rt::Trackable>();
    const int subscribersBefore = EventManager::subscribersLength();
    EventManager::addEventOnce(*gone, target, "ping", counter(*gone, "once", count));
    EventManager::addEvent(*gone, target, "pong", counter(*gone, "kept", count));
    // No kill call precedes this, so the manager must notice by itself that the subscriber is
    // gone; the pong record has to go too, though only ping is fired.
    gone.reset();
    fire(target, "ping");  // its listen-once companion hears it after the subscriber died
    EXPECT_EQ(count, 0);
    EXPECT_EQ(EventManager::subscribersLength(), subscribersBefore);
    EXPECT_EQ(EventManager::targetEventsLength(target), 0);
    EXPECT_FALSE(target.hasEventListener("ping"));
    EXPECT_FALSE(target.hasEventListener("pong"));
}

TEST_F(EventManagerTest, ProxyIsASeparateSubscriber)
{
    EventManagerProxy proxy(subscriber);
    EventManager::addEvent(subscriber, target, "ping", counter(subscriber, "own", count));
    // The listener belongs to subscriber, but the record is filed under the proxy, so killing the
    // subscriber's records leaves this one.
    EventManager::addEvent(proxy, target, "ping", counter(subscriber, "via proxy", count));
    EventManager::killAllFromSubscriber(subscriber);
    fire(target);
    EXPECT_EQ(count, 1);
}

TEST_F(EventManagerTest, KillAllFromTargetOfOneSubscriber)
{
    rt::Trackable other;
    Source elsewhere;
    int elsewhereCount = 0;
    EventManager::addEvent(subscriber, target, "ping", counter(subscriber, "a", count));
    EventManager::addEvent(other, target, "ping", counter(other, "b", count));
    EventManager::addEvent(subscriber, elsewhere, "ping", counter(subscriber, "c", elsewhereCount));
    // The pointer narrows the kill to that subscriber's records on this target: b on target and c
    // on elsewhere still count 1 each.
    EventManager::killAllFromTarget(target, &subscriber);
    fire(target);
    fire(elsewhere);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(elsewhereCount, 1);
}

TEST_F(EventManagerTest, DestroyDropsSubscriptionsAndDetachesOnce)
{
    rt::Sprite parent;
    auto child = std::make_shared<rt::Sprite>();
    parent.addChild(child);
    rt::Trackable other;
    EventManager::addEvent(other, *child, "ping", counter(other, "on child", count));
    // The child is the target in one record and the subscriber in the other, so Destroy has to
    // clear both directions.
    EventManager::addEvent(*child, target, "ping", counter(*child, "by child", count));
    Destroy::doIt(*child);
    Destroy::doIt(*child);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(EventManager::targetEventsLength(*child), 0);
    EXPECT_EQ(EventManager::subscriberEventsLength(*child), -1);
}

}  // namespace
