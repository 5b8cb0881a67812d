/*
 * Requests the products of one scope, draws a row for each and reports the tapped one through the
 * callback. The context string steers the whole screen: it decides whether the period bar and the
 * counts appear, where the list begins and which flags the query carries. Context and tokens
 * therefore have to be set before show, which lays out the list from them. A tab tap changes the
 * period, empties the list and lets load send a new query after a short delay. Rows are written
 * into one shared template, so makeRow finishes its fields before it asks for the row's clip.
 */
#include "views/screens/team/ProductList.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "models/UserRecord.h"
#include "views/commentsViewer/CommentsViewer.h"
#include "views/list/TapTolerance.h"
#include "views/screens/menu/Menu.h"
#include "views/screens/team/ProductFields.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/text/TextCase.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* PERIOD_TAP = "ProductList::onPeriodTap";

// Both arrays follow the order of ProductList::PERIODS, because drawPeriodBar pairs the three by
// index.
constexpr std::array<const char*, 4> kTabFields{"semaine_txt", "mois_txt", "trimestre_txt", "annee_txt"};
constexpr std::array<const char*, 4> kTabLabels{"menu-period-semaine", "menu-period-mois", "menu-period-trimestre",
                                                "menu-period-annee"};

// A token that was never set becomes JSON null, while one set to an empty text goes out as that
// empty text.
rt::Record tokenValue(const std::optional<std::string>& token)
{
    return token ? rt::Record(*token) : rt::Record(nullptr);
}

}  // namespace

ProductList::ProductList(int, ComponentCallback callback)
    : ProductListScreen(std::move(callback), BACKGROUND_SYMBOL, ROW_SYMBOL, TITLE_LABEL)
{
    periodBar_ = clipOf(PERIOD_BAR_SYMBOL);
    periodBar_->offsetX = 0;
    periodBar_->setY(units(HEADER_HEIGHT));
    for (const char* field : {"label_txt", "points_txt", "nbr_txt", "description_txt"})
        rowTemplate_->text(field)->setText("");
    scheduleReady();
}

ProductList::~ProductList()
{
    destroy();
}

// Any other context, the empty one included, counts as a ranking: no tabs, no counts.
bool ProductList::withPeriods() const
{
    return context == VIEW_BY_TEAM || context == VIEW_BY_GROUP || context == VIEW_BY_CIRCLE;
}

double ProductList::restTop() const
{
    return units(withPeriods() ? VIEW_LIST_TOP : RANKING_LIST_TOP);
}

// ---- show and hide

void ProductList::show(const std::string& from)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    // Set again on each show, since the context may have changed since the last one: the list
    // begins at 250 design units with tabs and at 120 without.
    scroller_.setTopLimit(restTop());
    scroller_.setTopOfListPosition(restTop());
    drawPeriodBar();
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void ProductList::hide(const std::string& to)
{
    stopList();
    if (to == DIRECTION_RIGHT) {
        context.clear();
        // This leaves an empty text, not an unset token, so a query made before the next
        // assignment sends "" and not null. `groupToken` keeps its value.
        teamToken = "";
        circleToken = "";
        // The bar is not redrawn here, as show does that before the screen comes back.
        period_ = PERIODS[0];
    }
    slideOut(to == DIRECTION_RIGHT ? DIRECTION_RIGHT : DIRECTION_LEFT);
}

std::vector<ClipPtr> ProductList::parts() const
{
    std::vector<ClipPtr> clips = listParts();
    if (withPeriods())
        clips.push_back(periodBar_);
    return clips;
}

void ProductList::addTouchHandlers()
{
    ProductListScreen::addTouchHandlers();
    if (withPeriods())
        listenToTaps({periodBar_},
                     Clip::TouchCallback(*this, PERIOD_TAP, [this](GestureData& tap) { onPeriodTap(tap); }));
}

void ProductList::destroy()
{
    // The destructor calls this too, possibly after an explicit destroy, so the teardown is
    // skipped when there is no row template.
    if (rowTemplate_)
        destroyList({&periodBar_});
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
    // VIEW_BY_TEAM sends `byUser` 0, `byTeam` 1 and `all` 0; RANKING_BY_TEAM sends `byTeam` 1 and
    // `all` 1 without a `byUser` key. The period goes out in both cases, even where no tabs are
    // shown.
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
    requestList(NetworkDataManager::PRODUIT_ACTIONS_LIST, query(), "list");
}

void ProductList::makeRow(const rt::Record& product)
{
    // The row keeps this copy of the product, from which onRowTap later reads the description and
    // the token.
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
    // The count's width is measured here, so its text must already be set. A count 30 wide puts
    // the mark at 520; without a count it stands at 570.
    mark->setX(count.empty() ? MARK_X : MARK_BEFORE_COUNT_X - countField->textWidth());
    symbol.clip("sousmarin_mc")->setVisible(!productFields::looselyEquals(*record, "pellum_product", 0));
    ClipPtr clip = newRowClip();
    // `rows_` does not hold this row yet, so its size is the row's index: the first row starts at
    // 0 and the third two heights down.
    clip->offsetY = static_cast<double>(rows_.size()) * clip->height();
    addRow(std::move(record), std::move(clip));
}

void ProductList::layOut()
{
    tweenRowsIntoPlace();
}

// ---- taps

// Every tab tap reloads, the selected tab's too; the list keeps its top.
void ProductList::onPeriodTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap) || tap.actualTouchPositionY < units(HEADER_HEIGHT))
        return;
    const double quarter = RIGHT() / 4;
    // With a width of 640 a quarter is 160, so a tap at 200 gives 1.25 and tab 1, the month.
    // Negative positions are raised to 0 before the cast, which is undefined for them, and a tap
    // on the right edge gives 4, held to 3.
    const auto tab = std::min<std::size_t>(3, static_cast<std::size_t>(std::max(0.0, tap.actualTouchPositionX / quarter)));
    if (period_ != PERIODS[tab]) {
        period_ = PERIODS[tab];
        drawPeriodBar();
    }
    ++generation_;
    // Drops a reload still waiting from an earlier tap: two taps 0.1 s apart lead to one load, 0.2
    // s after the second, with the period chosen last.
    rt::juggler().killDelayedCallsOf(*this);
    scroller_.unregisterSlidingEvents();
    scrollingOn_ = false;
    clearRows();
    rt::juggler().delayedCall(RELOAD_DELAY, rt::Callback<>(*this, "ProductList::reload", [this] { load(); }));
}

void ProductList::onRowTap(GestureData& tap)
{
    const Row* row = tappedRow(tap);
    if (!row)
        return;
    const rt::Record record = *row->record;
    // The corner opens the viewer only for a long description; with a short one the same tap picks
    // the product. At a scale of 1, a row ending at 500 has its corner right of 560 and below 420.
    if (tap.actualTouchPositionX > units(MORE_ZONE_X) && tap.actualTouchPositionY > row->clip->bottom() - units(MORE_ZONE_HEIGHT)
        && productFields::hasLongDescription(record)) {
        CommentsViewer::show(productFields::description(record));
        return;
    }
    CallbackData data{CLICK_ITEM};
    data.fields = {{"produit_token", productFields::token(record)}, {"context", context}, {"label", productFields::label(record)}};
    // The call goes through a local copy, so the callable outlives a handler that destroys this
    // screen or replaces `callback_`. For the same reason nothing after the call touches the
    // object.
    const ComponentCallback callback = callback_;
    callback(data);
}
