#include "views/screens/team/ProductList.h"

#include "Main.h"
#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "models/UserRecord.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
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
#include <array>

namespace {

constexpr const char* HEADER_TAP = "ProductList::onHeaderTap";
constexpr const char* PERIOD_TAP = "ProductList::onPeriodTap";
constexpr const char* ROW_TAP = "ProductList::onRowTap";

constexpr std::array<const char*, 4> kTabFields{"semaine_txt", "mois_txt", "trimestre_txt", "annee_txt"};
constexpr std::array<const char*, 4> kTabLabels{"menu-period-semaine", "menu-period-mois", "menu-period-trimestre",
                                                "menu-period-annee"};

double units(double designUnits)
{
    return designUnits * Main::scale();
}

ClipPtr clipOf(const char* symbol)
{
    return Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(symbol));
}

rt::Record tokenValue(const std::optional<std::string>& token)
{
    return token ? rt::Record(*token) : rt::Record(nullptr);
}

}  // namespace

ProductList::ProductList(int, ComponentCallback callback)
    : Screen(-1, callback), callback_(std::move(callback)), scroller_(ScrollRules::PRODUCT_LIST, this)
{
    header_ = clipOf(HEADER_SYMBOL);
    header_->offsetX = 0;
    header_->mc()->text("title_txt")->setText(rt::upperCase(Label::label(TITLE_LABEL)));
    header_->forceRender();
    periodBar_ = clipOf(PERIOD_BAR_SYMBOL);
    periodBar_->offsetX = 0;
    periodBar_->setY(units(HEADER_HEIGHT));
    rowTemplate_ = rt::SymbolLibrary::instance().create(ROW_SYMBOL);
    for (const char* field : {"label_txt", "points_txt", "nbr_txt", "description_txt"})
        rowTemplate_->text(field)->setText("");
    scheduleReady();
}

ProductList::~ProductList()
{
    destroy();
}

bool ProductList::withPeriods() const
{
    return context == VIEW_BY_TEAM || context == VIEW_BY_GROUP || context == VIEW_BY_CIRCLE;
}

double ProductList::restTop() const
{
    return units(withPeriods() ? VIEW_LIST_TOP : RANKING_LIST_TOP);
}

double ProductList::startLine() const
{
    return header_ ? header_->bottom() : 0;
}

// ---- show and hide

void ProductList::show(const std::string& from)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    scroller_.setTopLimit(restTop());
    scroller_.setTopOfListPosition(restTop());
    drawPeriodBar();
    header_->setY(0);
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void ProductList::hide(const std::string& to)
{
    ++generation_;
    rt::juggler().killDelayedCallsOf(*this);
    scroller_.stop();
    scrollingOn_ = false;
    if (to == DIRECTION_RIGHT) {
        context.clear();
        teamToken = "";
        circleToken = "";
        period_ = PERIODS[0];
    }
    slideOut(to == DIRECTION_RIGHT ? DIRECTION_RIGHT : DIRECTION_LEFT);
}

std::vector<ClipPtr> ProductList::parts() const
{
    std::vector<ClipPtr> clips;
    if (background())
        clips.push_back(background());
    for (const Row& row : rows_)
        clips.push_back(row.clip);
    clips.push_back(header_);
    if (withPeriods())
        clips.push_back(periodBar_);
    return clips;
}

// The background, built when missing; the slide goes on at once.
std::vector<Screen::BuildPass> ProductList::buildPasses()
{
    return {{[this] { return !background(); },
             [this] { setBackground(productListPage(BACKGROUND_SYMBOL, HEADER_HEIGHT)); }, 0}};
}

void ProductList::releaseShowParts()
{
    clearRows();
    if (const ClipPtr bg = background()) {
        bg->destroy();
        setBackground(nullptr);
    }
}

// Each arrival loads the list.
void ProductList::showed()
{
    load();
    Screen::showed();
}

void ProductList::addTouchHandlers()
{
    HomeButton::show(header_);
    header_->registerTouchType(Clip::TouchCallback(*this, HEADER_TAP, [this](GestureData& tap) { onHeaderTap(tap); }),
                               GestureEvent::TAP_AND_UP);
    if (withPeriods())
        periodBar_->registerTouchType(
            Clip::TouchCallback(*this, PERIOD_TAP, [this](GestureData& tap) { onPeriodTap(tap); }), GestureEvent::TAP_AND_UP);
}

void ProductList::removeTouchHandlers()
{
    if (!header_)
        return;  // destroyed
    header_->unregisterTouchType({lifeId(), HEADER_TAP}, GestureEvent::TAP_AND_UP);
    periodBar_->unregisterTouchType({lifeId(), PERIOD_TAP}, GestureEvent::TAP_AND_UP);
    for (const Row& row : rows_)
        row.clip->unregisterTouchType({lifeId(), ROW_TAP}, GestureEvent::TAP_AND_UP);
    scroller_.unregisterSlidingEvents();
    scrollingOn_ = false;
}

void ProductList::destroy()
{
    if (!header_)
        return;
    ++generation_;
    scroller_.stop();
    removeTouchHandlers();
    releaseShowParts();
    for (ClipPtr* clip : {&header_, &periodBar_}) {
        (*clip)->destroy();
        clip->reset();
    }
    rowTemplate_.reset();
    callback_ = {};
    Screen::destroy();
}

void ProductList::drawPeriodBar()
{
    rt::MovieClip& bar = *periodBar_->mc();
    for (std::size_t i = 0; i < kTabFields.size(); ++i) {
        const auto field = bar.text(kTabFields[i]);
        field->setText(rt::upperCase(Label::label(kTabLabels[i])));
        field->setTextColor(period_ == PERIODS[i] ? SELECTED_TAB : OTHER_TAB);
    }
    periodBar_->forceRender();
}

// ---- the list

rt::Record ProductList::query() const
{
    const bool ranking = !withPeriods();
    rt::Record q{{"circle_token", tokenValue(circleToken)},
                 {"team_token", tokenValue(teamToken)},
                 {"group_token", tokenValue(groupToken)},
                 {"period", period_}};
    if (!ranking)
        q["byUser"] = 0;
    q["byTeam"] = context == VIEW_BY_TEAM || context == RANKING_BY_TEAM ? 1 : 0;
    q["byGroup"] = context == VIEW_BY_GROUP || context == RANKING_BY_GROUP ? 1 : 0;
    q["byCircle"] = context == VIEW_BY_CIRCLE || context == RANKING_BY_CIRCLE ? 1 : 0;
    q["all"] = ranking ? 1 : 0;
    return q;
}

void ProductList::load()
{
    Preloader::show();
    const std::uint64_t generation = ++generation_;
    NetworkDataManager::request(
        NetworkDataManager::GET, NetworkDataManager::PRODUIT_ACTIONS_LIST,
        NetworkDataManager::ReplyCallback(*this, "ProductList::onListReply",
                                          [this, generation](const ServerReply& reply) { onListReply(reply, generation); }),
        std::nullopt, query());
}

void ProductList::onListReply(const ServerReply& reply, std::uint64_t generation)
{
    Preloader::hide();
    if (generation != generation_ || !isShowed())
        return;
    const rt::Record* products = productRows::listOf(reply, "list", "ProductList::onListReply");
    if (!products)
        return;
    clearRows();
    for (const rt::Record& product : *products)
        if (product.is_object())
            makeRow(product);
    if (rows_.empty())
        return;
    rt::juggler().delayedCall(LAYOUT_DELAY, rt::Callback<>(*this, "ProductList::layOut", [this] { layOut(); }));
    rt::juggler().delayedCall(SCROLLING_DELAY,
                              rt::Callback<>(*this, "ProductList::turnScrollingOn", [this] { turnScrollingOn(); }));
}

void ProductList::makeRow(const rt::Record& product)
{
    auto record = std::make_shared<rt::Record>(product);
    rt::MovieClip& symbol = *rowTemplate_;
    const std::string count = withPeriods() ? UserRecord(*record).text("nbr").value_or("") : "";
    const auto countField = symbol.text("nbr_txt");
    symbol.text("label_txt")->setText(productFields::label(*record));
    symbol.text("points_txt")->setText(productFields::pointsText(*record));
    countField->setText(count);
    symbol.text("description_txt")->setText(productFields::description(*record));
    symbol.text("groseilles_txt")->setText(productFields::starsText(*record));
    symbol.clip("btnPlusComments_mc")->setVisible(productFields::hasLongDescription(*record));
    // Only a flag equal to 0 hides a mark: a product without the field shows it.
    const auto mark = symbol.clip("s_mc");
    mark->setVisible(!productFields::looselyEquals(*record, "tl_only", 0));
    mark->setX(count.empty() ? MARK_X : MARK_BEFORE_COUNT_X - countField->textWidth());
    symbol.clip("sousmarin_mc")->setVisible(!productFields::looselyEquals(*record, "pellum_product", 0));
    ClipPtr clip = Clip::getClipFromSymbol(rowTemplate_);
    clip->offsetX = 0;
    clip->offsetY = static_cast<double>(rows_.size()) * clip->height();
    clip->setX(posX());
    clip->setY(clip->offsetY + BOTTOM());
    // Under the header and the period bar, so that scrolled rows pass beneath them.
    clip->addToDisplayList(stage(), header_->displayListIndex());
    clip->registerTouchType(Clip::TouchCallback(*this, ROW_TAP, [this](GestureData& tap) { onRowTap(tap); }),
                            GestureEvent::TAP_AND_UP);
    rows_.push_back({std::move(record), std::move(clip)});
}

void ProductList::clearRows()
{
    for (const Row& row : rows_) {
        row.clip->unregisterTouchType({lifeId(), ROW_TAP}, GestureEvent::TAP_AND_UP);
        rt::juggler().killTweensOf(*row.clip);
        row.clip->destroy();
    }
    rows_.clear();
    scroller_.setElements({});
}

void ProductList::layOut()
{
    std::vector<ClipPtr> clips;
    for (const Row& row : rows_)
        clips.push_back(row.clip);
    productRows::enter(clips, LAYOUT_TIME, scroller_);
}

void ProductList::turnScrollingOn()
{
    if (!isShowed() || rows_.empty())
        return;
    scroller_.registerSlidingEvents();
    scrollingOn_ = true;
}

// ---- taps

void ProductList::onHeaderTap(GestureData& tap)
{
    if (TapTolerance::STANDARD.accepts(tap) && HeaderBackZone::STANDARD.contains(tap, *header_))
        notifyOwner(CLICK_BACK);
}

// Every tab tap reloads, the selected tab's too; the list keeps its top.
void ProductList::onPeriodTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap) || tap.actualTouchPositionY < units(HEADER_HEIGHT))
        return;
    const double quarter = RIGHT() / 4;
    const auto tab = std::min<std::size_t>(3, static_cast<std::size_t>(std::max(0.0, tap.actualTouchPositionX / quarter)));
    if (period_ != PERIODS[tab]) {
        period_ = PERIODS[tab];
        drawPeriodBar();
    }
    ++generation_;
    rt::juggler().killDelayedCallsOf(*this);
    scroller_.unregisterSlidingEvents();
    scrollingOn_ = false;
    clearRows();
    rt::juggler().delayedCall(RELOAD_DELAY, rt::Callback<>(*this, "ProductList::reload", [this] { load(); }));
}

void ProductList::onRowTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.clip.get() == tap.target; });
    if (row == rows_.end())
        return;
    scroller_.coast(0);
    const rt::Record record = *row->record;
    if (tap.actualTouchPositionX > units(MORE_ZONE_X) && tap.actualTouchPositionY > row->clip->bottom() - units(MORE_ZONE_HEIGHT)
        && productFields::hasLongDescription(record)) {
        CommentsViewer::show(productFields::description(record));
        return;
    }
    CallbackData data{CLICK_ITEM};
    data.fields = {{"produit_token", productFields::token(record)}, {"context", context}, {"label", productFields::label(record)}};
    const ComponentCallback callback = callback_;
    callback(data);
}
