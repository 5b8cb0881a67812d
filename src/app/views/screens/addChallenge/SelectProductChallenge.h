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
#include <string>
#include <vector>

// The product step of a new challenge: the products of the creator's role to tick, with
// a select-all band; OK reports "click_ok" and the navigation hands the ticked tokens,
// in the order they were ticked, to the form. Each arrival loads the list afresh with
// nothing ticked; the selection stays readable after the hide until the next load.
//
// Always in from the right and out to the right. Reports "ready", "showed", "hidded",
// "click_back" and "click_ok".
class SelectProductChallenge : public Screen, private ScrollHost {
public:
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* CLICK_OK = "click_ok";

    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* BACKGROUND_SYMBOL = "RankingBodyBmpData";
    static constexpr const char* SELECT_ALL_SYMBOL = "SelectProductSelectAllGraph";
    static constexpr const char* ROW_SYMBOL = "SelectProductItemGraph";
    static constexpr const char* OK_SYMBOL = "SmallButtonGraph";

    // Design units.
    static constexpr double HEADER_HEIGHT = 100, ROWS_GAP = 30, OK_BOTTOM_GAP = 30;
    static constexpr double RIGHT_COLUMN_X = 535, TICK_ZONE_HEIGHT = 100, MORE_ZONE_HEIGHT = 80;
    // Seconds after the list's reply.
    static constexpr double LAYOUT_DELAY = 0.1, LAYOUT_TIME = 0.8, SCROLLING_DELAY = 0.9;
    static constexpr double OK_FADE_TIME = 0.3;

    // The pool index is not used: the step draws its own page.
    explicit SelectProductChallenge(int bgClip = -1, ComponentCallback callback = {});
    ~SelectProductChallenge() override;

    // The ticked products' tokens, in the order they were ticked; read by the navigation.
    std::vector<std::string> selectedProductsArray;

    void show(const std::string& from = "") override;
    void hide(const std::string& to = "") override;
    void moveWith(double px, double py = 0) override;
    void destroy() override;

    // The list action of the signed-in user's role and its query.
    struct ListRequest {
        std::string action;
        rt::Record query;
    };
    static ListRequest listRequest();
    // Whether a listed product becomes a row for this role.
    static bool listable(const rt::Record& product, const std::string& role);

    // What tests may look at.
    struct Row {
        rt::Record product;
        ClipPtr clip;
        bool ticked = false;
    };
    const std::vector<Row>& rows() const { return rows_; }
    // While shown; nullptr otherwise.
    const ClipPtr& header() const { return header_; }
    const ClipPtr& selectAllBand() const { return band_; }
    const ClipPtr& okButton() const { return ok_; }
    bool allSelected() const { return allSelected_; }
    bool okShown() const { return okShown_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void showed() override;
    void addTouchHandlers() override;
    void removeTouchHandlers() override;

private:
    void buildBars();
    void load();
    void onListReply(const ServerReply& reply, std::uint64_t generation);
    void makeRow(const rt::Record& product);
    void drawRow(Row& row);
    void clearRows();
    void layOut();
    void turnScrollingOn();
    void setTicked(Row& row, bool on);
    void showOk(bool on);

    void onHeaderTap(GestureData& tap);
    void onBandTap(GestureData& tap);
    void onRowTap(GestureData& tap);
    void onOkTap(GestureData& tap);

    // ScrollHost: a slide pressed on the header does not scroll.
    double startLine() const override;

    ComponentCallback callback_;
    ClipPtr header_, band_, ok_;
    std::vector<Row> rows_;
    ListScroller scroller_;
    std::uint64_t generation_ = 0;  // a reply of an earlier load or visit is dropped
    bool allSelected_ = false;
    bool okShown_ = false;
    bool destroyed_ = false;
};
