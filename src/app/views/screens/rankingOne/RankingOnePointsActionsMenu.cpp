/*
 * Builds the menu from the callback, the period and the current `context_`.
 */
#include "views/screens/rankingOne/RankingOnePointsActionsMenu.h"

RankingOnePointsActionsMenu::RankingOnePointsActionsMenu(ComponentCallback callback, const std::string& period)
    : PointsActionsMenu(std::move(callback), period, context_)
{
}
