#pragma once

#include "toolkit/utils/SingleInstance.h"
#include "views/screens/ranking/RankingScreen.h"

#include <optional>
#include <string>

// The ranking of circles of ranking type 1: all reps of a scope ("by_all_delegues"),
// the group managers, one row per region ("by_all_delegues_by_region"), or the team
// leaders, one row per team ("by_all_delegues_by_team"). The person whose sub-list is
// shown comes with each reply (`head_user`), and the search or my-position bar comes
// down only under that person's badge.
class RankingTwo : public RankingScreen {
public:
    static constexpr const char* BY_ALL_DELEGUES = "by_all_delegues";
    static constexpr const char* BY_REGION = "by_all_delegues_by_region";
    static constexpr const char* BY_TEAM = "by_all_delegues_by_team";

    // `bgClip` is not used.
    RankingTwo(int bgClip, ComponentCallback callback);

    // The group (region) of the ranking, sent as `groupToken`.
    std::optional<std::string> regionToken;

    // The instance the statics act on: the last one built, until its destroy.
    static RankingTwo* instance() { return SingleInstance<RankingTwo>::existing(); }
    // The mode of the instance; the setter only stores it.
    static std::string rankingMode();
    static void setRankingMode(const std::string& mode);

    void destroy() override;

protected:
    std::string title() const override;
    std::array<std::string, 4> periodTabs() const override;
    std::unique_ptr<PointsActionsMenu> makeMeasureMenu() override;
    std::optional<RankingSearchBar::Kind> barKind() const override;
    const ScrollRule& scrollRule() const override;
    double restTop() const override;
    std::string rankingAction() const override;
    rt::Record rankingParams() const override;
    std::string searchAction() const override;
    rt::Record searchParams(const std::string& text) const override;
    void rowsArrived(const rt::Record& response) override;
    CallbackData rowResult(const Clip& row, double designX) const override;
    double changeDelay() const override { return CHANGE_DELAY; }
    // Directly beneath the header.
    int rowEntryIndex() const override;

private:
    static constexpr double CHANGE_DELAY = 0.2;
    // A mode set before the screen existed.
    static inline std::string pendingMode_;
    SingleInstance<RankingTwo>::LastBuilt claim_{this};
};
