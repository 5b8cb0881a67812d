/*
 * Supplies the four or five choices of this chooser and spreads their buttons over the height left
 * by the header.
 */
#include "views/screens/rankingChooser/SelectRankingTwoType.h"

#include "data/User.h"
#include "toolkit/system/AppStage.h"

#include <cmath>

SelectRankingTwoType::SelectRankingTwoType(int, ComponentCallback callback)
    : RankingChooser(std::move(callback), SHORT_BUILD_STEP_DELAY)
{
}

std::vector<RankingChooser::Choice> SelectRankingTwoType::choices() const
{
    std::vector<Choice> offered{{"Btn1SelectRankingV2Graph", "rankingtypev2-ensembledesdelegues", CLICK_ALL_DELEGUES}};
    // The region button goes in second, so without groups the later ones move up and the spacing
    // is worked out for four.
    if (User::USE_GROUP() != 0)
        offered.push_back({"Btn2SelectRankingV2Graph", "rankingtypev2-deleguesparregion", CLICK_BY_REGION});
    offered.push_back({"Btn3SelectRankingV2Graph", "rankingtypev2-deleguesparequipe", CLICK_BY_TEAM});
    offered.push_back({"Btn4SelectRankingV2Graph", "rankingtypev2-partypedaction", CLICK_BY_TYPE});
    // Unlike the first chooser, whatever the circle's job-function option.
    offered.push_back({"Btn5SelectRankingV2Graph", "rankingtypev2-parfonction", CLICK_BY_FONCTION});
    return offered;
}

std::vector<double> SelectRankingTwoType::buttonTops(std::size_t count, double h, double H) const
{
    // Rounding down leaves the remainder under the last button: with H 1000, scale 1 and five
    // buttons of 100 the gap is floor(400 / 6) = 66, the tops run from 166 to 830 and 70 pixels
    // stay below.
    const double gap = std::floor((H - HEADER_HEIGHT * AppStage::scale() - static_cast<double>(count) * h) /
                                  static_cast<double>(count + 1));
    std::vector<double> tops;
    double top = HEADER_HEIGHT * AppStage::scale() + gap;
    for (std::size_t i = 0; i < count; ++i) {
        tops.push_back(top);
        top += h + gap;
    }
    return tops;
}
