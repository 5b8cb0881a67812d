/*
 * Decides whether a period ends at the current local time and reports each end once per day. Each
 * period test reads the clock once, works out whether its period ends at that moment, and passes
 * the answer to tellOnce, which compares it with the day kept in the local store. A true answer
 * also records the day, so asking uses it up. Each period has its own key, so one period's report
 * does not silence another's.
 */
#include "data/DateTester.h"

#include "data/LocalDataManager.h"
#include "utils/LocalDateTime.h"

#include <algorithm>

namespace {

LocalMoment now()
{
    const LocalDateTime local = LocalDateTime::now();
    return {std::chrono::year{local.year} / std::chrono::month{static_cast<unsigned>(local.month)} /
                std::chrono::day{static_cast<unsigned>(local.day)},
            local.hour};
}

unsigned monthFromZero(const std::chrono::year_month_day& date)
{
    return static_cast<unsigned>(date.month()) - 1;
}

std::int32_t dayValue(const std::chrono::year_month_day& date)
{
    // 31 December 2024 gives 20240000 + 1100 + 31 = 20241131.
    return static_cast<std::int32_t>(date.year()) * 10000 + static_cast<std::int32_t>(monthFromZero(date)) * 100 +
           static_cast<std::int32_t>(static_cast<unsigned>(date.day()));
}

}  // namespace

std::int32_t DateTester::getToday()
{
    return dayValue(now().date);
}

bool DateTester::isLastDayOfWeek()
{
    const LocalMoment moment = now();
    return tellOnce(LocalDataManager::LAST_DAY_OF_WEEK, moment,
                    std::chrono::weekday{std::chrono::sys_days{moment.date}} == std::chrono::Monday);
}

bool DateTester::isLastDayOfMonth()
{
    const LocalMoment moment = now();
    return tellOnce(LocalDataManager::LAST_DAY_OF_MONTH, moment, monthEnds(moment, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

bool DateTester::isLastDayOfTrimestre()
{
    const LocalMoment moment = now();
    return tellOnce(LocalDataManager::LAST_DAY_OF_TRIMESTRE, moment, monthEnds(moment, {2, 5, 8, 11}));
}

bool DateTester::isLastDayOfQuadrimestre()
{
    const LocalMoment moment = now();
    // On 30 April from REPORT_HOUR on, month 3 is in this list but not in the quarter's, so the
    // four-month period ends and the quarter does not.
    return tellOnce(LocalDataManager::LAST_DAY_OF_QUADRIMESTRE, moment, monthEnds(moment, {3, 7, 11}));
}

bool DateTester::isLastDayOfSemestre()
{
    const LocalMoment moment = now();
    return tellOnce(LocalDataManager::LAST_DAY_OF_SEMESTRE, moment, monthEnds(moment, {5, 11}));
}

bool DateTester::isLastDayOfYear()
{
    const LocalMoment moment = now();
    return tellOnce(LocalDataManager::LAST_DAY_OF_YEAR, moment, monthEnds(moment, {11}));
}

bool DateTester::monthEnds(const LocalMoment& moment, std::initializer_list<unsigned> periodEndMonths)
{
    // The calendar gives the last day, leap years included: 29 for February 2024, 28 for February
    // 2023.
    const auto lastDay = (moment.date.year() / moment.date.month() / std::chrono::last).day();
    return moment.date.day() == lastDay && moment.hour >= REPORT_HOUR &&
           std::find(periodEndMonths.begin(), periodEndMonths.end(), monthFromZero(moment.date)) != periodEndMonths.end();
}

bool DateTester::tellOnce(const char* key, const LocalMoment& moment, bool ends)
{
    if (!ends)
        return false;
    const std::int32_t today = dayValue(moment.date);
    const auto stored = LocalDataManager::getLocalData(key);
    // A missing or non-numeric entry counts as 0, below any present-day value, so the period can
    // be told.
    const double told = stored && stored->is_number() ? stored->get<double>() : 0;
    // Not just equality: if the clock is set back after a report, nothing is told again until the
    // date passes the stored day.
    if (told >= today)
        return false;
    LocalDataManager::setLocalData(key, today);
    return true;
}
