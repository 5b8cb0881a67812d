/*
 * Offers the products a challenge may count as rows to tick, and tells the owner when OK or back
 * is tapped. showed() asks for the list of the user's role; the reply becomes rows that wait below
 * the screen, are laid out after a short delay, and can be scrolled once they are in. Row taps and
 * band taps both go through setTicked(), which keeps the row, its picture and
 * selectedProductsArray in step, and showOk() then follows that array. A generation number, raised
 * by load, hide and destroy, ties a reply to the visit that asked for it.
 */
#include "views/screens/addChallenge/SelectProductChallenge.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "data/User.h"
#include "models/Label.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/commentsViewer/CommentsViewer.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"
#include "views/screens/team/ProductFields.h"
#include "views/screens/team/ProductListPage.h"
#include "views/screens/team/ProductRows.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>
#include <cmath>

namespace {

// Each name forms, with lifeId(), the key of a touch registration. showOk() and clearRows()
// unregister with the same pair, so a handler must be taken off under the name it was put on with.
constexpr const char* kHeaderTap = "SelectProductChallenge::onHeaderTap";
constexpr const char* kBandTap = "SelectProductChallenge::onBandTap";
constexpr const char* kRowTap = "SelectProductChallenge::onRowTap";
constexpr const char* kOkTap = "SelectProductChallenge::onOkTap";
// Rows switch between the two frames; the band stays on the ticked frame and shows or hides its
// selector instead.
constexpr int kTickedFrame = 1, kUntickedFrame = 2;

// Turns design units into stage units: at a scale of 0.5, the 30 of ROWS_GAP becomes 15.
double units(double designUnits)
{
    return designUnits * AppStage::scale();
}

// A missing token or role becomes the empty text, so the callers need no case of their own for it.
std::string own(std::optional<std::string> token)
{
    return token.value_or("");
}

}  // namespace

// The base is initialised before the members, so Screen reads the callback before callback_ takes
// it by move.
SelectProductChallenge::SelectProductChallenge(int, ComponentCallback callback)
    : Screen(-1, callback), callback_(std::move(callback)), scroller_(ScrollRules::SELECT_PRODUCT_CHALLENGE, this)
{
    scheduleReady();
}

SelectProductChallenge::~SelectProductChallenge()
{
    // destroy() works on the display list and the juggler, so it is skipped when the runtime has
    // already gone, as can happen at program end.
    if (rt::Runtime::exists())
        destroy();
}

double SelectProductChallenge::startLine() const
{
    return header_ ? header_->bottom() : 0;
}

// ---- show and hide

void SelectProductChallenge::show(const std::string&)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    scroller_.setTopLimit(0);
    scroller_.setTopOfListPosition(0);
    slideIn(Direction::Right);
}

void SelectProductChallenge::hide(const std::string&)
{
    // Raising the number first makes a reply still on its way count as out of date: a load that
    // took 1 finds 2 here and is dropped.
    ++generation_;
    // layOut() and turnScrollingOn() may still be waiting; without this they would run on a list
    // that is leaving.
    rt::juggler().killDelayedCallsOf(*this);
    scroller_.stop();
    showOk(false);
    slideOut(Direction::Right);
}

std::vector<ClipPtr> SelectProductChallenge::parts() const
{
    // The clips go from back to front: background, rows, then the two bars. Pieces not built yet
    // are skipped. OK is left out because showOk() puts it on stage and takes it off by itself.
    std::vector<ClipPtr> clips;
    if (background())
        clips.push_back(background());
    for (const Row& row : rows_)
        clips.push_back(row.clip);
    for (const ClipPtr& bar : {header_, band_})
        if (bar)
            clips.push_back(bar);
    return clips;
}

std::vector<Screen::BuildPass> SelectProductChallenge::buildPasses()
{
    // Each pass pairs a test for a missing piece with the step that makes it, so a piece that is
    // still there is not built twice.
    return {{[this] { return !header_; }, [this] { buildBars(); }, 0},
            {[this] { return !background(); },
             [this] { setBackground(productListPage(BACKGROUND_SYMBOL, HEADER_HEIGHT)); }, 0}};
}

// The header, the select-all band and OK, all built with the background.
void SelectProductChallenge::buildBars()
{
    auto header = rt::SymbolLibrary::instance().create(HEADER_SYMBOL);
    header->text("title_txt")->setText(rt::upperCase(Label::label("team-add-product-button")));
    header_ = Clip::getClipFromSymbol(header);
    header_->offsetX = 0;
    header_->setY(0);
    header_->forceRender();
    auto band = rt::SymbolLibrary::instance().create(SELECT_ALL_SYMBOL);
    band->text("texte_txt")->setText(Label::label("send-message-select-all-selector-label"));
    // The frame is set once here; from then on, only visibility tells whether the band is ticked.
    band->clip("selector_mc")->gotoAndStop(kTickedFrame);
    band->clip("selector_mc")->setVisible(false);
    band_ = Clip::getClipFromSymbol(band);
    band_->offsetX = 0;
    band_->setY(header_->bottom());
    band_->forceRender();
    auto ok = rt::SymbolLibrary::instance().create(OK_SYMBOL);
    ok->text("texte_txt")->setText("OK");
    ok_ = Clip::getClipFromSymbol(ok);
    ok_->forceRender();
    // Centred across the stage and rounded to a whole position: with a right edge of 640 and a
    // width of 201, 219.5 becomes 220.
    ok_->setX(std::round((RIGHT() - ok_->width()) / 2));
    ok_->setY(BOTTOM() - units(OK_BOTTOM_GAP) - ok_->height());
    // Starts transparent and off stage, ready for the fade that showOk(true) runs.
    ok_->setAlpha(0);
}

// The selection stays for the navigation to read.
void SelectProductChallenge::releaseShowParts()
{
    // Must come before ok_ is reset: showOk() returns at once without a button, and okShown_ would
    // then stay true and keep the next visit's OK from appearing.
    showOk(false);
    clearRows();
    if (const ClipPtr bg = background()) {
        bg->destroy();
        setBackground(nullptr);
    }
    // The pointers are emptied as well, since buildPasses() takes an empty header_ as the sign to
    // build the bars again.
    for (ClipPtr* clip : {&header_, &band_, &ok_}) {
        if (*clip) {
            (*clip)->removeFromDisplayList();
            (*clip)->destroy();
        }
        clip->reset();
    }
}

void SelectProductChallenge::moveWith(double px, double)
{
    if (!isShowed())
        return;
    header_->setX(px);
    if (background())
        background()->setX(px);
}

void SelectProductChallenge::showed()
{
    Screen::showed();
    load();
}

void SelectProductChallenge::addTouchHandlers()
{
    HomeButton::show(header_);
    listenToTaps({header_}, Clip::TouchCallback(*this, kHeaderTap, [this](GestureData& tap) { onHeaderTap(tap); }));
    listenToTaps({band_}, Clip::TouchCallback(*this, kBandTap, [this](GestureData& tap) { onBandTap(tap); }));
}

void SelectProductChallenge::removeTouchHandlers()
{
    if (!header_)
        return;  // hidden or destroyed: unregistered already
    scroller_.unregisterSlidingEvents();
}

void SelectProductChallenge::destroy()
{
    // The destructor calls destroy() too, so a screen destroyed by its owner comes through here
    // twice; the second pass must do nothing.
    if (destroyed_)
        return;
    destroyed_ = true;
    ++generation_;
    scroller_.stop();
    stopTaps();
    releaseShowParts();
    callback_ = {};
    previousScreen = nullptr;
    Screen::destroy();
}

// ---- the list

SelectProductChallenge::ListRequest SelectProductChallenge::listRequest()
{
    // The role is compared in lower case. One that is missing or unknown falls through to the last
    // choice, the GRP list.
    const std::string role = rt::lowerCase(own(User::ROLE()));
    const char* action = role == "ceo"  ? NetworkDataManager::PRODUIT_LIST_FOR_CEO
                         : role == "tl" ? NetworkDataManager::PRODUIT_LIST_FOR_TL_CHALLENGES
                                        : NetworkDataManager::PRODUIT_LIST_FOR_GRP;
    return {action, {{"circle_token", own(User::CIRCLE_TOKEN())}, {"team_token", own(User::TEAM_TOKEN())}}};
}

bool SelectProductChallenge::listable(const rt::Record& product, const std::string& role)
{
    // Products whose tl_only does not loosely equal 0 are left out for every role.
    if (!product.is_object() || !productFields::looselyEquals(product, "tl_only", 0))
        return false;
    const rt::Record* selected = rt::fieldOf(product, "selected", rt::Shape::Text);
    // For "tl", a product the server marks "unselected" is left out, while one without the field
    // is kept. Other roles get both. The role must come in lower case, as onListReply() passes it.
    return role != "tl" || !selected || selected->get<std::string>() != "unselected";
}

void SelectProductChallenge::load()
{
    const ListRequest request = listRequest();
    Preloader::show();
    // The lambda keeps its own copy of the number, which onListReply() compares with the current
    // one when the reply arrives.
    const std::uint64_t generation = ++generation_;
    NetworkDataManager::request(
        NetworkDataManager::GET, request.action,
        NetworkDataManager::ReplyCallback(*this, "SelectProductChallenge::onListReply",
                                          [this, generation](const ServerReply& reply) { onListReply(reply, generation); }),
        std::nullopt, request.query);
}

void SelectProductChallenge::onListReply(const ServerReply& reply, std::uint64_t generation)
{
    // Comes before the checks, so that a reply about to be dropped still takes the preloader down.
    Preloader::hide();
    if (generation != generation_ || !isShowed())
        return;
    const rt::Record* products = productRows::listOf(reply, "produits", "SelectProductChallenge::onListReply");
    if (!products)
        return;
    // Rows, selection, band and OK are reset together, and only once a list has come; a reply
    // without one returns above and leaves the earlier selection as it is.
    clearRows();
    selectedProductsArray.clear();
    allSelected_ = false;
    band_->mc()->clip("selector_mc")->setVisible(false);
    band_->forceRender();
    showOk(false);
    const std::string role = rt::lowerCase(own(User::ROLE()));
    for (const rt::Record& product : *products)
        if (listable(product, role))
            makeRow(product);
    // An empty list has nothing to lay out, but scrolling is turned on below all the same.
    if (!rows_.empty())
        rt::juggler().delayedCall(LAYOUT_DELAY, rt::Callback<>(*this, "SelectProductChallenge::layOut", [this] { layOut(); }));
    // The rows set off after 0.1 s and are given 0.8 s to come in, so at 0.9 s scrolling starts
    // just as that time is over. Changing one of the three delays means checking the others.
    rt::juggler().delayedCall(SCROLLING_DELAY, rt::Callback<>(*this, "SelectProductChallenge::turnScrollingOn",
                                                              [this] { turnScrollingOn(); }));
}

void SelectProductChallenge::makeRow(const rt::Record& product)
{
    auto symbol = rt::SymbolLibrary::instance().create(ROW_SYMBOL);
    symbol->text("nbrProduit_txt")->setText("");
    Row row{product, Clip::getClipFromSymbol(symbol), false};
    // Replaces the server's own mark, which listable() has already read, so that each row starts
    // unticked whatever was sent.
    row.product["selected"] = "unselected";
    drawRow(row);
    row.clip->offsetX = 0;
    row.clip->setX(posX());
    // Rows queue below the screen's bottom edge in list order: the third, with two rows before it,
    // starts two row heights under it. The row is pushed last, so size() is still its own index
    // here.
    row.clip->setY(BOTTOM() + static_cast<double>(rows_.size()) * row.clip->height());
    // Under the header and the band, so that scrolled rows pass beneath them.
    row.clip->addToDisplayList(stage(), header_->displayListIndex());
    row.clip->registerTouchType(Clip::TouchCallback(*this, kRowTap, [this](GestureData& tap) { onRowTap(tap); }),
                                GestureEvent::TAP_AND_UP);
    rows_.push_back(std::move(row));
}

// A tick draws its row's bitmap again from the row's own symbol.
void SelectProductChallenge::drawRow(Row& row)
{
    // Fills in every field and flag, not just the tick, so the same method serves a new row and a
    // changed one. The symbol is set first and rendered last.
    const rt::Record& product = row.product;
    rt::MovieClip& symbol = *row.clip->mc();
    symbol.text("nomProduit_txt")->setText(productFields::label(product));
    symbol.text("points_txt")->setText(productFields::pointsText(product));
    symbol.text("groseilles_txt")->setText(productFields::starsText(product));
    symbol.text("description_txt")->setText(productFields::description(product));
    symbol.clip("btnPlusComments_mc")->setVisible(productFields::hasLongDescription(product));
    symbol.clip("s_mc")->setVisible(productFields::looselyEquals(product, "tl_only", 1));
    symbol.clip("sousmarin_mc")->setVisible(productFields::looselyEquals(product, "pellum_product", 1));
    symbol.clip("delete_mc")->setVisible(false);
    symbol.clip("selector_mc")->setVisible(true);
    symbol.clip("selector_mc")->gotoAndStop(row.ticked ? kTickedFrame : kUntickedFrame);
    row.clip->forceRender();
}

void SelectProductChallenge::clearRows()
{
    for (const Row& row : rows_) {
        // Touches and tweens refer to the clip, so both are ended before it is destroyed.
        row.clip->unregisterTouchType({lifeId(), kRowTap}, GestureEvent::TAP_AND_UP);
        rt::juggler().killTweensOf(*row.clip);
        row.clip->removeFromDisplayList();
        row.clip->destroy();
    }
    rows_.clear();
    // The scroller was handed these clips by layOut() and must not keep the destroyed ones.
    scroller_.setElements({});
}

void SelectProductChallenge::layOut()
{
    // The first row rests ROWS_GAP under the band and each next one a row height lower: with a top
    // of 200 and rows of 150, they rest at 200, 350 and 500.
    const double top = band_->bottom() + units(ROWS_GAP);
    std::vector<ClipPtr> clips;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ClipPtr& clip = rows_[i].clip;
        clip->offsetY = top + static_cast<double>(i) * clip->height();
        clips.push_back(clip);
    }
    productRows::enter(clips, LAYOUT_TIME, scroller_);
}

void SelectProductChallenge::turnScrollingOn()
{
    // The delayed call may find the screen no longer shown; nothing is registered then.
    if (isShowed())
        scroller_.registerSlidingEvents();
}

// ---- ticking

void SelectProductChallenge::setTicked(Row& row, bool on)
{
    row.ticked = on;
    row.product["selected"] = on ? "selected" : "unselected";
    const std::string token = productFields::token(row.product);
    // The lookup keeps a token from being added twice when the band ticks rows that are ticked
    // already. Ticking again moves a token to the end: A, B, C with B unticked and ticked becomes
    // A, C, B.
    const auto found = std::find(selectedProductsArray.begin(), selectedProductsArray.end(), token);
    if (on && found == selectedProductsArray.end())
        selectedProductsArray.push_back(token);
    else if (!on && found != selectedProductsArray.end())
        selectedProductsArray.erase(found);
    drawRow(row);
}

void SelectProductChallenge::showOk(bool on)
{
    // Asking for the state it is already in changes nothing, so the callers can pass the current
    // need after every tick without registering the touch twice.
    if (!ok_ || on == okShown_)
        return;
    okShown_ = on;
    // A fade still running would go on raising the alpha of a button that has just been taken off.
    rt::juggler().killTweensOf(*ok_);
    if (on) {
        ok_->addToDisplayList(stage());
        rt::juggler().tween(*ok_, OK_FADE_TIME, {{"alpha", 1.0}});
        ok_->registerTouchType(Clip::TouchCallback(*this, kOkTap, [this](GestureData& tap) { onOkTap(tap); }),
                               GestureEvent::TAP_AND_UP);
    } else {
        ok_->setAlpha(0);
        ok_->removeFromDisplayList();
        ok_->unregisterTouchType({lifeId(), kOkTap}, GestureEvent::TAP_AND_UP);
    }
}

void SelectProductChallenge::onRowTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.clip.get() == tap.target; });
    if (row == rows_.end())
        return;
    // Stops the list's glide; this happens wherever on the row the tap fell.
    scroller_.coast(0);
    const double y = tap.actualTouchPositionY;
    // Only the part right of RIGHT_COLUMN_X reacts to taps.
    if (tap.actualTouchPositionX <= units(RIGHT_COLUMN_X))
        return;
    // Tested before the tick zone, so it wins where a low row makes the two overlap. At scale 1, a
    // row from 300 to 540 with a long description opens it below 460 and ticks down to 400; in
    // between, nothing happens.
    if (productFields::hasLongDescription(row->product) && y > row->clip->bottom() - units(MORE_ZONE_HEIGHT)) {
        CommentsViewer::show(productFields::description(row->product));
        return;
    }
    if (y > row->clip->y() + units(TICK_ZONE_HEIGHT))
        return;
    setTicked(*row, !row->ticked);
    showOk(!selectedProductsArray.empty());
}

void SelectProductChallenge::onBandTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    // The flag follows the band's own taps, not the rows: after every row has been ticked by hand,
    // the first tap on the band still means select all.
    allSelected_ = !allSelected_;
    band_->mc()->clip("selector_mc")->setVisible(allSelected_);
    band_->forceRender();
    for (Row& row : rows_)
        setTicked(row, allSelected_);
    showOk(!selectedProductsArray.empty());
}

// ---- header and OK

void SelectProductChallenge::onHeaderTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap) || !HeaderBackZone::STANDARD.contains(tap, *header_))
        return;
    // OK comes off before the owner is told; its touch goes with it.
    showOk(false);
    notifyOwner(CLICK_BACK);
}

void SelectProductChallenge::onOkTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    // Taking OK off first also unregisters its touch, so a second tap cannot report the same
    // choice again. The ticked tokens stay in selectedProductsArray for the owner.
    showOk(false);
    notifyOwner(CLICK_OK);
}
