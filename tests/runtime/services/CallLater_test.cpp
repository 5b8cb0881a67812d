/*
 * Checks that work handed to rt::callLater() runs in the order queued, and that a task that throws
 * does not stop those behind it.
 */
#include "runtime/services/CallLater.h"

#include "harness/TestApplication.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

TEST(CallLaterTest, RunsLaterInOrderAndSurvivesAThrow)
{
    rt::test::ensureApplication();
    std::vector<int> ran;
    EXPECT_TRUE(rt::callLater([&] { ran.push_back(1); }));
    EXPECT_TRUE(rt::callLater([] { throw std::runtime_error("a failing step"); }));
    EXPECT_TRUE(rt::callLater([&] {
        ran.push_back(2);
        rt::callLater([&] { ran.push_back(3); });  // queued from inside: runs after this one
    }));
    // Still empty: queued work waits until runUntil() turns the event loop.
    EXPECT_TRUE(ran.empty());
    ASSERT_TRUE(rt::test::runUntil([&] { return ran.size() == 3; }));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

}  // namespace
