#pragma once

#include "data/ImageRequest.h"
#include "interfaces/CallbackData.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/Screen.h"

#include "runtime/core/Record.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <memory>
#include <string>
#include <vector>

// The modal window that lists the people a search found, one row each (name, motto,
// avatar), for the user to pick one. The caller runs the search, numbers the matches
// (`position`, from 1) and hands them over; the window reports {type "click_item",
// data: the record, callbackParams} for a tapped row and {type "click_back"} for a
// tap in its top-left corner, and the caller then hides it. It also reports "ready"
// once made, "showed" and "hidded".
//
// A record without a usable position, or with one an earlier record took, is placed
// after the numbered ones, in the order given: rows never overlap.
class SearchWindow : public Screen, private ScrollHost {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "SearchWindow already exists";
    static constexpr const char* WINDOW_SYMBOL = "SearchWindowGraph";
    static constexpr const char* MASK_SYMBOL = "SearchWindowMaskGraph";
    static constexpr const char* ROW_SYMBOL = "RankingItemGraph";
    static constexpr const char* CLICK_ITEM = "click_item";
    static constexpr const char* CLICK_BACK = "click_back";

    // Design units.
    static constexpr double LIST_LEFT = 30;
    static constexpr double LIST_TOP = 215;
    static constexpr double ROW_SCALE = 0.9;
    // The picture's side in the row symbol's own units.
    static constexpr double PICTURE_SIZE = 110;

    // Seconds.
    static constexpr double BUILD_DELAY = 0.1;
    static constexpr double FADE_DELAY = 0.1;
    static constexpr double FADE_IN_TIME = 0.5;
    static constexpr double FADE_OUT_TIME = 0.1;
    static constexpr double ROW_TAP_DELAY = 0.5;
    static constexpr double SCROLL_DELAY = 0.1;

    // Made by the first `show`; fails with SECOND_INSTANCE_ERROR while one exists.
    SearchWindow();
    ~SearchWindow() override;

    // Opens the window on the person records of `list` (a later record with the same
    // user_token replaces an earlier one) and reports to `callback`, which replaces
    // the one before, as `callbackParams` do.
    static void show(ComponentCallback callback, const rt::Record& list, rt::Record callbackParams = nullptr);
    // Closes the window when one is open.
    static void hide();
    // The window, or nullptr before the first show and after `destroy`.
    static SearchWindow* searchWindow() { return Single::existing(); }

    // The window's own fade-in; the direction is not used.
    void show(const std::string& from) override;
    // The window's own fade-out; the direction is not used.
    void hide(const std::string& to) override;
    void moveWith(double, double = 0) override {}
    // Frees the window's clips and forgets it: the next show makes a new one.
    void destroy() override;

    const ClipPtr& window() const { return background(); }
    const std::vector<ClipPtr>& rows() const { return rows_; }
    // The rows' container, while the window is open.
    const std::shared_ptr<rt::Sprite>& container() const { return container_; }
    const ListScroller& scroller() const { return scroller_; }

protected:
    // The window fades rather than slides: posX is its opacity.
    void slideStep() override;
    void addTouchHandlers() override;

private:
    using Single = SingleInstance<SearchWindow>;

    void take(const rt::Record& list);
    void buildWindow();
    // The masked list layer and the rows' container in it.
    void buildListLayer();
    void onFadedIn();
    void buildRows();
    ClipPtr makeRow(const rt::Record& person, std::size_t slot);
    void requestPicture(const ClipPtr& row);
    void releaseRows();
    void onHidden();
    void onRowTap(GestureData& gesture);
    void onWindowTap(GestureData& gesture);
    rt::Rect listArea() const;
    void report(const std::string& type, rt::Record fields = rt::Record::object()) const;

    // ScrollHost: the container follows the list top.
    void placed(double listTop) override;

    ComponentCallback callback_;
    rt::Record callbackParams_;
    std::vector<rt::Record> results_;  // in the order given, one per user_token
    std::vector<ClipPtr> rows_;
    // At the stage's origin and masked to the list's area; it holds the container,
    // which the scroller moves through `placed`.
    std::shared_ptr<rt::Sprite> listLayer_;
    std::shared_ptr<rt::Sprite> container_;
    // What the scroller measures: as tall as the container, where it stands.
    ClipPtr extent_;
    ListScroller scroller_;

    Single::Claim claim_{this};
};
