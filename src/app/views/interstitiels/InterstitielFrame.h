#pragma once

#include "data/ImageRequest.h"
#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"

#include "runtime/anim/Easing.h"
#include "runtime/anim/Juggler.h"
#include "runtime/core/Lifetime.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

// The sequence every full-screen announcement plays over the dashboard: touch off and
// the poll paused while its parts are built off screen and its pictures come; then,
// when a dashboard still stands at rest, a background revealed by a growing circle,
// the parts sliding in, one button whose first tap slides everything out, and one
// result for the owner's callback 1.3 s after that tap.
//
// The owner hears {type "showed"} at the show step (the announcement is seen from
// then on), and then one result: the screen's own, or "not_now" when it gave up
// before being seen. A picture that does not come within the transfer time-out is
// left out, so that a lost picture never keeps touch off.
//
// A concrete announcement calls `begin` from its static `show`, builds its parts
// with `symbolPart`, `setBackground` and `makeButton`, asks its pictures with
// `awaitPicture` (or `loadPicture` for those it does not wait for), then
// `scheduleShow`; it tells its own moves in `slideIn` and `slideOut`.
class InterstitielFrame : public rt::Trackable {
public:
    static constexpr const char* SHOWED = "showed";
    static constexpr const char* NOT_NOW = "not_now";
    static constexpr const char* MASK_SYMBOL = "GoChallengeCircleMaskGraph";
    static constexpr const char* BUTTON_SYMBOL = "SmallButtonGraph";
    static constexpr const char* OBJECTIF_BUTTON_SYMBOL = "SmallButtonObjectifGraph";
    static constexpr const char* BUTTON_TEXT = "texte_txt";

    static constexpr double REVEAL_TIME = 0.5;
    // The circle ends this many screen heights across: the screen's corners are inside.
    static constexpr double REVEAL_SIZE = 1.3;
    static constexpr double SHOW_AFTER_PICTURE = 0.1;
    static constexpr double SLIDE_TIME = 0.5;
    static constexpr double BUTTON_OUT_TIME = 0.3;
    static constexpr double FADE_DELAY = 0.7;
    static constexpr double FADE_TIME = 0.4;
    static constexpr double RESULT_DELAY = 0.2;
    // The button rests with its top this many button heights above the bottom edge.
    static constexpr double BUTTON_REST_HEIGHTS = 1.7;

    enum class State { Idle, Building, Shown, Leaving };

    ~InterstitielFrame() override;

    State state() const { return state_; }
    const ClipPtr& background() const { return background_; }
    const ClipPtr& button() const { return button_; }
    const ClipPtr& mask() const { return mask_; }
    // The parts besides background and button, in stage order, bottom first.
    const std::vector<ClipPtr>& parts() const { return parts_; }
    // Ends a run under way without a result, giving back touch: for the end of the runtime.
    void abandon();

protected:
    // Starts a run: keeps the callback, holds touch off, pauses the poll, frees what
    // an earlier run left and makes the mask.
    void begin(ComponentCallback callback);

    // A symbol drawn at the app scale, its `mc` kept for its fields, added to the parts.
    ClipPtr symbolPart(const char* symbol);
    // Adds an already drawn part (a picture) on top of the parts made so far.
    void addPart(const ClipPtr& clip);
    // Puts `clip` just under `above` among the parts (for a picture under its text).
    void addPartUnder(const ClipPtr& clip, const ClipPtr& above);
    void setBackground(const char* symbol);
    // The button, centred, its top at the screen height; with a text, `SmallButtonGraph`
    // showing it, else `SmallButtonObjectifGraph` as drawn.
    ClipPtr makeButton(const std::optional<std::string>& text);

    // Asks a picture that the show step waits for; `pictureArrived` gets it. A request
    // without a token asks nothing.
    void awaitPicture(ImageRequestPtr request);
    // Asks a picture that the show step does not wait for; `pictureArrived` gets it
    // whenever it comes during the run.
    void loadPicture(ImageRequestPtr request);
    // The show step `seconds` from now, or once the awaited pictures have come (or
    // been given up), `SHOW_AFTER_PICTURE` after the last.
    void scheduleShow(double seconds = SHOW_AFTER_PICTURE);

    // ---- what each announcement tells

    virtual const char* resultType() const = 0;
    // When the button starts sliding in, from the show step, and where its top rests.
    virtual double buttonDelay() const = 0;
    virtual double buttonRestTop() const { return buttonRestY(); }
    // A picture of this run, decoded; its request's fields tell which it is.
    virtual void pictureArrived(const ImageRequestPtr&) {}
    // The moves of the parts from the show step; the frame has put them on the stage.
    virtual void slideIn() = 0;
    // The moves after the tap, but the button's and the background's, which the frame makes.
    virtual void slideOut() = 0;
    // The frame has destroyed every part: the announcement forgets its own handles.
    virtual void partsReleased() {}

    // ---- helpers

    // The request's picture cut into a disc `units` across at the app scale (plus its
    // 2-pixel rim), or nullptr when it cannot be cut.
    static ClipPtr disc(const ImageRequestPtr& request, double units);

    // A tween of `clip` after `delay`.
    static void slide(Clip& clip, double seconds, std::vector<rt::TweenTo> to, double delay = 0,
                      rt::Ease ease = rt::Ease::ExpoOut);
    // The rest place of the button's top.
    double buttonRestY() const;
    static double scale();
    static double screenWidth();
    static double screenHeight();

private:
    static bool hasPicture(const ImageRequest& request);
    void onPicture(const ImageRequestPtr& request);
    void onPicturesLate();
    void pictureDone(const ImageRequestPtr& request);
    void doShow();
    void onUpdateMask();
    void onMaskComplete();
    void tapAndUpHandler(GestureData& data);
    void hide();
    void hidded();
    void doHidded();
    void report(const std::string& type);
    void giveUp();
    void releaseParts();

    ComponentCallback callback_;
    State state_ = State::Idle;
    ClipPtr background_;
    ClipPtr mask_;
    ClipPtr button_;
    std::vector<ClipPtr> parts_;
    std::set<ImageRequestPtr> awaited_;
    std::set<ImageRequestPtr> asked_;  // every picture of this run, awaited or not
    std::optional<double> showDelay_;  // set once the show step may be scheduled
    double maskSide_ = 1;              // the circle's drawn width
    bool touchHeld_ = false;
};
