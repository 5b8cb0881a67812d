/*
 * Picks the one figure a list row displays by walking four keys in a fixed order, a later present
 * one overwriting an earlier one.
 */
#include "views/screens/userList/UserListState.h"

#include "models/UserRecord.h"

#include <cmath>

namespace {

bool present(const rt::Record& row, const char* key)
{
    if (const rt::Record* number = rt::fieldOf(row, key, rt::Shape::Number))
        return number->get<double>() != 0;
    const rt::Record* text = rt::fieldOf(row, key, rt::Shape::Text);
    return text && !text->get<std::string>().empty();
}

}  // namespace

std::string shownValue(const rt::Record& row)
{
    std::string value = "0";
    for (const char* key : {"score", "moyenne", "record", "actions"}) {
        if (!present(row, key))
            continue;
        if (std::string(key) == "moyenne") {
            const rt::Record* number = rt::fieldOf(row, key, rt::Shape::Number);
            // A `moyenne` sent as text is parsed first, and one that holds no number counts as 0;
            // a mean of 12.7 shows as 12.
            const double mean = number ? number->get<double>() : numberInText(row[key].get<std::string>()).value_or(0);
            value = rt::numberText(std::trunc(mean));
        } else {
            value = UserRecord(row).text(key).value_or("0");
        }
    }
    return value;
}
