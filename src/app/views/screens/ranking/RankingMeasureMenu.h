#pragma once

#include "views/screens/dashboard/PointsActionsMenu.h"

#include <string>
#include <utility>

// The measure menu of a ranking screen. Each screen's menu class keeps a context of
// its own (`Menu` is that class): the screen sets it before it builds a menu, and
// builds a new one when the context it needs changes.
template <class Menu>
class RankingMeasureMenu : public PointsActionsMenu {
public:
    // The class's context: "" at first, then CONTEXT_NORMAL or CONTEXT_EXTENDED.
    static const std::string& context() { return context_; }
    static void setContext(std::string context) { context_ = std::move(context); }

protected:
    // `period` is the measure to start with ("points" when empty).
    RankingMeasureMenu(ComponentCallback callback, const std::string& period)
        : PointsActionsMenu(std::move(callback), period, context_)
    {
    }

private:
    static inline std::string context_;
};
