#include "runtime/anim/Juggler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Box : rt::Trackable, rt::Tweenable {
    double x = 0, alpha = 1;
    std::optional<double> tweenValue(std::string_view p) const override
    {
        if (p == "x") return x;
        if (p == "alpha") return alpha;
        return std::nullopt;
    }
    void setTweenValue(std::string_view p, double v) override
    {
        if (p == "x") x = v;
        if (p == "alpha") alpha = v;
    }
};

struct Owner : rt::Trackable {
    std::vector<std::string> log;
    rt::Callback<> note(const std::string& what)
    {
        return rt::Callback<>(*this, what, [this, what] { log.push_back(what); });
    }
    void ended() { endLife(); }
};

class JugglerTest : public ::testing::Test {
protected:
    // Steps the scheduler as the frame clock would, `frames` frames of `ms`.
    void run(int frames, int ms = 16)
    {
        for (int i = 0; i < frames; ++i) {
            clock.advance(ms);
            juggler.step();
        }
    }
    rt::VirtualClock clock;
    rt::Juggler juggler{clock};
    Owner owner;
};

TEST_F(JugglerTest, DelayedCallsFireInDueOrderAtTheFirstStepAtOrAfterDueTime)
{
    juggler.delayedCall(0.05, owner.note("b"));
    juggler.delayedCall(0.02, owner.note("a"));
    juggler.delayedCall(0.05, owner.note("c"));
    run(1);  // 16 ms
    EXPECT_TRUE(owner.log.empty());
    run(1);  // 32 ms
    EXPECT_EQ(owner.log, (std::vector<std::string>{"a"}));
    run(2);  // 64 ms
    EXPECT_EQ(owner.log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(JugglerTest, ZeroDelayWaitsForTheNextStepAndCallsMadeDuringAStepWaitToo)
{
    juggler.delayedCall(0, rt::Callback<>(owner, "outer", [&] {
        owner.log.push_back("outer");
        juggler.delayedCall(0, owner.note("inner"));
    }));
    EXPECT_TRUE(owner.log.empty());
    juggler.step();  // no time passed: still due
    EXPECT_EQ(owner.log, (std::vector<std::string>{"outer"}));
    juggler.step();
    EXPECT_EQ(owner.log, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(JugglerTest, CancelByFunctionByOwnerAndById)
{
    juggler.delayedCall(0.1, owner.note("a"));
    juggler.delayedCall(0.2, owner.note("a"));
    const auto keep = juggler.delayedCall(0.1, owner.note("b"));
    EXPECT_TRUE(juggler.isDelayedCallPending(owner.note("a").key()));
    EXPECT_EQ(juggler.killDelayedCallsTo(owner.note("a").key()), 2u);
    EXPECT_FALSE(juggler.isDelayedCallPending(owner.note("a").key()));

    Owner other;
    juggler.delayedCall(0.1, other.note("x"));
    EXPECT_EQ(juggler.killDelayedCallsOf(other), 1u);
    run(10);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(juggler.cancel(keep));
}

TEST_F(JugglerTest, ACallCancelledByAnEarlierCallOfTheSameStepDoesNotRun)
{
    juggler.delayedCall(0.01, rt::Callback<>(owner, "first", [&] { juggler.killDelayedCallsTo(owner.note("second").key()); }));
    juggler.delayedCall(0.01, owner.note("second"));
    run(1);
    EXPECT_TRUE(owner.log.empty());
}

TEST_F(JugglerTest, WorkOfAGoneOwnerIsDropped)
{
    auto doomed = std::make_unique<Owner>();
    bool ran = false;
    juggler.delayedCall(0.01, rt::Callback<>(*doomed, "x", [&] { ran = true; }));
    doomed->ended();
    run(2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(juggler.pendingCount(), 0u);
}

TEST_F(JugglerTest, TweenReadsStartAfterDelayAndEndsExactly)
{
    Box box;
    rt::TweenOptions options;
    options.delay = 0.1;
    options.ease = rt::Ease::Linear;
    options.onComplete = owner.note("done");
    juggler.tween(box, 0.2, {{"x", 100}}, options);
    run(3);
    box.x = 50;  // moved during the delay: the tween starts from here
    run(4, 25);  // 148 ms: started at 100 ms
    EXPECT_NEAR(box.x, 50 + 50 * (48.0 / 200), 1e-9);
    run(10, 25);
    EXPECT_DOUBLE_EQ(box.x, 100);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"done"}));
}

TEST_F(JugglerTest, NewTweenTakesThePropertyOverAndAnEmptiedTweenDiesSilently)
{
    Box box;
    rt::TweenOptions first;
    first.onComplete = owner.note("first done");
    juggler.tween(box, 1, {{"x", 100}}, first);
    run(2);
    rt::TweenOptions second;
    second.ease = rt::Ease::Linear;
    second.onComplete = owner.note("second done");
    juggler.tween(box, 0.1, {{"x", -100}}, second);
    run(100);
    EXPECT_DOUBLE_EQ(box.x, -100);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"second done"}));
    EXPECT_FALSE(juggler.hasTweensOf(box));
}

TEST_F(JugglerTest, TakeoverKeepsTheOtherProperties)
{
    Box box;
    juggler.tween(box, 0.1, {{"x", 100}, {"alpha", 0}});
    run(1);
    juggler.tween(box, 0.1, {{"x", 10}});
    run(20);
    EXPECT_DOUBLE_EQ(box.x, 10);
    EXPECT_DOUBLE_EQ(box.alpha, 0);
}

TEST_F(JugglerTest, KillTweensOfStopsWithoutComplete)
{
    Box box;
    rt::TweenOptions options;
    options.onComplete = owner.note("done");
    juggler.tween(box, 0.1, {{"x", 100}}, options);
    run(2);
    EXPECT_EQ(juggler.killTweensOf(box), 1u);
    const double frozen = box.x;
    run(20);
    EXPECT_EQ(box.x, frozen);
    EXPECT_TRUE(owner.log.empty());
}

TEST_F(JugglerTest, TweenOfADestroyedTargetIsDropped)
{
    auto box = std::make_unique<Box>();
    juggler.tween(*box, 0.1, {{"x", 100}});
    box.reset();
    run(10);  // must not touch freed memory (run under a sanitizer to see it)
    EXPECT_EQ(juggler.pendingCount(), 0u);
}

}  // namespace

namespace {

// What the frame clock asks before it sleeps: the time of the earliest work.
TEST_F(JugglerTest, NextWorkIsTheEarliestDueTimeAndNowWhileATweenRuns)
{
    EXPECT_EQ(juggler.nextWorkMs(), std::nullopt);

    clock.advance(1000);
    const rt::TaskId late = juggler.delayedCall(2, owner.note("late"));
    juggler.delayedCall(0.5, owner.note("soon"));
    EXPECT_EQ(juggler.nextWorkMs(), 1500);

    Box box;
    rt::TweenOptions delayed;
    delayed.delay = 0.2;
    juggler.tween(box, 1, {{"x", 10}}, delayed);
    EXPECT_EQ(juggler.nextWorkMs(), 1200);  // a tween waiting for its start
    run(13);                                // the tween started at 1200 and runs: every step has work
    EXPECT_EQ(juggler.nextWorkMs(), clock.nowMs());

    juggler.killTweensOf(box);
    EXPECT_EQ(juggler.nextWorkMs(), 1500);
    run(20);  // "soon" has run
    EXPECT_EQ(juggler.nextWorkMs(), 3000);
    juggler.cancel(late);
    EXPECT_EQ(juggler.nextWorkMs(), std::nullopt);
}

}  // namespace
