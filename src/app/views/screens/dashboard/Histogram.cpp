/*
 * Turns a measure's series into bar heights and animates them in a symbol whose bitmap copy has to
 * be refreshed by hand. `draw` checks the record, shows one of five bar groups, starts a growth
 * tween per bar and begins a chain of delayed calls. Each call renders once and schedules the next
 * with a lower count until the count runs out. A null `clip_` marks the destroyed state, which
 * `draw`, `doUpdateHisto` and `destroy` test first.
 */
#include "views/screens/dashboard/Histogram.h"

#include "toolkit/system/AppStage.h"

#include "runtime/app/Runtime.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr const char* kRedrawTag = "Histogram::doUpdateHisto";
// Indexed by group number less one. Each count must match the children named b0, b1 and so on in
// that group's clip, since `bar` looks them up by name.
constexpr std::array<int, 5> kBarCounts{30, 20, 12, 4, 3};

const char* measureOf(int item)
{
    switch (item) {
    case 1: return "actions";
    case 3: return "groseilles";
    default: return "points";
    }
}

// The bars' heights for one measure record, or nothing when it is not of the shape
// {max: number, liste: [{value: number}, ...]}.
std::optional<std::vector<double>> ratiosOf(const rt::Record& measure)
{
    const rt::Record* max = rt::fieldOf(measure, "max", rt::Shape::Number);
    const rt::Record* liste = rt::fieldOf(measure, "liste", rt::Shape::Array);
    if (!max || !liste)
        return std::nullopt;
    // The maximum is cut to a whole number before dividing: with 200.9, a value of 50 gives 50 /
    // 200 = 0.25, and a value of 1 gives 0.005, raised to 0.01. A maximum below 1, such as 0.7,
    // becomes 0, and the test below then gives every bar the lowest height instead of dividing by
    // zero.
    const double whole = std::trunc(max->get<double>());
    std::vector<double> ratios;
    for (const rt::Record& entry : *liste) {
        const rt::Record* value = rt::fieldOf(entry, "value", rt::Shape::Number);
        if (!value)
            return std::nullopt;
        // No upper limit: a value above max stands taller than full height.
        ratios.push_back(whole == 0 ? Histogram::MIN_RATIO : std::max(value->get<double>() / whole, Histogram::MIN_RATIO));
    }
    return ratios;
}

}  // namespace

Histogram::Histogram()
{
    clip_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create("HistogramGraph"));
    // Group 1 is left visible, and its bars are lowered before the first render so that the bitmap
    // starts with the rest state.
    for (int number = 2; number <= GROUPS; ++number)
        group(number)->setVisible(false);
    for (int index = 0; index < barCount(1); ++index)
        bar(1, index)->setScaleY(MIN_RATIO);
    render();
    const double scale = AppStage::scale();
    clip_->offsetX = X * scale;
    clip_->setX(clip_->offsetX);
    clip_->setY(Y * scale);
}

Histogram::~Histogram()
{
    destroy();
}

int Histogram::groupOf(const std::string& period)
{
    // Seven codes share five groups: "t" and "se" both give group 4 with its 4 bars, "a" and "q"
    // group 5 with its 3.
    static const std::map<std::string, int> groups{{"j", 1}, {"s", 2}, {"m", 3}, {"t", 4}, {"se", 4}, {"a", 5}, {"q", 5}};
    const auto found = groups.find(period);
    return found == groups.end() ? 0 : found->second;
}

int Histogram::barCount(int group)
{
    return group >= 1 && group <= GROUPS ? kBarCounts[static_cast<std::size_t>(group - 1)] : 0;
}

std::shared_ptr<rt::MovieClip> Histogram::group(int number) const
{
    // Groups count from 1 and bars from 0, so `bar(3, 0)` is the child "b0" of "bars3_mc".
    return clip_->mc()->clip("bars" + std::to_string(number) + "_mc");
}

rt::DisplayObjectPtr Histogram::bar(int group, int index) const
{
    return this->group(group)->child("b" + std::to_string(index));
}

// A record of another shape (no such measure, a `liste` that is not a list, an entry
// without a numeric value, a period outside the seven) draws nothing: the bars stay.
void Histogram::draw(const rt::Record& histo, const std::string& period, int item)
{
    if (!clip_ || histo.is_null())
        return;
    const int shown = groupOf(period);
    const rt::Record* measure = rt::fieldOf(histo, measureOf(item), rt::Shape::Object);
    const auto ratios = measure ? ratiosOf(*measure) : std::nullopt;
    // Tested before any group or bar is touched, so a refused record can't leave a half-changed
    // picture.
    if (shown == 0 || !ratios)
        return;

    for (int number = 1; number <= GROUPS; ++number)
        group(number)->setVisible(number == shown);
    const int bars = barCount(shown);
    // Values beyond the group's bars are ignored: six values for period "t" fill its four bars
    // with the first four.
    for (int index = 0; index < bars && index < static_cast<int>(ratios->size()); ++index) {
        const auto grown = bar(shown, index);
        rt::juggler().killTweensOf(*grown);  // else a tween still waiting would start from its old height
        grown->setScaleY(MIN_RATIO);
        rt::TweenOptions options;
        options.delay = GROW_DELAY;
        options.ease = rt::Ease::QuadOut;
        rt::juggler().tween(*grown, GROW_TIME, {{"scaleY", (*ratios)[static_cast<std::size_t>(index)]}}, std::move(options));
    }
    render();
    // The old chain goes before the new one starts, or two chains would count down side by side.
    // The new one calls `doUpdateHisto` with 25 down to 0, which makes 26 copies.
    cancelRedraws();
    scheduleRedraw(REDRAWS);
}

void Histogram::doUpdateHisto(int count)
{
    if (!clip_)
        return;
    render();
    cancelRedraws();
    if (count - 1 >= 0)
        scheduleRedraw(count - 1);
}

void Histogram::render()
{
    clip_->forceRender();
}

void Histogram::scheduleRedraw(int count)
{
    rt::juggler().delayedCall(REDRAW_INTERVAL, rt::Callback<>(*this, kRedrawTag, [this, count] { doUpdateHisto(count); }));
}

void Histogram::cancelRedraws()
{
    rt::juggler().killDelayedCallsTo({lifeId(), kRedrawTag});
}

bool Histogram::isRedrawing() const
{
    // The runtime is tested first because this object may outlive it, and then there is no juggler
    // to ask.
    return rt::Runtime::exists() && rt::juggler().isDelayedCallPending({lifeId(), kRedrawTag});
}

void Histogram::stopBars()
{
    // Goes through all groups, not just the visible one: after a quick change of period, bars of
    // the group now hidden may still have tweens running.
    for (int number = 1; number <= GROUPS; ++number)
        for (int index = 0; index < barCount(number); ++index)
            rt::juggler().killTweensOf(*bar(number, index));
}

void Histogram::destroy()
{
    if (!clip_)
        return;
    // The tweens are stopped while `clip_` still stands, since `bar` finds its objects through it.
    if (rt::Runtime::exists()) {
        cancelRedraws();
        stopBars();
    }
    clip_->destroy();
    clip_.reset();
}
