#pragma once

#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/list/LazyRows.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/ranking/RankingEntry.h"

#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"

#include <functional>
#include <string>
#include <vector>

// The rows of a ranking: one `RankingItemGraph` row per entry of the server's
// `rankingList`, at the slot the entry's `position` gives, scrolled by a ListScroller.
//
// A row is made and drawn the first time it comes into view (and only then asks for its
// avatar); until then it is only its entry and its slot, so a list of thousands of rows
// costs the rows in view. Rows out of view leave the display.
class RankingList : public rt::Trackable, private ScrollHost {
public:
    static constexpr const char* ROW_SYMBOL = "RankingItemGraph";
    static constexpr double PICTURE_SIZE = 110;  // symbol units
    // Row taps count this long after the rows are built (s).
    static constexpr double ROW_TAP_DELAY = 0.5;
    // A rank above this prints smaller, lower and further left (the second ranking).
    static constexpr int LARGEST_FULL_SIZE_RANK = 99;
    static constexpr double BIG_RANK_SCALE = 0.7;
    static constexpr double BIG_RANK_DOWN = 6;
    static constexpr double BIG_RANK_LEFT = 2;

    struct Style {
        RankingEntry::SubtitleStyle subtitle = RankingEntry::SubtitleStyle::UpperCaseTitle;
        bool smallBigRanks = false;
    };
    // Where the screen wants a row that comes into view: its index in the stage.
    using EntryIndex = std::function<int()>;
    // A row tap that passed the row's tap tolerance: the row, and the touch x from the
    // row's left edge in design units.
    using RowTap = std::function<void(const Clip& row, double designX)>;
    // Whether the list may be placed (its screen stands still).
    using InPlace = std::function<bool()>;

    RankingList(const ScrollRule& rule, Style style, EntryIndex entryIndex, RowTap rowTap, InPlace inPlace);
    ~RankingList() override;
    RankingList(const RankingList&) = delete;
    RankingList& operator=(const RankingList&) = delete;

    // Replaces the rows with those of `rankingList` (an object of entries; anything
    // else gives none), the list top at `top`. Entries that are not objects or have no
    // position are left out with one log line.
    void build(rt::Record rankingList, double top);
    // An entry's person (`user.user_token`) and slot (`position`); a row's data is its entry.
    static std::string userTokenOf(const rt::Record& entry);
    static int positionOf(const rt::Record& entry);
    // Frees every row and stops the scrolling.
    void clear();
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    // The rows' entries, top to bottom.
    const std::vector<rt::Record>& entries() const { return entries_; }
    // Row `index` (top to bottom) once it has come into view; none before.
    const ClipPtr& row(std::size_t index) const { return scroller_.elements().at(index); }
    // Rows stand this far right of the stage's left edge (the screen's slide).
    void setLeft(double px);
    // The row height in stage pixels (the symbol's height at the design scale).
    double rowHeight() const;

    ListScroller& scroller() { return scroller_; }
    // Puts every row at the list top + its offset, with culling.
    void place() { scroller_.doMooveItems(); }
    // The list top moves from `from` to `rest`, which becomes the top limit, in
    // `seconds` (exponential ease-out), the rows placed at each step; `done` at the end.
    void slideIn(double from, double rest, double seconds, std::function<void()> done);
    // Rows already drawn.
    std::size_t drawnCount() const { return rows_.drawnCount(); }

private:
    // ScrollHost
    bool inPlace() const override { return inPlace_(); }
    ClipPtr rowForSlot(std::size_t index, double offsetY) override;
    void putBack(Clip& row) override;
    void firstSeen(Clip& row) override;

    void draw(Clip& row);
    void requestPicture(Clip& row);
    void onRowTap(GestureData& gesture);

    Style style_;
    EntryIndex entryIndex_;
    RowTap rowTap_;
    InPlace inPlace_;
    ListScroller scroller_;
    LazyRows rows_;
    std::vector<rt::Record> entries_;
    double left_ = 0;
    bool tapsOn_ = false;
};
