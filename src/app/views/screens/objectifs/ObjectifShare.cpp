/*
 * Turns a record of the server's list into what a row shows. percentOf reads the share, ranked
 * sorts by it, and percentText, barScale and barFrame all take that same number, so a row's place,
 * text and bar agree. The functions keep no state.
 */
#include "views/screens/objectifs/ObjectifShare.h"

#include "models/UserRecord.h"

#include "runtime/text/TextCase.h"

#include <algorithm>
#include <cmath>

namespace ObjectifShare {

namespace {

constexpr const char* kShareField = "pct_objectifs";

}  // namespace

double percentOf(const rt::Record& entry)
{
    const rt::Record* share = rt::fieldOf(entry, kShareField, rt::Shape::Number);
    // NaN and infinities count as 0: a NaN would break the strict ordering that the sort in ranked
    // relies on.
    if (share)
        return std::isfinite(share->get<double>()) ? share->get<double>() : 0;
    if (const rt::Record* text = rt::fieldOf(entry, kShareField, rt::Shape::Text)) {
        const auto value = numberInText(text->get<std::string>());
        return value && std::isfinite(*value) ? *value : 0;
    }
    return 0;
}

std::string percentText(double percent)
{
    return rt::numberText(std::trunc(percent)) + "%";
}

double barScale(double percent)
{
    return std::clamp(percent / 100, 0.01, 1.0);
}

int barFrame(double percent)
{
    // Cut like the text: 25.9 reads "25%" and stays in frame 1, while 26 gets frame 2.
    const double whole = std::trunc(percent);
    if (whole <= 25)
        return 1;
    if (whole <= 50)
        return 2;
    return whole <= 75 ? 3 : 4;
}

std::string nameText(const rt::Record& entry)
{
    const UserRecord person(entry);
    return rt::upperCase(person.name()) + " - " + person.text("team_name").value_or("");
}

std::vector<rt::Record> ranked(const rt::Record& list)
{
    std::vector<rt::Record> entries;
    if (!list.is_array())
        return entries;
    for (const rt::Record& entry : list)
        if (entry.is_object())
            entries.push_back(entry);
    // Stable, so people with equal shares keep the order the server sent.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const rt::Record& a, const rt::Record& b) { return percentOf(a) > percentOf(b); });
    return entries;
}

}  // namespace ObjectifShare
