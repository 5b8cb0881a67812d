#pragma once

#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/list/ScrollHost.h"
#include "views/list/ScrollRule.h"

#include "runtime/anim/Tweenable.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Lifetime.h"

#include <cstddef>
#include <optional>
#include <vector>

// The inertial vertical scrolling that every list and long form shares. The list
// follows the finger one to one, coasts on at the release speed (pixels per 50 ms
// sample taken as pixels per step, one step every 0.016 s, the first 0.04 s after
// the release, the speed x 0.965 each step until it is 0.5 or less) and springs back
// to its limits in 0.4 s. Each list configures one with its ScrollRule and its host.
//
// Every element moved stands at the list top + its `offsetY`. Positions are stage
// pixels. Gestures, steps and tweens run in turn on the one thread; the speed is one
// value, so a slide or release read by a pending step takes effect there.
class ListScroller : public rt::Trackable, public rt::Tweenable {
public:
    static constexpr double FIRST_STEP_DELAY = 0.04;
    static constexpr double STEP_INTERVAL = 0.016;
    static constexpr double FRICTION = 0.965;
    static constexpr double STOP_SPEED = 0.5;
    static constexpr double SPRING_BACK_TIME = 0.4;
    // The tweened property: the list top.
    static constexpr const char* TOP = "topOfListPosition";

    // `host` must outlive the scroller; none means the ScrollHost defaults.
    explicit ListScroller(const ScrollRule& rule, ScrollHost* host = nullptr);
    ~ListScroller() override;
    ListScroller(const ListScroller&) = delete;
    ListScroller& operator=(const ListScroller&) = delete;

    // The elements moved and the one the bottom rule tests (the last when none is
    // given). With culling they must stand in order, top to bottom.
    void setElements(std::vector<ClipPtr> elements, ClipPtr reference = nullptr);
    // In place of elements, for a culled list of thousands: rows at `offsets` (their
    // offsetY, top to bottom), each `rowHeight` high, that the host makes the first time
    // each comes into view (ScrollHost::rowForSlot). The last row is the reference.
    void setRowSlots(std::vector<double> offsets, double rowHeight);
    // The elements, or the row slots with the rows made so far (the others empty).
    const std::vector<ClipPtr>& elements() const { return elements_; }
    // The top limit in stage pixels: the list top at rest.
    void setTopLimit(double pixels) { topLimit_ = pixels; }
    // Puts the list top on the top limit and places the elements: a list shown or rebuilt.
    void rest();

    // Follows the recogniser's slides and releases from now on, or no more; both set
    // the speed to 0, so that a pending step makes its limit tests and ends the chain.
    void registerSlidingEvents();
    void unregisterSlidingEvents();
    // For a list that is hidden or destroyed: unregisters and ends the pending step
    // and any spring-back at once.
    void stop();

    // Coasts at `speed` pixels per step (positive moves the list down), the first
    // step FIRST_STEP_DELAY from now: what a release does.
    void coast(double speed);
    // Puts every element at list top + its offsetY, with the rule's culling.
    void doMooveItems();
    // One coasting step.
    void onMooving();

    double topOfListPosition() const { return top_; }
    // Moves the list top without placing anything.
    void setTopOfListPosition(double pixels) { top_ = pixels; }
    double speed() const { return speed_; }
    // A step is pending.
    bool isCoasting() const;
    // A spring-back tween runs.
    bool isSpringingBack() const;

    // Tweenable: TOP.
    std::optional<double> tweenValue(std::string_view property) const override;
    void setTweenValue(std::string_view property, double value) override;

private:
    void onStartSliding(GestureData& data);
    void onSliding(GestureData& data);
    void onMouseUp(GestureData& data);
    bool startAllowed(const GestureData& data) const;
    bool stepAllowed() const;
    rt::CallbackKey stepKey() const;
    void scheduleStep(double seconds);
    void springBackTo(double top);
    double linePixels(const ScrollLine& line) const;
    double bottomLimit() const;
    double fitLine() const;
    rt::Rect frame() const;
    struct Extent {
        double offset = 0;
        double height = 0;
        double placedY = 0;  // as last placed
    };
    // Element `index`, made or not.
    Extent extentOf(std::size_t index) const;
    // The element the bottom rule tests; none in an empty list without one.
    std::optional<Extent> reference() const;
    // An element's y as last placed (the top test and the bottom rule).
    double placedY(const Clip& element) const;
    void placeCulled();
    void placeRow(std::size_t index);

    ScrollRule rule_;
    ScrollHost defaultHost_;
    ScrollHost& host_;
    std::vector<ClipPtr> elements_;
    ClipPtr reference_;
    // Row slots (setRowSlots): each row's offset, one height for all; none for elements.
    std::vector<double> slotOffsets_;
    double slotHeight_ = 0;

    double top_ = 0;       // _topOfListPosition
    double topLimit_ = 0;  // _topOfListPositionInit
    double topOnDown_ = 0; // _topOfListPositionOnDown
    double placedTop_ = 0; // the list top at the last placement
    double speed_ = 0;
    bool ownsSlide_ = false;  // _slidingTarget is this list, decided at the slide's start
    bool registered_ = false;

    // Culling: the rows in view after the last placement, [shownFirst_, shownEnd_),
    // and the rows seen once.
    bool culledOnce_ = false;
    std::size_t shownFirst_ = 0;
    std::size_t shownEnd_ = 0;
    std::vector<bool> seen_;
};
