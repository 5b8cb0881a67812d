/*
 * Turns loosely typed ranking records into the texts and numbers that a row shows. Fields are read
 * through rt::fieldOf with the shape wanted, and a null from it counts as an absent field. textOf
 * and numberOf are the basic readers; shownFigure and subtitle choose among fields and build on
 * them. No state is kept between calls.
 */
#include "views/screens/ranking/RankingEntry.h"

#include "runtime/text/TextCase.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace RankingEntry {

namespace {

std::string numberText(double number)
{
    // Whole numbers print without a decimal point, so 12.0 gives "12". The bound keeps the cast to
    // a 64-bit integer in range.
    if (std::trunc(number) == number && std::abs(number) < 1e15)
        return std::to_string(static_cast<std::int64_t>(number));
    std::string text = std::to_string(number);
    // std::to_string writes six decimals, so the zeros at the end are cut: 12.5 becomes
    // "12.500000" and then "12.5".
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

}  // namespace

std::string textOf(const rt::Record& record, const char* key)
{
    const rt::Record* field = rt::fieldOf(record, key, rt::Shape::Text);
    if (field)
        return field->get<std::string>();
    field = rt::fieldOf(record, key, rt::Shape::Number);
    return field ? numberText(field->get<double>()) : std::string();
}

std::string tokenOrNull(const std::optional<std::string>& token)
{
    // Only a token never given becomes "null"; one given as empty text stays empty.
    return token.value_or("null");
}

std::optional<double> numberOf(const rt::Record& record, const char* key)
{
    if (const rt::Record* number = rt::fieldOf(record, key, rt::Shape::Number))
        return number->get<double>();
    const rt::Record* text = rt::fieldOf(record, key, rt::Shape::Text);
    if (!text)
        return std::nullopt;
    const std::string& value = text->get_ref<const std::string&>();
    double parsed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The whole text must be a number: "12" parses, while "12 pts" stops early and the empty text
    // fails at once, and both give nothing.
    if (error != std::errc() || end != value.data() + value.size())
        return std::nullopt;
    return parsed;
}

bool isPresent(const rt::Record& entry, const char* key)
{
    if (const rt::Record* number = rt::fieldOf(entry, key, rt::Shape::Number))
        return number->get<double>() != 0;
    const rt::Record* text = rt::fieldOf(entry, key, rt::Shape::Text);
    return text && !text->get_ref<const std::string&>().empty();
}

std::string shownFigure(const rt::Record& entry)
{
    if (isPresent(entry, "value"))
        return textOf(entry, "value");
    if (isPresent(entry, "record"))
        return textOf(entry, "record");
    if (isPresent(entry, "moyenne")) {
        // A text that is present but not numeric gives no average here, and the search goes on to
        // `score`. An average of 12.9 shows as "12".
        if (const auto average = numberOf(entry, "moyenne"))
            return numberText(std::trunc(*average));
    }
    if (isPresent(entry, "score"))
        return textOf(entry, "score");
    return NO_FIGURE;
}

std::optional<std::string> subtitle(const rt::Record& user, SubtitleStyle style)
{
    const std::string role = rt::upperCase(textOf(user, "role"));
    const bool upper = style == SubtitleStyle::UpperCaseTitle;
    const std::string title = upper ? rt::upperCase(textOf(user, "poste")) : textOf(user, "poste");
    const std::string_view managerDash = upper ? " -  " : " - ";
    if (role == "DC")
        return title + " - " + textOf(user, "team_name");
    if (role == "TL")
        return title + std::string(managerDash) + textOf(user, "team_name");
    if (role == "GRP")
        return title + std::string(managerDash) + textOf(user, "group_name");
    return std::nullopt;
}

}  // namespace RankingEntry
