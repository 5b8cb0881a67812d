#pragma once

#include "views/screens/dashboard/PointsActionsMenu.h"

#include <string>

// The measure menu of the first ranking screen. The screen sets the class's context
// before it builds a menu, and builds a new one when the context it needs changes.
class RankingOnePointsActionsMenu : public PointsActionsMenu {
public:
    static constexpr const char* CONTEXT_NOTMAL = CONTEXT_NORMAL;

    // `period` is the measure to start with ("points" when empty).
    RankingOnePointsActionsMenu(ComponentCallback callback, const std::string& period);

    // The class's context: "" at first, then CONTEXT_NOTMAL or CONTEXT_EXTENDED.
    static const std::string& context() { return context_; }
    static void setContext(std::string context) { context_ = std::move(context); }

private:
    static inline std::string context_;
};
