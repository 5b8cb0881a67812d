#include "runtime/core/Record.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace rt {
namespace {

// Follows the nesting of a text through the parser's events and stops the parse at
// the first level past the cap; it builds nothing.
class DepthProbe {
public:
    bool tooDeep = false;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Record::number_integer_t) { return true; }
    bool number_unsigned(Record::number_unsigned_t) { return true; }
    bool number_float(Record::number_float_t, const Record::string_t&) { return true; }
    bool string(Record::string_t&) { return true; }
    bool binary(Record::binary_t&) { return true; }
    bool key(Record::string_t&) { return true; }
    bool start_object(std::size_t) { return enter(); }
    bool start_array(std::size_t) { return enter(); }
    bool end_object() { return leave(); }
    bool end_array() { return leave(); }
    bool parse_error(std::size_t, const std::string&, const Record::exception&) { return false; }

private:
    bool enter()
    {
        tooDeep = ++depth_ > MAX_RECORD_DEPTH;
        return !tooDeep;
    }
    bool leave()
    {
        --depth_;
        return true;
    }

    std::size_t depth_ = 0;
};

}  // namespace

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

bool hasShape(const Record& value, Shape shape)
{
    switch (shape) {
    case Shape::Object: return value.is_object();
    case Shape::Array: return value.is_array();
    case Shape::Text: return value.is_string();
    case Shape::Number: return value.is_number();
    case Shape::Boolean: return value.is_boolean();
    }
    return false;
}

const Record* fieldOf(const Record& record, std::string_view key, Shape shape)
{
    if (!record.is_object())
        return nullptr;
    const auto it = record.find(key);
    return it != record.end() && hasShape(*it, shape) ? &*it : nullptr;
}

std::vector<const Record*> recordsOf(const Record& record, std::string_view key)
{
    std::vector<const Record*> records;
    if (!record.is_object())
        return records;
    const auto it = record.find(key);
    if (it == record.end() || !it->is_structured())
        return records;
    for (const Record& value : *it)
        if (value.is_object())
            records.push_back(&value);
    return records;
}

ParsedRecord parseRecord(std::string_view text)
{
    // The parser takes a NUL byte for the end of the text and would drop what follows.
    if (text.find('\0') != std::string_view::npos)
        return {};
    // A first pass checks the text and its depth without building anything, so that a
    // hostile text costs neither memory nor stack.
    DepthProbe probe;
    if (!Record::sax_parse(text, &probe))
        return {std::nullopt, probe.tooDeep};
    return {Record::parse(text), false};
}

}  // namespace rt
