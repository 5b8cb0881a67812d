#pragma once

#include "views/screens/dashboard/PointsActionsMenu.h"

#include <string>

// The measure menu of the second ranking screen. The screen sets the class's context
// before it builds a menu, and builds a new one when the context it needs changes.
class RankingTwoPointsActionsMenu : public PointsActionsMenu {
public:
    // `period` is the measure to start with ("points" when empty).
    RankingTwoPointsActionsMenu(ComponentCallback callback, const std::string& period);

    // The class's context: "" at first, then CONTEXT_NORMAL or CONTEXT_EXTENDED.
    static const std::string& context() { return context_; }
    static void setContext(std::string context) { context_ = std::move(context); }

private:
    static inline std::string context_;
};
