/*
 * Shows a scrolling list of people for the current `state` and reports taps on a person or on the
 * header's back corner through `callback_`. Data starts to flow once the slide-in ends: `showed`
 * calls `load`, `onLoaded` numbers the records, and `buildList` turns them into rows that glide up
 * from the bottom of the screen. Touch comes on after that glide, or at once when the reply is
 * missing or empty. A tap on a period tab drops the rows and runs the same path again. Steps are
 * deferred through the juggler, so `hide` cancels the pending ones and late steps check that the
 * screen is still showed.
 */
#include "views/list/RowPicture.h"
#include "views/screens/userList/UserList.h"

#include "data/ImageLoader.h"
#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "data/User.h"
#include "models/Label.h"
#include "models/UserRecord.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/PlainBackground.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"
#include "views/shared/ShrinkToFit.h"
#include "views/userBadge/ActionBadge.h"
#include "views/userBadge/HeaderBadge.h"
#include "views/userBadge/UserBadge.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Guard.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>
#include <cmath>

namespace {

// Design units.
constexpr double kStripTop = 100, kPictureSize = 110, kPointsBase = 4;
// `kTabs`, `kPeriods` and the `kLabels` of `colourTabs` share one index, left to right on the
// strip, so an entry moved in one must move in the others.
constexpr const char* kTabs[] = {"semaine_txt", "mois_txt", "trimestre_txt", "annee_txt"};
constexpr const char* kPeriods[] = {"s", "m", "t", "a"};
constexpr const char* kPayloadKeys[] = {"user_token", "pict_token", "firstname", "lastname", "maxime", "poste", "role",
                                        "agence", "region", "team_token", "team_name", "group_token", "group_name", "fenrow_token"};

// A field without a text value comes back as an empty string, so callers can join or compare the
// result directly.
std::string textOf(const rt::Record& record, const char* key)
{
    return UserRecord(record).text(key).value_or("");
}

// Lower case, to match literals such as "tl" and "ceo"; a viewer without a role gives an empty
// string, which matches none of them. `makeRow` compares a person's role in upper case instead.
std::string role()
{
    return rt::lowerCase(User::ROLE().value_or(""));
}

}  // namespace

// The base class is initialised before the members, so it receives `callback` before that is moved
// into `callback_`.
UserList::UserList(int, ComponentCallback callback)
    : Screen(-1, callback), callback_(std::move(callback)), scroller_(ScrollRules::USER_LIST, this)
{
    header_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(HEADER_SYMBOL));
    header_->offsetX = 0;
    periodStrip_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(PERIOD_SYMBOL));
    periodStrip_->offsetX = 0;
    periodStrip_->setY(kStripTop * AppStage::scale());
    scheduleReady();
}

UserList::~UserList() = default;

// Keeps the query and the parent's badge as a pair, since the badge decides the list's top limit
// as well as what is drawn.
void UserList::pushStep()
{
    historique.emplace_back(state, userBadgeData);
}

// Restores the last pushed pair and leaves everything untouched when there is none. It loads
// nothing itself: the list follows at the next `showed`.
bool UserList::popStep()
{
    if (historique.empty())
        return false;
    std::tie(state, userBadgeData) = historique.back();
    historique.pop_back();
    return true;
}

// Rows come before the strip and the header, the same order that `rowDepth` keeps on the stage.
// The strip takes part only in the view-actions context.
std::vector<ClipPtr> UserList::parts() const
{
    std::vector<ClipPtr> clips;
    if (background())
        clips.push_back(background());
    clips.insert(clips.end(), rows_.begin(), rows_.end());
    if (state.context == CONTEXT_VIEW_ACTIONS)
        clips.push_back(periodStrip_);
    clips.push_back(header_);
    return clips;
}

std::vector<Screen::BuildPass> UserList::buildPasses()
{
    // The condition holds again after `releaseShowParts` has cleared the background, so a later
    // show builds a new one.
    return {{[this] { return !background(); },
             [this] {
                 ClipPtr bg = makePlainBackground(stage());
                 bg->setY(kStripTop * AppStage::scale());
                 setBackground(std::move(bg));
             },
             SHORT_BUILD_STEP_DELAY}};
}

void UserList::releaseShowParts()
{
    if (const ClipPtr bg = background()) {
        bg->destroy();
        setBackground(nullptr);
    }
}

// Where the first row comes to rest, in stage pixels. With a parent badge in the view-actions
// context it is 375 units, which is 750 at a scale of 2; a context not named here keeps 300 with
// or without a parent.
double UserList::topLimitFor(bool withParent) const
{
    const std::string& context = state.context;
    double units = 300;
    if (context == CONTEXT_VIEW_ACTIONS)
        units = withParent ? 375 : 350;
    else if (context == CONTEXT_ADD_ACTION)
        units = withParent ? 280 : 250;
    else if (context == CONTEXT_BY_ACTION_TYPE)
        units = withParent ? 375 : 300;
    else if (context == FOR_OBJECTIFS)
        units = withParent ? 280 : 300;
    return units * AppStage::scale();
}

// ---- showing and hiding

void UserList::show(const std::string& from)
{
    Menu::visible(false);
    ServerUpdate::setPause(true);
    Preloader::hide();
    const char* title = state.context == CONTEXT_ADD_ACTION       ? "select-actions-type-add-action"
                        : state.context == CONTEXT_BY_ACTION_TYPE ? "select-actions-type-by-type"
                        : state.context == FOR_OBJECTIFS          ? "menu-objectifs"
                                                                  : "select-actions-type-by-delegue";
    header_->mc()->text("title_txt")->setText(rt::upperCase(Label::label(title)));
    header_->forceRender();
    // The by-action-type context starts from its limit without a badge, 300 units, even when there
    // is one; `buildList` then moves it to 375.
    topLimit_ = topLimitFor(userBadgeData.is_object() && state.context != CONTEXT_BY_ACTION_TYPE);
    if (state.context == CONTEXT_VIEW_ACTIONS)
        colourTabs();
    // Anything but left, the empty default included, slides in from the right.
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void UserList::showed()
{
    // A "tl" viewer at level 1 without a parent badge gets a higher list, for instance 180 units
    // instead of 250 when adding an action. The value survives until the rows are built, because
    // `buildList` recomputes the limit only when there is a badge.
    if (role() == "tl" && state.level == 1 && !userBadgeData.is_object())
        topLimit_ = (state.context == CONTEXT_ADD_ACTION ? 180 : 280) * AppStage::scale();
    const std::string viewer = role();
    const char* badgeKey = nullptr;
    // The two badge texts exclude each other by level: teams at level 2, groups at level 3 for a
    // "ceo". With neither, `badge` stays empty and no header badge is scheduled.
    if ((viewer == "ceo" && state.level == 2 && User::USE_GROUP() == 0) || (viewer == "grp" && state.level == 2))
        badgeKey = "message-btn-selector-team";
    std::string badge = badgeKey ? rt::upperCase(Label::label(badgeKey)) : "";
    if (viewer == "ceo" && state.level == 3)
        badge = rt::upperCase(Label::label("message-btn-selector-group") + " " + Label::label("groupgenericname_tmpl"));
    if (!badge.empty()) {
        const double y = state.context == CONTEXT_VIEW_ACTIONS ? 172 : state.context == CONTEXT_BY_ACTION_TYPE ? 155 : 100;
        rt::juggler().delayedCall(HEADER_BADGE_DELAY, rt::Callback<>(*this, "UserList::headerBadge", [badge, y] {
                                      HeaderBadge::show(badge, -1, y);
                                  }));
    }
    if (state.context == CONTEXT_BY_ACTION_TYPE && actionsData.is_object())
        rt::juggler().delayedCall(ACTION_BADGE_DELAY, rt::Callback<>(*this, "UserList::actionBadge", [this] {
                                      ActionBadge::show(actionsData, -1, -1);
                                  }));
    Screen::showed();
    load();
}

// Rows go first, which also stops the scroller, before the slide moves the screen away.
void UserList::hide(const std::string& to)
{
    releaseRows();
    disableTouch();
    UserBadge::hide();
    HeaderBadge::hide();
    ActionBadge::hide();
    Menu::visible(false);
    // Leaving to the right forgets the query and the badge; leaving to the left keeps them, so a
    // return shows the same list. `historique` is kept in both cases.
    if (to == DIRECTION_RIGHT)
        reset();
    // Without this a pending build, reload or badge could still fire after the screen has left.
    rt::juggler().killDelayedCallsOf(*this);
    slideOut(to == DIRECTION_RIGHT ? DIRECTION_RIGHT : DIRECTION_LEFT);
}

// Level -1 and period "s" are set over the defaults of `UserListState`. `actionsData` is not
// touched, so a caller that changes context must set it itself.
void UserList::reset()
{
    const std::string period = "s";
    state = UserListState{};
    state.level = -1;
    state.period = period;
    userBadgeData = nullptr;
}

void UserList::moveWith(double x, double)
{
    if (!isShowed())
        return;
    for (const ClipPtr& clip : {background(), header_})
        if (clip)
            clip->setX(x + clip->offsetX);
    // Rows take `x` as it is, since `makeRow` gives them a zero `offsetX`.
    for (const ClipPtr& row : rows_)
        row->setX(x);
}

void UserList::destroy()
{
    // Handlers are removed while the header and the strip still exist, as `disableTouch` uses
    // both.
    disableTouch();
    releaseRows();
    header_->destroy();
    periodStrip_->destroy();
    callback_ = {};
    historique.clear();
    Screen::destroy();
}

// ---- loading

void UserList::load()
{
    Preloader::show();
    ImageLoader::reset();
    const auto text = [](int value) { return std::to_string(value); };
    // This context asks by product, taken from `actionsData`; the others send the role filters,
    // tokens and period of `state`. A missing product token is sent as an empty string.
    if (state.context == CONTEXT_BY_ACTION_TYPE) {
        NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::USER_LIST_BY_ACTION,
                                    rt::bind(this, &UserList::onLoaded), std::nullopt,
                                    rt::Record{{"byProduitToken", 1}, {"produitToken", textOf(actionsData, "produit_token")},
                                               {"groupToken", state.groupToken}, {"level", text(state.level)},
                                               {"getAllUsers", 2}, {"circleToken", User::CIRCLE_TOKEN().value_or("")}});
        return;
    }
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::USER_LISTV3, rt::bind(this, &UserList::onLoaded),
                                std::nullopt,
                                rt::Record{{"withTL", text(state.withTL)}, {"withCEO", text(state.withCEO)},
                                           {"withGRP", text(state.withGRP)}, {"withDC", text(state.withDC)},
                                           {"level", text(state.level)}, {"teamToken", state.teamToken},
                                           {"circleToken", state.circleToken}, {"groupToken", state.groupToken},
                                           {"period", state.period}});
}

void UserList::onLoaded(const ServerReply& reply)
{
    Preloader::hide();
    const rt::Record* response = reply.response();
    if (!response) {
        // There are no rows yet, so this wakes the header and the strip but not the scroller, and
        // the user can still go back.
        enableTouch();
        AlertBox::alertTwoButtons(Label::label("error-load-data"), Label::label("generic-button-retry"),
                                  Label::label("generic-button-cancel"),
                                  ComponentCallback(*this, "UserList::retry", [this](const CallbackData&) { load(); }),
                                  ComponentCallback(*this, "UserList::cancel", [this](const CallbackData&) {
                                      // The call goes through a local copy because the receiver
                                      // may destroy the screen, and `destroy` clears `callback_`
                                      // while it would still be running.
                                      const ComponentCallback callback = callback_;
                                      callback(CallbackData{CLICK_BACK, this});
                                  }));
        return;
    }
    if (const rt::Record* teamName = rt::fieldOf(*response, "team_name", rt::Shape::Text)) {
        header_->mc()->text("title_txt")->setText(rt::upperCase(teamName->get<std::string>()));
        header_->forceRender();
    }
    std::vector<rt::Record> people;
    for (const rt::Record* person : rt::recordsOf(*response, "list"))
        people.push_back(*person);
    // With nobody to list, `buildList` and its glide never run, so touch has to be enabled here.
    if (people.empty()) {
        enableTouch();
        return;
    }
    // Positions count from 1 in the order of the reply; `makeRow` derives the row's vertical place
    // from them.
    for (std::size_t index = 0; index < people.size(); ++index)
        people[index]["position"] = index + 1;
    // The callback holds its own copy of `people`, which outlives this method.
    rt::juggler().delayedCall(BUILD_DELAY, rt::Callback<>(*this, "UserList::build", [this, people] { buildList(people); }));
}

// ---- rows

void UserList::buildList(const std::vector<rt::Record>& people)
{
    if (!isShowed())
        return;
    const double bottom = stage().fullScreenHeight();
    // The list starts at the full screen height, out of sight below the edge, and the tween at the
    // end brings it up to `topLimit_`.
    scroller_.setTopOfListPosition(bottom);
    for (const rt::Record& person : people)
        rows_.push_back(makeRow(person));
    scroller_.setElements(rows_);
    scroller_.setTopLimit(topLimit_);
    scroller_.doMooveItems();
    if (userBadgeData.is_object()) {
        topLimit_ = topLimitFor(true);
        scroller_.setTopLimit(topLimit_);
        const double badgeY = state.context == CONTEXT_VIEW_ACTIONS ? 170 : state.context == CONTEXT_BY_ACTION_TYPE ? 150 : 100;
        // The badge is tested again when the call fires, because `reset` may have cleared it in
        // the meantime.
        rt::juggler().delayedCall(BUILD_DELAY, rt::Callback<>(*this, "UserList::badge", [this, badgeY] {
                                      if (isShowed() && userBadgeData.is_object())
                                          UserBadge::show(userBadgeData, -1, badgeY);
                                  }));
    }
    rt::TweenOptions glide;
    glide.delay = GLIDE_DELAY;
    glide.ease = rt::Ease::ExpoOut;
    // The tween changes only the scroller's top value; the rows follow because they are placed
    // again at each update.
    glide.onUpdate = rt::Callback<>(*this, "UserList::glide", [this] { scroller_.doMooveItems(); });
    // Touch waits for the end of the glide, so a finger cannot drag the list while the tween is
    // still driving it.
    glide.onComplete = rt::Callback<>(*this, "UserList::glided", [this] {
        rt::juggler().delayedCall(TOUCH_DELAY, rt::Callback<>(*this, "UserList::touch", [this] { enableTouch(); }));
    });
    rt::juggler().tween(scroller_, GLIDE_TIME, {{ListScroller::TOP, topLimit_}}, std::move(glide));
}

// Rows pass beneath the header, the period strip and the badges, which stand above
// the header.
int UserList::rowDepth() const
{
    // The lower of the two indices wins: with the header at 5 and the strip at 4, a row goes in at
    // 4. The strip counts only while it is on this stage, as its index means nothing elsewhere.
    int depth = header_->displayListIndex();
    if (periodStrip_ && periodStrip_->displayListParent() == &stage())
        depth = std::min(depth, periodStrip_->displayListIndex());
    return depth;
}

ClipPtr UserList::makeRow(const rt::Record& person)
{
    const auto symbol = rt::SymbolLibrary::instance().create(ROW_SYMBOL);
    symbol->setScaleX(AppStage::scale());
    symbol->setScaleY(AppStage::scale());
    const UserRecord fields(person);
    // An `activated` value below 2 dims the row, and the same test further down leaves it without
    // a tap handler.
    symbol->setAlpha(fields.integer("activated") < 2 ? 0.5 : 1);
    symbol->text("name_txt")->setText(textOf(person, "firstname") + " " + textOf(person, "lastname"));
    const auto points = symbol->text("points_txt");
    points->setText(state.context == FOR_OBJECTIFS ? "" : shownValue(person));
    shrinkToFit(*points, kPointsBase);
    const std::string personRole = rt::upperCase(textOf(person, "role"));
    symbol->child("circleTL_mc")->setVisible(personRole == "TL");
    for (const char* hidden : {"deleteButton_mc", "cercleRanking_mc"})
        if (const auto part = symbol->child(hidden))
            part->setVisible(false);
    const std::string poste = rt::upperCase(textOf(person, "poste"));
    // The second line depends on the role: a "TL" with the post "manager" in team "North" reads
    // "MANAGER -  North". Other roles keep the text the symbol came with.
    if (personRole == "CEO")
        symbol->text("maxime_txt")->setText(poste);
    else if (personRole == "TL" || personRole == "DC")
        symbol->text("maxime_txt")->setText(poste + " -  " + textOf(person, "team_name"));
    else if (personRole == "GRP")
        symbol->text("maxime_txt")->setText(poste + " -  " + textOf(person, "group_name"));
    symbol->text("rank_txt")->setText("");
    auto row = std::make_shared<Clip>(AppStage::stage());
    Clip::drawRowFromSymbol(*row, symbol);
    row->data = person;
    row->offsetX = 0;
    // Position 1 sits at 0 and position 3 two row heights lower. The height is read here because
    // the row has been drawn by now.
    row->offsetY = (fields.integer("position") - 1) * row->height();
    row->setX(posX());
    row->addToDisplayList(stage(), rowDepth());
    requestPicture(row);
    if (fields.integer("activated") >= 2) {
        // A weak pointer, since a tab change can release the row before the delay ends without
        // cancelling this call.
        const std::weak_ptr<Clip> later = row;
        rt::juggler().delayedCall(TOUCH_DELAY, rt::Callback<>(*this, "UserList::rowTap", [this, later] {
                                      if (const ClipPtr live = later.lock())
                                          live->registerTouchType(rt::bind(this, &UserList::onRowTap), GestureEvent::TAP_AND_UP);
                                  }));
    }
    return row;
}

void UserList::requestPicture(const ClipPtr& row)
{
    loadRowPicture(*row, textOf(row->data, "user_token"), textOf(row->data, "pict_token"), kPictureSize);
}

// Also valid with no rows. The scroller is emptied along with `rows_`, so it does not go on moving
// destroyed clips.
void UserList::releaseRows()
{
    for (const ClipPtr& row : rows_) {
        row->unregisterTouchType(rt::bind(this, &UserList::onRowTap).key(), GestureEvent::TAP_AND_UP);
        row->destroy();
    }
    rows_.clear();
    scroller_.stop();
    scroller_.setElements({});
}

// True once the background rests at x 0, so header and strip taps made during a slide are ignored.
bool UserList::inPlace() const
{
    return isShowed() && background() && background()->x() == 0;
}

rt::Record UserList::payloadOf(const rt::Record& person) const
{
    rt::Record payload{{"type", CLICK_ITEM}, {"context", state.context}};
    // Keys the record lacks are left out rather than sent empty, so the receiver must test for
    // them.
    for (const char* key : kPayloadKeys)
        if (person.contains(key))
            payload[key] = person[key];
    return payload;
}

// ---- touch

void UserList::enableTouch()
{
    // Several paths lead here, and the flag keeps the handlers from being registered twice.
    if (touchOn_ || !isShowed())
        return;
    touchOn_ = true;
    HomeButton::show(header_);
    header_->registerTouchType(rt::bind(this, &UserList::onHeaderTap), GestureEvent::TAP_AND_UP);
    periodStrip_->registerTouchType(rt::bind(this, &UserList::onStripTap), GestureEvent::TAP_AND_UP);
    if (!rows_.empty())
        scroller_.registerSlidingEvents();
}

void UserList::disableTouch()
{
    // Runs whether or not touch was on, and clears the flag so that the next `enableTouch`
    // registers again.
    touchOn_ = false;
    header_->unregisterTouchType(rt::bind(this, &UserList::onHeaderTap).key(), GestureEvent::TAP_AND_UP);
    periodStrip_->unregisterTouchType(rt::bind(this, &UserList::onStripTap).key(), GestureEvent::TAP_AND_UP);
    scroller_.unregisterSlidingEvents();
}

void UserList::colourTabs()
{
    for (std::size_t tab = 0; tab < 4; ++tab) {
        const auto field = periodStrip_->mc()->text(kTabs[tab]);
        static constexpr const char* kLabels[] = {"menu-period-semaine", "menu-period-mois", "menu-period-trimestre",
                                                  "menu-period-annee"};
        field->setText(rt::upperCase(Label::label(kLabels[tab])));
        // A period outside `kPeriods` leaves the four tabs in the plain colour.
        field->setTextColor(state.period == kPeriods[tab] ? TAB_CHOSEN : TAB_OTHER);
    }
    periodStrip_->forceRender();
}

void UserList::onHeaderTap(GestureData& gesture)
{
    if (!inPlace() || !TapTolerance::STANDARD.accepts(gesture) || !HeaderBackZone::CORNER.contains(gesture, *header_))
        return;
    const ComponentCallback callback = callback_;
    callback(CallbackData{CLICK_BACK, this, rt::Record{{"context", state.context}}});
}

void UserList::onStripTap(GestureData& gesture)
{
    if (!inPlace() || !TapTolerance::STANDARD.accepts(gesture))
        return;
    const double quarter = stage().fullScreenWidth() / 4.0;
    // On a stage 800 wide a quarter is 200, so a touch at 450 gives 2.25, tab 2, period "t". The
    // clamp keeps the index in range: a touch at exactly 800 would otherwise give 4.
    const auto tab = static_cast<std::size_t>(std::clamp(gesture.actualTouchPositionX / quarter, 0.0, 3.0));
    state.period = kPeriods[tab];
    colourTabs();
    releaseRows();
    // Touch stays off until the reply is handled, so a second tap cannot start another load in
    // between.
    disableTouch();
    rt::juggler().delayedCall(BUILD_DELAY, rt::Callback<>(*this, "UserList::reload", [this] { load(); }));
}

void UserList::onRowTap(GestureData& gesture)
{
    if (!TapTolerance::STRAIGHT.accepts(gesture))
        return;
    for (const ClipPtr& row : rows_)
        if (row.get() == gesture.target) {
            // The payload is built before the call and the loop is left right after it, because
            // the receiver may hide the screen and so empty `rows_`.
            const rt::Record payload = payloadOf(row->data);
            const ComponentCallback callback = callback_;
            callback(CallbackData{CLICK_ITEM, nullptr, payload});
            return;
        }
}
