#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/Screen.h"

#include "runtime/core/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The catalogue's products for one scope, to pick one. From the actions hub (the view
// contexts) each row shows how many actions were recorded for the product in the
// period of the tabs (week, month, quarter, year); from a ranking chooser (the ranking
// contexts) there are no tabs and no counts. A row reports {type "click_item",
// produit_token, label, context} without target; a long description opens in the
// comment viewer from the row's lower-right corner instead.
//
// Each arrival loads the list. A hide to the right (back) forgets the context, the team
// and circle tokens and the period; any other hide keeps everything for the way back.
class ProductList : public Screen, private ScrollHost {
public:
    static constexpr const char* VIEW_BY_TEAM = "context_view_actions_by_team";
    static constexpr const char* VIEW_BY_GROUP = "context_view_actions_by_group";
    static constexpr const char* VIEW_BY_CIRCLE = "context_view_actions_by_circle";
    static constexpr const char* RANKING_BY_TEAM = "context_classement_by_team";
    static constexpr const char* RANKING_BY_GROUP = "context_classement_by_group";
    static constexpr const char* RANKING_BY_CIRCLE = "context_classement_by_circle";

    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* CLICK_ITEM = "click_item";

    static constexpr const char* ROW_SYMBOL = "ListActionItemGraph";
    static constexpr const char* PERIOD_BAR_SYMBOL = "PeriodMenuUserListGraph";
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* BACKGROUND_SYMBOL = "RankingBodyBmpData";
    static constexpr const char* TITLE_LABEL = "team-add-product-product";

    // The period codes of the four tabs, left to right.
    static constexpr const char* PERIODS[] = {"s", "m", "t", "a"};
    static constexpr std::uint32_t SELECTED_TAB = 0xFFFFFF, OTHER_TAB = 0xAF4E10;

    // Design units.
    static constexpr double HEADER_HEIGHT = 100;
    static constexpr double VIEW_LIST_TOP = 250;
    static constexpr double RANKING_LIST_TOP = 120;
    static constexpr double MARK_X = 570;
    static constexpr double MARK_BEFORE_COUNT_X = 550;
    static constexpr double MORE_ZONE_X = 560;
    static constexpr double MORE_ZONE_HEIGHT = 80;
    // Seconds.
    static constexpr double LAYOUT_DELAY = 0.1;
    static constexpr double LAYOUT_TIME = 0.8;
    static constexpr double SCROLLING_DELAY = 0.9;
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
    struct Row {
        std::shared_ptr<rt::Record> record;
        ClipPtr clip;
    };
    const std::vector<Row>& rows() const { return rows_; }
    const ClipPtr& header() const { return header_; }
    const ClipPtr& periodBar() const { return periodBar_; }
    const ListScroller& scroller() const { return scroller_; }
    bool scrollingOn() const { return scrollingOn_; }
    // Whether the context shows the tabs and the counts.
    bool withPeriods() const;

protected:
    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void showed() override;
    void addTouchHandlers() override;
    void removeTouchHandlers() override;

private:
    double restTop() const;
    void load();
    void onListReply(const ServerReply& reply, std::uint64_t generation);
    void makeRow(const rt::Record& product);
    void clearRows();
    void layOut();
    void turnScrollingOn();
    void drawPeriodBar();

    void onHeaderTap(GestureData& tap);
    void onPeriodTap(GestureData& tap);
    void onRowTap(GestureData& tap);

    // ScrollHost: a slide pressed on the header does not scroll.
    double startLine() const override;

    ComponentCallback callback_;
    ClipPtr header_, periodBar_;
    std::shared_ptr<rt::MovieClip> rowTemplate_;
    std::vector<Row> rows_;
    ListScroller scroller_;
    std::string period_ = "s";
    std::uint64_t generation_ = 0;  // a reply of an earlier load or show is dropped
    bool scrollingOn_ = false;
};
