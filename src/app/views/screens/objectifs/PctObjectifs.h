#pragma once

#include "data/ImageRequest.h"
#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/Screen.h"

#include "runtime/core/Record.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The people of one team ("by_team") or the holders of one job function
// ("by_fonction") ranked by the share of their objective reached, against the score,
// the record or the average (three tabs, one server action each). A tap on a row's
// avatar asks the owner for that person's profile card.
class PctObjectifs : public Screen, private ScrollHost {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "PctObjectifs already exists";
    static constexpr const char* BY_TEAM = "by_team";
    static constexpr const char* BY_FONCTION = "by_fonction";
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* CLICK_ITEM_PROFIL = "click_item_profil";
    static constexpr const char* ROW_SYMBOL = "ObjectifsItemGraph";

    // The tabs, in their order on screen; each names its statistic and its action.
    enum class Tab { Score, Record, Moyenne };
    static const char* modeOf(Tab tab);
    static const char* actionOf(Tab tab);

    // Seconds: the rows' entry slide, and when scrolling starts, after the rows are built.
    static constexpr double ROWS_ENTRY_DELAY = 0.2;
    static constexpr double ROWS_ENTRY_TIME = 0.8;
    static constexpr double SCROLL_DELAY = 1.1;

    // The screen manager passes -1 (no pooled background) and its callback.
    PctObjectifs(int bgClip, ComponentCallback callback);
    ~PctObjectifs() override;
    static PctObjectifs* existing() { return SingleInstance<PctObjectifs>::existing(); }

    // Nothing while `context` is empty; from "left" it enters from the left.
    void show(const std::string& from = "") override;
    // To "left" keeps `context`; any other direction clears it.
    void hide(const std::string& to = "") override;
    void moveWith(double, double = 0) override {}
    // Frees every part and stops being the single instance.
    void destroy() override;

    const std::string& context() const { return context_; }
    void setContext(std::string context) { context_ = std::move(context); }
    // Unset tokens are sent as the text "null".
    const std::optional<std::string>& teamToken() const { return teamToken_; }
    void setTeamToken(std::string token) { teamToken_ = std::move(token); }
    const std::optional<std::string>& fonctionToken() const { return fonctionToken_; }
    void setFonctionToken(std::string token) { fonctionToken_ = std::move(token); }
    const std::optional<std::string>& circleToken() const { return circleToken_; }
    void setCircleToken(std::string token) { circleToken_ = std::move(token); }
    const std::string& actionLabel() const { return actionLabel_; }
    void setActionLabel(std::string label) { actionLabel_ = std::move(label); }
    // The leader of the listed team (a person row), or null for the user's own team.
    const rt::Record& userBadgeData() const { return userBadgeData_; }
    void setUserBadgeData(rt::Record person) { userBadgeData_ = std::move(person); }

    Tab tab() const { return tab_; }
    const ClipPtr& header() const { return header_; }
    const std::array<ClipPtr, 3>& tabs() const { return tabs_; }
    const std::vector<ClipPtr>& rows() const { return rows_; }
    const ListScroller& scroller() const { return scroller_; }
    // The list top at rest, in stage pixels, for the context and badge of this show.
    double restListTop() const { return restTop_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void showed() override;

private:
    void showBadge();
    void load();
    void onReply(const ServerReply& reply);
    void onFailedLoadToastEnd(const CallbackData&);
    void buildRows(const rt::Record& list);
    void releaseRows();
    void enterRows();
    void buildTabs();
    void paintTabs() const;
    void onTap(GestureData& tap);
    void onPicture(const ImageRequestPtr& request);

    // ScrollHost
    void putBack(Clip& row) override;
    void firstSeen(Clip& row) override;

    ComponentCallback callback_;  // the base reports "ready", "showed" and "hidded" with the same
    std::string context_;
    std::optional<std::string> teamToken_;
    std::optional<std::string> fonctionToken_;
    std::optional<std::string> circleToken_;
    std::string actionLabel_;
    rt::Record userBadgeData_;

    Tab tab_ = Tab::Score;
    double restTop_ = 0;
    ClipPtr header_;
    std::array<ClipPtr, 3> tabs_;
    std::vector<ClipPtr> rows_;
    ListScroller scroller_;
    // Replies to a load that a newer one replaced are dropped.
    std::uint64_t loadId_ = 0;
    bool loading_ = false;  // from a request to its reply or the next hide

    SingleInstance<PctObjectifs>::Claim claim_{this};
};
