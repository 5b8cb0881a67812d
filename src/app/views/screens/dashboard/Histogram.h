#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>

// The managers' histogram: one bar per value of the series the server sends for the
// measure and period shown, grown from the foot in the symbol and copied into the
// clip's bitmap 24 times a second while they grow, never otherwise. The dashboard
// places it and calls `draw` with its last histogram record.
class Histogram : public rt::Trackable {
public:
    // Rest place (design units).
    static constexpr double X = 58;
    static constexpr double Y = 670;
    // The lowest bar, as a share of full height (1).
    static constexpr double MIN_RATIO = 0.01;
    // A bar waits, then grows to its ratio (s).
    static constexpr double GROW_DELAY = 0.1;
    static constexpr double GROW_TIME = 1;
    // A drawing is followed by REDRAWS + 1 copies into the bitmap, REDRAW_INTERVAL apart.
    static constexpr double REDRAW_INTERVAL = 1.0 / 24;
    static constexpr int REDRAWS = 25;

    // Builds the clip at its rest place: the day's group shown, its bars at MIN_RATIO.
    // Not on the stage.
    Histogram();
    ~Histogram() override;
    Histogram(const Histogram&) = delete;
    Histogram& operator=(const Histogram&) = delete;

    // Shows the group of `period` and grows its bars to the values of the measure of
    // menu item `item` (1 "actions", 2 "points", 3 "groseilles") in `histo`, then
    // restarts the run of redraws. Nothing while `histo` is null.
    void draw(const rt::Record& histo, const std::string& period, int item);
    // One copy of the symbol into the bitmap; schedules the next with count - 1 while
    // that is 0 or more, in place of any still pending.
    void doUpdateHisto(int count);
    // Stops the redraws and the bars' growth and frees the clip; nothing draws again.
    void destroy();

    // True while a redraw is pending.
    bool isRedrawing() const;

    // The group (1 to 5) that shows `period`, 0 for a code outside the seven.
    static int groupOf(const std::string& period);
    // The number of bars of `group` (1 to 5), 0 for another.
    static int barCount(int group);

    // The clip, its symbol as `mc`; nullptr after `destroy`.
    const ClipPtr& clip() const { return clip_; }

private:
    static constexpr int GROUPS = 5;

    std::shared_ptr<rt::MovieClip> group(int number) const;
    rt::DisplayObjectPtr bar(int group, int index) const;
    void render();
    void scheduleRedraw(int count);
    void cancelRedraws();
    void stopBars();

    ClipPtr clip_;
};
