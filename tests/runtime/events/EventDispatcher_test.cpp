/*
 * Registers listeners that write their names into a list, dispatches an event and compares the
 * list with the expected order. The later tests disturb a dispatch from within, by removing or
 * adding listeners, throwing, or destroying the dispatcher, and check who is still called. A
 * listener is identified by its owner and its name, so building one again under the same name
 * gives the key needed to remove the first.
 */
#include "runtime/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Source : rt::EventDispatcher {};

// Owns the listeners it makes and collects their names in the order they were called. Being
// trackable lets a dispatcher notice when it is gone.
struct Recorder : rt::Trackable {
    std::vector<std::string> calls;
    rt::Listener named(std::string name, std::function<void()> extra = {})
    {
        // The name and the extra action are captured by value because the listener outlives this
        // call. The recorder is captured by pointer, so the callback may only run while its owner
        // is alive.
        return rt::Listener(*this, name, [this, name, extra](rt::Event&) {
            calls.push_back(name);
            if (extra)
                extra();
        });
    }
};

TEST(EventDispatcher, CallsByPriorityThenInsertion)
{
    Source source;
    Recorder r;
    // Added first but called last: the order follows the priorities 5, 0, 0 and -1, and only the
    // two at 0 fall back on the order of insertion.
    source.addEventListener("go", r.named("low-1"), false, -1);
    source.addEventListener("go", r.named("mid-1"));
    source.addEventListener("go", r.named("high"), false, 5);
    source.addEventListener("go", r.named("mid-2"));
    rt::Event e("go");
    source.dispatchEvent(e);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"high", "mid-1", "mid-2", "low-1"}));
    EXPECT_EQ(e.target(), &source);
}

TEST(EventDispatcher, RefusesDuplicatesByKeyAndCapture)
{
    Source source;
    Recorder r;
    EXPECT_TRUE(source.addEventListener("go", r.named("a")));
    EXPECT_FALSE(source.addEventListener("go", r.named("a")));
    // The same key with the capture flag set is a registration of its own, so it is accepted here
    // and must be removed separately below.
    EXPECT_TRUE(source.addEventListener("go", r.named("a"), true));
    EXPECT_TRUE(source.removeEventListener("go", r.named("a").key(), false));
    EXPECT_FALSE(source.removeEventListener("go", r.named("a").key(), false));
    EXPECT_TRUE(source.removeEventListener("go", r.named("a").key(), true));
    EXPECT_FALSE(source.hasEventListener("go"));
}

TEST(EventDispatcher, ChangesDuringADispatch)
{
    Source source;
    Recorder r;
    // "first" removes "second" and adds "late": second is not called, late waits.
    source.addEventListener("go", r.named("first", [&] {
        source.removeEventListener("go", r.named("second").key());
        source.addEventListener("go", r.named("late"));
    }));
    source.addEventListener("go", r.named("second"));
    source.addEventListener("go", r.named("third"));
    rt::Event e("go");
    source.dispatchEvent(e);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"first", "third"}));

    r.calls.clear();
    // The listener list has settled by now: "second" is gone for good and "late" has its turn.
    // Adding "late" again from "first" is refused as a duplicate, so it is called once.
    source.dispatchEvent(e);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"first", "third", "late"}));
}

TEST(EventDispatcher, RemovingItselfDoesNotSkipTheNext)
{
    Source source;
    Recorder r;
    // Removing the running entry moves the later ones up, and a plain index into the list would
    // then step over "next".
    source.addEventListener("go", r.named("once", [&] { source.removeEventListener("go", r.named("once").key()); }));
    source.addEventListener("go", r.named("next"));
    rt::Event e("go");
    source.dispatchEvent(e);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"once", "next"}));
}

TEST(EventDispatcher, DeadOwnersAndThrowingListenersAreContained)
{
    Source source;
    Recorder survivor;
    {
        Recorder gone;
        source.addEventListener("go", gone.named("gone"));
    }
    // The exception must not leave dispatchEvent, where it would fail the test, nor keep the
    // following listener from its call.
    source.addEventListener("go", rt::Listener(survivor, "thrower", [](rt::Event&) { throw std::runtime_error("boom"); }));
    source.addEventListener("go", survivor.named("after"));
    rt::Event e("go");
    source.dispatchEvent(e);
    EXPECT_EQ(survivor.calls, (std::vector<std::string>{"after"}));
}

TEST(EventDispatcher, DispatcherDestroyedByItsListenerStops)
{
    auto source = std::make_unique<Source>();
    Recorder r;
    // The dispatcher is deleted while its own dispatchEvent is still on the stack. After this
    // listener returns, the loop may neither touch its members nor go on to "never".
    source->addEventListener("go", r.named("killer", [&] { source.reset(); }));
    source->addEventListener("go", r.named("never"));
    rt::Event e("go");
    source->dispatchEvent(e);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"killer"}));
}

TEST(EventDispatcher, PreventDefaultOnlyOnCancelable)
{
    Source source;
    Recorder r;
    source.addEventListener("key", rt::Listener(r, "stop", [](rt::Event& e) { e.preventDefault(); }));
    rt::Event cancelable("key", true);
    // The result is false when a listener prevented the default. The same call on the plain event
    // has no effect, so that dispatch returns true.
    EXPECT_FALSE(source.dispatchEvent(cancelable));
    rt::Event plain("key");
    EXPECT_TRUE(source.dispatchEvent(plain));
}

}  // namespace
