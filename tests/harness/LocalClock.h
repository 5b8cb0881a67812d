#pragma once

// Puts the device's local clock at a day and hour, for tests of what the app does on
// given days. `LocalDateTime::setClock(nullptr)` gives the device's clock back.

#include "utils/LocalDateTime.h"

#include <chrono>

inline void setLocalNow(std::chrono::year_month_day date, int hour)
{
    LocalDateTime::setClock([date, hour] {
        return LocalDateTime{static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                             static_cast<int>(static_cast<unsigned>(date.day())), hour};
    });
}
