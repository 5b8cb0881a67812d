/*
 * Gives the shared period menu its shape, its upper-cased labels and its rows. The label table
 * covers every code listed here, while rowCodes decides which rows appear and in what order.
 */
#include "views/screens/dashboard/CEOPeriodMenu.h"

#include "models/Label.h"

#include "runtime/text/TextCase.h"

CEOPeriodMenu::CEOPeriodMenu(ComponentCallback callback) : PeriodMenu(std::move(callback), false)
{
    build();
}

PeriodMenu::Shape CEOPeriodMenu::shape() const
{
    return {"CEOPeriodMenuGraph", 364, 116, 40, 155, 5};
}

std::map<std::string, std::string> CEOPeriodMenu::labelTable() const
{
    // Only the label keys are static; the texts are looked up again on each call.
    static const std::map<std::string, const char*> keys{
        {DAY, "ceo-menu-period-jour"},
        {"s", "ceo-menu-period-semaine"},
        {"m", "ceo-menu-period-mois"},
        {"t", "ceo-menu-period-trimestre"},
        {"q", "ceo-menu-period-quadrimestre"},
        {"se", "ceo-menu-period-semestre"},
        {"a", "ceo-menu-period-annee"},
    };
    std::map<std::string, std::string> table;
    for (const auto& [code, key] : keys)
        table[code] = rt::upperCase(Label::label(key));
    return table;
}

std::vector<std::string> CEOPeriodMenu::rowCodes() const
{
    std::vector<std::string> codes{DAY};
    // The day comes on top of the four circle periods, so there are at most five rows if
    // circlePeriods keeps to its limit.
    for (std::string& code : circlePeriods(4))
        codes.push_back(std::move(code));
    return codes;
}
