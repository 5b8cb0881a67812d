/*
 * Scrolls a list by keeping one number, the list top, from which each element's place follows. A
 * slide sets the top from its value at the slide's start; a release starts a chain of delayed
 * steps that add the speed, test the limits, then go on, stop or leave the top to a tween. Slides,
 * steps and tweens all place through doMooveItems, which records the top it used. Row positions in
 * the limit tests come from that last placement, so they trail the step's new top. Elements and
 * the top limit are set before rest.
 */
#include "views/list/ListScroller.h"

#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

namespace {

double offsetOf(const Clip& element)
{
    return std::isnan(element.offsetY) ? 0 : element.offsetY;
}

double screenHeight()
{
    return AppStage::stage() ? AppStage::stage()->fullScreenHeight() : 0;
}

}  // namespace

// `host_` is a reference and cannot be rebound, so a null host is replaced here by the scroller's
// own `defaultHost_`.
ListScroller::ListScroller(const ScrollRule& rule, ScrollHost* host) : rule_(rule), host_(host ? *host : defaultHost_)
{
}

ListScroller::~ListScroller()
{
    unregisterSlidingEvents();
}

void ListScroller::setElements(std::vector<ClipPtr> elements, ClipPtr reference)
{
    elements_ = std::move(elements);
    reference_ = reference ? std::move(reference) : (elements_.empty() ? nullptr : elements_.back());
    // Forgets what belonged to the old elements: slot offsets left behind would be read by
    // extentOf in place of the new elements.
    slotOffsets_.clear();
    culledOnce_ = false;
    shownFirst_ = shownEnd_ = 0;
    seen_.assign(elements_.size(), false);
}

void ListScroller::setRowSlots(std::vector<double> offsets, double rowHeight)
{
    // Only culling ever asks for a row: without it every row would have to exist.
    if (rule_.culling == Culling::None)
        throw std::logic_error("ListScroller::setRowSlots: row slots need a culling rule");
    // Must come before the offsets are stored, since setElements clears them. Its empty places
    // also leave `reference_` null, which makes reference() use the last slot.
    setElements(std::vector<ClipPtr>(offsets.size()));
    slotOffsets_ = std::move(offsets);
    slotHeight_ = rowHeight;
}

void ListScroller::rest()
{
    top_ = topLimit_;
    doMooveItems();
}

// ---- gestures

void ListScroller::registerSlidingEvents()
{
    speed_ = 0;
    Gesture* gesture = Gesture::gesture();
    if (!gesture) {
        rt::log::warn("ListScroller::registerSlidingEvents", "no gesture recogniser: the list does not scroll");
        return;
    }
    gesture->registerTouchType(rt::bind(this, &ListScroller::onStartSliding), GestureEvent::START_SLIDING);
    gesture->registerTouchType(rt::bind(this, &ListScroller::onSliding), GestureEvent::SLIDING_UP);
    gesture->registerTouchType(rt::bind(this, &ListScroller::onSliding), GestureEvent::SLIDING_DOWN);
    gesture->registerTouchType(rt::bind(this, &ListScroller::onMouseUp), GestureEvent::MOUSE_UP);
    registered_ = true;
}

void ListScroller::unregisterSlidingEvents()
{
    speed_ = 0;
    Gesture* gesture = Gesture::gesture();
    if (!registered_ || !gesture)
        return;
    // The callbacks are bound again only to obtain the keys they were registered under.
    gesture->unregisterTouchType(rt::bind(this, &ListScroller::onStartSliding).key(), GestureEvent::START_SLIDING);
    gesture->unregisterTouchType(rt::bind(this, &ListScroller::onSliding).key(), GestureEvent::SLIDING_UP);
    gesture->unregisterTouchType(rt::bind(this, &ListScroller::onSliding).key(), GestureEvent::SLIDING_DOWN);
    gesture->unregisterTouchType(rt::bind(this, &ListScroller::onMouseUp).key(), GestureEvent::MOUSE_UP);
    registered_ = false;
}

void ListScroller::stop()
{
    unregisterSlidingEvents();
    // Without a runtime there is no juggler to ask, so only the gestures are undone.
    if (!rt::Runtime::exists())
        return;
    rt::juggler().killDelayedCallsTo(stepKey());
    rt::juggler().killTweensOf(*this);
}

bool ListScroller::startAllowed(const GestureData& data) const
{
    // Tests the height of the reference element, not of the whole list: with 500 at scale 2, a
    // reference under 1000 pixels refuses the slide, as does an empty list without one.
    if (rule_.shortestScrolling > 0) {
        const auto last = reference();
        if (!last || last->height < rule_.shortestScrolling * AppStage::scale())
            return false;
    }
    switch (rule_.startGuard) {
    case StartGuard::None:
        return true;
    case StartGuard::PressBelowLine:
        return data.initialTouchPosition.y > host_.startLine();
    case StartGuard::FirstMoveInsideFrame:
        return frame().contains(data.actualTouchPosition);
    case StartGuard::PressInsideFrame:
        return frame().contains(data.initialTouchPosition);
    }
    return true;
}

void ListScroller::onStartSliding(GestureData& data)
{
    speed_ = 0;
    // A nested viewer whose band holds the press takes the slide instead.
    const bool nestedTakes = rule_.nestedViewersTakeTheirBand && host_.nestedViewerTakes(data.initialTouchPosition);
    ownsSlide_ = !nestedTakes && startAllowed(data);
    if (ownsSlide_)
        topOnDown_ = top_;
}

void ListScroller::onSliding(GestureData& data)
{
    if (!ownsSlide_) {
        speed_ = 0;
        return;
    }
    // The distance is the total since the slide began, hence the saved start: from 100, totals of
    // -30 then -50 give 70 then 50. No limit is applied until a step runs.
    top_ = topOnDown_ + data.verticalTotalDistance;
    doMooveItems();
}

void ListScroller::onMouseUp(GestureData& data)
{
    if (!ownsSlide_) {
        speed_ = 0;
        return;
    }
    coast(data.verticalSpeed);
}

// ---- coasting

void ListScroller::coast(double speed)
{
    speed_ = speed;
    scheduleStep(FIRST_STEP_DELAY);
}

rt::CallbackKey ListScroller::stepKey() const
{
    // The life id keeps the key to this scroller, so ending its step leaves other scrollers'
    // chains running.
    return {lifeId(), "ListScroller::step"};
}

void ListScroller::scheduleStep(double seconds)
{
    // One chain at a time: a release while a step is pending restarts the chain.
    rt::juggler().killDelayedCallsTo(stepKey());
    rt::juggler().delayedCall(seconds, rt::Callback<>(*this, stepKey().tag, [this] { onMooving(); }));
}

bool ListScroller::stepAllowed() const
{
    switch (rule_.stepGuard) {
    case StepGuard::None:
        return true;
    case StepGuard::InPlace:
        return host_.inPlace();
    case StepGuard::ListNotEmpty:
        return !elements_.empty();
    }
    return true;
}

// Adds the speed first, then tests the top and the bottom, and only then slows down and schedules
// the next step. A spring-back sets the speed to 0, so no further step follows it.
void ListScroller::onMooving()
{
    if (!stepAllowed()) {
        speed_ = 0;
        return;
    }
    top_ += speed_;

    const auto last = reference();
    const double referenceOffset = last ? last->offset : 0;
    const double referenceHeight = last ? last->height : 0;

    // Top: the list lies below its line, or the whole list fits above the fit line.
    double topTarget = topLimit_;
    bool belowTop = top_ > topLimit_;
    if (rule_.topTest != TopTest::ListTop && !elements_.empty()) {
        // These rules judge the first row where it was last placed. With the line at 200 and a
        // first offset of 30, the target top is 170, which puts the row on the line.
        const Extent first = extentOf(0);
        const double line = rule_.topTest == TopTest::FirstRowAgainstFrameTop ? frame().y : topLimit_;
        belowTop = first.placedY > line;
        topTarget = line - first.offset;
    }
    // Measures the list as it stands at rest: top limit 100, reference offset 300 and height 80
    // end at 480. Under a fit line of 900 it goes back to the top even when pulled upwards.
    const bool fits = topLimit_ + referenceOffset + referenceHeight < fitLine();
    if ((belowTop || fits) && top_ != topTarget) {
        speed_ = 0;
        springBackTo(topTarget);
        host_.springsBack(ScrollHost::Edge::Top);
        // Otherwise the bottom test still runs; if it does not fire, the speed of 0 leads to the
        // last branch, which places the list and ends the chain while the tween goes on.
        if (rule_.mode == BottomMode::Edge)
            return;
    }

    // Bottom: a spring-back started here takes over one started above.
    const double referenceY = last ? last->placedY : placedTop_;
    if (rule_.mode == BottomMode::Edge) {
        if (referenceY + referenceHeight < bottomLimit()) {
            speed_ = 0;
            // Puts the reference's bottom edge on the limit: limit 900, offset 1500 and height 100
            // give a top of -700.
            springBackTo(bottomLimit() - referenceOffset - referenceHeight);
            host_.springsBack(ScrollHost::Edge::Bottom);
            return;
        }
    } else if (referenceY < bottomLimit() && topLimit_ + referenceOffset + referenceHeight > screenHeight()) {
        speed_ = 0;
        // Here the reference's top edge goes on the limit, so the same numbers give -600. The test
        // above spares a list that ends within the screen at rest.
        springBackTo(bottomLimit() - referenceOffset);
        host_.springsBack(ScrollHost::Edge::Bottom);
        return;
    }

    // The sign gives the direction, so the size is compared. From a speed of 20 the steps add 20,
    // 19.3, 18.6 and so on, about 558 pixels over 105 steps if no limit steps in.
    if (std::abs(speed_) > STOP_SPEED) {
        speed_ *= FRICTION;
        doMooveItems();
        scheduleStep(STEP_INTERVAL);
    } else {
        speed_ = 0;
        doMooveItems();
    }
}

void ListScroller::springBackTo(double top)
{
    rt::Juggler& scheduler = rt::juggler();
    // Two tweens would both write the top; ending the earlier one lets the latest target win.
    scheduler.killTweensOf(*this);
    rt::TweenOptions options;
    options.ease = rt::Ease::ExpoOut;
    options.onUpdate = rt::bind(this, &ListScroller::doMooveItems);
    scheduler.tween(*this, SPRING_BACK_TIME, {{TOP, top}}, std::move(options));
}

bool ListScroller::isCoasting() const
{
    return rt::Runtime::exists() && rt::juggler().isDelayedCallPending(stepKey());
}

bool ListScroller::isSpringingBack() const
{
    return rt::Runtime::exists() && rt::juggler().hasTweensOf(*this);
}

// ---- lines

rt::Rect ListScroller::frame() const
{
    if (const auto own = host_.scrollFrame())
        return *own;
    const rt::Stage* stage = AppStage::stage();
    return stage ? rt::Rect{0, 0, double(stage->fullScreenWidth()), double(stage->fullScreenHeight())} : rt::Rect{};
}

// A screen line is a fraction of the height (0.5 is the middle), a frame line a distance in design
// units from that edge: -20 from a bottom at 1000, at scale 2, gives 960.
double ListScroller::linePixels(const ScrollLine& line) const
{
    switch (line.base) {
    case ScrollLine::Base::Screen:
        return line.value * screenHeight();
    case ScrollLine::Base::FrameTop:
        return frame().y + line.value * AppStage::scale();
    case ScrollLine::Base::FrameBottom:
        return frame().bottom() + line.value * AppStage::scale();
    }
    return 0;
}

double ListScroller::bottomLimit() const
{
    return linePixels(rule_.bottomLimit);
}

double ListScroller::fitLine() const
{
    return linePixels(rule_.fitLine);
}

// ---- placement

double ListScroller::placedY(const Clip& element) const
{
    // Culled rows out of view keep an old y: their place follows from the last list top.
    return rule_.culling == Culling::None ? element.y() : placedTop_ + offsetOf(element);
}

ListScroller::Extent ListScroller::extentOf(std::size_t index) const
{
    // Slots go first because their place in `elements_` may still be empty; offset and height are
    // known without the row.
    if (!slotOffsets_.empty())
        return {slotOffsets_[index], slotHeight_, placedTop_ + slotOffsets_[index]};
    const Clip& element = *elements_[index];
    return {offsetOf(element), element.height(), placedY(element)};
}

std::optional<ListScroller::Extent> ListScroller::reference() const
{
    if (reference_)
        return Extent{offsetOf(*reference_), reference_->height(), placedY(*reference_)};
    if (!slotOffsets_.empty())
        return extentOf(slotOffsets_.size() - 1);
    return std::nullopt;
}

void ListScroller::doMooveItems()
{
    if (rule_.culling == Culling::None) {
        for (const auto& element : elements_)
            element->setY(top_ + offsetOf(*element));
    } else {
        placeCulled();
    }
    // Kept apart from `top_`, which steps, slides and tweens change before anything is placed;
    // placedY and extentOf rely on it for culled rows.
    placedTop_ = top_;
    host_.placed(top_);
}

// Rows stand top to bottom, so the rows in view are one run found by bisection: a
// step touches the rows in view and those that just left it, however long the list.
void ListScroller::placeCulled()
{
    const rt::Rect area = frame();
    const double bandTop = std::max(area.y, rule_.cullingBandTop * AppStage::scale());
    const double bandBottom = area.bottom() - host_.cullingBottomMargin();
    const auto above = [&](std::size_t i) {
        const Extent row = extentOf(i);
        return top_ + row.offset + row.height < bandTop;
    };
    const auto notBelow = [&](std::size_t i) { return top_ + extentOf(i).offset <= bandBottom; };
    const auto indices = std::views::iota(std::size_t{0}, elements_.size());
    // With 100-pixel rows, a top of -250 and a band from 0 to 800, rows 0 and 1 end above the
    // band, row 2 stands at -50 and row 10 at 750: the run is [2, 11).
    const std::size_t first = std::ranges::partition_point(indices, above) - indices.begin();
    const auto rest = indices | std::views::drop(first);
    const std::size_t end = first + (std::ranges::partition_point(rest, notBelow) - rest.begin());

    const auto leave = [&](std::size_t i) {
        if (elements_[i] && (i < first || i >= end))
            elements_[i]->removeFromDisplayList();
    };
    // The first placement checks the whole list, since any element may be on display; later ones
    // need only the previous run.
    if (!culledOnce_) {
        for (std::size_t i = 0; i < elements_.size(); ++i)
            leave(i);
        culledOnce_ = true;
    } else {
        for (std::size_t i = shownFirst_; i < shownEnd_; ++i)
            leave(i);
    }
    for (std::size_t i = first; i < end; ++i)
        placeRow(i);
    shownFirst_ = first;
    shownEnd_ = end;
}

void ListScroller::placeRow(std::size_t index)
{
    ClipPtr& slot = elements_[index];
    const double offset = extentOf(index).offset;
    // When the host gives no row the place stays empty, and the host is asked again at the next
    // placement in view.
    if (!slot && !(slot = host_.rowForSlot(index, offset)))
        return;
    Clip& row = *slot;
    row.setY(top_ + offset);
    if (!row.displayListParent())
        host_.putBack(row);
    // Marked before the host is told, so that each row is announced once until setElements clears
    // the marks.
    if (rule_.culling == Culling::RowsWithPictures && !seen_[index]) {
        seen_[index] = true;
        host_.firstSeen(row);
    }
}

// ---- Tweenable

std::optional<double> ListScroller::tweenValue(std::string_view property) const
{
    if (property == TOP)
        return top_;
    return std::nullopt;
}

void ListScroller::setTweenValue(std::string_view property, double value)
{
    // Changes the number only; the tween's onUpdate then places the elements.
    if (property == TOP)
        top_ = value;
}
