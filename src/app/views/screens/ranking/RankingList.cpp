/*
 * Keeps the entries of a ranking in slot order and turns them into rows as the scroller asks for
 * them. build sorts the entries and gives the scroller one offset per entry; the scroller then
 * comes back through the ScrollHost methods to make, picture and show rows. A slot's index in the
 * scroller is also its index in entries_, so the two must be replaced together, as build and clear
 * do. Row taps are ignored until a delay after build has run out, and clear turns them off again.
 */
#include "views/screens/ranking/RankingList.h"

#include "models/UserRecord.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/utils/RecordDrop.h"
#include "views/list/RowPicture.h"
#include "views/list/TapTolerance.h"
#include "views/shared/ShrinkToFit.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Guard.h"
#include "runtime/core/Log.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRowHeightUnits = 134;
constexpr double kRowLeftUnits = 28;

const rt::Record& userOf(const rt::Record& entry)
{
    // The fallback is static because a reference is returned. Otherwise the result points into
    // `entry` and is good only as long as that entry stays where it is.
    static const rt::Record none = rt::Record::object();
    const rt::Record* user = rt::fieldOf(entry, "user", rt::Shape::Object);
    return user ? *user : none;
}

}  // namespace

RankingList::RankingList(const ScrollRule& rule, Style style, EntryIndex entryIndex, RowTap rowTap, InPlace inPlace)
    : style_(style), entryIndex_(std::move(entryIndex)), rowTap_(std::move(rowTap)), inPlace_(std::move(inPlace)),
      scroller_(rule, this), rows_(rt::bind(this, &RankingList::onRowTap))
{
}

RankingList::~RankingList()
{
    clear();
}

double RankingList::rowHeight() const
{
    return std::round(kRowHeightUnits * AppStage::scale());
}

std::string RankingList::userTokenOf(const rt::Record& entry)
{
    return RankingEntry::textOf(userOf(entry), "user_token");
}

int RankingList::positionOf(const rt::Record& entry)
{
    return clampedInteger(RankingEntry::numberOf(entry, "position").value_or(0));
}

void RankingList::build(rt::Record rankingList, double top)
{
    // The old rows go even when the new list turns out not to be an object, so a bad reply leaves
    // an empty list and not a stale one.
    clear();
    if (!rt::hasShape(rankingList, rt::Shape::Object))
        return;
    const double height = rowHeight();
    rows_.start(height);
    struct Slot {
        double offsetY;
        rt::Record entry;
    };
    std::vector<Slot> slots;
    slots.reserve(rankingList.size());
    std::size_t refused = 0;
    for (auto& entry : rankingList) {
        const auto position = RankingEntry::numberOf(entry, "position");
        // Positions count from 1. A position below 1 would give an offset above the list top, so
        // it is refused like a missing one.
        if (!rt::hasShape(entry, rt::Shape::Object) || !position || *position < 1) {
            ++refused;
            continue;
        }
        // With a row height of 134, position 3 stands at offset 268. A gap in the positions stays
        // as a gap in the list. The entry is moved only now, after its position has been read.
        slots.push_back({(*position - 1) * height, std::move(entry)});
    }
    if (refused)
        rt::log::warn("RankingList::build", std::to_string(refused) + " entries without a position left out");
    const auto above = [](const Slot& a, const Slot& b) { return a.offsetY < b.offsetY; };
    // Replies come in rank order: a sorted list is only checked.
    if (!std::is_sorted(slots.begin(), slots.end(), above))
        std::stable_sort(slots.begin(), slots.end(), above);
    std::vector<double> offsets;
    offsets.reserve(slots.size());
    entries_.reserve(slots.size());
    for (Slot& slot : slots) {
        offsets.push_back(slot.offsetY);
        entries_.push_back(std::move(slot.entry));
    }
    // entries_ is already filled here, because rowForSlot looks up entries_[index] for the slots
    // handed over.
    scroller_.setRowSlots(std::move(offsets), height);
    scroller_.setTopOfListPosition(top);
    rt::juggler().delayedCall(ROW_TAP_DELAY, rt::Callback<>(*this, "RankingList::rowTaps", [this] { tapsOn_ = true; }));
}

void RankingList::clear()
{
    rt::Juggler& scheduler = rt::juggler();
    // The pending tap switch goes first. If it stayed, a rebuild 0.4 s after a build would accept
    // taps 0.1 s later instead of after its own full 0.5 s. The slide's tween is killed too, so
    // its `done` does not come for a cleared list.
    scheduler.killDelayedCallsOf(*this);
    scheduler.killTweensOf(scroller_);
    scroller_.stop();
    // The rows to release are the scroller's elements, so this must come before the scroller is
    // given an empty set.
    rows_.releaseAll(scroller_.elements());
    scroller_.setElements({});
    for (rt::Record& entry : entries_)
        dropRecord(entry);
    entries_.clear();
    tapsOn_ = false;
}

void RankingList::setLeft(double px)
{
    // Kept for rows made later, which rowForSlot places by it. Slots that have not come into view
    // have no clip yet and are skipped.
    left_ = px;
    for (const ClipPtr& row : scroller_.elements())
        if (row)
            row->setX(px + row->offsetX);
}

void RankingList::slideIn(double from, double rest, double seconds, std::function<void()> done)
{
    rt::Juggler& scheduler = rt::juggler();
    // A slide still running would pull the same top value toward its old rest.
    scheduler.killTweensOf(scroller_);
    scroller_.setTopLimit(rest);
    scroller_.setTopOfListPosition(from);
    place();
    rt::TweenOptions options;
    options.ease = rt::Ease::ExpoOut;
    options.onUpdate = rt::Callback<>(*this, "RankingList::slideStep", [this] {
        // Steps are skipped while the screen is moving; the end of the tween places the rows in
        // any case, so they still finish at `rest`.
        if (inPlace_())
            place();
    });
    options.onComplete = rt::Callback<>(*this, "RankingList::slid", [this, done = std::move(done)] {
        place();
        if (done)
            done();
    });
    scheduler.tween(scroller_, seconds, {{ListScroller::TOP, rest}}, std::move(options));
}

ClipPtr RankingList::rowForSlot(std::size_t index, double offsetY)
{
    auto row = rows_.make(entries_[index], kRowLeftUnits * AppStage::scale(), offsetY);
    row->setX(left_ + row->offsetX);
    return row;
}

void RankingList::putBack(Clip& row)
{
    // Drawing waits until the row first goes on stage and is not repeated when it scrolls back in.
    if (!rows_.isDrawn(row))
        draw(row);
    row.addToDisplayList(*AppStage::stage(), entryIndex_());
}

void RankingList::firstSeen(Clip& row)
{
    requestPicture(row);
}

void RankingList::draw(Clip& row)
{
    const auto symbol = rt::SymbolLibrary::instance().create(ROW_SYMBOL);
    symbol->setScaleX(AppStage::scale());
    symbol->setScaleY(AppStage::scale());
    symbol->child("deleteButton_mc")->setVisible(false);
    symbol->child("circleTL_mc")->setVisible(false);
    const rt::Record& user = userOf(row.data);
    symbol->text("name_txt")->setText(RankingEntry::textOf(user, "firstname") + " " +
                                      RankingEntry::textOf(user, "lastname"));
    // Without a subtitle the field is left alone, so the symbol's own text stays.
    if (const auto subtitle = RankingEntry::subtitle(user, style_.subtitle))
        symbol->text("maxime_txt")->setText(*subtitle);
    const auto points = symbol->text("points_txt");
    points->setText(RankingEntry::shownFigure(row.data));
    // The size is fitted after the text is set, since it depends on that text.
    shrinkToFit(*points, points->y());
    const auto rank = symbol->text("rank_txt");
    // The printed rank is `real_position`, while `position` decides the slot, so the two may
    // differ.
    rank->setText(RankingEntry::textOf(row.data, "real_position"));
    const auto realPosition = RankingEntry::numberOf(row.data, "real_position");
    // Rank 99 keeps the full size and 100 is the first to shrink. The format is set both as the
    // default, for text set later, and on the text already there.
    if (style_.smallBigRanks && realPosition && *realPosition > LARGEST_FULL_SIZE_RANK) {
        rt::TextFormat format = rank->defaultTextFormat();
        format.size *= BIG_RANK_SCALE;
        rank->setDefaultTextFormat(format);
        rank->setTextFormat(format);
        rank->setY(rank->y() + BIG_RANK_DOWN);
        rank->setX(rank->x() - BIG_RANK_LEFT);
    }
    rows_.draw(row, symbol);
}

void RankingList::requestPicture(Clip& row)
{
    loadRowPicture(row, userTokenOf(row.data), RankingEntry::textOf(userOf(row.data), "pict_token"), PICTURE_SIZE,
                   [](Clip& drawn) { drawn.setField<bool>("image_loaded", true); });
}

void RankingList::onRowTap(GestureData& gesture)
{
    if (!tapsOn_ || !TapTolerance::STRAIGHT.accepts(gesture))
        return;
    const auto* row = dynamic_cast<const Clip*>(gesture.target);
    if (!row || !rowTap_)
        return;
    // The touch is made relative to the row and freed of the stage scale: a touch at 350 on a row
    // at 50 with scale 2 gives 150.
    rowTap_(*row, (gesture.actualTouchPositionX - row->x()) / AppStage::scale());
}
