#include "views/screens/team/SelectProduct.h"

#include "Main.h"
#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "models/User.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "views/alertBox/AlertBox.h"
#include "views/commentsViewer/CommentsViewer.h"
#include "views/largeButton/LargeButton.h"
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
#include "runtime/core/Log.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>

namespace {

constexpr const char* HEADER_TAP = "SelectProduct::onHeaderTap";
constexpr const char* ADD_TAP = "SelectProduct::onAddTap";
constexpr const char* ROW_TAP = "SelectProduct::onRowTap";

double units(double designUnits)
{
    return designUnits * Main::scale();
}

std::string upperLabel(const char* label)
{
    return rt::upperCase(Label::label(label));
}

std::string own(std::optional<std::string> token)
{
    return token.value_or("");
}

ClipPtr clipOf(const char* symbol)
{
    return Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(symbol));
}

}  // namespace

SelectProduct::SelectProduct(int, ComponentCallback callback)
    : Screen(-1, callback), callback_(std::move(callback)), scroller_(ScrollRules::PRODUCT_LIST, this)
{
    header_ = clipOf(HEADER_SYMBOL);
    header_->offsetX = 0;
    addBand_ = clipOf(ADD_BAND_SYMBOL);
    addBand_->offsetX = 0;
    addBand_->setY(units(HEADER_HEIGHT));
    addButton_ = LargeButton::make(upperLabel(ADD_LABEL));
    addButton_->offsetX = 0;
    addButton_->setY(units(ADD_BUTTON_Y));
    selectAllBand_ = clipOf(SELECT_ALL_SYMBOL);
    selectAllBand_->setY(header_->bottom());
    rowTemplate_ = rt::SymbolLibrary::instance().create(ROW_SYMBOL);
    rowTemplate_->text("nbrProduit_txt")->setText("");
    scheduleReady();
}

SelectProduct::~SelectProduct()
{
    destroy();
}

double SelectProduct::startLine() const
{
    return header_ ? header_->bottom() : 0;
}

double SelectProduct::bandBottom() const
{
    return editable() ? addBand_->bottom() : selectAllBand_->bottom();
}

// ---- show and hide

void SelectProduct::show(const std::string& from)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    if (context.empty())
        return;
    header_->mc()->text("title_txt")->setText(upperLabel(TITLE_LABEL));
    header_->forceRender();
    header_->setY(0);
    scroller_.setTopLimit(0);
    scroller_.setTopOfListPosition(0);
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void SelectProduct::hide(const std::string& to)
{
    ++generation_;
    rt::juggler().killDelayedCallsOf(*this);
    scroller_.stop();
    scrollingOn_ = false;
    if (to != DIRECTION_LEFT)
        context.clear();
    slideOut(to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

std::vector<ClipPtr> SelectProduct::parts() const
{
    std::vector<ClipPtr> clips;
    if (background())
        clips.push_back(background());
    for (const Row& row : rows_)
        clips.push_back(row.clip);
    clips.push_back(header_);
    if (editable()) {
        clips.push_back(addBand_);
        clips.push_back(addButton_);
    }
    return clips;
}

// The background, built when missing; the slide goes on at once.
std::vector<Screen::BuildPass> SelectProduct::buildPasses()
{
    return {{[this] { return !background(); },
             [this] { setBackground(productListPage(BACKGROUND_SYMBOL, HEADER_HEIGHT)); }, 0}};
}

void SelectProduct::releaseShowParts()
{
    clearRows();
    if (const ClipPtr bg = background()) {
        bg->destroy();
        setBackground(nullptr);
    }
}

// Each arrival loads the list again.
void SelectProduct::showed()
{
    load();
    Screen::showed();
}

void SelectProduct::addTouchHandlers()
{
    HomeButton::show(header_);
    header_->registerTouchType(Clip::TouchCallback(*this, HEADER_TAP, [this](GestureData& tap) { onHeaderTap(tap); }),
                               GestureEvent::TAP_AND_UP);
    if (editable())
        addButton_->registerTouchType(Clip::TouchCallback(*this, ADD_TAP, [this](GestureData& tap) { onAddTap(tap); }),
                                      GestureEvent::TAP_AND_UP);
}

void SelectProduct::removeTouchHandlers()
{
    if (!header_)
        return;  // destroyed
    header_->unregisterTouchType({lifeId(), HEADER_TAP}, GestureEvent::TAP_AND_UP);
    addButton_->unregisterTouchType({lifeId(), ADD_TAP}, GestureEvent::TAP_AND_UP);
    for (const Row& row : rows_)
        row.clip->unregisterTouchType({lifeId(), ROW_TAP}, GestureEvent::TAP_AND_UP);
    scroller_.unregisterSlidingEvents();
    scrollingOn_ = false;
}

void SelectProduct::destroy()
{
    if (!header_)
        return;
    ++generation_;
    scroller_.stop();
    removeTouchHandlers();
    releaseShowParts();
    for (ClipPtr* clip : {&header_, &addBand_, &addButton_, &selectAllBand_}) {
        (*clip)->destroy();
        clip->reset();
    }
    rowTemplate_.reset();
    callback_ = {};
    Screen::destroy();
}

// ---- the list

SelectProduct::ListRequest SelectProduct::listRequest(const std::string& context)
{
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
    Preloader::show();
    const std::uint64_t generation = ++generation_;
    NetworkDataManager::request(
        NetworkDataManager::GET, request.action,
        NetworkDataManager::ReplyCallback(*this, "SelectProduct::onListReply",
                                          [this, generation](const ServerReply& reply) { onListReply(reply, generation); }),
        std::nullopt, request.query);
}

void SelectProduct::onListReply(const ServerReply& reply, std::uint64_t generation)
{
    Preloader::hide();
    if (generation != generation_ || !isShowed())
        return;
    const rt::Record* products = productRows::listOf(reply, "produits", "SelectProduct::onListReply");
    if (!products)
        return;
    clearRows();
    for (const rt::Record& product : *products)
        if (product.is_object())
            makeRow(product);
    if (rows_.empty())
        return;
    rt::juggler().delayedCall(LAYOUT_DELAY, rt::Callback<>(*this, "SelectProduct::layOut", [this] { layOut(); }));
    rt::juggler().delayedCall(SCROLLING_DELAY,
                              rt::Callback<>(*this, "SelectProduct::turnScrollingOn", [this] { turnScrollingOn(); }));
}

void SelectProduct::makeRow(const rt::Record& product)
{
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
    symbol.clip("delete_mc")->setVisible(editable());
    symbol.clip("selector_mc")->setVisible(false);
    ClipPtr clip = Clip::getClipFromSymbol(rowTemplate_);
    clip->offsetX = 0;
    clip->setX(posX());
    clip->setY(BOTTOM() + static_cast<double>(rows_.size()) * clip->height());
    // Under the header and the add band, so that scrolled rows pass beneath them.
    clip->addToDisplayList(stage(), header_->displayListIndex());
    clip->registerTouchType(Clip::TouchCallback(*this, ROW_TAP, [this](GestureData& tap) { onRowTap(tap); }),
                            GestureEvent::TAP_AND_UP);
    rows_.push_back({std::move(record), std::move(clip)});
}

void SelectProduct::clearRows()
{
    for (const Row& row : rows_) {
        row.clip->unregisterTouchType({lifeId(), ROW_TAP}, GestureEvent::TAP_AND_UP);
        rt::juggler().killTweensOf(*row.clip);
        row.clip->destroy();
    }
    rows_.clear();
    scroller_.setElements({});
}

void SelectProduct::layOut()
{
    const double top = bandBottom() + units(ROWS_GAP);
    std::vector<ClipPtr> clips;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ClipPtr& clip = rows_[i].clip;
        clip->offsetY = top + static_cast<double>(i) * clip->height();
        clips.push_back(clip);
    }
    productRows::enter(clips, LAYOUT_TIME, scroller_);
}

void SelectProduct::turnScrollingOn()
{
    if (!isShowed() || rows_.empty())
        return;
    scroller_.registerSlidingEvents();
    scrollingOn_ = true;
}

// ---- taps

void SelectProduct::onHeaderTap(GestureData& tap)
{
    if (TapTolerance::STANDARD.accepts(tap) && HeaderBackZone::STANDARD.contains(tap, *header_))
        notifyOwner(CLICK_BACK);
}

void SelectProduct::onAddTap(GestureData& tap)
{
    if (TapTolerance::STANDARD.accepts(tap))
        notifyOwner(CLICK_ADD_PRODUCT);
}

void SelectProduct::onRowTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.clip.get() == tap.target; });
    if (row == rows_.end())
        return;
    scroller_.coast(0);
    const rt::Record record = *row->record;
    const double x = tap.actualTouchPositionX;
    const double y = tap.actualTouchPositionY;
    const bool right = x > units(RIGHT_ZONES_X);
    if (editable() && right && y < row->clip->y() + units(CORNER_ZONE_HEIGHT)) {
        askDelete(productFields::token(record));
        return;
    }
    if (right && y > row->clip->bottom() - units(CORNER_ZONE_HEIGHT)) {
        if (productFields::hasLongDescription(record))
            CommentsViewer::show(productFields::description(record));
        return;
    }
    if (!editable())
        return;
    CallbackData data{CLICK_ITEM_NAT};
    data.fields = {{"data", record}};
    const ComponentCallback callback = callback_;
    callback(data);
}

// ---- deletion

void SelectProduct::askDelete(const std::string& token)
{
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
    if (token.empty() || row == rows_.end() || !isShowed())
        return;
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
    row->clip->unregisterTouchType({lifeId(), ROW_TAP}, GestureEvent::TAP_AND_UP);
    rt::juggler().killTweensOf(*row->clip);
    row->clip->destroy();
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
    if (generation != generation_ || !isShowed())
        return;
    std::vector<rt::Record> products;
    for (const Row& row : rows_)
        products.push_back(*row.record);
    products.insert(products.begin() + static_cast<std::ptrdiff_t>(std::min(index, products.size())), removed);
    clearRows();
    for (const rt::Record& product : products)
        makeRow(product);
    layOut();
    load();
}
