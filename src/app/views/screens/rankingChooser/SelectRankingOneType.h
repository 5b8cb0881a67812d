#pragma once

#include "views/screens/rankingChooser/RankingChooser.h"

// The ranking chooser of circles of the first ranking screen: the general ranking,
// by product and, when the circle ranks by job function, by job function.
class SelectRankingOneType : public RankingChooser {
public:
    static constexpr const char* CLICK_GENERAL = "click_general";
    static constexpr const char* CLICK_BY_TYPE = "click_by_type";
    static constexpr const char* CLICK_BY_FONCTION = "click_by_fonction";

    // `bgClip` is not used.
    SelectRankingOneType(int bgClip, ComponentCallback callback);

protected:
    std::vector<Choice> choices() const override;
    // Centred on the middle of the screen, with the gap of four buttons under the header.
    std::vector<double> buttonTops(std::size_t count, double h, double H) const override;
};
