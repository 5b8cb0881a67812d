#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/Screen.h"

#include "runtime/core/Record.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// What the catalogue's two product lists do alike: a header with its back zone over
// rows made from one symbol, loaded from the server on each arrival, tweened into
// place and scrolled under the header, on a page that slides with them. A subclass
// fills each row's symbol, says where the rows rest and what a row tap does.
class ProductListScreen : public Screen, private ScrollHost {
public:
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* LOAD_FAILED = "error-load-data";

    // Design units.
    static constexpr double HEADER_HEIGHT = 100;
    // Seconds after the list's reply.
    static constexpr double LAYOUT_DELAY = 0.1;
    static constexpr double LAYOUT_TIME = 0.8;
    static constexpr double SCROLLING_DELAY = 0.9;

    // What tests may look at.
    struct Row {
        std::shared_ptr<rt::Record> record;
        ClipPtr clip;
    };
    const std::vector<Row>& rows() const { return rows_; }
    // Exists while the screen is shown, like the page and the rows.
    const ClipPtr& header() const { return header_; }
    const ListScroller& scroller() const { return scroller_; }
    bool scrollingOn() const { return scrollingOn_; }

protected:
    // "ready" comes 0.2 s after the subclass's constructor calls scheduleReady();
    // `titleLabel` names the header's title.
    ProductListScreen(ComponentCallback callback, const char* backgroundSymbol, const char* rowSymbol,
                      const char* titleLabel);

    static double units(double designUnits);
    static ClipPtr clipOf(const char* symbol);

    // The page, the rows and the header, bottom to top: what the bands over the list go on.
    std::vector<ClipPtr> listParts() const;
    // The background, built when missing, then the header 0.1 s before the slide.
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    // Each arrival loads the list.
    void showed() override;
    // The header's parts: the home button and the back zone.
    void addTouchHandlers() override;
    void removeTouchHandlers() override;

    // The list's request; the reply's array `listField` becomes the rows, in its order.
    virtual void load() = 0;
    void requestList(const std::string& action, const rt::Record& query, const char* listField);
    virtual void makeRow(const rt::Record& product) = 0;
    virtual void layOut() = 0;
    virtual void onRowTap(GestureData& tap) = 0;

    // A fresh row clip from the row symbol as filled in; addRow puts it below the
    // screen under the header, listening to taps.
    ClipPtr newRowClip() const;
    void addRow(std::shared_ptr<rt::Record> record, ClipPtr clip);
    void removeRowClip(const Row& row);
    void clearRows();
    // Every row tweens from where it stands to the list top + its offsetY.
    void tweenRowsIntoPlace();
    // The row a tap landed on (its coasting stopped), or nothing.
    const Row* tappedRow(GestureData& tap);

    // Drops every reply and delayed call under way and stops the list.
    void stopList();
    // Ends the screen once: the shown parts, then `others`.
    void destroyList(std::initializer_list<ClipPtr*> others);

    ComponentCallback callback_;
    ClipPtr header_;
    std::shared_ptr<rt::MovieClip> rowTemplate_;
    std::vector<Row> rows_;
    ListScroller scroller_;
    std::uint64_t generation_ = 0;  // a reply of an earlier load or show is dropped
    bool scrollingOn_ = false;

private:
    void onListReply(const ServerReply& reply, std::uint64_t generation, const std::string& listField);
    void buildHeader();
    void turnScrollingOn();
    void onHeaderTap(GestureData& tap);

    // ScrollHost: a slide pressed on the header does not scroll.
    double startLine() const override;

    const char* backgroundSymbol_;
    const char* titleLabel_;
};
