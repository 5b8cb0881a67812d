#pragma once

#include "views/screens/rankingChooser/RankingChooser.h"

// The ranking chooser of circles of the second ranking screen (ranking type 1): all
// reps, by region (circles with groups), by team, by product and by job function.
class SelectRankingTwoType : public RankingChooser {
public:
    static constexpr const char* CLICK_ALL_DELEGUES = "click_all_delegues";
    static constexpr const char* CLICK_BY_REGION = "click_by_region";
    static constexpr const char* CLICK_BY_TEAM = "click_by_team";
    static constexpr const char* CLICK_BY_TYPE = "click_by_type";
    static constexpr const char* CLICK_BY_FONCTION = "click_by_fonction";

    // `bgClip` is not used.
    explicit SelectRankingTwoType(int bgClip = -1, ComponentCallback callback = {});

protected:
    std::vector<Choice> choices() const override;
    // Spread below the header with equal gaps above, between and below the buttons.
    std::vector<double> buttonTops(std::size_t count, double h, double H) const override;
};
