/*
 * Checks leap years and month lengths against the Gregorian rule: 1900 and 2100 are common years
 * with 28 days in February, whereas 2000, divisible by 400, is a leap year with 29.
 */
#include "utils/LocalDateTime.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarDates, LeapYearsAndMonthLengths)
{
    struct Row {
        int year;
        bool leap;
    };
    for (const Row& row : {Row{2000, true}, Row{2024, true}, Row{2100, false}, Row{2025, false}, Row{1900, false}}) {
        SCOPED_TRACE(row.year);
        EXPECT_EQ(LocalDateTime::isBisextile(row.year), row.leap);
        EXPECT_EQ(LocalDateTime::daysInMonth(row.year, 2), row.leap ? 29 : 28);
    }
    for (int month : {1, 3, 5, 7, 8, 10, 12})
        EXPECT_EQ(LocalDateTime::daysInMonth(2025, month), 31) << month;
    for (int month : {4, 6, 9, 11})
        EXPECT_EQ(LocalDateTime::daysInMonth(2025, month), 30) << month;
}

}  // namespace
