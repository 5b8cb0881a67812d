#pragma once

#include "runtime/core/Record.h"

#include <initializer_list>
#include <string_view>

// The object at `path` in `record` (the record itself for an empty path), or nullptr
// when the record or any object on the way is missing or of another shape. The
// dashboards read their board deliveries through it, so that a partial board gives
// missing parts instead of an exception halfway through.
inline const rt::Record* objectAt(const rt::Record& record, std::initializer_list<std::string_view> path)
{
    const rt::Record* at = record.is_object() ? &record : nullptr;
    for (const auto key : path) {
        if (!at)
            return nullptr;
        at = rt::fieldOf(*at, key, rt::Shape::Object);
    }
    return at;
}
