#pragma once

#include "views/screens/team/ProductListScreen.h"

#include <cstdint>
#include <optional>
#include <string>

// The catalogue's products for one scope, to pick one. From the actions hub (the view
// contexts) each row shows how many actions were recorded for the product in the
// period of the tabs (week, month, quarter, year); from a ranking chooser (the ranking
// contexts) there are no tabs and no counts. A row reports {type "click_item",
// produit_token, label, context} without target; a long description opens in the
// comment viewer from the row's lower-right corner instead.
//
// Each arrival loads the list. A hide to the right (back) forgets the context, the team
// and circle tokens and the period; any other hide keeps everything for the way back.
class ProductList : public ProductListScreen {
public:
    static constexpr const char* VIEW_BY_TEAM = "context_view_actions_by_team";
    static constexpr const char* VIEW_BY_GROUP = "context_view_actions_by_group";
    static constexpr const char* VIEW_BY_CIRCLE = "context_view_actions_by_circle";
    static constexpr const char* RANKING_BY_TEAM = "context_classement_by_team";
    static constexpr const char* RANKING_BY_GROUP = "context_classement_by_group";
    static constexpr const char* RANKING_BY_CIRCLE = "context_classement_by_circle";

    static constexpr const char* CLICK_ITEM = "click_item";

    static constexpr const char* ROW_SYMBOL = "ListActionItemGraph";
    static constexpr const char* PERIOD_BAR_SYMBOL = "PeriodMenuUserListGraph";
    static constexpr const char* BACKGROUND_SYMBOL = "RankingBodyBmpData";
    static constexpr const char* TITLE_LABEL = "team-add-product-product";

    // The period codes of the four tabs, left to right.
    static constexpr const char* PERIODS[] = {"s", "m", "t", "a"};
    static constexpr std::uint32_t SELECTED_TAB = 0xFFFFFF, OTHER_TAB = 0xAF4E10;

    // Design units.
    static constexpr double VIEW_LIST_TOP = 250;
    static constexpr double RANKING_LIST_TOP = 120;
    static constexpr double MARK_X = 570;
    static constexpr double MARK_BEFORE_COUNT_X = 550;
    static constexpr double MORE_ZONE_X = 560;
    static constexpr double MORE_ZONE_HEIGHT = 80;
    // Seconds from a tab tap to the reload.
    static constexpr double RELOAD_DELAY = 0.2;

    // The screen manager passes -1 and its handler; "ready" comes 0.2 s later.
    explicit ProductList(int bgClip = -1, ComponentCallback callback = {});
    ~ProductList() override;

    // Set by the navigation before each show; a token never set goes out unset.
    std::string context;
    std::optional<std::string> teamToken, circleToken, groupToken;

    const std::string& period() const { return period_; }
    // The query of the list's request in the current context, tokens and period.
    rt::Record query() const;

    // "left" enters from the left, anything else from the right.
    void show(const std::string& from = "") override;
    // "right" leaves to the right and resets the context, the team and circle tokens and
    // the period; anything else leaves to the left and keeps them.
    void hide(const std::string& to = "") override;
    void destroy() override;

    // What tests may look at.
    const ClipPtr& periodBar() const { return periodBar_; }
    // Whether the context shows the tabs and the counts.
    bool withPeriods() const;

protected:
    std::vector<ClipPtr> parts() const override;
    void addTouchHandlers() override;
    void load() override;
    void makeRow(const rt::Record& product) override;
    void layOut() override;
    void onRowTap(GestureData& tap) override;

private:
    double restTop() const;
    void drawPeriodBar();
    void onPeriodTap(GestureData& tap);

    ClipPtr periodBar_;
    std::string period_ = "s";
};
