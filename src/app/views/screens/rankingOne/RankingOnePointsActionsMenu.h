#pragma once

#include "views/screens/ranking/RankingMeasureMenu.h"

// The measure menu of the first ranking screen.
class RankingOnePointsActionsMenu : public RankingMeasureMenu<RankingOnePointsActionsMenu> {
public:
    static constexpr const char* CONTEXT_NOTMAL = CONTEXT_NORMAL;

    RankingOnePointsActionsMenu(ComponentCallback callback, const std::string& period)
        : RankingMeasureMenu(std::move(callback), period)
    {
    }
};
