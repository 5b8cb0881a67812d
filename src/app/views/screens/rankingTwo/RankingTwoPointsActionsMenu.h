#pragma once

#include "views/screens/ranking/RankingMeasureMenu.h"

// The measure menu of the second ranking screen.
class RankingTwoPointsActionsMenu : public RankingMeasureMenu<RankingTwoPointsActionsMenu> {
public:
    RankingTwoPointsActionsMenu(ComponentCallback callback, const std::string& period)
        : RankingMeasureMenu(std::move(callback), period)
    {
    }
};
