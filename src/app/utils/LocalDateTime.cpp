/*
 * Converts between calendar fields and epoch milliseconds through the C library's local time zone,
 * and answers calendar questions that need no zone. `now` asks the replacement clock first, which
 * one function-local variable holds for the whole process.
 */
#include "utils/LocalDateTime.h"

#include <chrono>
#include <ctime>

namespace {

std::function<LocalDateTime()>& clockOverride()
{
    static std::function<LocalDateTime()> clock;
    return clock;
}

}  // namespace

std::int64_t LocalDateTime::epochMs() const
{
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;  // the zone's own rule for that day
    // mktime counts whole seconds, so the result is always a multiple of 1000.
    return static_cast<std::int64_t>(std::mktime(&fields)) * 1000;
}

// -1 ms gives -((1 + 999) / 1000) = -1 s, where plain division would give 0. If the conversion
// fails, the result is the default moment, 1970-01-01 00:00:00.
LocalDateTime LocalDateTime::fromEpochMs(std::int64_t ms)
{
    // Floor, so that a moment before 1970 keeps its second.
    const std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
    std::tm fields{};
    if (!localtime_r(&seconds, &fields))
        return {};
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

LocalDateTime LocalDateTime::now()
{
    // An empty function tests false, which is how setting nullptr brings the device's clock back.
    if (clockOverride())
        return clockOverride()();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return fromEpochMs(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void LocalDateTime::setClock(std::function<LocalDateTime()> clock)
{
    clockOverride() = std::move(clock);
}

bool LocalDateTime::isBisextile(int year)
{
    // 2000 and 2024 have a 29 February, 1900 does not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int LocalDateTime::daysInMonth(int year, int month)
{
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isBisextile(year))
        return 29;
    // `month` counts from 1: the table starts at index 0 for January.
    return lengths[(month - 1) % 12];
}

int LocalDateTime::isoWeekday(int year, int month, int day)
{
    using namespace std::chrono;
    // iso_encoding() gives Sunday as 7, where c_encoding() would give 0; 1970-01-01, a Thursday,
    // gives 4.
    const weekday w{sys_days{std::chrono::year{year} / std::chrono::month{unsigned(month)} / std::chrono::day{unsigned(day)}}};
    return static_cast<int>(w.iso_encoding());
}
