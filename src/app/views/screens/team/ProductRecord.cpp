/*
 * Turns what the product form holds into values that can be posted. Typed text is checked by
 * typedNumber and oneLine, switches are read and flipped through flag and toggled, and body builds
 * the final record, converting the numbers once more with postedNumber. The functions share no
 * state, and each returns a new value.
 */
#include "views/screens/team/ProductRecord.h"

#include "models/UserRecord.h"
#include "views/inputText/TextCleaning.h"
#include "views/screens/team/ProductFields.h"

#include <cmath>
#include <limits>

namespace ProductRecord {

rt::Record fresh()
{
    // Points and stars start as text, as if typed, and become numbers only in body(). The flags
    // must be present for toggled() to turn them on.
    return {{"label", ""},       {"points", "0"},      {"groseilles", "0"},      {"description", ""},
            {"photoObligatoire", 0}, {"remise", 0}, {"tl_only", 0}, {"pellum_product", 0}};
}

std::optional<std::int32_t> typedNumber(const std::string& typed)
{
    const std::string digits = TextCleaning::trimmed(typed);
    if (digits.empty())
        return 0;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // The sum is 64-bit and tested after each digit, so it cannot overflow: "2147483648"
        // reaches 214748364 after nine digits, then goes one past the limit and is refused. A sign
        // or an inner space is refused as well.
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t postedNumber(const rt::Record& record, const char* key)
{
    const rt::Record* number = rt::fieldOf(record, key, rt::Shape::Number);
    std::optional<double> value = number ? std::optional(number->get<double>()) : std::nullopt;
    if (const rt::Record* text = rt::fieldOf(record, key, rt::Shape::Text))
        value = numberInText(text->get<std::string>());
    // NaN and infinity stop here, before the conversion to an integer. 3.9 gives 3, and 0.5 passes
    // this test but is cut to 0.
    if (!value || !std::isfinite(*value) || *value <= 0)
        return 0;
    return clampedInteger(std::trunc(*value));
}

std::string oneLine(const std::string& typed)
{
    std::string line;
    for (const char c : typed) {
        const char shown = c == '\r' || c == '\n' ? ' ' : c;
        // "a\r\nb" becomes "a b": CR adds a space and LF is skipped after it. One leading space
        // can get through, which the final trim removes.
        if (shown == ' ' && !line.empty() && line.back() == ' ')
            continue;
        line += shown;
    }
    return TextCleaning::trimmed(line);
}

int flag(const rt::Record& record, const char* key)
{
    return productFields::looselyEquals(record, key, 1) ? 1 : 0;
}

int toggled(const rt::Record& record, const char* key)
{
    // Not the exact opposite of flag(): a value such as 2 gives 0 in both.
    return productFields::looselyEquals(record, key, 0) ? 1 : 0;
}

rt::Record body(rt::Record record, const std::vector<std::string>& teams, const std::string& circleToken,
                const std::string& teamToken)
{
    record["points"] = postedNumber(record, "points");
    record["groseilles"] = postedNumber(record, "groseilles");
    rt::Record destList = rt::Record::array();
    for (const std::string& team : teams)
        destList.push_back(team);
    record["destList"] = std::move(destList);
    record["circle_token"] = circleToken;
    record["team_token"] = teamToken;
    // Both spellings are posted when tl_only is present; otherwise a tlOnly left from earlier is
    // removed so that it cannot contradict the record.
    if (const auto tlOnly = rt::field(record, "tl_only"))
        record["tlOnly"] = *tlOnly;
    else
        record.erase("tlOnly");
    return record;
}

}  // namespace ProductRecord
