/*
 * Carries an announcement from building to its reported result, with `state_` moving from Building
 * to Shown, Leaving and Idle. A subclass calls `begin`, makes the background, parts and button,
 * asks for pictures and ends with `scheduleShow`; `doShow` then puts everything on the stage.
 * Touch is held and the server poll paused from `begin`; touch comes back at the show step, the
 * poll only after the slide out. Steps that call the owner back do so last, because the owner may
 * start another run from inside the callback.
 */
#include "views/interstitiels/InterstitielFrame.h"

#include "data/ImageLoader.h"
#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "toolkit/gestureAPI/TouchLock.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/system/Garbage.h"
#include "utils/Pastille.h"
#include "views/shared/DashboardPresence.h"

#include "runtime/app/Runtime.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <algorithm>

namespace {

rt::Stage& stage()
{
    return AppStage::requireStage("InterstitielFrame");
}

// Takes the handle by reference and empties it, so freeing the same handle twice does nothing.
void free(ClipPtr& clip)
{
    if (!clip)
        return;
    clip->removeFromDisplayList();
    clip->destroy();
    clip.reset();
}

}  // namespace

InterstitielFrame::~InterstitielFrame()
{
    // An instance destroyed while still building would otherwise leave touch held.
    if (touchHeld_)
        TouchLock::release(this);
}

double InterstitielFrame::scale()
{
    return AppStage::scale();
}

double InterstitielFrame::screenWidth()
{
    return stage().fullScreenWidth();
}

double InterstitielFrame::screenHeight()
{
    return stage().fullScreenHeight();
}

double InterstitielFrame::buttonRestY() const
{
    return screenHeight() - BUTTON_REST_HEIGHTS * (button_ ? button_->height() : 0);
}

// ---- building

void InterstitielFrame::begin(ComponentCallback callback)
{
    // Delayed calls of an earlier run go first, or its show step could fire in the middle of this
    // one.
    rt::juggler().killDelayedCallsOf(*this);
    releaseParts();
    callback_ = std::move(callback);
    state_ = State::Building;
    showDelay_.reset();
    awaited_.clear();
    asked_.clear();
    touchHeld_ = true;
    TouchLock::hold(this);
    ServerUpdate::setPause(true);

    // The circle keeps its drawn size: its growth is a scale of the bare bitmap.
    mask_ = std::make_shared<Clip>(rt::SymbolLibrary::instance().create(MASK_SYMBOL), &stage());
    // At least 1, because `doShow` divides by it.
    maskSide_ = std::max(1.0, mask_->width());
    Clip::centerClip(*mask_);
}

// The order of `parts_` is the order in which `doShow` adds them to the stage, so a later part is
// drawn over an earlier one.
ClipPtr InterstitielFrame::symbolPart(const char* symbol)
{
    ClipPtr clip = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(symbol));
    parts_.push_back(clip);
    return clip;
}

void InterstitielFrame::addPart(const ClipPtr& clip)
{
    parts_.push_back(clip);
}

void InterstitielFrame::addPartUnder(const ClipPtr& clip, const ClipPtr& above)
{
    // If `above` is not in the list, the clip goes to its end, on top of the other parts.
    const auto at = std::find(parts_.begin(), parts_.end(), above);
    parts_.insert(at, clip);
}

void InterstitielFrame::setBackground(const char* symbol)
{
    background_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(symbol));
    background_->setX(0);
    background_->setY(0);
}

ClipPtr InterstitielFrame::makeButton(const std::optional<std::string>& text)
{
    button_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(text ? BUTTON_SYMBOL : OBJECTIF_BUTTON_SYMBOL));
    if (text) {
        button_->mc()->text(BUTTON_TEXT)->setText(*text);
        button_->forceRender();
    }
    button_->setX((screenWidth() - button_->width()) / 2);
    button_->setY(screenHeight());
    return button_;
}

// ---- pictures

void InterstitielFrame::awaitPicture(ImageRequestPtr request)
{
    if (!hasPicture(*request))
        return;
    // Registered before the load starts, so that a callback arriving at once still finds its
    // request here.
    awaited_.insert(request);
    loadPicture(std::move(request));
}

// Asks for a picture without holding up the show step: the request enters `asked_` but not
// `awaited_`.
void InterstitielFrame::loadPicture(ImageRequestPtr request)
{
    if (!hasPicture(*request))
        return;
    asked_.insert(request);
    ImageLoader::loadImage(rt::bind(this, &InterstitielFrame::onPicture), std::move(request));
}

// A person without a picture token has no picture to ask for: the part is left out
// at once rather than after the transfer time-out.
bool InterstitielFrame::hasPicture(const ImageRequest& request)
{
    return !request.pict_token.empty() && !request.user_token.empty();
}

void InterstitielFrame::onPicture(const ImageRequestPtr& request)
{
    // A picture of an earlier run, or one given up as late, is not this run's any more.
    if (!asked_.count(request) || state_ == State::Idle || state_ == State::Leaving)
        return;
    // The subclass adds its part before the request is ticked off, so the part is in the list when
    // the show step runs. A reply without a bitmap is ticked off too.
    if (request->bitmap)
        pictureArrived(request);
    pictureDone(request);
}

void InterstitielFrame::pictureDone(const ImageRequestPtr& request)
{
    // A request that was not awaited, or was already counted, stops here and cannot schedule the
    // show a second time.
    if (awaited_.erase(request) == 0)
        return;
    // `showDelay_` is empty until `scheduleShow` has run; a picture that comes before that leaves
    // the scheduling to it.
    if (awaited_.empty() && showDelay_)
        rt::juggler().delayedCall(*showDelay_, rt::bind(this, &InterstitielFrame::doShow));
}

void InterstitielFrame::onPicturesLate()
{
    if (state_ != State::Building || awaited_.empty())
        return;
    // Taken out of `asked_` too, so that `onPicture` ignores the picture if it still comes after
    // the show has been settled.
    for (const ImageRequestPtr& request : awaited_)
        asked_.erase(request);
    awaited_.clear();
    if (showDelay_)
        rt::juggler().delayedCall(*showDelay_, rt::bind(this, &InterstitielFrame::doShow));
}

void InterstitielFrame::scheduleShow(double seconds)
{
    showDelay_ = seconds;
    if (awaited_.empty()) {
        rt::juggler().delayedCall(seconds, rt::bind(this, &InterstitielFrame::doShow));
        return;
    }
    // The loader calls back only with a decoded picture: a refused or lost one would
    // otherwise keep the announcement, and touch, waiting for ever.
    rt::juggler().delayedCall(NetworkDataManager::TRANSFER_TIMEOUT, rt::bind(this, &InterstitielFrame::onPicturesLate));
}

// ---- the show step

void InterstitielFrame::doShow()
{
    if (state_ != State::Building)
        return;
    // The time-out may still be pending when the pictures came in time.
    rt::juggler().killDelayedCallsTo(rt::bind(this, &InterstitielFrame::onPicturesLate).key());
    // The dashboard may have been left during the wait; the run then ends with `NOT_NOW` and
    // nothing is put on the stage.
    if (!DashboardPresence::atRest()) {
        giveUp();
        return;
    }
    state_ = State::Shown;
    rt::Stage& stage = ::stage();
    background_->addToDisplayList(stage);
    background_->bmp()->setMask(mask_->bmp());
    rt::TweenOptions reveal;  // the engine's default ease, a quadratic ease-out
    reveal.onUpdate = rt::bind(this, &InterstitielFrame::onUpdateMask);
    reveal.onComplete = rt::bind(this, &InterstitielFrame::onMaskComplete);
    // Turns the wanted size into a scale of the bare mask: a side of 200 on a screen 1000 high
    // gives 5 times `REVEAL_SIZE`.
    const double grown = REVEAL_SIZE * screenHeight() / maskSide_;
    rt::juggler().tween(*mask_, REVEAL_TIME, {{"scaleX", grown}, {"scaleY", grown}}, std::move(reveal));

    for (const ClipPtr& part : parts_)
        part->addToDisplayList(stage);
    // Added last, so the button lies above the background and the parts.
    button_->addToDisplayList(stage);
    slideIn();
    slide(*button_, SLIDE_TIME, {{"y", buttonRestTop()}}, buttonDelay());

    touchHeld_ = false;
    TouchLock::release(this);
    button_->registerTouchType(rt::bind(this, &InterstitielFrame::tapAndUpHandler), GestureEvent::TAP_AND_UP);
    report(SHOWED);
}

void InterstitielFrame::onUpdateMask()
{
    // Growing shifts the mask's centre, so each step centres it again and hands it back to the
    // background.
    Clip::centerClip(*mask_);
    background_->bmp()->setMask(mask_->bmp());
}

void InterstitielFrame::onMaskComplete()
{
    // The background must let go of the mask before the mask is destroyed.
    background_->bmp()->setMask(nullptr);
    free(mask_);
}

// ---- the tap and the slide out

void InterstitielFrame::tapAndUpHandler(GestureData&)
{
    // Only the first tap counts; `hide` leaves the Shown state at once.
    if (state_ != State::Shown)
        return;
    button_->unregisterTouchType(rt::bind(this, &InterstitielFrame::tapAndUpHandler).key(), GestureEvent::TAP_AND_UP);
    hide();
}

void InterstitielFrame::hide()
{
    state_ = State::Leaving;
    slide(*button_, BUTTON_OUT_TIME, {{"y", screenHeight()}}, 0, rt::Ease::ExpoIn);
    slideOut();
    rt::TweenOptions fade;
    fade.delay = FADE_DELAY;
    fade.ease = rt::Ease::ExpoOut;
    // The end of the background's fade ends the run: `hidded` then frees every part, whether or
    // not its own slide has finished.
    fade.onComplete = rt::bind(this, &InterstitielFrame::hidded);
    rt::juggler().tween(*background_, FADE_TIME, {{"alpha", 0}}, std::move(fade));
}

void InterstitielFrame::hidded()
{
    releaseParts();
    Garbage::clean();
    rt::juggler().delayedCall(RESULT_DELAY, rt::bind(this, &InterstitielFrame::doHidded));
}

void InterstitielFrame::doHidded()
{
    state_ = State::Idle;
    // Resumed before the report: a run started from the callback pauses the poll again, and
    // resuming afterwards would undo that.
    ServerUpdate::setPause(false);
    report(resultType());
}

void InterstitielFrame::giveUp()
{
    // The poll stays paused: the dashboard resumes it when it is shown again.
    releaseParts();
    state_ = State::Idle;
    touchHeld_ = false;
    TouchLock::release(this);
    report(NOT_NOW);
}

// Ends a run silently: the callback is dropped, so the owner gets no result.
void InterstitielFrame::abandon()
{
    rt::juggler().killDelayedCallsOf(*this);
    releaseParts();
    state_ = State::Idle;
    callback_ = {};
    if (touchHeld_)
        TouchLock::release(this);
    touchHeld_ = false;
}

void InterstitielFrame::report(const std::string& type)
{
    const ComponentCallback callback = callback_;  // the owner may start another run meanwhile
    // After `SHOWED` the final result is still to come, so the callback is kept. For a final
    // result it is cleared before the call, since clearing it afterwards could wipe the callback
    // of a run just started.
    if (type != SHOWED)
        callback_ = {};
    callback(CallbackData{type, this});
}

void InterstitielFrame::releaseParts()
{
    if (background_)
        background_->bmp()->setMask(nullptr);
    free(background_);
    free(mask_);
    free(button_);
    for (ClipPtr& part : parts_)
        free(part);
    parts_.clear();
    awaited_.clear();
    asked_.clear();
    // Comes last, so that subclasses drop their own handles to clips that are now destroyed.
    partsReleased();
}

ClipPtr InterstitielFrame::disc(const ImageRequestPtr& request, double units)
{
    // The side is cut to whole pixels: 215 units at scale 0.5 make 107.5, hence 107.
    const int side = static_cast<int>(units);
    const rt::BitmapPtr round = request->bitmap ? Pastille::getPastille(request->bitmap, side, side) : nullptr;
    if (!round || !round->bitmapData())
        return nullptr;
    return std::make_shared<Clip>(round->bitmapData(), &stage());
}

void InterstitielFrame::slide(Clip& clip, double seconds, std::vector<rt::TweenTo> to, double delay, rt::Ease ease)
{
    rt::TweenOptions options;
    options.delay = delay;
    options.ease = ease;
    rt::juggler().tween(clip, seconds, std::move(to), std::move(options));
}
