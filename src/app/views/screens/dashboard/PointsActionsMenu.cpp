/*
 * Supplies the PeriodMenu hooks for a menu of ranking measures. Two flags fixed at construction,
 * extended context and stars, decide the list of row codes, and the row count in the shape is
 * taken from that same list. The codes are also the keys of the label table and the values kept as
 * the current period.
 */
#include "views/screens/dashboard/PointsActionsMenu.h"

#include "data/User.h"
#include "models/Label.h"

#include "runtime/text/TextCase.h"

PointsActionsMenu::PointsActionsMenu(ComponentCallback callback, const std::string& period, const std::string& context)
    : PeriodMenu(std::move(callback), false),
      extended_(context == CONTEXT_EXTENDED),
      stars_(User::USE_GROSEILLES() != 0),
      period_(period.empty() ? POINTS : period)
{
    // Run here and not in the base constructor: there, virtual calls would not reach this class's
    // overrides, and the flags they read would not be set yet.
    build();
}

PeriodMenu::Shape PointsActionsMenu::shape() const
{
    // Two rows at least (normal, no stars) and six at most (extended with stars).
    const int rows = static_cast<int>(rowCodes().size());
    if (extended_)
        return {stars_ ? "ClassementPointsActionsGroseillesMenuExtendedGraph" : "ClassementPointsActionsMenuExtendedGraph",
                364, 116, 40, 155, rows};
    return {stars_ ? "ClassementPointsActionsGroseillesMenuGraph" : "ClassementPointsActionsMenuGraph", 364, 116, 40, 155,
            rows};
}

std::map<std::string, std::string> PointsActionsMenu::labelTable() const
{
    const std::string points = rt::upperCase(Label::label("par-points"));
    const std::string actions = rt::upperCase(Label::label("par-actions"));
    const std::string stars = rt::upperCase(Label::label("par-groseilles") + " " + Label::label("stars_tmpl"));
    return {
        {POINTS, points},           {ACTIONS, actions},           {GROSEILLES, stars},
        {POINTS_BY_REP, points + "/REP"}, {ACTIONS_BY_REP, actions + "/REP"}, {GROSEILLES_BY_REP, stars + "/REP"},
    };
}

std::string PointsActionsMenu::selectedCode() const
{
    // A starting period without a label selects POINTS here, while period_ itself keeps the code
    // it was given.
    return labelOf(period_).empty() ? POINTS : period_;
}

std::vector<std::string> PointsActionsMenu::rowCodes() const
{
    if (stars_)
        return extended_ ? std::vector<std::string>{POINTS, ACTIONS, GROSEILLES, POINTS_BY_REP, ACTIONS_BY_REP, GROSEILLES_BY_REP}
                         : std::vector<std::string>{POINTS, ACTIONS, GROSEILLES};
    return extended_ ? std::vector<std::string>{POINTS, ACTIONS, POINTS_BY_REP, ACTIONS_BY_REP}
                     : std::vector<std::string>{POINTS, ACTIONS};
}
