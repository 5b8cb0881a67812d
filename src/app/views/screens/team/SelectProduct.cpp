/*
 * Shows the product catalogue, editable or read-only depending on `context`, on top of the base
 * class's loading and scrolling. The context picks the request, the band the rows start under and
 * what a tap may do, so it has to be set before show(). A deletion takes the row off before the
 * server answers; onDeleteReply puts it back if the request failed and the list is still the same
 * one. Each change to rows_ ends in layOut(), which also renews the scroller's elements.
 */
#include "views/screens/team/SelectProduct.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "data/User.h"
#include "views/alertBox/AlertBox.h"
#include "views/commentsViewer/CommentsViewer.h"
#include "views/largeButton/LargeButton.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/menu/Menu.h"
#include "views/screens/team/ProductFields.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextField.h"
#include "runtime/text/TextCase.h"

#include <algorithm>

namespace {

constexpr const char* ADD_TAP = "SelectProduct::onAddTap";

std::string upperLabel(const char* label)
{
    return rt::upperCase(Label::label(label));
}

// Gives an absent token as empty text, so the query keeps its key.
std::string own(std::optional<std::string> token)
{
    return token.value_or("");
}

}  // namespace

SelectProduct::SelectProduct(int, ComponentCallback callback)
    : ProductListScreen(std::move(callback), BACKGROUND_SYMBOL, ROW_SYMBOL, TITLE_LABEL)
{
    // Cleared once on the shared template; makeRow does not touch this field, so it stays blank in
    // the rows.
    rowTemplate_->text("nbrProduit_txt")->setText("");
    scheduleReady();
}

SelectProduct::~SelectProduct()
{
    // Called here and not left to the base destructor, because releaseShowParts() reaches this
    // class's override only while this part of the object still exists.
    destroy();
}

double SelectProduct::bandBottom() const
{
    // The bands must have been built. parts() leaves the select-all band out; its bottom serves as
    // the start line of the read-only list.
    return editable() ? addBand_->bottom() : selectAllBand_->bottom();
}

// ---- show and hide

// The page and the header first, then the bands and the add button under it.
std::vector<Screen::BuildPass> SelectProduct::buildPasses()
{
    std::vector<BuildPass> passes = ProductListScreen::buildPasses();
    // Must follow the header's pass, since buildBands() reads the header's bottom. Testing
    // addBand_ alone is enough because both bands and the button are built and released together.
    passes.push_back({[this] { return !addBand_; }, [this] { buildBands(); }, SHORT_BUILD_STEP_DELAY});
    return passes;
}

void SelectProduct::buildBands()
{
    addBand_ = clipOf(ADD_BAND_SYMBOL);
    addBand_->offsetX = 0;
    addBand_->setY(units(HEADER_HEIGHT));
    addButton_ = LargeButton::make(upperLabel(ADD_LABEL));
    addButton_->offsetX = 0;
    addButton_->setY(units(ADD_BUTTON_Y));
    selectAllBand_ = clipOf(SELECT_ALL_SYMBOL);
    selectAllBand_->setY(header_->bottom());
}

void SelectProduct::releaseShowParts()
{
    ProductListScreen::releaseShowParts();
    Clip::destroyAll({&addBand_, &addButton_, &selectAllBand_});
}

void SelectProduct::show(const std::string& from)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    if (context.empty())
        return;
    // enter() adds the list position to each row's offsetY, so a scroll left from the last visit
    // would shift the new rows.
    scroller_.setTopLimit(0);
    scroller_.setTopOfListPosition(0);
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void SelectProduct::hide(const std::string& to)
{
    // Stops loading and scrolling before the parts start to leave.
    stopList();
    if (to != DIRECTION_LEFT)
        context.clear();
    slideOut(to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

std::vector<ClipPtr> SelectProduct::parts() const
{
    std::vector<ClipPtr> clips = listParts();
    if (addBand_ && editable()) {
        clips.push_back(addBand_);
        clips.push_back(addButton_);
    }
    return clips;
}

void SelectProduct::addTouchHandlers()
{
    ProductListScreen::addTouchHandlers();
    if (editable())
        listenToTaps({addButton_}, Clip::TouchCallback(*this, ADD_TAP, [this](GestureData& tap) { onAddTap(tap); }));
}

void SelectProduct::destroy()
{
    // rowTemplate_ doubles as the mark of a live screen: destroyList() resets it, so a destroy()
    // followed by the destructor tears down once.
    if (rowTemplate_)
        destroyList({});
}

// ---- the list

SelectProduct::ListRequest SelectProduct::listRequest(const std::string& context)
{
    // Lower-cased so that "TL" and "tl" match alike. The context is tested before the role, so the
    // editable list ignores the role. A "GRP" user in the other context sends circle_token and
    // group_token but no team_token; an unmatched role keeps the action set here.
    const std::string role = rt::lowerCase(own(User::ROLE()));
    ListRequest request{NetworkDataManager::PRODUIT_LIST_FOR_DC, {{"circle_token", own(User::CIRCLE_TOKEN())}}};
    if (context == CONTEXT_ADD_ACTIONS) {
        request.action = NetworkDataManager::PRODUIT_LIST_FOR_CEO;
        request.query["team_token"] = own(User::TEAM_TOKEN());
    } else if (role == "tl") {
        request.action = NetworkDataManager::PRODUIT_LIST_FOR_TL;
        request.query["team_token"] = own(User::TEAM_TOKEN());
    } else if (role == "grp") {
        request.action = NetworkDataManager::PRODUIT_LIST_FOR_GRP;
        request.query["group_token"] = own(User::GROUP_TOKEN());
    } else {
        request.query["team_token"] = own(User::TEAM_TOKEN());
        request.query["tl_only"] = 0;
    }
    return request;
}

void SelectProduct::load()
{
    const ListRequest request = listRequest(context);
    requestList(request.action, request.query, "produits");
}

void SelectProduct::makeRow(const rt::Record& product)
{
    // The row owns its copy, because the product passed in belongs to the reply or to a temporary
    // list.
    auto record = std::make_shared<rt::Record>(product);
    (*record)["region_token"] = own(User::GROUP_TOKEN());
    rt::MovieClip& symbol = *rowTemplate_;
    symbol.text("nomProduit_txt")->setText(productFields::label(*record));
    symbol.text("points_txt")->setText(productFields::pointsText(*record));
    symbol.text("groseilles_txt")->setText(productFields::starsText(*record));
    symbol.text("description_txt")->setText(productFields::description(*record));
    symbol.clip("btnPlusComments_mc")->setVisible(productFields::hasLongDescription(*record));
    symbol.clip("s_mc")->setVisible(productFields::looselyEquals(*record, "tl_only", 1));
    symbol.clip("sousmarin_mc")->setVisible(productFields::looselyEquals(*record, "pellum_product", 1));
    // Shown under the same condition that lets onRowTap() treat the upper right corner as a
    // deletion.
    symbol.clip("delete_mc")->setVisible(editable());
    symbol.clip("selector_mc")->setVisible(false);
    addRow(std::move(record), newRowClip());
}

void SelectProduct::layOut()
{
    // With the band's bottom at 200 px, a scale of 1 and rows 150 px high, the rows rest at 230,
    // 380 and 530. Rows are taken to be equally high. After a deletion the same sum closes the
    // gap.
    const double top = bandBottom() + units(ROWS_GAP);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ClipPtr& clip = rows_[i].clip;
        clip->offsetY = top + static_cast<double>(i) * clip->height();
        rt::juggler().killTweensOf(*clip);
    }
    tweenRowsIntoPlace();
}

// ---- taps

void SelectProduct::onAddTap(GestureData& tap)
{
    if (TapTolerance::STANDARD.accepts(tap))
        notifyOwner(CLICK_ADD_PRODUCT);
}

void SelectProduct::onRowTap(GestureData& tap)
{
    const Row* row = tappedRow(tap);
    if (!row)
        return;
    // Copied because the calls below may lead to a change in rows_, which would leave `row`
    // dangling.
    const rt::Record record = *row->record;
    const double x = tap.actualTouchPositionX;
    const double y = tap.actualTouchPositionY;
    const bool right = x > units(RIGHT_ZONES_X);
    // At scale 1, for a row from y 300 to 500 and a tap right of x 535: above 380 asks for
    // deletion, below 420 is the description corner, and between them the tap counts as one on the
    // product. The order matters if a row is so low that the corners overlap.
    if (editable() && right && y < row->clip->y() + units(CORNER_ZONE_HEIGHT)) {
        askDelete(productFields::token(record));
        return;
    }
    if (right && y > row->clip->bottom() - units(CORNER_ZONE_HEIGHT)) {
        if (productFields::hasLongDescription(record))
            CommentsViewer::show(productFields::description(record));
        // The corner takes the tap even when the description is short, so the product does not
        // open from there.
        return;
    }
    if (!editable())
        return;
    CallbackData data{CLICK_ITEM_NAT};
    data.fields = {{"data", record}};
    // The owner may destroy this screen during the call, which empties callback_; the local copy
    // stays alive until the call returns.
    const ComponentCallback callback = callback_;
    callback(data);
}

// ---- deletion

void SelectProduct::askDelete(const std::string& token)
{
    // The dialog carries the token, not a row or an index, since the list may be reloaded while
    // the question is open.
    AlertBox::alertTwoButtons(Label::label(DELETE_ALERT), upperLabel(DELETE_CONFIRM), upperLabel(CANCEL),
                              rt::bind(this, &SelectProduct::onDeleteConfirmed), {},
                              rt::Record{{"produit_token", token}});
}

// The row goes at once. A deletion the server refuses, or that never reaches it,
// brings the row back where it was and loads the list again.
void SelectProduct::onDeleteConfirmed(const CallbackData& data)
{
    const std::string token = data.fields.is_object() ? data.fields.value("produit_token", "") : "";
    const auto row = std::find_if(rows_.begin(), rows_.end(),
                                  [&](const Row& r) { return productFields::token(*r.record) == token; });
    // An empty token is refused even if a row matches it. The row may also have gone since the
    // question was asked.
    if (token.empty() || row == rows_.end() || !isShowed())
        return;
    // Position and record are saved before the row is erased, for the case that it must come back.
    const auto index = static_cast<std::size_t>(row - rows_.begin());
    const rt::Record removed = *row->record;
    Preloader::show();
    NetworkDataManager::request(
        NetworkDataManager::DELETE, NetworkDataManager::PRODUIT_DELETE,
        NetworkDataManager::ReplyCallback(*this, "SelectProduct::onDeleteReply",
                                          [this, generation = generation_, index, removed](const ServerReply& reply) {
                                              onDeleteReply(reply, generation, index, removed);
                                          }),
        std::nullopt, nullptr, rt::Record{{"produit_token", token}});
    // The clip goes first, as erasing ends the use of `row`; layOut() then hands the scroller the
    // clips that remain.
    removeRowClip(*row);
    rows_.erase(row);
    layOut();
}

void SelectProduct::onDeleteReply(const ServerReply& reply, std::uint64_t generation, std::size_t index,
                                  const rt::Record& removed)
{
    Preloader::hide();
    if (reply.succeeded()) {
        AlertBox::toast(Label::label(DELETED));
        return;
    }
    rt::log::warn("SelectProduct::onDeleteReply", "the product was not deleted: its row comes back");
    AlertBox::toast(Label::label(NOT_DELETED));
    // After a hide or a newer load the row is not put back, though the user has been told of the
    // failure.
    if (generation != generation_ || !isShowed())
        return;
    std::vector<rt::Record> products;
    for (const Row& row : rows_)
        products.push_back(*row.record);
    // With A, B, C, D and C refused, index 2 restores the order. If only A is left by then, the
    // index is cut to 1 and C follows A.
    products.insert(products.begin() + static_cast<std::ptrdiff_t>(std::min(index, products.size())), removed);
    // makeRow() can only append, so the whole list is rebuilt from the copies to get a row into
    // the middle.
    clearRows();
    for (const rt::Record& product : products)
        makeRow(product);
    layOut();
    // This raises generation_, so another refused deletion still under way will not insert its
    // row; the reloaded list decides.
    load();
}
