/*
 * Checks a user record before it is stored and converts its fields when they are read.
 * `unusableUserField` works on the raw record and names the first field that fails, while
 * `UserRecord` wraps a record and turns its loosely typed fields into texts and 32-bit integers.
 * Both sides read numeric texts through `numberInText`, so a text that passes the check as an
 * integer field also converts to a number later. Reading never reports an error: a field that
 * can't be converted to an integer gives 0, and a missing or null one gives no text.
 */
#include "models/UserRecord.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The bytes of the first UTF-8 character of `text` (one byte of a broken sequence).
std::string_view firstCharacter(std::string_view text)
{
    if (text.empty())
        return text;
    std::size_t length = 1;
    // A lead byte of 0xC0 or more starts a longer sequence, and the bytes of the form 10xxxxxx
    // after it belong to the same character. "É" is C3 89, so both bytes are kept; cutting after
    // one would leave invalid UTF-8. The limit of 4 is the longest UTF-8 character.
    if (static_cast<unsigned char>(text[0]) >= 0xC0)
        while (length < text.size() && length < 4 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            ++length;
    return text.substr(0, length);
}

constexpr std::array<std::string_view, 4> ROLE_CODES{"dc", "tl", "grp", "ceo"};
constexpr std::array<std::string_view, 3> LANGUAGE_CODES{"fr", "nl", "en"};

// The fields the app reads as text: a number reads as its text.
constexpr std::array<std::string_view, 22> TEXT_FIELDS{
    "team_token", "team_name", "group_token", "group_name", "circle_token", "circle_name", "firstname", "lastname",
    "email", "tel", "maxime", "poste", "agence", "fenrow_token", "fonction_token", "pict_token", "period", "record",
    "objectif", "score", "periods", "current_version"};
constexpr std::array<std::string_view, 6> INTEGER_FIELDS{"profile_updated", "use_groseilles", "use_group",
                                                         "use_by_fonction", "ranking_type", "pellum_member"};

bool isLanguageCode(const rt::Record& value)
{
    // The type test comes first, so the text is taken only from a value that holds one. Case
    // counts: "FR" is refused.
    return value.is_string()
        && std::find(LANGUAGE_CODES.begin(), LANGUAGE_CODES.end(), value.get_ref<const std::string&>()) != LANGUAGE_CODES.end();
}

bool readsAsText(const rt::Record& value)
{
    return value.is_null() || value.is_string() || value.is_number();
}

// Accepts the kinds that `UserRecord::integer` converts, plus null, which reads as 0. An empty
// text is refused, as it holds no number.
bool readsAsInteger(const rt::Record& value)
{
    if (value.is_string())
        return numberInText(value.get_ref<const std::string&>()).has_value();
    return value.is_null() || value.is_number() || value.is_boolean();
}

}  // namespace

std::int32_t clampedInteger(double value)
{
    // NaN fails both range comparisons below, so without this test it would reach the cast, which
    // is undefined for it.
    if (std::isnan(value))
        return 0;
    // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    const double cut = std::trunc(value);
    // Converting a double outside the range is undefined, so stop at its ends first.
    if (cut <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (cut >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(cut);
}

bool isRoleCode(std::string_view role)
{
    return std::find(ROLE_CODES.begin(), ROLE_CODES.end(), role) != ROLE_CODES.end();
}

// The order of the checks decides which key is reported. A record with a valid token, the role
// "DC" and a bad language gives "role", because role codes are matched in lower case and the role
// is tested before the language.
std::optional<std::string> unusableUserField(const rt::Record& user)
{
    if (!user.is_object())
        return "user";
    const auto token = rt::field(user, "user_token");
    if (!token || !token->is_string() || token->get_ref<const std::string&>().empty())
        return "user_token";
    const auto role = rt::field(user, "role");
    if (!role || !role->is_string() || !isRoleCode(role->get_ref<const std::string&>()))
        return "role";
    if (const auto language = rt::field(user, "language"); language && !language->is_null() && !isLanguageCode(*language))
        return "language";
    for (const std::string_view key : TEXT_FIELDS)
        if (const auto value = rt::field(user, key); value && !readsAsText(*value))
            return std::string(key);
    for (const std::string_view key : INTEGER_FIELDS)
        if (const auto value = rt::field(user, key); value && !readsAsInteger(*value))
            return std::string(key);
    return std::nullopt;
}

std::optional<double> numberInText(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus sign, so " +12 " has to be reduced to "12"
    // first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole text: "12px" stops at "p" and gives nothing. A number too
    // large for a double sets `ec` and gives nothing either.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// `exists_` is declared before `data_` and so is set first, while `data` still holds its value.
// Swapping the two members would make `data_` depend on a flag not yet set.
UserRecord::UserRecord(std::optional<rt::Record> data)
    : exists_(data && data->is_object()), data_(exists_ ? std::move(*data) : rt::Record::object())
{
}

std::optional<std::string> UserRecord::text(std::string_view key) const
{
    const auto value = rt::field(data_, key);
    if (!value || value->is_null())
        return std::nullopt;
    return rt::toText(*value);
}

std::int32_t UserRecord::integer(std::string_view key) const
{
    const auto value = rt::field(data_, key);
    if (!value)
        return 0;
    switch (value->type()) {
    case rt::Record::value_t::boolean: return value->get<bool>() ? 1 : 0;
    case rt::Record::value_t::number_integer:
    case rt::Record::value_t::number_unsigned:
    // Whole numbers go through double as well, so 5000000000 stops at 2147483647 instead of
    // wrapping.
    case rt::Record::value_t::number_float: return clampedInteger(value->get<double>());
    case rt::Record::value_t::string: {
        const auto number = numberInText(value->get_ref<const std::string&>());
        return number ? clampedInteger(*number) : 0;
    }
    // Null, arrays and objects end here.
    default: return 0;
    }
}

std::string UserRecord::name() const
{
    const std::string first = text("firstname").value_or("");
    const std::string last = text("lastname").value_or("");
    if (first.empty())
        return last;
    // "Ana" and "Roy" give "A. Roy"; without a last name the result is "A. " with its trailing
    // space.
    return std::string(firstCharacter(first)) + ". " + last;
}
