#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"

#include "runtime/core/Lifetime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// A drop-down selector drawn as one symbol: the closed band shows the current
// choice; a release on it opens the list of rows below; a release on a row closes
// the list and reports {period: code} to the owner (nothing else, and nothing when
// no row was chosen). The host keeps what depends on the choice.
//
// This class is the family's base and the rep dashboard's period menu: the circle's
// first four periods (`PERIODS`), the band showing the rep's own period. A row whose
// code is missing (a shorter `PERIODS`) or has no label is empty and chooses nothing.
//
// A menu is on the stage and takes taps from the moment it is built, one screen
// width right of its place until the host moves it there (`moveWith`).
class PeriodMenu : public rt::Trackable {
public:
    static constexpr const char* NO_PERIOD_ERROR = "pas de period ici";
    static constexpr double ROW_HEIGHT = 54;  // design units
    // A close keeps the menu counting as open this long (s), so that the release that
    // closed it does nothing else in its host.
    static constexpr double CLOSE_DELAY = 0.1;

    // Builds the menu at once when `makeMC` is true. A member of the family passes
    // false and builds itself in its own constructor (`build`).
    explicit PeriodMenu(ComponentCallback callback, bool makeMC = true);
    ~PeriodMenu() override;
    PeriodMenu(const PeriodMenu&) = delete;
    PeriodMenu& operator=(const PeriodMenu&) = delete;

    // Puts the menu on top of the stage and lets it take taps.
    void show();
    // Places the menu at x (whole pixels) plus its own place.
    void moveWith(double x);
    // Takes the menu off the stage; it takes no taps.
    void hide();
    // Frees the menu's clip and pictures and forgets its owner; it cannot be shown again.
    void destroy();
    // True while the list is open and for CLOSE_DELAY after it closed.
    bool isOpened() const { return opened_; }

    // The chosen code. The rep dashboard keeps its period itself: here both log
    // NO_PERIOD_ERROR, and the getter gives "".
    virtual std::string period() const;
    virtual void setPeriod(const std::string& code);

    // The menu's clip, its symbol as `mc`; nullptr before it is built and after `destroy`.
    const ClipPtr& clip() const { return clip_; }

protected:
    // Where a member stands and how its symbol is cut into bands (design units).
    struct Shape {
        std::string symbol;
        double x, y;
        double bandHeight;   // the closed picture's height
        double firstRowTop;  // a release at or above this, on the open list, chooses nothing
        int rows;            // text1_txt .. text<rows>_txt of selector_mc
    };

    // Symbol, labels, texts, pictures and place, then `show`.
    void build();

    // ---- what the members differ by
    virtual Shape shape() const;
    // Code -> the text shown for it (upper-cased).
    virtual std::map<std::string, std::string> labelTable() const;
    // The code whose label the band shows when the menu is built.
    virtual std::string selectedCode() const;
    // The codes of the rows, top first (fewer than the rows leaves the last ones empty).
    virtual std::vector<std::string> rowCodes() const;
    // Whether each opening reads the rows again (the circle's periods may change).
    virtual bool rereadsRows() const { return true; }
    // A row was chosen, before it is reported.
    virtual void chosen(const std::string&) {}

    // The text of `code`, "" when the table has none.
    std::string labelOf(const std::string& code) const;
    // The first `count` codes of the circle's period list.
    static std::vector<std::string> circlePeriods(std::size_t count);

private:
    void writeRows();
    void redraw(const rt::BitmapDataPtr& picture) const;
    std::string codeAt(double designY) const;
    void tapAndUpHandler(GestureData& data);
    void open();
    void close(const std::string& period = "");
    void setClose();

    ComponentCallback callback_;
    Shape shape_{};
    std::map<std::string, std::string> labels_;
    std::vector<std::string> codes_;  // the rows' codes as last written
    std::shared_ptr<rt::MovieClip> symbol_;
    std::shared_ptr<rt::Sprite> wrapper_;
    rt::BitmapDataPtr closed_;
    rt::BitmapDataPtr open_;
    ClipPtr clip_;
    bool opened_ = false;
};
