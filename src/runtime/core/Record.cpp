#include "runtime/core/Record.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace rt {

std::string numberText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0";  // also for -0
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, end);
}

std::string toText(const Record& value)
{
    switch (value.type()) {
    case Record::value_t::string: return value.get<std::string>();
    case Record::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Record::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
    case Record::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
    case Record::value_t::number_float: return numberText(value.get<double>());
    case Record::value_t::null:
    case Record::value_t::discarded: return "";
    default: return value.dump();
    }
}

bool truthy(const Record& value)
{
    if (value.is_null() || value.is_discarded())
        return false;
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number()) {
        const double number = value.get<double>();
        return number != 0 && !std::isnan(number);
    }
    if (value.is_string())
        return !value.get_ref<const std::string&>().empty();
    return true;
}

std::optional<Record> field(const Record& record, std::string_view key)
{
    if (!record.is_object())
        return std::nullopt;
    auto it = record.find(key);
    if (it == record.end())
        return std::nullopt;
    return *it;
}

}  // namespace rt
