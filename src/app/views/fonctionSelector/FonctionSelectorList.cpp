/*
 * Fetches the job functions of a circle, lists them as tickable rows and hands the chosen records
 * back to the owner. `show` puts the panel up and passes `request` to the fade; `onReply` filters
 * the answer into `loaded_`, and a delayed call turns that into `rows_`. A tick lives in the row,
 * in the record's "selected" field and in `selection_`; the last outlives the rows and ticks them
 * again at the next load. `context` and at least one token must be set before every `show`, since
 * `hide` clears them.
 */
#include "views/fonctionSelector/FonctionSelectorList.h"

#include "data/ImageLoader.h"
#include "data/NetworkDataManager.h"
#include "models/UserRow.h"
#include "toolkit/system/AppStage.h"
#include "views/userSelector/SelectorParts.h"

#include "runtime/app/Runtime.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>

namespace {

using namespace SelectorParts;

// Frame 2 is the ticked look, frame 1 the plain one. Frame and text are set before the clip is
// made from the symbol; a later change needs `forceRender`, as in `setRowSelected`.
ClipPtr drawRow(const rt::Record& record, bool selected)
{
    auto symbol = rt::SymbolLibrary::instance().create(FonctionSelectorList::ROW_SYMBOL);
    symbol->gotoAndStop(selected ? 2 : 1);
    symbol->text("texte_txt")->setText(rt::upperCase(UserRow::text(record, FonctionRecord::FONCTION_NAME)));
    return Clip::getClipFromSymbol(symbol);
}

// The key under which `selection_` holds a function.
std::string tokenOf(const rt::Record& record)
{
    return UserRow::text(record, FonctionRecord::FONCTION_TOKEN);
}

}  // namespace

FonctionSelectorList::FonctionSelectorList(ComponentCallback callback, std::string title, std::string allLabel)
    : SelectorList(std::move(callback), title, allLabel)
{
}

// Called here because virtual calls still reach this class's overrides, such as `clearRows`; once
// the base destructor runs they no longer do.
FonctionSelectorList::~FonctionSelectorList()
{
    destroy();
}

std::optional<rt::Rect> FonctionSelectorList::scrollFrame() const
{
    return listArea();
}

void FonctionSelectorList::putBack(Clip& row)
{
    // Without a container, as after `hide`, the row stays off the display list.
    if (rowsContainer_)
        row.addToDisplayList(*rowsContainer_);
}

// ---- show and hide

void FonctionSelectorList::show()
{
    if (destroyed_ || context.empty())
        return;
    doDissociateUsers_ = false;
    // One token is enough: with only `teamToken` set, the request goes out with an empty
    // "circle_token".
    if (teamToken.empty() && circleToken.empty())
        return;
    // A row building still waiting from an earlier load would find `open_` true again after this
    // show, so it is dropped first.
    rt::juggler().killDelayedCallsOf(*this);
    scroller_.setTopLimit(0);
    scroller_.setTopOfListPosition(0);
    putUpParts(context == CONTEXT_CHALLENGE_PAR_FONCTION);
    for (const char* hidden : {SEARCH, LIST_TITLE, ARROW_BACK})
        panel_->mc()->clip(hidden)->setVisible(false);
    panel_->mc()->clip(ALL)->setVisible(true);
    panel_->mc()->clip(MAIN_TITLE)->setVisible(true);
    redrawPanel(*panel_, allTicked_);
    open_ = true;
    fadePanelIn("FonctionSelectorList::opened", [this] { request(); });
}

void FonctionSelectorList::hide()
{
    takeDownParts();
    context.clear();
    circleToken.clear();
    teamToken.clear();
    // Rows only leave the display here; `clearRows` is what destroys them. `selection_` is not
    // touched.
    for (const auto& row : rows_)
        row.clip->removeFromDisplayList();
    removeRowsContainer();
}

void FonctionSelectorList::reset(bool resetSelectedUsers)
{
    setAllTicked(false);
    loaded_.clear();
    clearRows();
    scroller_.setTopOfListPosition(0);
    // With false the selection stays, and the next load ticks its functions again.
    if (resetSelectedUsers)
        selection_.clear();
}

void FonctionSelectorList::forgetRecords()
{
    loaded_.clear();
    selection_.clear();
}

// ---- loading

void FonctionSelectorList::request()
{
    // The number travels with the callback, so that `onReply` can tell an answer to this load from
    // a late one to an earlier load.
    const std::uint64_t generation = startLoad();
    NetworkDataManager::request(
        NetworkDataManager::GET, NetworkDataManager::FONCTION_LIST,
        NetworkDataManager::ReplyCallback(*this, "FonctionSelectorList::onReply",
                                          [this, generation](const ServerReply& reply) { onReply(reply, generation); }),
        std::nullopt, rt::Record{{"context", context}, {"circle_token", circleToken}});
}

void FonctionSelectorList::onReply(const ServerReply& reply, std::uint64_t generation)
{
    if (!isCurrentReply(generation))
        return;
    const rt::Record* response = reply.response();
    const rt::Record* fonctions = response ? rt::fieldOf(*response, "fonctions", rt::Shape::Array) : nullptr;
    // A missing response and a "fonctions" that is not an array both count as a failed load. OK is
    // still shown, so that the user can leave the panel.
    if (!fonctions) {
        reportLoadFailure("FonctionSelectorList::onReply", "the list of job functions");
        showOk();
        return;
    }
    loaded_.clear();
    for (const auto& entry : *fonctions) {
        // The cap counts the entries kept, not those received: skipped entries take no place in
        // it.
        if (!entry.is_object() || !FonctionRecord::isHeld(entry) || loaded_.size() == MAX_ROWS)
            continue;
        // The record is a copy of the entry, shared by `loaded_` and the row built from it, so a
        // tick written through one is seen through the other.
        auto record = std::make_shared<rt::Record>(entry);
        if (selection_.contains(tokenOf(entry)))
            (*record)["selected"] = true;
        loaded_.push_back(std::move(record));
    }
    // An empty list is a valid answer: nothing is reported, but OK must appear here because
    // `buildRows` will not run.
    if (loaded_.empty()) {
        showOk();
        return;
    }
    // `open_` is tested when the delayed call runs, not when it is queued, as the list may close
    // in between.
    rt::juggler().delayedCall(ROWS_DELAY, rt::Callback<>(*this, "FonctionSelectorList::rows", [this] {
        if (open_)
            buildRows();
    }));
}

void FonctionSelectorList::showOk()
{
    armTaps();
    ok_->setAlpha(1);
    ok_->setDisplayListIndex();
}

void FonctionSelectorList::buildRows()
{
    ensureRowsContainer();
    const double scale = AppStage::scale();
    // Each row starts where the one before it ends: with the area at 200 and rows 60 high, the
    // offsets are 200, 260 and 320. Only `offsetY` is set here, not the clip's y.
    double offset = listArea_->y();
    std::vector<ClipPtr> clips;
    for (const auto& record : loaded_) {
        (*record)["type"] = "item";
        Row row{record, drawRow(*record, record->value("selected", false)), record->value("selected", false)};
        row.clip->setX(LIST_X * scale);
        row.clip->offsetY = offset;
        offset += row.clip->height();
        clips.push_back(row.clip);
        rows_.push_back(std::move(row));
    }
    // The toggle follows the rows: two of three ticked leaves it off, three of three turns it on.
    setAllTicked(std::all_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.selected; }));
    scroller_.setElements(std::move(clips));
    scroller_.rest();
    raiseOkAndToggle();
    armTaps();
}

// ---- taps

void FonctionSelectorList::onTap(GestureData& tap)
{
    if (!tapAccepted(tap))
        return;
    const rt::Point touch = tap.actualTouchPosition;
    const double scale = AppStage::scale();
    if (tapToggle(touch))
        return;
    if (ok_->mouseHit()) {
        confirm();
        return;
    }
    // A tap inside the list area ends here even when it hits no row. Rows without a display parent
    // are passed over, since they are not on screen.
    if (touch.y > listArea_->y() && touch.y < listArea_->y() + listArea_->height()) {
        for (auto& row : rows_)
            if (row.clip->displayListParent() && row.clip->mouseHit()) {
                tickRow(row);
                return;
            }
        return;
    }
    // What remains is the right-hand end of the panel's top band. With a panel at x 0, 640 wide, a
    // corner of 100 and scale 1, x must exceed 540.
    if (touch.y > panel_->y() && touch.y < panel_->y() + BAND_HEIGHT * scale &&
        touch.x > panel_->x() + panel_->width() - BAND_CORNER * scale)
        tickAll();
}

// Keeps row, record and picture in step, but not `selection_` or the toggle: the caller updates
// those.
void FonctionSelectorList::setRowSelected(Row& row, bool on)
{
    row.selected = on;
    if (on)
        (*row.record)["selected"] = true;
    else
        row.record->erase("selected");
    row.clip->mc()->gotoAndStop(on ? 2 : 1);
    row.clip->forceRender();
}

void FonctionSelectorList::tickRow(Row& row)
{
    const std::string token = tokenOf(*row.record);
    if (!row.selected) {
        setRowSelected(row, true);
        selection_.add(token, row.record);  // an empty token is never chosen
        // Ticking the last unticked row turns the toggle on; unticking any row turns it off.
        if (std::all_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.selected; }))
            setAllTicked(true);
        return;
    }
    setRowSelected(row, false);
    setAllTicked(false);
    selection_.remove(token);
}

void FonctionSelectorList::tickAll()
{
    // The toggle decides, not the rows: with some rows ticked and the toggle off, a tap ticks the
    // rest.
    const bool on = !allTicked_;
    for (auto& row : rows_) {
        setRowSelected(row, on);
        if (on)
            selection_.add(tokenOf(*row.record), row.record);
    }
    // Unticking empties the whole selection, functions the list does not show included.
    if (!on)
        selection_.clear();
    setAllTicked(on);
}

void FonctionSelectorList::setAllTicked(bool on)
{
    allTicked_ = on;
    // Before the panel exists only the flag is kept; `show` draws it later.
    if (panel_)
        redrawPanel(*panel_, on);
}

void FonctionSelectorList::confirm()
{
    ImageLoader::reset();
    // The list is taken before the rows and records go. `handBack` comes last because the owner
    // may hide or reset this selector from its callback.
    const rt::Record list = selection_.list();
    clearRows();
    loaded_.clear();
    handBack(list);
}

void FonctionSelectorList::clearRows()
{
    for (const auto& row : rows_)
        row.clip->destroy();
    rows_.clear();
    // The scroller is emptied too, so that it keeps no destroyed clip.
    scroller_.setElements({});
}
