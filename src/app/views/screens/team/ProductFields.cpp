/*
 * Reads single fields of a product record for the lists, with the text readers falling back to an
 * empty text and the flags compared by value whatever JSON type carries them.
 */
#include "views/screens/team/ProductFields.h"

#include "models/Label.h"
#include "data/User.h"
#include "models/UserRecord.h"
#include "views/inputText/TextCleaning.h"

namespace productFields {

bool looselyEquals(const rt::Record& product, const char* key, double value)
{
    const auto field = rt::field(product, key);
    if (!field || field->is_null())
        return false;
    // A boolean counts as 1 or 0, so `true` equals 1 and nothing else.
    if (field->is_boolean())
        return (field->get<bool>() ? 1.0 : 0.0) == value;
    if (field->is_number())
        return field->get<double>() == value;
    if (!field->is_string())
        return false;
    const std::string trimmed = TextCleaning::trimmed(field->get<std::string>());
    // A text of blanks alone is trimmed to nothing and so equals 0.
    if (trimmed.empty())
        return value == 0;
    const auto number = numberInText(trimmed);
    // A text in which no number is found equals no value, not even 0.
    return number && *number == value;
}

std::string label(const rt::Record& product)
{
    return UserRecord(product).text("label").value_or("");
}

std::string description(const rt::Record& product)
{
    return UserRecord(product).text("description").value_or("");
}

bool hasLongDescription(const rt::Record& product)
{
    // Counted in UTF-16 units, not bytes: 49 letters "é" take 98 bytes in UTF-8 but stay below the
    // limit of 50.
    return TextCleaning::utf16Length(description(product)) >= LONG_DESCRIPTION;
}

std::string token(const rt::Record& product)
{
    return UserRecord(product).text("produit_token").value_or("");
}

std::string pointsText(const rt::Record& product)
{
    return UserRecord(product).text("points").value_or("") + Label::label("pointsabrev_tmpl");
}

std::string starsText(const rt::Record& product)
{
    if (!rt::field(product, "groseilles") || looselyEquals(product, "groseilles", 0) || User::USE_GROSEILLES() == 0)
        return "";
    return UserRecord(product).text("groseilles").value_or("") + " " + Label::label("stars_tmpl");
}

}  // namespace productFields
