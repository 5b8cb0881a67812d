/*
 * The counter is compared with its own first reading, since earlier calls may have moved it.
 */
#include "TraceCounter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(TraceCounter, CountsUpAndCannotBeConstructed)
{
    const int first = TraceCounter::count();
    EXPECT_EQ(TraceCounter::count(), first + 1);
    EXPECT_THROW(TraceCounter(), std::logic_error);
}

}  // namespace
