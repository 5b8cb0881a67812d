#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>

// The managers' measure menu: a closed line showing the measure the board counts and,
// once opened, the list of sales, points and (when the circle uses them) stars. The
// menu only keeps its state and its picture; the dashboard places it, takes its taps,
// passes each release here (`tap`) and redraws the board and the histogram on a choice.
class TopMenu {
public:
    static constexpr int SALES = 1;
    static constexpr int POINTS = 2;
    static constexpr int STARS = 3;

    // Rest place and the closed picture's height (design units).
    static constexpr double X = 15;
    static constexpr double Y = 116;
    static constexpr double CLOSED_HEIGHT = 40;
    // Tap bounds on the open list, as stage y in design units: at or above the first,
    // the closed line; then the rows, each 54 high.
    static constexpr double CLOSED_LINE_BOTTOM = 155;
    static constexpr double FIRST_ROW_BOTTOM = 209;
    static constexpr double SECOND_ROW_BOTTOM = 263;

    // What a release did.
    struct Tap {
        enum Kind { Opened, Closed, Chosen };
        Kind kind;
        int item = 0;  // the item chosen, for Chosen only
    };

    // Builds the closed menu at its rest place, points selected; not on the stage.
    TopMenu();
    TopMenu(const TopMenu&) = delete;
    TopMenu& operator=(const TopMenu&) = delete;

    // A release at stage y `designY` (design units): opens the closed menu; closes the
    // open one, choosing the row under it (the item already selected counts as a choice).
    Tap tap(double designY);
    // Closes the list without a choice (the dashboard hides).
    void close();
    // Redraws from the state: reads the circle's use of stars again, then replaces the
    // picture (the whole symbol when open, the closed line when closed), opaque white so
    // that every pixel of it takes taps.
    void update();
    // Frees the clip and the symbol; the menu cannot be drawn again.
    void destroy();

    int selectedItem() const { return selectedItem_; }
    bool isOpened() const { return isOpened_; }
    const std::string& txt1() const { return txt1_; }
    const std::string& txt2() const { return txt2_; }
    // "" while the circle does not use stars.
    const std::string& txt3() const { return txt3_; }

    // The clip to place and to register taps on, its symbol as `mc`; nullptr after `destroy`.
    const ClipPtr& clip() const { return clip_; }

    // The item's suffix on the wire ("actions", "points", "groseilles") and the
    // dashboard's key for it ("sales", "points", "groseilles"); "" for another item.
    static std::string wireSuffix(int item);
    static std::string dashboardKey(int item);

private:
    void readStars();
    const std::string& textOf(int item) const;

    std::shared_ptr<rt::MovieClip> symbol_;
    std::shared_ptr<rt::DisplayObjectContainer> container_;
    ClipPtr clip_;
    std::string txt1_;
    std::string txt2_;
    std::string txt3_;
    int selectedItem_ = POINTS;
    bool isOpened_ = false;
};
