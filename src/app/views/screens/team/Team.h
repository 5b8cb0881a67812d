#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "views/list/LazyRows.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/Screen.h"
#include "views/screens/team/TeamRules.h"

#include "runtime/core/Record.h"

#include <optional>
#include <string>
#include <vector>

// The members of one level of the organisation: the group managers of the circle
// (level 3), the team leaders of a group or of the circle (2), or the reps of one team
// (1). Managers walk down from a row to the level below (the person gone through shown
// as the badge), open profile cards, add members, open or fill vacant teams and
// groups, and delete members and vacancies. Every show loads the list afresh.
//
// Reports "ready", "showed", "hidded", "click_back", "click_item",
// "click_item_profile", "add_dc", "add_tl" and "add_grp" (the last five without a
// target, with the row's or the list's tokens).
class Team : public Screen, private ScrollHost {
public:
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* ROW_SYMBOL = "RankingItemGraph";
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* CLICK_ITEM = "click_item";
    static constexpr const char* CLICK_ITEM_PROFILE = "click_item_profile";

    // Seconds.
    static constexpr double BUILD_DELAY = 0.2;
    static constexpr double ENTRANCE_DELAY = 0.1;
    static constexpr double ENTRANCE_TIME = 1;
    static constexpr double TOUCH_DELAY = 0.5;
    static constexpr double BADGE_DELAY = 0.2;
    static constexpr double REPOSITION_TIME = 0.4;
    static constexpr double RELOAD_DELAY = 0.3;

    // `bgClip` is not used: the screen draws its own background.
    Team(int bgClip = -1, ComponentCallback callback = {});
    ~Team() override;

    // The list's context, set before each show.
    int level = 0;
    int withCEO = -1, withGRP = -1, withTL = -1, withDC = -1;
    std::string teamToken, groupToken, circleToken;
    std::string period = "s";
    // The person shown as the badge: the manager row gone through, or for a rep the
    // team leader of the last reply that held one. Null for none.
    rt::Record headerData = nullptr;
    // The navigation's drill-down memory, an array: at 3 the group manager gone through,
    // at 2 the team leader. The screen only keeps it.
    rt::Record histo = rt::Record::array();
    // The group manager drilled into from level 3; emptied when the screen has slid out.
    std::string userToken;

    void show(const std::string& from = "") override;
    void hide(const std::string& to = "") override;
    void moveWith(double x, double y = 0) override;
    void destroy() override;

    // Exists while the screen is shown.
    const ClipPtr& header() const { return header_; }
    const ClipPtr& addButton() const { return addButton_; }
    // The rows in position order.
    const std::vector<ClipPtr>& rows() const { return rows_; }
    bool listExists() const { return listExists_; }
    double listTopLimit() const { return topLimit_; }
    const ListScroller& scroller() const { return scroller_; }
    // Rows drawn so far (a row is drawn when it first comes into view).
    std::size_t drawnRows() const { return lazyRows_.drawnCount(); }

protected:
    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void showed() override;
    void hidded() override;

private:
    // ---- the list
    void load();
    void onReceptData(const ServerReply& reply);
    void onLoadFailed();
    void makeItems(const std::vector<rt::Record>& kept);
    ClipPtr newItem(const rt::Record& row, double rowHeight);
    void draw(Clip& row);
    void releaseRows();
    std::string title() const;
    void drawTitle();
    void enableChromeTouch();
    void disableChromeTouch();
    void onChromeTap(GestureData& gesture);
    void onRowTap(GestureData& gesture);
    void report(const std::string& type, rt::Record fields);
    bool viewerIsRep() const;

    // ---- the vacancies' choices
    void askVacancy(const rt::Record& row, bool team);

    // ---- deletions
    void confirmDeletion(const Clip& row, TeamRules::Deletion kind);
    void runDeletion(const rt::Record& confirmation);
    void onDeleted(const ServerReply& reply, const TeamRules::DeletionPlan& plan);
    void removeRow(const Clip& row);
    void reposItems();
    void dropList();

    // ScrollHost
    bool inPlace() const override;
    void putBack(Clip& row) override;
    void firstSeen(Clip& row) override;

    ComponentCallback callback_;
    ClipPtr header_, addButton_;
    std::string viewerRole_;
    std::optional<std::string> addType_;
    LazyRows lazyRows_;
    std::vector<ClipPtr> rows_;
    ListScroller scroller_;
    rt::Record lastReply_ = nullptr;
    double topLimit_ = 0;
    bool listExists_ = false;
    bool chromeTouch_ = false;
    bool rowTaps_ = false;
};
