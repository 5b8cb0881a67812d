/*
 * Loads a product list from the server and turns it into rows that slide in and scroll under a
 * header. An arrival calls the subclass's load(), which goes through requestList; the reply comes
 * back to onListReply, where makeRow builds the rows. Two delayed calls then place them with
 * layOut and turn scrolling on. generation_ ties a reply to the request that asked for it: a new
 * request, stopList and destroyList each raise it. rows_ and the scroller's elements must change
 * together, because the scroller moves the same clips.
 */
#include "views/screens/team/ProductListScreen.h"

#include "data/NetworkDataManager.h"
#include "models/Label.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/team/ProductListPage.h"
#include "views/screens/team/ProductRows.h"

#include "runtime/app/Runtime.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>

namespace {

constexpr const char* HEADER_TAP = "ProductListScreen::onHeaderTap";
// Part of the key a row's tap is registered under; removeRowClip must pass this same name to take
// the registration off again.
constexpr const char* ROW_TAP = "ProductListScreen::onRowTap";

}  // namespace

// The base is initialised before the members, so Screen gets the callback before callback_ moves
// it away.
ProductListScreen::ProductListScreen(ComponentCallback callback, const char* backgroundSymbol, const char* rowSymbol,
                                     const char* titleLabel)
    : Screen(-1, callback), callback_(std::move(callback)), scroller_(ScrollRules::PRODUCT_LIST, this),
      backgroundSymbol_(backgroundSymbol), titleLabel_(titleLabel)
{
    rowTemplate_ = rt::SymbolLibrary::instance().create(rowSymbol);
}

double ProductListScreen::units(double designUnits)
{
    return designUnits * AppStage::scale();
}

ClipPtr ProductListScreen::clipOf(const char* symbol)
{
    return Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(symbol));
}

double ProductListScreen::startLine() const
{
    return header_ ? header_->bottom() : 0;
}

std::vector<ClipPtr> ProductListScreen::listParts() const
{
    std::vector<ClipPtr> clips;
    if (background())
        clips.push_back(background());
    for (const Row& row : rows_)
        clips.push_back(row.clip);
    if (header_)
        clips.push_back(header_);
    return clips;
}

std::vector<Screen::BuildPass> ProductListScreen::buildPasses()
{
    // Each pass first tests whether its part is missing, so a part that still stands is not built
    // twice.
    return {{[this] { return !background(); },
             [this] { setBackground(productListPage(backgroundSymbol_, HEADER_HEIGHT)); }, 0},
            {[this] { return !header_; }, [this] { buildHeader(); }, SHORT_BUILD_STEP_DELAY}};
}

void ProductListScreen::buildHeader()
{
    header_ = clipOf(HEADER_SYMBOL);
    header_->offsetX = 0;
    header_->mc()->text("title_txt")->setText(rt::upperCase(Label::label(titleLabel_)));
    header_->forceRender();
}

void ProductListScreen::releaseShowParts()
{
    // The pointers are reset after each destroy, so a second call finds nothing left to release.
    clearRows();
    if (header_) {
        header_->destroy();
        header_.reset();
    }
    if (const ClipPtr bg = background()) {
        bg->destroy();
        setBackground(nullptr);
    }
}

void ProductListScreen::showed()
{
    load();
    Screen::showed();
}

void ProductListScreen::addTouchHandlers()
{
    HomeButton::show(header_);
    listenToTaps({header_}, Clip::TouchCallback(*this, HEADER_TAP, [this](GestureData& tap) { onHeaderTap(tap); }));
}

void ProductListScreen::removeTouchHandlers()
{
    scroller_.unregisterSlidingEvents();
    scrollingOn_ = false;
}

void ProductListScreen::stopList()
{
    // Raising the number makes a reply still on its way stale; killing the delayed calls keeps
    // layOut and turnScrollingOn from running on a stopped list.
    ++generation_;
    rt::juggler().killDelayedCallsOf(*this);
    scroller_.stop();
    scrollingOn_ = false;
}

void ProductListScreen::destroyList(std::initializer_list<ClipPtr*> others)
{
    ++generation_;
    scroller_.stop();
    stopTaps();
    releaseShowParts();
    // Each entry must point to an existing clip, as it is used without a null test.
    for (ClipPtr* clip : others) {
        (*clip)->destroy();
        clip->reset();
    }
    rowTemplate_.reset();
    callback_ = {};
    Screen::destroy();
}

// ---- the list

void ProductListScreen::requestList(const std::string& action, const rt::Record& query, const char* listField)
{
    Preloader::show();
    // The reply carries the number of its own request. If load 1 is followed by load 2, reply 1
    // finds generation_ at 2 and is dropped. The field name is copied into a string so that the
    // callback does not depend on the caller's pointer.
    const std::uint64_t generation = ++generation_;
    NetworkDataManager::request(
        NetworkDataManager::GET, action,
        NetworkDataManager::ReplyCallback(*this, "ProductListScreen::onListReply",
                                          [this, generation, listField = std::string(listField)](const ServerReply& reply) {
                                              onListReply(reply, generation, listField);
                                          }),
        std::nullopt, query);
}

void ProductListScreen::onListReply(const ServerReply& reply, std::uint64_t generation, const std::string& listField)
{
    // Done before the stale test, because a dropped reply's request showed the preloader too.
    Preloader::hide();
    if (generation != generation_ || !isShowed())
        return;
    const rt::Record* products = productRows::listOf(reply, listField.c_str(), "ProductListScreen::onListReply");
    if (!products)
        return;
    // Reached only with a usable list, so a failed reload leaves the present rows standing. An
    // empty list does clear them, and then nothing is scheduled.
    clearRows();
    for (const rt::Record& product : *products)
        if (product.is_object())
            makeRow(product);
    if (rows_.empty())
        return;
    // The layout starts at 0.1 s and its tweens take 0.8 s, so scrolling comes on at 0.9 s, when
    // the rows are due in place.
    rt::juggler().delayedCall(LAYOUT_DELAY, rt::Callback<>(*this, "ProductListScreen::layOut", [this] { layOut(); }));
    rt::juggler().delayedCall(SCROLLING_DELAY,
                              rt::Callback<>(*this, "ProductListScreen::turnScrollingOn", [this] { turnScrollingOn(); }));
}

ClipPtr ProductListScreen::newRowClip() const
{
    // Rows share one template, so makeRow must set each varying part before this call; a part left
    // alone keeps the previous product's state.
    ClipPtr clip = Clip::getClipFromSymbol(rowTemplate_);
    clip->offsetX = 0;
    return clip;
}

void ProductListScreen::addRow(std::shared_ptr<rt::Record> record, ClipPtr clip)
{
    // rows_ does not hold the new row yet, so its size is the row's index: with rows 150 px high,
    // the third one waits at BOTTOM() + 300. The header must exist by now, since its display index
    // is read below.
    clip->setX(posX());
    clip->setY(BOTTOM() + static_cast<double>(rows_.size()) * clip->height());
    // Under the header and the bands over the list, so that scrolled rows pass beneath them.
    clip->addToDisplayList(stage(), header_->displayListIndex());
    listenToTaps({clip}, Clip::TouchCallback(*this, ROW_TAP, [this](GestureData& tap) { onRowTap(tap); }));
    rows_.push_back({std::move(record), std::move(clip)});
}

void ProductListScreen::removeRowClip(const Row& row)
{
    // Tweens are killed before the clip is destroyed so that none goes on moving it. The entry
    // stays in rows_; the caller has to erase it and give the scroller its new elements.
    row.clip->unregisterTouchType({lifeId(), ROW_TAP}, GestureEvent::TAP_AND_UP);
    rt::juggler().killTweensOf(*row.clip);
    row.clip->destroy();
}

void ProductListScreen::clearRows()
{
    for (const Row& row : rows_)
        removeRowClip(row);
    rows_.clear();
    // Without this the scroller would keep the clips just destroyed.
    scroller_.setElements({});
}

void ProductListScreen::tweenRowsIntoPlace()
{
    std::vector<ClipPtr> clips;
    for (const Row& row : rows_)
        clips.push_back(row.clip);
    // Reads each clip's offsetY, so layOut has to set those first.
    productRows::enter(clips, LAYOUT_TIME, scroller_);
}

void ProductListScreen::turnScrollingOn()
{
    // Tested again because this runs late: the rows may be gone by then.
    if (!isShowed() || rows_.empty())
        return;
    scroller_.registerSlidingEvents();
    scrollingOn_ = true;
}

// ---- taps

void ProductListScreen::onHeaderTap(GestureData& tap)
{
    if (TapTolerance::STANDARD.accepts(tap) && HeaderBackZone::STANDARD.contains(tap, *header_))
        notifyOwner(CLICK_BACK);
}

const ProductListScreen::Row* ProductListScreen::tappedRow(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap))
        return nullptr;
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.clip.get() == tap.target; });
    if (row == rows_.end())
        return nullptr;
    // The pointer returned leads into rows_ and holds only until a row is added or removed.
    scroller_.coast(0);
    return &*row;
}
