#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>

// A moment of the device's local clock (LocalDateTime::now, which tests replace), as
// the period tests read it.
struct LocalMoment {
    std::chrono::year_month_day date;
    int hour = 0;
};

// Tells, once per day, that a period of the circle ends: the poll then asks the server
// for that period's podium. The day each period's end was last told is kept in the
// local store ("lastDayOfWeek", "lastDayOfMonth", ...), so a restart on the same day
// tells nothing again; logout clears it with the rest of the store.
class DateTester {
public:
    // From this hour on, the last day of a month (and of the longer periods) counts.
    static constexpr int REPORT_HOUR = 15;

    DateTester() = delete;

    // The day value: the year, the month counted from 0 and the day of the month, on
    // 4, 2 and 2 digits (5 January 2016 gives 20160005). Values grow with the date.
    static std::int32_t getToday();

    // Each is true at most once per day: when the period ends today and its end was not
    // told yet today. A week ends on Monday at any hour; the others on their last day
    // from REPORT_HOUR on: a month, a quarter (March, June, September, December), four
    // months (April, August, December), a half-year (June, December) and a year.
    static bool isLastDayOfWeek();
    static bool isLastDayOfMonth();
    static bool isLastDayOfTrimestre();
    static bool isLastDayOfQuadrimestre();
    static bool isLastDayOfSemestre();
    static bool isLastDayOfYear();

private:
    // Whether `moment` is on the last day, from REPORT_HOUR on, of one of the months
    // (counted from 0) that end the period.
    static bool monthEnds(const LocalMoment& moment, std::initializer_list<unsigned> periodEndMonths);
    // True, and the moment's day stored under `key`, when the period `ends` and that
    // day was not stored yet.
    static bool tellOnce(const char* key, const LocalMoment& moment, bool ends);
};
