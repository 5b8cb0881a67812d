#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "views/screens/IScreen.h"

#include "runtime/anim/Easing.h"
#include "runtime/anim/Tweenable.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The base of every full-screen view. A screen is a controller, never in the
// display list: its clips go straight onto the stage. The base gives a pooled
// background with its own slides, the status and build status, and the screen
// protocol that concrete screens share: the standard slide of `posX` with every
// part placed at `posX` + its `offsetX`, the part-by-part building before a
// show, the touch handlers added once shown and removed before a hide, and the
// "ready", "showed" and "hidded" reports to the owner's callback.
//
// A concrete screen lists its clips in `parts()`, the parts it builds before a show
// in `buildPasses()` (or `buildShowPart`), the parts that take its taps with
// `listenToTaps` in `addTouchHandlers` (what else starts and stops with the taps goes
// there and in `removeTouchHandlers`), overrides `show` and `hide` with `slideIn` and
// `slideOut`, and calls `scheduleReady()` once built. A screen that moves more than its parts
// places them in `slideStep`; one with a slide of its own runs it with `slideTo`.
class Screen : public rt::EventDispatcher, public rt::Tweenable, public IScreen {
public:
    static constexpr const char* SHOWING = "showing";
    static constexpr const char* HIDDING = "hidding";
    static constexpr const char* VISIBLE = "visible";
    static constexpr const char* HIDDED = "hidded";
    static constexpr const char* READY = "ready";
    static constexpr const char* SHOWED = "showed";
    static constexpr const char* DIRECTION_RIGHT = "right";
    static constexpr const char* DIRECTION_LEFT = "left";

    // Where a slide comes from or goes to. The callbacks carry it as the texts
    // "right" and "left"; any other text means no side.
    enum class Direction { None, Right, Left };
    static Direction directionOf(std::string_view name);
    static const char* directionName(Direction direction);

    static constexpr double SLIDING_TIME = 0.5;
    // The standard slide-in waits this long before it moves.
    static constexpr double SLIDE_IN_DELAY = 0.1;
    // A show that had to build a part goes on this long after (each screen says which
    // wait follows which part, through `buildPasses`): the standard wait, and the
    // shorter one of the screens that build faster.
    static constexpr double BUILD_STEP_DELAY = 0.2;
    static constexpr double SHORT_BUILD_STEP_DELAY = 0.1;
    // Construction to build status "ready", and "ready" to the owner's report.
    static constexpr double READY_DELAY = 0.1;

    // How one slide of posX runs: its wait before it moves, its length and its ease.
    struct Slide {
        double delay = 0;
        double duration = SLIDING_TIME;
        rt::Ease ease = rt::Ease::ExpoOut;
    };

    // One pass of the building before a show: `build` makes a part while `missing`
    // says it is not there, and the show goes on `wait` seconds later (0: at once).
    struct BuildPass {
        std::function<bool()> missing;
        std::function<void()> build;
        double wait = BUILD_STEP_DELAY;
    };

    // The screen's edges, read from the stage at each use.
    static double TOP() { return 0; }
    static double LEFT() { return 0; }
    static double RIGHT();
    static double BOTTOM();

    // `bgClip` is a pool index whose clip becomes the background at (0, 0), or -1
    // for none; an index that holds no clip is logged and gives none.
    explicit Screen(int bgClip = -1, ComponentCallback callback = {});
    ~Screen() override;

    // The background's index among its parent's children, or -1.
    int lowerDisplayListIndex() const;

    // Places every part at `x` + its offsetX while the screen is shown; `y` is unused.
    void moveWith(double x, double y = 0) override;
    // The base slide of the background: from the stage's right edge or from left
    // of it, or straight on the stage for any other direction.
    void show(const std::string& from = "") override;
    // The base slide of the background off the stage, or straight off it for any
    // other direction.
    void hide(const std::string& to = "") override;
    const std::string& status() const override { return status_; }
    // Whether the screen takes taps now: from `startTaps` to `stopTaps`, unless held off.
    bool tapsOn() const { return tapsOn_; }
    // The empty text until the screen is built, then "ready".
    const std::string& buildStatus() const { return buildStatus_; }

    // Cancels the screen's tweens, delayed calls and touch handlers, takes its parts
    // off the stage and forgets its callback: nothing the screen scheduled runs any
    // more. Overrides free their own clips first (never pool clips), then call this.
    virtual void destroy();

    // The screen to go back to; set and read by the screen manager.
    Screen* previousScreen = nullptr;

    // Tweenable: "posX", the slide position.
    std::optional<double> tweenValue(std::string_view property) const override;
    void setTweenValue(std::string_view property, double value) override;

protected:
    // Called at every step of a base slide-in, and of a base slide-out.
    virtual void showProgressHandler() {}
    virtual void hideProgressHandler() {}
    // Adds the touch handlers, dispatches "ScreenEvent_showed", sets "visible",
    // then reports "showed" to the owner.
    virtual void showed();
    // Takes the background and the parts off the stage, frees the parts built for
    // showing, dispatches "ScreenEvent_hidded", sets "hidded", then reports "hidded".
    virtual void hidded();

    // Builds the parts that exist only while shown during a slide's delay, one pass
    // per step (a pass without a wait lets the next one come at once), each step
    // followed by `stackBuiltParts`, so that the slide starts when it always did.
    // `stopBuildingWhileWaiting` drops the passes still to come.
    void buildWhileWaiting();
    void stopBuildingWhileWaiting();

    // ---- hooks of the screen protocol

    // The clips that slide with the screen, bottom first.
    virtual std::vector<ClipPtr> parts() const { return {}; }
    // The parts that exist only while shown, in the order they are built, each with
    // the wait that follows it.
    virtual std::vector<BuildPass> buildPasses() { return {}; }
    // Builds one part that exists only while shown and returns the seconds the show
    // waits before it goes on (0: it goes on at once); nothing when every part exists.
    // By default, the first pass of `buildPasses` whose part is missing.
    virtual std::optional<double> buildShowPart();
    // Frees the parts that `buildShowPart` built (never pool clips).
    virtual void releaseShowParts() {}
    // Puts what exists of the screen on the stage again, in its order, after each step
    // of `buildWhileWaiting`.
    virtual void stackBuiltParts() {}
    // Registers the screen's gesture handlers once it is shown, and removes them; the
    // registrations of `listenToTaps` are removed by the base.
    virtual void addTouchHandlers() {}
    virtual void removeTouchHandlers() {}

    // Places the screen at posX, at every step of a slide: by default its parts.
    virtual void slideStep() { placeParts(posX_); }

    // ---- the screen protocol

    // The standard slide-in: builds the missing parts, each followed by its wait,
    // then puts every part on the stage at posX = the full width (minus it from
    // the left) and tweens posX to 0 after SLIDE_IN_DELAY; `showed` at the end.
    // False while a part is still being built: the show comes again after its wait.
    bool slideIn(Direction from);
    bool slideIn(const std::string& from) { return slideIn(directionOf(from)); }
    // The standard slide-out: removes the touch handlers and tweens posX to the full
    // width (minus it to the left) at once; `hidded` at the end.
    void slideOut(Direction to);
    void slideOut(const std::string& to) { slideOut(directionOf(to)); }
    // Tweens posX to `x` as `slide` says, with `slideStep` at every step and
    // `onComplete` at the end; a slide under way or still waiting gives way.
    void slideTo(double x, const Slide& slide, rt::Callback<> onComplete = {});
    // The posX that puts the screen just off the stage on `side`: minus the full
    // width on the left, the full width on any other side.
    static double offStageX(Direction side);
    // Build status "ready" READY_DELAY from now, and the "ready" report READY_DELAY later.
    void scheduleReady();
    // Calls the owner back with {type, target: this}, or with `data` in the screen's name.
    void notifyOwner(const std::string& type) const { notifyOwner(CallbackData{type}); }
    void notifyOwner(CallbackData data) const;
    // Places every part at `x` + its offsetX (an unset offset counts as 0).
    void placeParts(double x) const;

    // ---- taps

    // Makes `onTap` take the taps (TAP_AND_UP) on `parts` until `stopTaps`, which removes
    // it from each of them, even where it was already in place; a part not made yet is
    // passed over.
    void listenToTaps(std::span<const ClipPtr> parts, const Clip::TouchCallback& onTap);
    void listenToTaps(std::initializer_list<ClipPtr> parts, const Clip::TouchCallback& onTap)
    {
        listenToTaps(std::span<const ClipPtr>(parts.begin(), parts.size()), onTap);
    }
    // Runs `addTouchHandlers`, then lets the taps through; `showed` does it, and a screen
    // that was locked for a while calls it again.
    void startTaps();
    // Holds the taps off, removes the registrations of `listenToTaps` and runs
    // `removeTouchHandlers`; the standard slide-out and `destroy` do it, and a screen
    // that locks itself for a while.
    void stopTaps();
    // Holds the taps off, or lets them through again, leaving the registrations: for a
    // screen shown but still waiting for its data or for a request.
    void setTapsOn(bool on) { tapsOn_ = on; }
    // True when the screen takes taps now and the finger stayed put.
    bool accepts(const GestureData& tap) const;

    double posX() const { return posX_; }
    // True between `showed` and `hidded`.
    bool isShowed() const { return showed_; }
    const ClipPtr& background() const { return background_; }
    void setBackground(ClipPtr clip) { background_ = std::move(clip); }

    // The app's stage; fails with a message when there is none.
    static rt::Stage& stage();

private:
    void setStatus(const char* status) { status_ = status; }
    void dispatchScreenEvent(const char* type);
    rt::CallbackKey showAgainKey() const;
    rt::CallbackKey buildWhileWaitingKey() const;

    // A registration of `listenToTaps`, for its exact removal; a part freed since is passed over.
    struct TapListening {
        std::weak_ptr<Clip> part;
        rt::CallbackKey onTap;
    };

    ClipPtr background_;
    // Owns the delayed "ready" steps, apart from the screen's own calls: a hide that
    // cancels what the screen scheduled leaves the build status to come.
    rt::Trackable readiness_;
    std::string status_;
    std::string buildStatus_;
    ComponentCallback callback_;
    std::vector<TapListening> tapListenings_;
    double posX_ = 0;
    bool showed_ = false;
    bool tapsOn_ = false;
};
