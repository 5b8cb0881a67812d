/*
 * Supplies the two or three choices of this chooser and the pixel tops of their buttons.
 */
#include "views/screens/rankingChooser/SelectRankingOneType.h"

#include "data/User.h"
#include "toolkit/system/AppStage.h"

#include <cmath>

SelectRankingOneType::SelectRankingOneType(int, ComponentCallback callback)
    : RankingChooser(std::move(callback), BUILD_STEP_DELAY)
{
}

std::vector<RankingChooser::Choice> SelectRankingOneType::choices() const
{
    std::vector<Choice> offered{{"Btn1SelectRankingV2Graph", "rankingtypev2-deleguesparequipe", CLICK_GENERAL},
                                {"Btn5SelectRankingV2Graph", "classement-par-type-action", CLICK_BY_TYPE}};
    if (User::USE_BY_FONCTION() != 0)
        offered.push_back({"Btn5SelectRankingV2Graph", "classement-par-fonction", CLICK_BY_FONCTION});
    return offered;
}

std::vector<double> SelectRankingOneType::buttonTops(std::size_t count, double h, double H) const
{
    // The gap is sized for four buttons whatever the count. With H 1000, scale 1 and h 100 it is
    // floor(500 / 5) = 100, so two buttons start at 300 and 500, three at 200, 400 and 600.
    const double gap = std::floor((H - HEADER_HEIGHT * AppStage::scale() - 4 * h) / 5);
    std::vector<double> tops;
    double top = H / 2 - h - (count >= 3 ? 2 * gap : gap);
    for (std::size_t i = 0; i < count; ++i) {
        tops.push_back(top);
        top += h + gap;
    }
    return tops;
}
