/*
 * Builds and checks the record behind one action, and works out its totals. A line starts from a
 * product, is changed by key as the user types, and is then passed to check() and computeTotals().
 * Both read quantities through numberOf(), so typed text and real numbers count alike.
 */
#include "views/screens/addVente/ActionLine.h"

#include "models/UserRecord.h"
#include "views/inputText/TextCleaning.h"

#include <cstdint>
#include <cstdio>

namespace ActionLine {

rt::Record fromProduct(const rt::Record& product)
{
    rt::Record line{{QUANTITY, 0}, {REMISE, 0}, {PICT_TOKEN, NO_PICTURE}, {DESCRIPTION, ""}};
    // The product's keys go over the defaults, so a quantity or pict_token it carries wins.
    if (product.is_object())
        for (const auto& [key, value] : product.items())
            line[key] = value;
    // Only the description is emptied again, leaving the field free for the user's comment.
    line[DESCRIPTION] = "";
    return line;
}

double numberOf(const rt::Record& line, const char* key)
{
    const rt::Record* number = rt::fieldOf(line, key, rt::Shape::Number);
    if (number)
        return number->get<double>();
    const rt::Record* text = rt::fieldOf(line, key, rt::Shape::Text);
    return text ? numberInText(text->get<std::string>()).value_or(0) : 0;
}

Check check(const rt::Record& line)
{
    const rt::Record* pict = rt::fieldOf(line, PICT_TOKEN, rt::Shape::Text);
    // A missing pict_token counts as no photo, just like "none".
    if (UserRecord(line).integer("avec_photo") == 1 && (!pict || pict->get<std::string>() == NO_PICTURE))
        return Check::PhotoMissing;
    if (numberOf(line, QUANTITY) == 0)
        return Check::NoQuantity;
    return Check::Ok;
}

void computeTotals(rt::Record& line)
{
    const double quantity = numberOf(line, QUANTITY);
    const std::int32_t factor = clampedInteger(100 - numberOf(line, REMISE));
    // A price of 20, quantity 3 and discount 15 give 20 x 3 / 100 x 85 = 51.
    line[PRIX_TOTAL] = numberOf(line, "prix") * quantity / 100 * factor;
    line[POINTS_TOTAL] = numberOf(line, "points") * quantity / 100 * factor;
}

std::string cappedQuantity(std::string_view typed)
{
    return std::string(typed.substr(0, MAX_QUANTITY_DIGITS));
}

std::string normalisedComment(std::string_view typed)
{
    std::string text = TextCleaning::clean(typed, MAX_COMMENT_LENGTH);
    const auto first = text.find_first_not_of(" \t");
    // A text of blanks alone ends here, before the substr() below.
    if (first == std::string::npos)
        return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string dateText(const LocalDateTime& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day, date.hour,
                  date.minute, date.second);
    return text;
}

}  // namespace ActionLine
