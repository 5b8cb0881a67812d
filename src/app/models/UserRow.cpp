/*
 * Reads fields of person rows whose values may be numbers or texts, and derives a sort key and a
 * listing decision from them. Nothing is cached or changed in the row, so each call reflects its
 * present content.
 */
#include "models/UserRow.h"

#include <cctype>
#include <charconv>

namespace UserRow {

std::string text(const rt::Record& row, std::string_view key)
{
    const auto value = rt::field(row, key);
    if (!value || !(value->is_string() || value->is_number()))
        return {};
    return rt::toText(*value);
}

std::optional<double> number(const rt::Record& row, std::string_view key)
{
    if (const auto* value = rt::fieldOf(row, key, rt::Shape::Number))
        return value->get<double>();
    const auto* value = rt::fieldOf(row, key, rt::Shape::Text);
    if (!value)
        return std::nullopt;
    std::string_view digits = value->get_ref<const std::string&>();
    // The cast matters: std::isspace is undefined for a negative char, which a byte above 0x7F can
    // be.
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front())))
        digits.remove_prefix(1);
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back())))
        digits.remove_suffix(1);
    double parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // Only a text used up completely counts: " 3" gives 3, while "3a", "+3" and a blank text give
    // nothing.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return parsed;
}

std::string sortedRole(std::string_view role)
{
    // Upper-casing a copy makes "dc" and "DC" rank alike. In ascending order the letters put CEO
    // first and DC last, with unknown roles ahead of them all, since "" sorts before "a".
    std::string upper(role);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "CEO")
        return "a";
    if (upper == "GRP")
        return "b";
    if (upper == "TL")
        return "c";
    if (upper == "DC")
        return "d";
    return {};
}

}  // namespace UserRow

namespace ActivatedCode {

bool isListed(const rt::Record& row)
{
    const auto value = UserRow::number(row, UserRow::ACTIVATED);
    // With ACTIVE at 2, the values 2, "2" and 3 are listed; 1 or a missing value is not.
    return value && *value >= ACTIVE;
}

}  // namespace ActivatedCode
