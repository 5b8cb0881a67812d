#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/Screen.h"
#include "views/screens/userList/UserListState.h"

#include "runtime/core/Record.h"

#include <string>
#include <utility>
#include <vector>

// The drill-down list on which a manager walks down to one person, in four contexts:
// whose actions to view, for whom to record an action, whose objectives to see, who
// recorded a product. Every step is a fresh load at another level; the steps taken
// wait on `historique`, which the navigation pushes and pops. Reports "ready",
// "showed", "hidded", "click_back" (with `context`, or alone after the load-failure
// alert's Cancel) and "click_item" with the tapped row's payload.
class UserList : public Screen, private ScrollHost {
public:
    static constexpr const char* CONTEXT_VIEW_ACTIONS = "context_view_actions";
    static constexpr const char* CONTEXT_ADD_ACTION = "context_add_action";
    static constexpr const char* CONTEXT_BY_ACTION_TYPE = "context_by_action_type";
    static constexpr const char* FOR_OBJECTIFS = "for_objectifs";
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* PERIOD_SYMBOL = "PeriodMenuUserListGraph";
    static constexpr const char* ROW_SYMBOL = "RankingItemGraph";
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* CLICK_ITEM = "click_item";
    static constexpr std::uint32_t TAB_CHOSEN = 0xFFFFFF;
    static constexpr std::uint32_t TAB_OTHER = 0xAF4E10;

    // Seconds.
    static constexpr double BUILD_DELAY = 0.2;
    static constexpr double GLIDE_DELAY = 0.1;
    static constexpr double GLIDE_TIME = 1;
    static constexpr double TOUCH_DELAY = 0.5;
    static constexpr double HEADER_BADGE_DELAY = 0.8;
    static constexpr double ACTION_BADGE_DELAY = 0.7;

    UserList(int bgClip = -1, ComponentCallback callback = {});
    ~UserList() override;

    // The step the list shows.
    UserListState state;
    // The parent whose members are listed (a row payload), or null.
    rt::Record userBadgeData = nullptr;
    // In "context_by_action_type": the product picked, whose produit_token is asked for.
    rt::Record actionsData = nullptr;
    // The steps taken, each with its parent.
    std::vector<std::pair<UserListState, rt::Record>> historique;

    // Saves the current step and its parent before a drill down.
    void pushStep();
    // Gives back the last saved step and its parent; false when none is saved.
    bool popStep();

    void show(const std::string& from = "") override;
    void hide(const std::string& to = "") override;
    void moveWith(double x, double y = 0) override;
    void destroy() override;

    const ClipPtr& header() const { return header_; }
    const ClipPtr& periodStrip() const { return periodStrip_; }
    const std::vector<ClipPtr>& rows() const { return rows_; }
    double listTopLimit() const { return topLimit_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void showed() override;

private:
    void load();
    void onLoaded(const ServerReply& reply);
    void buildList(const std::vector<rt::Record>& people);
    int rowDepth() const;
    ClipPtr makeRow(const rt::Record& person);
    void requestPicture(const ClipPtr& row);
    void releaseRows();
    void enableTouch();
    void disableTouch();
    void colourTabs();
    void onHeaderTap(GestureData& gesture);
    void onStripTap(GestureData& gesture);
    void onRowTap(GestureData& gesture);
    void reset();
    double topLimitFor(bool withParent) const;
    rt::Record payloadOf(const rt::Record& person) const;

    // ScrollHost
    bool inPlace() const override;

    ComponentCallback callback_;
    ClipPtr header_, periodStrip_;
    std::vector<ClipPtr> rows_;
    ListScroller scroller_;
    double topLimit_ = 0;
    bool touchOn_ = false;
};
