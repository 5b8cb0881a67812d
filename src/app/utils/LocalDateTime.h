#pragma once

#include <cstdint>
#include <functional>

// A moment of the device's local time, to the second: what the date picker shows,
// picks and hands back, and what the app's date format writes. Months count from 1.
struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalDateTime&) const = default;

    // The same day at 00:00:00.
    LocalDateTime midnight() const { return {year, month, day}; }
    // Milliseconds since the Unix epoch, through the device's time zone.
    std::int64_t epochMs() const;
    static LocalDateTime fromEpochMs(std::int64_t ms);

    // The device's clock now; tests put their own in its place (nullptr: the device's again).
    static LocalDateTime now();
    static void setClock(std::function<LocalDateTime()> clock);

    static bool isBisextile(int year);
    static int daysInMonth(int year, int month);
    // Monday 1, Tuesday 2, ... Sunday 7.
    static int isoWeekday(int year, int month, int day);
};
