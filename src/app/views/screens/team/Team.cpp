/*
 * Runs the screen that lists the members of one level of the organisation. show picks the layout
 * for the viewer, showed starts the request, onReceptData filters the reply through TeamRules, and
 * makeItems builds row clips whose graphics are drawn only when putBack first needs them. rows_ is
 * shared with the scroller and LazyRows, so releaseRows empties all of them together. Taps pass
 * through onChromeTap or onRowTap, which act only when the screen is in place, and leave as
 * callback events carrying tokens. Much of the work runs in delayed calls, so those steps check
 * again that the screen is still shown.
 */
#include "views/screens/team/Team.h"

#include "data/ImageLoader.h"
#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "data/User.h"
#include "models/Label.h"
#include "models/UserRecord.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/system/Garbage.h"
#include "views/alertBox/AlertBox.h"
#include "views/largeButton/LargeButton.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/RowPicture.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"
#include "views/screens/objectifs/ObjectifsChrome.h"
#include "views/shared/ShrinkToFit.h"
#include "views/userBadge/UserBadge.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>

namespace {

// Design units.
constexpr double kHeaderHeight = 100, kRowX = 28, kRowCut = 20, kPictureSize = 110, kPointsBase = 4;
// Passed to UserBadge::show as it stands, without the stage scale.
constexpr double kBadgeY = 100;
// Set on a row once its picture has been requested; firstSeen reads it.
constexpr const char* kImageLoaded = "image_loaded";

std::string textOf(const rt::Record& record, const char* key)
{
    return UserRecord(record).text(key).value_or("");
}

// "TEAM - T. LEFEBVRE": the scope's name and the viewer's initial and name.
std::string managerTitle(const std::string& scopeName)
{
    // substr on an empty first name gives empty text and does not throw, so the title then simply
    // has no initial before the dot.
    const std::string first = User::FIRSTNAME().value_or("");
    return rt::upperCase(scopeName + " - " + first.substr(0, 1) + ". " + User::LASTNAME().value_or(""));
}

}  // namespace

// The base is initialised first and gets the callback as an lvalue, so moving it into callback_
// afterwards is fine. The role is read once, in upper case, and every later role test compares
// against this copy.
Team::Team(int, ComponentCallback callback)
    : Screen(-1, callback), callback_(std::move(callback)),
      viewerRole_(rt::upperCase(User::ROLE().value_or(""))), lazyRows_(rt::bind(this, &Team::onRowTap)),
      scroller_(ScrollRules::RANKED_ROWS, this)
{
    // A provisional value: show replaces it with the layout's list top.
    topLimit_ = 300 * AppStage::scale();
    // A rep never gets a button: an empty clip that stays off the stage.
    addButton_ = viewerRole_ == "DC" ? std::make_shared<Clip>(AppStage::stage()) : LargeButton::make("");
    addButton_->offsetX = 0;
    scheduleReady();
}

Team::~Team() = default;

bool Team::viewerIsRep() const
{
    return viewerRole_ == "DC";
}

// Clips that are missing are left out. The button counts only when show found an add type, so an
// unused button is not among the parts. The rows are not parts either; moveWith places them
// itself.
std::vector<ClipPtr> Team::parts() const
{
    std::vector<ClipPtr> clips;
    if (background())
        clips.push_back(background());
    if (header_)
        clips.push_back(header_);
    if (addType_)
        clips.push_back(addButton_);
    return clips;
}

// The background and the header, built when missing; the slide goes on at once.
std::vector<Screen::BuildPass> Team::buildPasses()
{
    return {{[this] { return !background(); },
             [this] {
                 ClipPtr bg = ObjectifsChrome::background();
                 bg->offsetX = 0;
                 bg->setY(kHeaderHeight * AppStage::scale());
                 setBackground(std::move(bg));
             },
             0},
            {[this] { return !header_; },
             [this] {
                 header_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(HEADER_SYMBOL));
                 header_->offsetX = 0;
                 // For a rep this shows the leader kept from an earlier reply, or an empty title
                 // until onReceptData draws it again.
                 drawTitle();
             },
             0}};
}

// Resetting both pointers makes the conditions in buildPasses true again, so the next build
// creates fresh clips. The add button is not released here; it lives until destroy.
void Team::releaseShowParts()
{
    if (header_) {
        header_->destroy();
        header_.reset();
    }
    if (const ClipPtr bg = background()) {
        bg->destroy();
        setBackground(nullptr);
    }
}

// A manager's scope and name; a rep's team leader, once the list has named him.
std::string Team::title() const
{
    // The scope follows the viewer's role and not the level on show: a CEO sees the circle's name
    // at levels 1, 2 and 3 alike.
    if (viewerRole_ == "TL")
        return managerTitle(User::TEAM_NAME().value_or(""));
    if (viewerRole_ == "GRP")
        return managerTitle(User::GROUP_NAME().value_or(""));
    if (viewerRole_ == "CEO")
        return managerTitle(User::CIRCLE_NAME().value_or(""));
    if (!viewerIsRep() || !headerData.is_object())
        return "";
    const std::string first = textOf(headerData, "firstname");
    return rt::upperCase(first.substr(0, 1) + ". " + textOf(headerData, "lastname"));
}

// Needs header_: buildPasses calls this right after creating it, and onReceptData checks it first.
void Team::drawTitle()
{
    header_->mc()->text("title_txt")->setText(title());
    header_->forceRender();
}

// ---- showing and hiding

void Team::show(const std::string& from)
{
    Menu::visible(false);
    ServerUpdate::setPause(true);
    Preloader::hide();
    // Null header data becomes nullopt, so the layout can tell "nobody gone through" from a
    // person's record.
    const std::optional<rt::Record> known = headerData.is_object() ? std::optional(headerData) : std::nullopt;
    // A CEO at level 2 gets the list at 420 design units when the circle uses groups, and at 300
    // when it does not.
    const TeamRules::Layout place = TeamRules::layout(viewerRole_, level, known, User::USE_GROUP() != 0);
    topLimit_ = place.listTop * AppStage::scale();
    // The label decides first. A group manager at level 1 under a vacant team leader gets no
    // label, so addType_ stays empty although TeamRules::addType alone would answer "add_dc".
    addType_ = place.buttonLabel ? TeamRules::addType(viewerRole_, level) : std::nullopt;
    if (addType_) {
        LargeButton::relabel(*addButton_, rt::upperCase(Label::label(*place.buttonLabel)));
        addButton_->setY(place.buttonY * AppStage::scale());
    } else {
        // The button outlives a show, so one left from another level has to come off the stage
        // here.
        addButton_->removeFromDisplayList();
    }
    // Anything but left, the default empty text included, slides in as right; hide mirrors this
    // with left as its default.
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void Team::showed()
{
    Garbage::clean();
    Screen::showed();
    listExists_ = false;
    // Comes after Screen::showed because onReceptData drops a reply that arrives while isShowed is
    // false.
    load();
}

void Team::hide(const std::string& to)
{
    ImageLoader::reset();
    releaseRows();
    disableChromeTouch();
    Garbage::clean();
    UserBadge::hide();
    Menu::visible(false);
    // Cancels the pending build, badge, touch and reload calls, which would otherwise run against
    // a screen that has released its rows.
    rt::juggler().killDelayedCallsOf(*this);
    slideOut(to == DIRECTION_RIGHT ? DIRECTION_RIGHT : DIRECTION_LEFT);
}

void Team::hidded()
{
    if (header_)
        header_->removeFromDisplayList();
    addButton_->removeFromDisplayList();
    userToken.clear();
    Screen::hidded();
    Garbage::clean();
}

// Rows keep their own offsetX, so each one is placed from the screen's x plus that offset. The
// vertical argument is ignored.
void Team::moveWith(double x, double)
{
    if (!isShowed())
        return;
    placeParts(x);
    for (const ClipPtr& row : rows_)
        row->setX(x + row->offsetX);
}

// Order matters: the touch handlers come off while header_ still exists, then the rows go, then
// the parts, and the base class is torn down last.
void Team::destroy()
{
    disableChromeTouch();
    releaseRows();
    releaseShowParts();
    addButton_->destroy();
    callback_ = {};
    lastReply_ = nullptr;
    Screen::destroy();
}

void Team::report(const std::string& type, rt::Record fields)
{
    // The copy keeps the callable alive during the call: the receiver may destroy this screen, and
    // destroy empties callback_.
    const ComponentCallback callback = callback_;
    callback(CallbackData{type, nullptr, std::move(fields)});
}

// ---- loading

void Team::load()
{
    Preloader::show();
    ImageLoader::reset();
    // An empty circle falls back to the viewer's own. The token stays set afterwards, so the add
    // and vacancy reports carry it too.
    if (circleToken.empty())
        circleToken = User::CIRCLE_TOKEN().value_or("");
    // The numeric filters travel as text, so an unset one goes out as "-1".
    const auto text = [](int value) { return std::to_string(value); };
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::USER_LISTV3,
                                rt::bind(this, &Team::onReceptData), std::nullopt,
                                rt::Record{{"withTL", text(withTL)}, {"withCEO", text(withCEO)},
                                           {"withGRP", text(withGRP)}, {"withDC", text(withDC)}, {"withStandBy", "1"},
                                           {"level", text(level)}, {"teamToken", teamToken},
                                           {"circleToken", circleToken}, {"groupToken", groupToken},
                                           {"period", period}});
}

void Team::onReceptData(const ServerReply& reply)
{
    Preloader::hide();
    // The preloader is already hidden by now, so a late reply leaves no spinner behind and changes
    // nothing else.
    if (!isShowed())
        return;
    const rt::Record* response = reply.response(rt::Shape::Object);
    if (!response) {
        onLoadFailed();
        return;
    }
    // Kept whole because onChromeTap later reads the team leader's token from it.
    lastReply_ = reply.record;
    releaseRows();
    const rt::Record* list = rt::fieldOf(*response, "list", rt::Shape::Array);
    if (!list) {
        // Without a list the screen stays empty, but the header must still take the tap that leads
        // back.
        enableChromeTouch();
        return;
    }
    TeamRules::KeptRows kept = TeamRules::keep(*list, level, viewerIsRep());
    // Overwritten only when this reply names a leader, so a rep keeps the one known before.
    if (kept.teamLeader)
        headerData = *kept.teamLeader;
    // show may have run before any leader was known, so the list top is worked out again now that
    // there is one.
    if (viewerIsRep() && headerData.is_object())
        topLimit_ = TeamRules::layout(viewerRole_, level, headerData, false).listTop * AppStage::scale();
    if (viewerIsRep() && header_)
        drawTitle();
    // The kept rows move into the closure, so they no longer depend on the reply. makeItems checks
    // isShowed again after the delay.
    rt::juggler().delayedCall(BUILD_DELAY, rt::Callback<>(*this, "Team::makeItems",
                                                          [this, rows = std::move(kept.rows)] { makeItems(rows); }));
}

void Team::onLoadFailed()
{
    // Touch comes on before the question, so the header works whatever the answer is. Cancel acts
    // like a tap on back.
    enableChromeTouch();
    AlertBox::alertTwoButtons(Label::label("error-load-data"), Label::label("generic-button-retry"),
                              Label::label("generic-button-cancel"),
                              ComponentCallback(*this, "Team::retry", [this](const CallbackData&) { load(); }),
                              ComponentCallback(*this, "Team::cancel", [this](const CallbackData&) {
                                  const ComponentCallback callback = callback_;
                                  callback(CallbackData{CLICK_BACK, this});
                              }));
}

// ---- rows

void Team::makeItems(const std::vector<rt::Record>& kept)
{
    if (!isShowed())
        return;
    // This symbol is created only to be measured. The height is rounded so that rows sit a whole
    // number of pixels apart: 125 units at scale 0.5 give 62.5, hence 63.
    const double rowHeight = std::round(rt::SymbolLibrary::instance().create(ROW_SYMBOL)->height() * AppStage::scale());
    lazyRows_.start(rowHeight);
    for (const rt::Record& row : kept)
        rows_.push_back(newItem(row, rowHeight));
    scroller_.setElements(rows_);
    scroller_.setTopLimit(topLimit_);
    // The list starts one full screen height down, and the tween below carries it up to topLimit_.
    scroller_.setTopOfListPosition(stage().fullScreenHeight());
    // Row taps open after 0.5 s, while the entrance may still run. The header, button and sliding
    // wait for its end: 0.1 + 1 + 0.5, about 1.6 s.
    rt::juggler().delayedCall(TOUCH_DELAY, rt::Callback<>(*this, "Team::rowTaps", [this] { rowTaps_ = true; }));
    if (headerData.is_object())
        rt::juggler().delayedCall(BADGE_DELAY, rt::Callback<>(*this, "Team::badge", [this] {
                                      // headerData is public and may have changed during the
                                      // delay, hence the second check.
                                      if (isShowed() && headerData.is_object())
                                          UserBadge::show(headerData, -1, kBadgeY);
                                  }));
    rt::TweenOptions entrance;
    entrance.delay = ENTRANCE_DELAY;
    entrance.ease = rt::Ease::ExpoOut;
    entrance.onUpdate = rt::Callback<>(*this, "Team::entranceStep", [this] {
        if (inPlace())
            scroller_.doMooveItems();
    });
    entrance.onComplete = rt::Callback<>(*this, "Team::entered", [this] {
        scroller_.doMooveItems();
        listExists_ = true;
        rt::juggler().delayedCall(TOUCH_DELAY, rt::Callback<>(*this, "Team::touch", [this] { enableChromeTouch(); }));
    });
    rt::juggler().tween(scroller_, ENTRANCE_TIME, {{ListScroller::TOP, topLimit_}}, std::move(entrance));
}

ClipPtr Team::newItem(const rt::Record& row, double rowHeight)
{
    // Positions count from 1, so position 3 with rows 63 high gets an offset of 126.
    auto clip = lazyRows_.make(row, kRowX * AppStage::scale(), (UserRecord(row).integer("position") - 1) * rowHeight);
    clip->setX(posX() + clip->offsetX);
    if (TeamRules::activated(row) < TeamRules::ACTIVE)
        clip->setAlpha(0.5);
    return clip;
}

// A row is drawn the first time it comes into view, so a long list costs the rows seen.
void Team::draw(Clip& row)
{
    const auto symbol = rt::SymbolLibrary::instance().create(ROW_SYMBOL);
    symbol->setScaleX(AppStage::scale());
    symbol->setScaleY(AppStage::scale());
    symbol->setX(-kRowCut * AppStage::scale());
    const rt::Record& data = row.data;
    symbol->text("name_txt")->setText(textOf(data, "firstname") + " " + textOf(data, "lastname"));
    const auto points = symbol->text("points_txt");
    points->setText(TeamRules::points(data));
    // Has to follow setText, since the fit depends on the text just set.
    shrinkToFit(*points, kPointsBase);
    symbol->text("maxime_txt")->setText(TeamRules::motto(data));
    // This list shows no rank, so the symbol's rank text is emptied and its two circles are hidden
    // below.
    symbol->text("rank_txt")->setText("");
    symbol->child("deleteButton_mc")->setVisible(TeamRules::showsDeleteMark(viewerRole_, data));
    symbol->child("circleTL_mc")->setVisible(false);
    symbol->child("cercleRanking_mc")->setVisible(false);
    lazyRows_.draw(row, symbol, TeamRules::activated(data) >= TeamRules::ACTIVE);
}

void Team::putBack(Clip& row)
{
    if (!lazyRows_.isDrawn(row))
        draw(row);
    // Inserted at the header's own index, not on top of the stage, so header_ must exist whenever
    // a row is put back.
    row.addToDisplayList(stage(), header_->displayListIndex());
}

void Team::firstSeen(Clip& row)
{
    if (row.hasField(kImageLoaded))
        return;
    // Set before loading, so a row that scrolls out and in again asks once. A reload makes new
    // clips, which ask afresh.
    row.setField<bool>(kImageLoaded, true);
    loadRowPicture(row, textOf(row.data, "user_token"), textOf(row.data, "pict_token"), kPictureSize);
}

void Team::releaseRows()
{
    rt::juggler().killTweensOf(scroller_);
    // The scroller is stopped and loses its elements before the clips are released, so it cannot
    // move a released row.
    scroller_.stop();
    scroller_.setElements({});
    for (const ClipPtr& row : rows_)
        rt::juggler().killTweensOf(*row);  // the glides of a closed gap
    lazyRows_.releaseAll(rows_);
    rows_.clear();
    listExists_ = false;
    rowTaps_ = false;
}

// The background has offset 0, so its x is 0 only when the screen is neither sliding nor dragged
// aside.
bool Team::inPlace() const
{
    return isShowed() && background() && background()->x() == 0;
}

// ---- touch

void Team::enableChromeTouch()
{
    // The flag prevents a second registration, as several paths lead here: a failed load, a reply
    // without a list, and the end of the entrance.
    if (chromeTouch_ || !isShowed())
        return;
    chromeTouch_ = true;
    HomeButton::show(header_);
    header_->registerTouchType(rt::bind(this, &Team::onChromeTap), GestureEvent::TAP_AND_UP);
    if (addType_)
        addButton_->registerTouchType(rt::bind(this, &Team::onChromeTap), GestureEvent::TAP_AND_UP);
    if (!rows_.empty())
        scroller_.registerSlidingEvents();
}

// Can run when nothing was registered, as hide, destroy and dropList all call it without checking
// the flag.
void Team::disableChromeTouch()
{
    chromeTouch_ = false;
    if (header_)
        header_->unregisterTouchType(rt::bind(this, &Team::onChromeTap).key(), GestureEvent::TAP_AND_UP);
    addButton_->unregisterTouchType(rt::bind(this, &Team::onChromeTap).key(), GestureEvent::TAP_AND_UP);
    scroller_.unregisterSlidingEvents();
}

void Team::onChromeTap(GestureData& gesture)
{
    if (!inPlace() || !TapTolerance::STANDARD.accepts(gesture))
        return;
    if (gesture.target == header_.get()) {
        // The back corner is tested first, so a tap there goes back for every role.
        if (HeaderBackZone::CORNER.contains(gesture, *header_)) {
            const ComponentCallback callback = callback_;
            callback(CallbackData{CLICK_BACK, this});
            return;
        }
        // Below the header's band only a rep's tap acts, and only with the leader's token
        // to open: a tap without the data its next screen needs does nothing.
        const rt::Record* response = rt::fieldOf(lastReply_, "response", rt::Shape::Object);
        const rt::Record* leader = response ? rt::fieldOf(*response, "team_leader", rt::Shape::Object) : nullptr;
        // The limit is in stage pixels: at scale 2 the leader zone starts at y 200.
        if (viewerIsRep() && leader && gesture.actualTouchPositionY >= kHeaderHeight * AppStage::scale())
            report(CLICK_ITEM, {{"user_token", textOf(*leader, "user_token")}});
        return;
    }
    if (gesture.target == addButton_.get() && addType_)
        report(*addType_, {{"circle_token", circleToken}, {"team_token", teamToken}, {"group_token", groupToken}});
}

void Team::onRowTap(GestureData& gesture)
{
    if (!rowTaps_ || !inPlace() || !TapTolerance::STRAIGHT.accepts(gesture))
        return;
    // A gesture whose target is not a Clip has no row data to act on.
    const auto* row = dynamic_cast<const Clip*>(gesture.target);
    if (!row)
        return;
    const double scale = AppStage::scale();
    // Zones are judged in design units. At scale 2 a touch at x 1040, 60 pixels under the row's
    // top, becomes 520 and 30, which is inside the delete zone.
    const TeamRules::RowTapResult result =
        TeamRules::rowTap(viewerRole_, level, row->data, gesture.actualTouchPositionX / scale, row->x() / scale,
                          (gesture.actualTouchPositionY - row->y()) / scale);
    using Kind = TeamRules::RowTapResult::Kind;
    switch (result.kind) {
    case Kind::Nothing:
        return;
    case Kind::Delete:
        // rowTap fills deletion whenever it answers Delete, so the dereference holds.
        confirmDeletion(*row, *result.deletion);
        return;
    case Kind::Profile:
        report(CLICK_ITEM_PROFILE, TeamRules::rowFields(row->data));
        return;
    case Kind::TeamVacancy:
    case Kind::GroupVacancy:
        askVacancy(row->data, result.kind == Kind::TeamVacancy);
        return;
    case Kind::Item:
        report(CLICK_ITEM, TeamRules::rowFields(row->data));
        return;
    }
}

// ---- the vacancies' choices: see the team or group, or fill the post

void Team::askVacancy(const rt::Record& row, bool team)
{
    // Both outcomes are prepared now and captured by value, since the row may be gone when the
    // question is answered. A vacant team belongs to the list's group, while a vacant group brings
    // its own token.
    const rt::Record fields = TeamRules::rowFields(row);
    rt::Record fill{{"circle_token", circleToken},
                    {"team_token", textOf(row, "team_token")},
                    {"user_token", textOf(row, "user_token")},
                    {"group_token", team ? groupToken : textOf(row, "group_token")}};
    const std::string fillType = team ? "add_tl" : "add_grp";
    AlertBox::alertTwoButtons(
        Label::label(team ? "team-see-team-or-create-tl" : "team-see-group-or-create-grp"),
        rt::upperCase(Label::label(team ? "team-see-team-button" : "team-see-group-button")),
        rt::upperCase(Label::label(team ? "team-new-tl-button" : "team-new-grp-button")),
        ComponentCallback(*this, "Team::seeVacancy", [this, fields](const CallbackData&) { report(CLICK_ITEM, fields); }),
        ComponentCallback(*this, "Team::fillVacancy",
                          [this, fillType, fill](const CallbackData&) { report(fillType, fill); }));
}
