#pragma once

#include <regex>
#include <string>

// True when `id` has the form of Model::uid(): 32 lower-case hexadecimal digits
// in groups of 8-4-4-4-12 joined by hyphens.
inline bool hasUidShape(const std::string& id)
{
    static const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(id, shape);
}
