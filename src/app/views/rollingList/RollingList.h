#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/Screen.h"

#include "runtime/core/Record.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <memory>
#include <string>
#include <vector>

// A modal single pick: labelled items in a centred frame over the dim layer. The
// user scrolls the rows and taps one, which is reported as {type "click_item", data:
// the item}; the list stays open for its host to close. A tap on the dim layer closes
// it. The host sets `data` before every show (hide clears it). Reports "ready" 0.2 s
// after construction, then "showed" and "hidded" around each use.
class RollingList : public Screen, private ScrollHost {
public:
    static constexpr const char* FRAME_SYMBOL = "FonctionDeroulantBgGraph";
    static constexpr const char* ROW_SYMBOL = "DeroulantFonctionItemGraph";
    static constexpr const char* CLICK_ITEM = "click_item";
    static constexpr const char* ROW_TYPE = "item";
    // The first row stands this far under the frame's top, in design units.
    static constexpr double FIRST_ROW_GAP = 5;
    // Seconds.
    static constexpr double FADE_DELAY = 0.1;
    static constexpr double FADE_IN_TIME = 0.5;
    static constexpr double FADE_OUT_TIME = 0.5;
    static constexpr double LAYER_FADE_TIME = 0.4;
    static constexpr double SCROLL_DELAY = 0.2;

    // The hosts pass -1 (the list draws its own frame) and their callback.
    explicit RollingList(int bgClip = -1, ComponentCallback callback = {});
    ~RollingList() override;

    // The items, records {label, id, params}: the list shows `label` and hands the
    // whole item back. Not an array: the list has nothing to show.
    const rt::Record& data() const { return data_; }
    void setData(rt::Record items) { data_ = std::move(items); }

    // Fades the frame in over the dim layer, then builds the rows; nothing without
    // items. The direction is not used.
    void show(const std::string& from = "") override;
    // Drops the rows and the items and fades out; the direction is not used.
    void hide(const std::string& to = "") override;
    void moveWith(double, double = 0) override {}
    void destroy() override;

    const ClipPtr& frame() const { return background(); }
    const std::vector<ClipPtr>& rows() const { return rows_; }
    const ListScroller& scroller() const { return scroller_; }

protected:
    void showed() override;
    void hidded() override;
    // The list fades rather than slides: posX is its frame's opacity.
    void slideStep() override;
    void addTouchHandlers() override;

private:
    void buildFrame();
    void buildRows();
    void releaseRows();
    void onTap(GestureData& gesture);
    rt::Rect frameArea() const;

    // ScrollHost
    std::optional<rt::Rect> scrollFrame() const override { return frameArea(); }

    ComponentCallback callback_;  // the base reports "ready", "showed" and "hidded" with the same
    rt::Record data_;
    bool open_ = false;  // from a show with items to the next hide
    std::vector<ClipPtr> rows_;
    // Holds the rows at the stage's origin, masked by the frame's picture.
    std::shared_ptr<rt::Sprite> rowsLayer_;
    ListScroller scroller_;
};
