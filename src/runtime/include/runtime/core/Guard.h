#pragma once

#include "runtime/core/Log.h"

#include <exception>
#include <string_view>

namespace rt {

// Runs one handler at a dispatch root: an exception it throws is logged with the
// place and the app goes on with the next handler.
template <class F>
void guarded(std::string_view place, F&& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        log::error(place, e.what());
    } catch (...) {
        log::error(place, "unknown exception");
    }
}

}  // namespace rt
