/*
 * Puts the selector's common parts up, takes them down, and decides which taps and replies still
 * count. `fadePanelIn` and `ensureRowsContainer` need what `putUpParts` made; a load takes its
 * number from `startLoad`, and its reply must pass `isCurrentReply`; `takeDownParts` undoes the
 * show. `open_` and `generation_` tie these together: a closed selector accepts no taps and no
 * replies. `open_` is only read and cleared here, so the derived class has to set it before
 * `armTaps` does anything.
 */
#include "views/userSelector/SelectorList.h"

#include "models/Label.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/system/Garbage.h"
#include "views/alertBox/AlertBox.h"
#include "views/alertBox/DimLayer.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/userSelector/SelectorParts.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"

using namespace SelectorParts;

SelectorList::SelectorList(ComponentCallback callback, const std::string& title, const std::string& allLabel)
    : callback_(std::move(callback)), title_(title), allLabel_(allLabel), scroller_(ScrollRules::SELECTOR_LIST, this)
{
    correction_ = SelectorParts::correction(AppStage::requireStage("SelectorList").fullScreenHeight());
}

rt::Rect SelectorList::listArea() const
{
    if (!listArea_)
        return {};
    return {listArea_->x(), listArea_->y(), listArea_->width(), listArea_->height()};
}

// A second call returns at once, so a host may destroy the selector before its destructor does. OK
// is freed here because `takeDownParts` only takes it off the stage.
void SelectorList::destroy()
{
    if (destroyed_)
        return;
    hide();
    destroyed_ = true;
    clearRows();
    if (ok_) {
        ok_->destroy();
        ok_.reset();
    }
    callback_ = {};
    forgetRecords();
    Garbage::clean();
}

// ---- show and hide

void SelectorList::putUpParts(bool challenge)
{
    rt::Stage& stage = AppStage::requireStage("SelectorList::putUpParts");
    DimLayer::raise();  // it leaves the stage at hide, whoever held it before
    if (!panel_) {
        auto parts = makePanel(title_, allLabel_, correction_);
        panel_ = std::move(parts.panel);
        listArea_ = std::move(parts.listArea);
    }
    if (!ok_)
        ok_ = makeOkButton(*listArea_);
    // Without a challenge an empty clip stands in, so the loop below needs no null test. The real
    // toggle starts from `dissociateAtOpen`, not from where the last show left it.
    if (challenge) {
        doDissociateUsers_ = dissociateAtOpen;
        toggle_ = makeToggle(*listArea_, doDissociateUsers_);
    } else {
        toggle_ = std::make_shared<Clip>(&stage);
    }
    for (const ClipPtr& clip : {panel_, ok_, toggle_}) {
        clip->setAlpha(0);
        clip->addToDisplayList(stage);
    }
}

void SelectorList::fadePanelIn(const char* name, std::function<void()> opened)
{
    rt::TweenOptions options;
    options.delay = FADE_DELAY;
    options.onComplete = rt::Callback<>(*this, name, std::move(opened));
    rt::juggler().tween(*panel_, FADE_TIME, {{"alpha", 1}}, std::move(options));
}

void SelectorList::stopPending()
{
    if (!rt::Runtime::exists())
        return;
    rt::juggler().killDelayedCallsOf(*this);
    for (const ClipPtr& clip : {panel_, ok_, toggle_})
        if (clip)
            rt::juggler().killTweensOf(*clip);
}

bool SelectorList::takeDownParts()
{
    const bool wasOpen = open_;
    open_ = false;
    // A reply that left with generation 4 now finds 5, so it is dropped even if the selector has
    // been opened again by then.
    ++generation_;
    // Has to run before the clips are destroyed below, since it finds their tweens through them.
    stopPending();
    disarmTaps();
    scroller_.stop();
    closeInfos();
    // Hiding a selector that is already closed must not take away a dim layer or preloader that
    // another view put up.
    if (wasOpen) {
        DimLayer::remove();
        Preloader::hide();
    }
    if (ok_)
        ok_->removeFromDisplayList();
    Clip::destroyAll({&panel_, &listArea_, &toggle_});
    return wasOpen;
}

void SelectorList::removeRowsContainer()
{
    if (!rowsContainer_)
        return;
    if (rowsContainer_->parent())
        rowsContainer_->parent()->removeChild(*rowsContainer_);
    if (rowsMask_ && rowsMask_->parent())
        rowsMask_->parent()->removeChild(*rowsMask_);
    rowsContainer_.reset();
    rowsMask_.reset();
}

// ---- loading

std::uint64_t SelectorList::startLoad()
{
    // Starting from 0, two loads in a row get 1 and 2, and the reply carrying 1 is then dropped.
    const std::uint64_t generation = ++generation_;
    Preloader::show();
    return generation;
}

bool SelectorList::isCurrentReply(std::uint64_t generation)
{
    // A stale reply leaves the preloader up, as a newer load may still be waiting behind it.
    if (!open_ || generation != generation_)
        return false;  // the selector closed, or opened again, since the request left
    Preloader::hide();
    return true;
}

void SelectorList::reportLoadFailure(const char* place, const char* what)
{
    // Not an empty list: say so; OK hands back the selection as it was.
    rt::log::warn(place, std::string(what) + " could not be read");
    AlertBox::toast(Label::label(LOAD_ERROR_LABEL), false);
}

// ---- rows

void SelectorList::ensureRowsContainer()
{
    if (rowsContainer_)
        return;
    rt::Stage& stage = AppStage::requireStage("SelectorList::ensureRowsContainer");
    // The sprite stays at the stage's origin, so row offsets are stage coordinates. The mask takes
    // the list area's pixels and position, which confines the rows to that frame.
    rowsContainer_ = std::make_shared<rt::Sprite>();
    rowsMask_ = std::make_shared<rt::Bitmap>(listArea_->bmp()->bitmapData());
    rowsMask_->setX(listArea_->x());
    rowsMask_->setY(listArea_->y());
    stage.addChild(rowsMask_);
    stage.addChild(rowsContainer_);
    rowsContainer_->setMask(rowsMask_);
}

void SelectorList::raiseOkAndToggle()
{
    // The rows container joined the stage after these two and would cover them, so both go back on
    // top.
    for (const ClipPtr& clip : {ok_, toggle_}) {
        if (!clip)
            continue;
        clip->setDisplayListIndex();
        SelectorParts::fadeIn(*clip);
    }
}

// ---- taps

void SelectorList::armTaps()
{
    // Arming twice would register the tap handler twice; `disarmTaps` clears the flag so that the
    // next show can arm again.
    if (tapsArmed_ || !open_)
        return;
    if (Gesture* gesture = Gesture::gesture())
        gesture->registerTouchType(rt::bind(this, &SelectorList::onTap), GestureEvent::TAP_AND_UP);
    tapsArmed_ = true;
    if (hasRows())
        scroller_.registerSlidingEvents();
}

void SelectorList::disarmTaps()
{
    // Removal goes by key: a new bind of the same object and method has to give the key that
    // `armTaps` registered.
    if (Gesture* gesture = Gesture::gesture())
        gesture->unregisterTouchType(rt::bind(this, &SelectorList::onTap).key(), GestureEvent::TAP_AND_UP);
    tapsArmed_ = false;
    scroller_.unregisterSlidingEvents();
}

bool SelectorList::tapAccepted(GestureData& tap)
{
    if (!open_)
        return false;
    // A tap on the information panel is used up by closing it, so nothing beneath reacts. A tap
    // beside it leaves the panel open and goes on to the tolerance test.
    if (infos_ && infos_->mouseHit()) {
        closeInfos();
        return false;
    }
    return TapTolerance::STANDARD.accepts(tap);
}

bool SelectorList::tapToggle(rt::Point touch)
{
    if (!toggle_ || !toggle_->mc() || !toggle_->mouseHit())
        return false;
    const double scale = AppStage::scale();
    // The limits are design units, scaled to compare with the touch: at scale 0.5, x above 260
    // flips, x below 60 opens the information, and 60 to 260 does nothing but still counts as a
    // tap on the toggle.
    if (touch.x > TOGGLE_FLIP_X * scale) {
        doDissociateUsers_ = !doDissociateUsers_;
        setToggle(*toggle_, doDissociateUsers_);
    } else if (touch.x < TOGGLE_INFO_X * scale) {
        openInfos();
    }
    return true;
}

void SelectorList::openInfos()
{
    closeInfos();
    infos_ = SelectorParts::openInfos();
}

void SelectorList::closeInfos()
{
    if (!infos_)
        return;
    infos_->destroy();
    infos_.reset();
}

void SelectorList::handBack(const rt::Record& list)
{
    // Taps go off before the callback, so a second tap on OK cannot hand the list back twice.
    disarmTaps();
    // A copy, because a host that destroys the selector from the callback empties `callback_`
    // while the call is still running.
    const ComponentCallback callback = callback_;  // the host hides the selector from it
    CallbackData data{CLICK_OK};
    data.fields["list"] = list;
    callback(data);
}
