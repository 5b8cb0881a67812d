/*
 * Checks how a filter is built: the default one holds 17 types, while a given list loses its
 * repeats and the names that are no type.
 */
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/gestureAPI/filterEvents/FilterEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GE = GestureEvent;

TEST(FilterEvents, Construction)
{
    EXPECT_EQ(FilterEvents().types().size(), 17u);
    const FilterEvents none{""};
    EXPECT_FALSE(none.passes(GE::TAP_AND_UP));
    const FilterEvents some{GE::TAP_AND_UP, GE::TAP_AND_UP, "no type"};
    EXPECT_EQ(some.types(), (std::vector<std::string>{GE::TAP_AND_UP}));
}

}  // namespace
