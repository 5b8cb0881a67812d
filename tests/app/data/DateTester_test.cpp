/*
 * Sets the local clock to chosen days and hours and checks which period ends DateTester reports. A
 * true answer is remembered in the local store under that period's own key, so the same question
 * gives false for the rest of the day, even after the store is reopened. The tests therefore
 * depend on the order and number of calls, not only on the date.
 */
#include "harness/AppCoreState.h"
#include "harness/LocalClock.h"

#include "data/DateTester.h"

#include "harness/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>

namespace {

using namespace std::chrono;

class DateTesterTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        core_ = std::make_unique<AppCoreState>();
    }
    void TearDown() override
    {
        // The clock is set through a static call, so it would otherwise outlive this test and
        // reach the next one.
        LocalDateTime::setClock(nullptr);
        core_.reset();
        RuntimeFixture::TearDown();
    }

    // The six tests, in the order the poll runs them: week, month, quarter, four
    // months, half-year, year.
    static std::array<bool, 6> ends()
    {
        // A braced list is evaluated from left to right, so the order of the calls is fixed. A
        // call that answers true also uses up its answer for that day, so a second ends() on the
        // same date would differ.
        return {DateTester::isLastDayOfWeek(),         DateTester::isLastDayOfMonth(),
                DateTester::isLastDayOfTrimestre(),    DateTester::isLastDayOfQuadrimestre(),
                DateTester::isLastDayOfSemestre(),     DateTester::isLastDayOfYear()};
    }
    // The app starting again on the same device.
    void restart()
    {
        // The old store must be gone before the new one is built, because a second
        // LocalDataManager throws while one is open. Assigning the new one directly would
        // construct it too early.
        core_->store.reset();
        core_->store = std::make_unique<LocalDataManager>();
    }

private:
    std::unique_ptr<AppCoreState> core_;
};

TEST_F(DateTesterTest, DayValueCountsMonthsFromZero)
{
    setLocalNow(2016y / January / 5d, 12);
    // The value is year * 10000 + month * 100 + day with January as month 0: 5 January gives
    // 20160000 + 0 + 5, and 31 December gives 20160000 + 1100 + 31.
    EXPECT_EQ(DateTester::getToday(), 20160005);
    setLocalNow(2016y / December / 31d, 12);
    EXPECT_EQ(DateTester::getToday(), 20161131);
}

struct PeriodEnds {
    const char* label;
    year_month_day date;
    int hour;
    std::array<bool, 6> ends;  // week, month, quarter, four months, half-year, year

    friend void PrintTo(const PeriodEnds& day, std::ostream* out) { *out << day.label; }
};

class DateTesterPeriodEnds : public DateTesterTest, public ::testing::WithParamInterface<PeriodEnds> {};

TEST_P(DateTesterPeriodEnds, PeriodEndsOnItsLastDay)
{
    setLocalNow(GetParam().date, GetParam().hour);
    EXPECT_EQ(ends(), GetParam().ends);
}

// The week test is true on a Monday, already at 9, while the others need the last day of their
// period and an hour of at least 15. The two rows for 31 March lie on either side of that hour. 31
// December 2018 is a Monday, so all six are true together.
INSTANTIATE_TEST_SUITE_P(
    Days, DateTesterPeriodEnds,
    ::testing::Values(
        PeriodEnds{"mondayMorning", 2016y / January / 4d, 9, {true, false, false, false, false, false}},
        PeriodEnds{"tuesdayEvening", 2016y / January / 5d, 20, {false, false, false, false, false, false}},
        PeriodEnds{"lastOfMarchBefore15", 2016y / March / 31d, 14, {false, false, false, false, false, false}},
        PeriodEnds{"lastOfMarchAt15", 2016y / March / 31d, 15, {false, true, true, false, false, false}},
        PeriodEnds{"lastOfAprilSaturday", 2016y / April / 30d, 15, {false, true, false, true, false, false}},
        PeriodEnds{"lastOfJune", 2016y / June / 30d, 18, {false, true, true, false, true, false}},
        PeriodEnds{"lastOfSeptember", 2016y / September / 30d, 23, {false, true, true, false, false, false}},
        PeriodEnds{"leapDayMonday", 2016y / February / 29d, 15, {true, true, false, false, false, false}},
        PeriodEnds{"dayBeforeLeapDay", 2016y / February / 28d, 23, {false, false, false, false, false, false}},
        PeriodEnds{"lastOfFebruaryNoLeap", 2015y / February / 28d, 15, {false, true, false, false, false, false}},
        PeriodEnds{"newYearsEveMonday", 2018y / December / 31d, 15, {true, true, true, true, true, true}}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(DateTesterTest, EachEndIsToldOnceADayAndNotAgainAfterARestart)
{
    setLocalNow(2016y / March / 31d, 16);
    EXPECT_TRUE(DateTester::isLastDayOfMonth());
    // The stored day is 31 March: the 02 in the middle is March counted from zero.
    EXPECT_EQ(LocalDataManager::getLocalData(LocalDataManager::LAST_DAY_OF_MONTH), 20160231);
    EXPECT_FALSE(DateTester::isLastDayOfMonth());
    restart();
    EXPECT_FALSE(DateTester::isLastDayOfMonth());
    EXPECT_TRUE(DateTester::isLastDayOfTrimestre()) << "each period keeps its own day";

    // The new day differs from the stored 20160231, so the month end is told again.
    setLocalNow(2016y / April / 30d, 15);
    EXPECT_TRUE(DateTester::isLastDayOfMonth());

    // A stored value that is no number counts as never told.
    LocalDataManager::setLocalData(LocalDataManager::LAST_DAY_OF_QUADRIMESTRE, "soon");
    EXPECT_TRUE(DateTester::isLastDayOfQuadrimestre());
}

}  // namespace
