/*
 * Keeps the kind and the target numbers of one visit and decides which entries are accepted.
 * enter() works only once choose() has set a kind to reach, and failure() is to be asked before
 * result(), which reports whatever is held.
 */
#include "views/screens/addChallenge/ObjectiveChoice.h"

#include <algorithm>
#include <limits>

std::vector<std::string> ObjectiveChoice::kinds() const
{
    if (withStars_)
        return {MAX_POINTS, MAX_GROSEILLES, MAX_ACTIONS, SCORE_TO, FIRST_TO};
    return {MAX_POINTS, MAX_ACTIONS, SCORE_TO, FIRST_TO};
}

void ObjectiveChoice::choose(const std::string& kind)
{
    const std::vector<std::string> offered = kinds();
    if (std::find(offered.begin(), offered.end(), kind) != offered.end())
        kind_ = kind;
}

bool ObjectiveChoice::enter(Number number, std::string_view typed)
{
    if (!numbersOpen() || (number == Number::Groseilles && !withStars_))
        return false;
    if (!std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // "0012" leaves "12". Empty or all-zero text finds no digit, so min() turns npos into the size
    // and the value becomes 0.
    const std::size_t first = std::min(typed.find_first_not_of('0'), typed.size());
    const std::string_view digits = typed.substr(first);
    // The cap comes before the parsing, so that the 64-bit sum cannot overflow; 9999999999 still
    // passes here and is refused by the range test below.
    if (digits.size() > MOST_DIGITS)
        return false;
    std::int64_t parsed = 0;
    for (const char c : digits)
        parsed = parsed * 10 + (c - '0');
    if (parsed > std::numeric_limits<std::int32_t>::max())
        return false;
    // Reached only after all refusals, so a bad entry leaves the earlier number in place.
    numbers_ = {};
    numbers_[static_cast<std::size_t>(number)] = parsed;
    return true;
}

std::string ObjectiveChoice::failure() const
{
    if (kind_.empty())
        return NO_KIND_LABEL;
    if (numbersOpen() && std::all_of(numbers_.begin(), numbers_.end(), [](std::int64_t n) { return n == 0; }))
        return NO_TARGET_LABEL;
    return "";
}

rt::Record ObjectiveChoice::result() const
{
    return {{"objectif_type", kind_},
            {"points", value(Number::Points)},
            {"actions", value(Number::Actions)},
            {"groseilles", value(Number::Groseilles)}};
}

void ObjectiveChoice::reset()
{
    kind_.clear();
    numbers_ = {};
}
