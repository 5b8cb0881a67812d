#pragma once

#include "toolkit/utils/SingleInstance.h"
#include "views/screens/ranking/RankingScreen.h"

#include <optional>
#include <string>

// The ranking of the people of one scope: the reps of a team (level 1), the team
// leaders (2) or the group managers (3), for one period, mode and measure, in one of
// three contexts: the general ranking ("by_points_or_actions"), one product
// ("by_type_action", `produitToken`) or one job function ("by_fonction",
// `fonctionToken`, with the search or my-position bar).
class RankingOne : public RankingScreen {
public:
    static constexpr const char* BY_POINTS_OR_ACTIONS = "by_points_or_actions";
    static constexpr const char* BY_TYPE_ACTION = "by_type_action";
    static constexpr const char* BY_FONCTION = "by_fonction";

    // `bgClip` is not used.
    RankingOne(int bgClip, ComponentCallback callback);

    std::optional<std::string> groupToken;
    // Cleared by a hide to the right.
    std::string fonctionToken;

    // The instance the statics act on: the last one built, until its destroy.
    static RankingOne* instance() { return SingleInstance<RankingOne>::existing(); }
    // The mode of the instance ("score" without one); the setter selects its button
    // and does not reload.
    static std::string rankingMode();
    static void setRankingMode(const std::string& mode);
    // Selects the mode under a stage x (thirds of the screen: score, record,
    // average) and reloads.
    static void setRankingMode(double positionX);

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
    void arrived() override;
    void forgetDrillDown() override;

private:
    SingleInstance<RankingOne>::LastBuilt claim_{this};
};
