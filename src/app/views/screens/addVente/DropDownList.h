#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"

#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

// The product picker of the add-action form: a box showing "---" or the product
// picked last; a tap drops the catalogue below it as rows that scroll with inertia
// (while open, a slide anywhere on the stage scrolls them); a tap on a row reports
// {type "click_item", item_data: the row's product} and folds the list away. The
// first row, "---", carries an empty produit_token. Reports "list_build" once the
// rows of a catalogue are built. Neither report carries a target.
class DropDownList : public rt::Trackable, private ScrollHost {
public:
    static constexpr const char* BOX_SYMBOL = "AddVenteProductsListGraph";
    static constexpr const char* ROW_SYMBOL = "AddVenteDropListItemGraph";
    static constexpr const char* LIST_BUILD = "list_build";
    static constexpr const char* CLICK_ITEM = "click_item";
    static constexpr const char* NO_PRODUCT = "---";

    // Design units.
    static constexpr double REST_Y = 155;
    static constexpr double TL_MARK_GAP = 20;
    // Of the screen height.
    static constexpr double BOTTOM_LIMIT = 0.75;
    // Seconds.
    static constexpr double BUILD_DELAY = 0.2;
    static constexpr double ROW_MOVE_TIME = 0.3;
    static constexpr double OPENED_FLAG_DELAY = 0.4;

    explicit DropDownList(ComponentCallback callback);
    ~DropDownList() override;
    DropDownList(const DropDownList&) = delete;
    DropDownList& operator=(const DropDownList&) = delete;

    // The reply of the catalogue request, whatever came back. Without `response` the
    // list gets no rows and the toast "error-load-data" tells the user.
    void setList(const ServerReply& reply);
    // The box shows "---" again.
    void reset();
    // The box shows the product's label, as after a pick.
    void showPicked(const rt::Record& product);
    // Puts the box just off the stage's right edge, with its tap.
    void show();
    // Frees the box and the rows and forgets the catalogue; the box keeps its text for
    // the next show.
    void hide();
    // The box to x + its rest x (0), every row to x.
    void moveWith(double x);
    void destroy();

    bool listOpened() const { return opened_; }
    // While shown; nullptr otherwise.
    const ClipPtr& box() const { return box_; }
    const std::vector<ClipPtr>& rows() const { return rows_; }
    std::string boxText() const;
    const ListScroller& scroller() const { return scroller_; }

private:
    void buildRows();
    ClipPtr makeRow(const rt::Record& product, std::size_t index);
    void fillRow(const rt::Record& product, bool placeholder);
    void setBoxText(const std::string& text);
    void open();
    void close();
    void onBoxTap(GestureData& gesture);
    void onRowTap(GestureData& gesture);
    void setOpenedLater(bool opened);

    // ScrollHost: the list moves only while the form stands still.
    bool inPlace() const override;

    ComponentCallback callback_;
    ClipPtr box_;
    std::shared_ptr<rt::MovieClip> boxSymbol_;
    std::shared_ptr<rt::MovieClip> rowSymbol_;
    std::shared_ptr<rt::Sprite> rowHolder_;
    std::vector<ClipPtr> rows_;
    rt::Record products_;
    bool opened_ = false;
    ListScroller scroller_;
};
