/*
 * Shows an array of records as a framed, scrolling list over a dimmed layer and reports the picked
 * row to the host. show resets the scroller, builds the frame on first use and fades it in; showed
 * then builds the rows, and the scroller starts listening after a further delay. hide cancels
 * whatever is pending, frees the rows and fades the frame out, ending in hidded. data_ must hold
 * an array when show runs, and hide clears it, so each opening needs its data set again.
 */
#include "views/rollingList/RollingList.h"

#include "models/UserRecord.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/system/Garbage.h"
#include "views/alertBox/DimLayer.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"

namespace {

constexpr const char* kTypeField = "type";

}  // namespace

// The base is built first and takes its own copy of the callback, so the move into callback_ costs
// it nothing.
RollingList::RollingList(int bgClip, ComponentCallback callback)
    : Screen(bgClip, callback), callback_(std::move(callback)), scroller_(ScrollRules::ROLLING_LIST, this)
{
    scheduleReady();
}

RollingList::~RollingList() = default;

// Read from the frame clip at each call, so it follows the clip; before the frame exists the
// rectangle is empty.
rt::Rect RollingList::frameArea() const
{
    const ClipPtr& area = background();
    return area ? rt::Rect{area->x(), area->y(), area->width(), area->height()} : rt::Rect{};
}

// ---- showing

void RollingList::show(const std::string&)
{
    if (!data_.is_array())
        return;
    // A show while open starts over: the rows of the first go with their taps.
    releaseRows();
    scroller_.stop();
    open_ = true;
    scroller_.setTopLimit(0);
    scroller_.setTopOfListPosition(0);
    DimLayer::raise();
    if (!background()) {
        // The frame is built at the first show, which comes back once it is there.
        buildFrame();
        // The second pass runs show from the top, finds the background and goes on to the fade-in.
        rt::juggler().delayedCall(BUILD_STEP_DELAY, rt::Callback<>(*this, "RollingList::showAgain", [this] { show(); }));
        return;
    }
    const ClipPtr& frame = background();
    frame->setAlpha(0);
    frame->addToDisplayList(stage());
    // posX serves as opacity here: slideTo takes it from 0 to 1 and slideStep copies it to the
    // frame's alpha, so 0.5 is half visible.
    setTweenValue("posX", 0);
    slideTo(1, {.delay = FADE_DELAY, .duration = FADE_IN_TIME, .ease = rt::kDefaultEase}, rt::bind(this, &RollingList::showed));
}

void RollingList::slideStep()
{
    background()->setAlpha(posX());
}

void RollingList::buildFrame()
{
    ClipPtr frame = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(FRAME_SYMBOL));
    Clip::centerClip(*frame);
    // The offsets record the centred place that centerClip has just given the frame.
    frame->offsetX = frame->x();
    frame->offsetY = frame->y();
    setBackground(std::move(frame));
}

void RollingList::showed()
{
    Garbage::clean();
    // Tested again, since the data may have been replaced during the fade-in.
    if (!data_.is_array()) {
        hide();
        return;
    }
    // The rows come before the base's announcement, so a host that hears "showed" finds the list
    // filled.
    buildRows();
    Screen::showed();  // the dim layer's tap, status "visible", then "showed"
}

void RollingList::buildRows()
{
    const ClipPtr& frame = background();
    const double scale = AppStage::scale();
    // Only what lies on the frame shows: its own picture, at its place, is the mask.
    auto mask = std::make_shared<rt::Bitmap>(frame->bmp()->bitmapData());
    mask->setX(frame->x());
    mask->setY(frame->y());
    rowsLayer_ = std::make_shared<rt::Sprite>();
    rowsLayer_->setMask(mask);
    // The layer stays at 0,0 on the stage, so rows, frame and mask share one set of coordinates.
    stage().addChild(rowsLayer_);
    for (const rt::Record& item : data_) {
        const auto symbol = rt::SymbolLibrary::instance().create(ROW_SYMBOL);
        symbol->text("label_txt")->setText(UserRecord(item).text("label").value_or(""));
        ClipPtr row = Clip::getClipFromSymbol(symbol);
        // Rendered after the label is set, so that the row's bitmap includes the text.
        row->forceRender();
        row->data = item;
        row->setField<std::string>(kTypeField, ROW_TYPE);
        row->offsetX = frame->x();
        // The first row starts a scaled gap below the frame's top, and each later row at the
        // bottom of the one before. With the frame at y 100, a gap of 10 and a scale of 2, the
        // first row lies at 120; if it is 60 high, the second lies at 180.
        row->offsetY = rows_.empty() ? frame->y() + FIRST_ROW_GAP * scale : rows_.back()->bottom();
        row->setX(row->offsetX);
        row->setY(row->offsetY);
        row->addToDisplayList(*rowsLayer_);
        row->registerTouchType(rt::bind(this, &RollingList::onTap), GestureEvent::TAP_AND_UP);
        rows_.push_back(std::move(row));
    }
    scroller_.setElements(rows_);
    rt::juggler().delayedCall(SCROLL_DELAY, rt::Callback<>(*this, "RollingList::scroll",
                                                          [this] { scroller_.registerSlidingEvents(); }));
}

// ---- taps

void RollingList::addTouchHandlers()
{
    listenToTaps({DimLayer::clip()}, rt::bind(this, &RollingList::onTap));
}

void RollingList::onTap(GestureData& gesture)
{
    if (!TapTolerance::STANDARD.accepts(gesture))
        return;
    if (const ClipPtr layer = DimLayer::clip(); layer && gesture.target == layer.get()) {
        hide();
        return;
    }
    for (const ClipPtr& row : rows_) {
        if (gesture.target != row.get())
            continue;
        // A row's part outside the frame is masked away: it picks nothing.
        const std::string* type = row->field<std::string>(kTypeField);
        if (type && *type == ROW_TYPE && frameArea().contains(gesture.actualTouchPosition)) {
            const ComponentCallback callback = callback_;  // the host may destroy the list meanwhile
            callback(CallbackData{CLICK_ITEM, this, rt::Record{{"data", row->data}}});
        }
        // Leaves the loop at once: the callback may have hidden the list, which empties rows_ and
        // makes the loop's iterator invalid.
        return;
    }
}

// ---- hiding

void RollingList::hide(const std::string&)
{
    // Cleared even when the list is closed, so a show without new data does nothing.
    data_ = nullptr;
    if (!open_)
        return;
    open_ = false;
    // A show still waiting for its frame or its fade-in goes no further.
    rt::juggler().killDelayedCallsOf(*this);
    // Must come before the slideTo below, or it would cancel the fade-out as well.
    rt::juggler().killTweensOf(*this);
    if (const ClipPtr layer = DimLayer::clip())
        rt::juggler().tween(*layer, LAYER_FADE_TIME, {{"alpha", 0}});
    // The rows go at once, so only the empty frame fades.
    releaseRows();
    stopTaps();
    scroller_.stop();
    slideTo(0, {.duration = FADE_OUT_TIME, .ease = rt::kDefaultEase}, rt::bind(this, &RollingList::hidded));
}

void RollingList::releaseRows()
{
    for (const ClipPtr& row : rows_) {
        // Binding the same object and method again gives the key under which buildRows registered
        // the row.
        row->unregisterTouchType(rt::bind(this, &RollingList::onTap).key(), GestureEvent::TAP_AND_UP);
        row->destroy();
    }
    rows_.clear();
    // The scroller was handed these rows, so its elements are cleared together with rows_.
    scroller_.setElements({});
    if (rowsLayer_ && rowsLayer_->parent())
        rowsLayer_->parent()->removeChild(*rowsLayer_);
    rowsLayer_.reset();
}

void RollingList::hidded()
{
    DimLayer::remove();
    Screen::hidded();  // the frame leaves the stage, status "hidded", then "hidded"
    Garbage::clean();
}

void RollingList::destroy()
{
    if (open_)
        DimLayer::remove();
    open_ = false;
    callback_ = {};
    releaseRows();
    scroller_.stop();
    stopTaps();
    if (const ClipPtr& frame = background()) {
        frame->destroy();
        setBackground(nullptr);
    }
    Garbage::clean();
    Screen::destroy();
}
