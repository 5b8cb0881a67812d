#pragma once

#include "views/screens/dashboard/PeriodMenu.h"

#include <string>

// The measure menu of the ranking screens: points, actions and, where the circle uses
// stars, stars; in the extended context (lists of managers) also the per-rep
// averages of these. A chosen row becomes the menu's `period` before it is reported;
// a close without a choice leaves it as it was. Each ranking's menu class keeps its
// own context, read when a menu is built.
class PointsActionsMenu : public PeriodMenu {
public:
    static constexpr const char* CONTEXT_NORMAL = "context_normal";
    static constexpr const char* CONTEXT_EXTENDED = "context_extended";

    // The measure codes.
    static constexpr const char* POINTS = "points";
    static constexpr const char* ACTIONS = "actions";
    static constexpr const char* GROSEILLES = "groseilles";
    static constexpr const char* POINTS_BY_REP = "pointsbyrep";
    static constexpr const char* ACTIONS_BY_REP = "actionsbyrep";
    static constexpr const char* GROSEILLES_BY_REP = "groseillesbyrep";

    // The chosen measure.
    std::string period() const override { return period_; }
    void setPeriod(const std::string& code) override { period_ = code; }

protected:
    // `period` is the measure to start with ("points" when empty); any context but
    // CONTEXT_EXTENDED builds the normal menu.
    PointsActionsMenu(ComponentCallback callback, const std::string& period, const std::string& context);

    Shape shape() const override;
    std::map<std::string, std::string> labelTable() const override;
    std::string selectedCode() const override;
    std::vector<std::string> rowCodes() const override;
    bool rereadsRows() const override { return false; }
    void chosen(const std::string& code) override { setPeriod(code); }

private:
    bool extended_;
    bool stars_;  // the circle uses stars
    std::string period_;
};
