#include "views/userSelector/UserSelectorList.h"

#include "Main.h"
#include "data/ImageLoader.h"
#include "data/NetworkDataManager.h"
#include "models/Label.h"
#include "models/User.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/Garbage.h"
#include "views/alertBox/AlertBox.h"
#include "views/alertBox/DimLayer.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/addChallenge/AddChallenge.h"
#include "views/userSelector/SelectorParts.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = UserSelectorRow::Kind;
using RoleButtonKind = UserListRules::RoleButton;
using Step = UserSelectorModel::Step;

using namespace SelectorParts;

constexpr const char* TEXT = "texte_txt";

// Design units.
constexpr double BUTTON_GAP = 10;
constexpr double SEARCH_X = 220, SEARCH_Y = 140, SEARCH_W = 315, SEARCH_H = 50;
constexpr double SEARCH_ZONE_X = 544, SEARCH_ZONE_Y = 132, SEARCH_ZONE_SIZE = 65;
// Pixels: a row this close to the list area's bottom is not drawn.
constexpr double BAND_BOTTOM_MARGIN = 50;

std::string upperLabel(const char* key)
{
    return rt::upperCase(Label::label(key));
}

struct RoleButtonSpec {
    RoleButtonKind role;
    const char* label;
};

std::vector<RoleButtonSpec> roleButtonsFor(const std::string& viewer)
{
    const bool groups = User::USE_GROUP() != 0;
    const RoleButtonSpec head{RoleButtonKind::Head, "message-btn-selector-ceo"};
    const RoleButtonSpec managers{RoleButtonKind::GroupManagers, "respgrps_tmpl"};
    const RoleButtonSpec leaders{RoleButtonKind::TeamLeaders, "message-btn-selector-tl"};
    if (viewer == "tl") {
        const RoleButtonSpec reps{RoleButtonKind::Reps, "users-list-delegues"};
        return groups ? std::vector{managers, leaders, reps} : std::vector{head, leaders, reps};
    }
    const RoleButtonSpec reps{RoleButtonKind::Reps, "message-btn-selector-dc"};
    if (viewer == "ceo" && !groups)
        return {head, leaders, reps};
    return {head, managers, leaders, reps};
}

// The list title after a role button; nothing leaves the title as it was.
std::optional<std::string> roleListTitle(const std::string& viewer, RoleButtonKind role)
{
    switch (role) {
    case RoleButtonKind::Reps:
        return viewer == "tl" ? std::optional(upperLabel("users-list-delegues")) : std::nullopt;
    case RoleButtonKind::TeamLeaders:
        return viewer == "tl" ? std::optional(upperLabel("message-btn-selector-tl")) : std::nullopt;
    case RoleButtonKind::GroupManagers:
        return upperLabel("groupsgenericname_tmpl");
    case RoleButtonKind::Head:
        return viewer == "tl" ? std::nullopt : std::optional(upperLabel("users-list-directeurs"));
    }
    return std::nullopt;
}

std::string firstInitialAndLastname(const rt::Record& record)
{
    const std::string first = UserRow::text(record, UserRow::FIRSTNAME);
    return (first.empty() ? std::string() : first.substr(0, 1)) + ". " + UserRow::text(record, UserRow::LASTNAME);
}

}  // namespace

UserSelectorList::UserSelectorList(ComponentCallback callback, std::string title, std::string allLabel)
    : callback_(std::move(callback)), title_(std::move(title)), allLabel_(std::move(allLabel)),
      scroller_(ScrollRules::SELECTOR_LIST, this)
{
    const rt::Stage& stage = Main::requireStage("UserSelectorList::UserSelectorList");
    correction_ = SelectorParts::correction(stage.fullScreenHeight());
    auto parts = makePanel(title_, allLabel_, correction_);
    panel_ = std::move(parts.panel);
    listArea_ = std::move(parts.listArea);
}

UserSelectorList::~UserSelectorList()
{
    destroy();
}

rt::Rect UserSelectorList::listArea() const
{
    return {listArea_->x(), listArea_->y(), listArea_->width(), listArea_->height()};
}

std::optional<rt::Rect> UserSelectorList::scrollFrame() const
{
    // Rows whose top comes within the margin of the bottom are not drawn.
    rt::Rect area = listArea();
    area.height = std::max(0.0, area.height - BAND_BOTTOM_MARGIN);
    return area;
}

// ---- show and hide

void UserSelectorList::show()
{
    if (destroyed_ || model_.context.empty())
        return;
    doDissociateUsers_ = false;
    if (!model_.canShow())
        return;
    rt::Stage& stage = Main::requireStage("UserSelectorList::show");
    stopPending();
    model_.setViewer({User::ROLE().value_or(""), User::TEAM_TOKEN().value_or(""), User::GROUP_TOKEN().value_or("")},
                     User::USER_TOKEN());
    step_ = model_.startStep();
    model_.reset(false);
    scroller_.setTopLimit(0);
    scroller_.setTopOfListPosition(0);

    DimLayer::raise();  // it leaves the stage at hide, whoever held it before
    if (!ok_)
        ok_ = makeOkButton(*listArea_);
    if (model_.isChallenge()) {
        doDissociateUsers_ = AddChallenge::doDissociateUsers();
        toggle_ = makeToggle(*listArea_, doDissociateUsers_);
    } else {
        toggle_ = std::make_shared<Clip>(&stage);
    }
    for (const ClipPtr& clip : {panel_, ok_, toggle_}) {
        clip->setAlpha(0);
        clip->addToDisplayList(stage);
    }
    backShown_ = false;
    allTicked_ = false;
    panel_->mc()->clip(MAIN_TITLE)->setVisible(true);
    panel_->mc()->clip(LIST_TITLE)->text(LIST_TITLE_TEXT)->setText(rt::upperCase(model_.listTitle));
    redrawPanel();
    trashTop_.clear();
    trashBottom_.clear();
    open_ = true;

    rt::TweenOptions options;
    options.delay = FADE_DELAY;
    options.onComplete = rt::Callback<>(*this, "UserSelectorList::opened", [this] {
        if (live_.empty())
            request();
        else
            afterBatch();
    });
    rt::juggler().tween(*panel_, FADE_TIME, {{"alpha", 1}}, std::move(options));
}

void UserSelectorList::fadeIn(const ClipPtr& clip)
{
    if (clip)
        SelectorParts::fadeIn(*clip);
}

void UserSelectorList::stopPending()
{
    if (!rt::Runtime::exists())
        return;
    rt::juggler().killDelayedCallsOf(*this);
    for (const ClipPtr& clip : {panel_, ok_, toggle_})
        if (clip)
            rt::juggler().killTweensOf(*clip);
}

void UserSelectorList::hide()
{
    const bool wasOpen = open_;
    open_ = false;
    ++generation_;
    stopPending();
    disarmTaps();
    scroller_.stop();
    removeSearchField();
    destroyRoleButtons();
    closeInfos();
    if (wasOpen)
        DimLayer::remove();
    for (const ClipPtr& clip : {panel_, ok_})
        if (clip)
            clip->removeFromDisplayList();
    if (toggle_) {
        toggle_->destroy();
        toggle_.reset();
    }
    forEachRow([](UserSelectorRow& row) {
        if (row.clip)
            row.clip->removeFromDisplayList();
    });
    if (rows_) {
        if (rows_->parent())
            rows_->parent()->removeChild(*rows_);
        if (rowsMask_ && rowsMask_->parent())
            rowsMask_->parent()->removeChild(*rowsMask_);
        rows_.reset();
        rowsMask_.reset();
    }
    if (wasOpen)
        Preloader::hide();
    model_.clearConfiguration();
}

void UserSelectorList::reset(bool resetSelectedUsers)
{
    setAllTicked(false);
    model_.reset(resetSelectedUsers);
    clearRows();
    scroller_.setTopOfListPosition(0);
    redrawPanel();
}

void UserSelectorList::destroy()
{
    if (destroyed_)
        return;
    hide();
    destroyed_ = true;
    clearRows();
    for (ClipPtr* clip : {&panel_, &listArea_, &ok_}) {
        if (*clip)
            (*clip)->destroy();
        clip->reset();
    }
    callback_ = {};
    model_.reset(true);
    Garbage::clean();
}

// ---- loading

void UserSelectorList::request()
{
    const std::uint64_t generation = ++generation_;
    Preloader::show();
    NetworkDataManager::request(
        NetworkDataManager::GET, NetworkDataManager::USER_LISTV3,
        NetworkDataManager::ReplyCallback(*this, "UserSelectorList::onReply",
                                          [this, generation](const ServerReply& reply) { onReply(reply, generation); }),
        std::nullopt, model_.requestParams());
    if (step_ == Step::SelectUserType && model_.viewer().role != "dc")
        putUpSearchField();
}

void UserSelectorList::onReply(const ServerReply& reply, std::uint64_t generation)
{
    if (!open_ || generation != generation_)
        return;  // the selector closed, or opened again, since the request left
    Preloader::hide();
    switch (model_.takeReply(reply)) {
    case UserSelectorModel::Outcome::Failed:
        // Not an empty circle: say so; OK hands back the selection as it was.
        rt::log::warn("UserSelectorList::onReply", "the list of people could not be read");
        AlertBox::toast(Label::label(LOAD_ERROR_LABEL), false);
        [[fallthrough]];
    case UserSelectorModel::Outcome::Empty:
        armTaps();
        fadeIn(ok_);
        return;
    case UserSelectorModel::Outcome::Listed:
        scheduleBatch(FIRST_BATCH_DELAY);
        return;
    }
}

void UserSelectorList::scheduleBatch(double seconds)
{
    rt::juggler().killDelayedCallsTo({lifeId(), "UserSelectorList::batch"});
    rt::juggler().delayedCall(seconds, rt::Callback<>(*this, "UserSelectorList::batch", [this] {
        if (open_)
            buildBatch();
    }));
}

// ---- batches

UserSelectorRow::Look UserSelectorList::lookOf(const UserBatch::Row& planned) const
{
    const rt::Record& r = *planned.record;
    const std::string role = UserRow::text(r, UserRow::ROLE);
    UserSelectorRow::Look look;
    if (planned.kind == Kind::Person) {
        look.tickBox = model_.choosable(r);
        const std::string& viewer = model_.viewer().role;
        if (role == "TL")
            look.orangeLine = viewer == "dc" || model_.grouping().byTeams;
        else if (role == "GRP")
            look.orangeLine = model_.grouping().byGroups;
        return look;
    }
    const bool groups = User::USE_GROUP() != 0;
    if (planned.kind == Kind::TeamHeader) {
        look.title = UserRow::text(r, UserRow::TEAM_NAME);
        if (groups)
            look.title += " - " + UserRow::text(r, UserRow::GROUP_NAME);
        else if (model_.context == UserSelectorModel::CONTEXT_CHALLENGE_ONE_TEAM)
            look.title += " - " + firstInitialAndLastname(r);
    } else {
        look.title = UserRow::text(r, UserRow::GROUP_NAME);
        if (model_.context == UserSelectorModel::CONTEXT_CATALOGUE)
            look.title += " - " + firstInitialAndLastname(r);
    }
    return look;
}

void UserSelectorList::buildBatch()
{
    if (step_ == Step::SelectUserType) {
        showRoleButtons();
        return;
    }
    if (model_.remaining().empty()) {
        armTaps();
        return;
    }
    ensureRowsContainer();
    pending_.clear();
    for (auto& planned : model_.nextBatch())
        pending_.push_back({std::move(planned), false});
    // A header starts ticked when its whole team or group is, this batch's records included.
    for (auto& entry : pending_) {
        const UserBatch::Row& planned = entry.planned;
        if (planned.kind == Kind::Person) {
            entry.ticked = planned.record->value(UserRow::SELECTED, false);
            continue;
        }
        const char* key = planned.kind == Kind::TeamHeader ? UserRow::TEAM_TOKEN : UserRow::GROUP_TOKEN;
        const std::string value = UserRow::text(*planned.record, key);
        entry.ticked = allSelectedWhere([&](const rt::Record& r) { return UserRow::text(r, key) == value; });
    }
    made_.clear();
    drawPending();
}

void UserSelectorList::drawPending()
{
    const double scale = Main::scale();
    for (std::size_t n = 0; n < ROWS_PER_FRAME && made_.size() < pending_.size(); ++n) {
        const auto& [planned, ticked] = pending_[made_.size()];
        const double offset =
            live_.empty() ? (SelectorParts::LIST_Y - correction_) * scale : live_.back()->offsetY + live_.back()->clip->height();
        auto row = UserSelectorRow::make(planned.kind, planned.record, lookOf(planned), ticked);
        if (planned.teamHeader >= 0)
            row->teamHeader = made_[planned.teamHeader];
        if (planned.groupHeader >= 0)
            row->groupHeader = made_[planned.groupHeader];
        row->offsetY = offset;
        row->clip->offsetY = offset;
        made_.push_back(row);
        live_.push_back(row);
    }
    refreshScroller();
    if (made_.size() < pending_.size()) {
        // The rest of the batch on the next frames: drawing 15 rows at once would take
        // longer than a frame.
        rt::juggler().delayedCall(NEXT_FRAME, rt::Callback<>(*this, "UserSelectorList::batch", [this] {
            if (open_)
                drawPending();
        }));
        return;
    }
    pending_.clear();
    made_.clear();
    setAllTicked(allSelectedWhere([](const rt::Record&) { return true; }));
    afterBatch();
    Garbage::clean();
}

void UserSelectorList::ensureRowsContainer()
{
    if (rows_)
        return;
    rt::Stage& stage = Main::requireStage("UserSelectorList::ensureRowsContainer");
    rows_ = std::make_shared<rt::Sprite>();
    rowsMask_ = std::make_shared<rt::Bitmap>(listArea_->bmp()->bitmapData());
    rowsMask_->setX(listArea_->x());
    rowsMask_->setY(listArea_->y());
    stage.addChild(rowsMask_);
    stage.addChild(rows_);
    rows_->setMask(rowsMask_);
}

void UserSelectorList::afterBatch()
{
    // Rows left live by a hide without OK come back in a new container.
    if (!live_.empty())
        ensureRowsContainer();
    refreshScroller();
    if (ok_)
        ok_->setDisplayListIndex();
    if (toggle_)
        toggle_->setDisplayListIndex();
    fadeIn(ok_);
    fadeIn(toggle_);
    armTaps();
}

void UserSelectorList::refreshScroller()
{
    std::vector<ClipPtr> clips;
    clips.reserve(live_.size());
    for (const auto& row : live_)
        clips.push_back(row->clip);
    scroller_.setElements(std::move(clips));
    scroller_.doMooveItems();
}

void UserSelectorList::putBack(Clip& row)
{
    if (!rows_)
        return;
    row.addToDisplayList(*rows_);
    for (const auto& live : live_)
        if (live->clip.get() == &row && live->isPerson() && !live->pictureAsked)
            requestPicture(live);
}

void UserSelectorList::requestPicture(const UserSelectorRowPtr& row)
{
    row->pictureAsked = true;
    auto picture = std::make_shared<ImageRequest>();
    picture->user_token = row->token(UserRow::USER_TOKEN);
    picture->pict_token = row->token(UserRow::PICT_TOKEN);
    picture->size = ImageRequest::SMALL;
    picture->fields["row"] = std::weak_ptr<UserSelectorRow>(row);
    picture->fields["generation"] = generation_;
    ImageLoader::loadImage(ImageCallback(*this, "UserSelectorList::picture", [this](const ImageRequestPtr& loaded) {
                               const auto* generation = std::any_cast<std::uint64_t>(&loaded->fields["generation"]);
                               const auto* weak = std::any_cast<std::weak_ptr<UserSelectorRow>>(&loaded->fields["row"]);
                               const auto target = weak ? weak->lock() : nullptr;
                               // A picture for a list that was replaced, or a row freed, is dropped.
                               if (!open_ || !generation || *generation != generation_ || !target || !loaded->bitmap)
                                   return;
                               target->setPicture(loaded->bitmap);
                           }),
                           picture);
}

// ---- the live window

void UserSelectorList::springsBack(Edge edge)
{
    if (!open_)
        return;
    if (edge == Edge::Bottom) {
        Garbage::clean();
        // A batch still being drawn goes on; the next one waits for the next spring-back.
        if (pending_.empty() && trashBottom_.empty()) {
            scheduleBatch(NEXT_BATCH_DELAY);
        } else if (pending_.empty()) {
            for (std::size_t n = 0; n < UserBatch::MAX_ITEMS && !trashBottom_.empty(); ++n) {
                trashBottom_.front()->redraw();
                live_.push_back(trashBottom_.front());
                trashBottom_.pop_front();
            }
        }
        while (live_.size() > LIVE_ROWS) {
            live_.front()->release();
            trashTop_.push_back(live_.front());
            live_.pop_front();
        }
    } else {
        for (std::size_t n = 0; n < UserBatch::MAX_ITEMS && !trashTop_.empty(); ++n) {
            trashTop_.back()->redraw();
            live_.push_front(trashTop_.back());
            trashTop_.pop_back();
        }
        while (live_.size() > LIVE_ROWS) {
            live_.back()->release();
            trashBottom_.push_front(live_.back());
            live_.pop_back();
        }
    }
    // The scroller's spring-back goes on with the new first and last rows.
    std::vector<ClipPtr> clips;
    for (const auto& row : live_)
        clips.push_back(row->clip);
    scroller_.setElements(std::move(clips));
}

template <class Fn>
void UserSelectorList::forEachRow(Fn fn) const
{
    for (const auto* rows : {&trashTop_, &live_, &trashBottom_})
        for (const auto& row : *rows)
            fn(*row);
}

void UserSelectorList::clearRows()
{
    forEachRow([](UserSelectorRow& row) { row.release(); });
    pending_.clear();
    made_.clear();
    live_.clear();
    trashTop_.clear();
    trashBottom_.clear();
    scroller_.setElements({});
}

// ---- role step, search and back

void UserSelectorList::showRoleButtons()
{
    rt::Stage& stage = Main::requireStage("UserSelectorList::showRoleButtons");
    const double scale = Main::scale();
    if (roleButtons_.empty()) {
        double y = listArea_->y() + BUTTON_GAP * scale;
        for (const auto& spec : roleButtonsFor(model_.viewer().role)) {
            auto symbol = rt::SymbolLibrary::instance().create(ROLE_BUTTON_SYMBOL);
            symbol->text(TEXT)->setText(upperLabel(spec.label));
            auto clip = Clip::getClipFromSymbol(symbol);
            clip->setX(LIST_X * scale);
            clip->setY(y);
            y += clip->height() + BUTTON_GAP * scale;
            roleButtons_.push_back({clip, spec.role});
        }
    }
    for (const auto& button : roleButtons_)
        button.clip->addToDisplayList(stage);
    armTaps();
    fadeIn(ok_);
    Garbage::clean();
}

void UserSelectorList::destroyRoleButtons()
{
    for (const auto& button : roleButtons_)
        button.clip->destroy();
    roleButtons_.clear();
}

void UserSelectorList::roleTapped(RoleButtonKind role)
{
    destroyRoleButtons();
    rt::juggler().delayedCall(ROLE_FILTER_DELAY, rt::Callback<>(*this, "UserSelectorList::roleFilter", [this, role] {
        if (!open_)
            return;
        model_.filterByRole(role);
        step_ = Step::SelectUser;
        removeSearchField();
        if (const auto title = roleListTitle(model_.viewer().role, role))
            panel_->mc()->clip(LIST_TITLE)->text(LIST_TITLE_TEXT)->setText(*title);
        backShown_ = true;
        redrawPanel();
        Garbage::clean();
        scheduleBatch(ROLE_BATCH_DELAY);
    }));
}

void UserSelectorList::runSearch()
{
    const std::string typed = searchField_ ? searchField_->text() : std::string();
    const bool found = model_.search(typed);
    step_ = Step::SelectUser;
    destroyRoleButtons();
    removeSearchField();
    panel_->mc()->clip(LIST_TITLE)->text(LIST_TITLE_TEXT)->setText("");
    backShown_ = true;
    redrawPanel();
    if (found) {
        scheduleBatch(SEARCH_BATCH_DELAY);
        return;
    }
    AlertBox::toast(Label::label(NO_RESULT_LABEL), false,
                    ComponentCallback(*this, "UserSelectorList::noResult", [this](const CallbackData&) {
                        if (open_)
                            back();
                    }));
}

void UserSelectorList::back()
{
    rt::juggler().killDelayedCallsTo({lifeId(), "UserSelectorList::batch"});
    clearRows();
    ++generation_;
    step_ = Step::SelectUserType;
    setAllTicked(false);
    scroller_.setTopOfListPosition(0);
    model_.restoreAll();
    backShown_ = false;
    redrawPanel();
    putUpSearchField();
    scheduleBatch(BACK_DELAY);
}

// ---- the native search field

void UserSelectorList::putUpSearchField()
{
    removeSearchField();
    const double scale = Main::scale();
    searchField_ = std::make_unique<rt::NativeTextField>();
    searchField_->setColor(SEARCH_COLOR);
    searchField_->setFontFamily(SEARCH_FONT);
    searchField_->setFontSize(SEARCH_FONT_SIZE * scale);
    searchField_->setMaxChars(SEARCH_MAX_CHARS);
    searchField_->setRestrict(SEARCH_RESTRICT);
    searchField_->setAutoCapitalize(rt::AutoCapitalize::None);
    searchField_->setAutoCorrect(false);
    searchField_->setViewPort({panel_->x() + SEARCH_X * scale, panel_->y() + SEARCH_Y * scale, SEARCH_W * scale,
                               SEARCH_H * scale});
    searchField_->assignToStage(true);
}

void UserSelectorList::removeSearchField()
{
    if (!searchField_)
        return;
    searchField_->assignToStage(false);
    searchField_.reset();
}

// ---- the panel

void UserSelectorList::applyVisibility()
{
    const rt::MovieClipPtr& mc = panel_->mc();
    const bool rep = model_.viewer().role == "dc";
    const bool roleStep = step_ == Step::SelectUserType;
    const auto& grouping = model_.grouping();
    mc->clip(ARROW_BACK)->setVisible(backShown_);
    mc->clip(MAIN_TITLE)->setVisible(!backShown_);
    mc->clip(ALL)->setVisible(model_.allSelectable != 0 && !roleStep);
    mc->clip(SEARCH)->setVisible(!rep && roleStep);
    mc->clip(LIST_TITLE)->setVisible(!rep && !roleStep && model_.context == UserSelectorModel::CONTEXT_MESSAGE &&
                                     !grouping.byTeams && !grouping.byGroups);
}

void UserSelectorList::redrawPanel()
{
    if (!panel_ || !panel_->mc())
        return;
    applyVisibility();
    SelectorParts::redrawPanel(*panel_, allTicked_);
}

void UserSelectorList::setAllTicked(bool on)
{
    if (allTicked_ == on)
        return;
    allTicked_ = on;
    redrawPanel();
}

template <class Belongs>
bool UserSelectorList::allSelectedWhere(Belongs belongs) const
{
    bool all = true;
    bool any = false;
    for (const auto& entry : pending_)
        if (entry.planned.kind == Kind::Person && belongs(*entry.planned.record) &&
            model_.choosable(*entry.planned.record)) {
            any = true;
            all = all && entry.planned.record->value(UserRow::SELECTED, false);
        }
    forEachRow([&](const UserSelectorRow& row) {
        if (row.isPerson() && belongs(*row.record) && model_.choosable(*row.record)) {
            any = true;
            all = all && row.selected;
        }
    });
    for (const auto& record : model_.remaining())
        if (belongs(*record) && model_.choosable(*record)) {
            any = true;
            all = all && record->value(UserRow::SELECTED, false);
        }
    return any && all;
}

// ---- taps

void UserSelectorList::armTaps()
{
    if (tapsArmed_ || !open_)
        return;
    if (Gesture* gesture = Gesture::gesture())
        gesture->registerTouchType(rt::bind(this, &UserSelectorList::onTap), GestureEvent::TAP_AND_UP);
    tapsArmed_ = true;
    if (!live_.empty())
        scroller_.registerSlidingEvents();
}

void UserSelectorList::disarmTaps()
{
    if (Gesture* gesture = Gesture::gesture())
        gesture->unregisterTouchType(rt::bind(this, &UserSelectorList::onTap).key(), GestureEvent::TAP_AND_UP);
    tapsArmed_ = false;
    scroller_.unregisterSlidingEvents();
}

void UserSelectorList::onTap(GestureData& tap)
{
    if (!open_)
        return;
    if (infos_) {
        if (infos_->mouseHit()) {
            closeInfos();
            return;
        }
    }
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    const rt::Point touch = tap.actualTouchPosition;
    const double scale = Main::scale();
    const rt::Rect searchZone{SEARCH_ZONE_X * scale, panel_->y() + SEARCH_ZONE_Y * scale, SEARCH_ZONE_SIZE * scale,
                              SEARCH_ZONE_SIZE * scale};
    if (searchField_ && !searchField_->text().empty() && searchZone.contains(touch)) {
        runSearch();
        return;
    }
    if (toggle_ && toggle_->mc() && toggle_->mouseHit()) {
        if (touch.x > TOGGLE_FLIP_X * scale) {
            doDissociateUsers_ = !doDissociateUsers_;
            setToggle(*toggle_, doDissociateUsers_);
        } else if (touch.x < TOGGLE_INFO_X * scale) {
            openInfos();
        }
        return;
    }
    for (const auto& button : roleButtons_)
        if (button.clip->mouseHit()) {
            roleTapped(button.role);
            return;
        }
    if (ok_ && ok_->mouseHit()) {
        confirm();
        return;
    }
    const rt::Rect area = listArea();
    if (touch.y > area.y && touch.y < area.y + area.height) {
        tapRows(tap);
        return;
    }
    if (touch.y > panel_->y() && touch.y < panel_->y() + BAND_HEIGHT * scale)
        tapBand(touch);
}

bool UserSelectorList::tapRows(GestureData&)
{
    for (const auto& row : live_) {
        if (!row->clip->onStage() || !row->clip->mouseHit())
            continue;
        if (row->isPerson())
            tickPerson(*row);
        else
            tickHeader(*row);
        return true;
    }
    return false;
}

void UserSelectorList::tapBand(rt::Point touch)
{
    const double scale = Main::scale();
    if (touch.x > panel_->x() + panel_->width() - BAND_CORNER * scale) {
        if (model_.allSelectable != 0 && step_ != Step::SelectUserType)
            tickAll();
    } else if (touch.x > panel_->x() && touch.x < panel_->x() + BAND_CORNER * scale && backShown_) {
        back();
    }
}

void UserSelectorList::tickPerson(UserSelectorRow& row)
{
    if (!model_.choosable(*row.record))
        return;  // the viewer's own row, or a team leader who may not be picked
    const std::string token = row.token(UserRow::USER_TOKEN);
    if (!row.selected) {
        row.setSelected(true);
        (*row.record)[UserRow::SELECTED] = true;
        model_.selection().add(token, row.record);
        const std::string team = row.token(UserRow::TEAM_TOKEN);
        const std::string group = row.token(UserRow::GROUP_TOKEN);
        if (auto header = row.teamHeader.lock();
            header && allSelectedWhere([&](const rt::Record& r) { return UserRow::text(r, UserRow::TEAM_TOKEN) == team; }))
            header->setSelected(true);
        if (auto header = row.groupHeader.lock();
            header && allSelectedWhere([&](const rt::Record& r) { return UserRow::text(r, UserRow::GROUP_TOKEN) == group; }))
            header->setSelected(true);
        setAllTicked(allSelectedWhere([](const rt::Record&) { return true; }));
        return;
    }
    row.setSelected(false);
    row.record->erase(UserRow::SELECTED);
    model_.selection().remove(token);
    for (auto header : {row.teamHeader.lock(), row.groupHeader.lock()})
        if (header)
            header->setSelected(false);
    setAllTicked(false);
}

void UserSelectorList::tickHeader(UserSelectorRow& header)
{
    const char* key = header.kind == Kind::TeamHeader ? UserRow::TEAM_TOKEN : UserRow::GROUP_TOKEN;
    const std::string value = header.token(key);
    const bool on = !header.selected;
    header.setSelected(on);
    const auto belongs = [&](const rt::Record& r) { return UserRow::text(r, key) == value; };
    // Only the rows of the header's own batch follow it; records not built yet, too.
    for (const auto& row : live_) {
        if (!belongs(*row->record) || !model_.choosable(*row->record) || row.get() == &header)
            continue;
        const bool linked = row->isPerson() && (header.kind == Kind::TeamHeader ? row->teamHeader : row->groupHeader).lock().get() == &header;
        if (row->isHeader() || linked) {
            row->setSelected(on);
            if (row->isPerson()) {
                if (on)
                    model_.selection().add(row->token(UserRow::USER_TOKEN), row->record);
                else
                    model_.selection().remove(row->token(UserRow::USER_TOKEN));
            }
        }
    }
    for (const auto& record : model_.remaining()) {
        if (!belongs(*record) || !model_.choosable(*record))
            continue;
        if (on) {
            (*record)[UserRow::SELECTED] = true;
            model_.selection().add(UserRow::text(*record, UserRow::USER_TOKEN), record);
        } else {
            record->erase(UserRow::SELECTED);
            model_.selection().remove(UserRow::text(*record, UserRow::USER_TOKEN));
        }
    }
    setAllTicked(on && allSelectedWhere([](const rt::Record&) { return true; }));
}

void UserSelectorList::tickAll()
{
    const bool on = !allTicked_;
    forEachRow([&](UserSelectorRow& row) {
        if (!model_.choosable(*row.record))
            return;
        row.setSelected(on);
        if (row.isPerson() && on)
            model_.selection().add(row.token(UserRow::USER_TOKEN), row.record);
    });
    for (const auto& record : model_.remaining()) {
        if (!model_.choosable(*record))
            continue;
        if (on) {
            (*record)[UserRow::SELECTED] = true;
            model_.selection().add(UserRow::text(*record, UserRow::USER_TOKEN), record);
        } else {
            record->erase(UserRow::SELECTED);
        }
    }
    // Unticking empties the whole selection, records the list does not show included.
    if (!on)
        model_.selection().clear();
    setAllTicked(on);
}

void UserSelectorList::confirm()
{
    ImageLoader::reset();
    ++generation_;
    stopPending();
    destroyRoleButtons();
    const rt::Record list = model_.confirm();
    clearRows();
    disarmTaps();
    const ComponentCallback callback = callback_;  // the host hides the selector from it
    CallbackData data{CLICK_OK};
    data.fields["list"] = list;
    callback(data);
    removeSearchField();
}

// ---- the separate-users information panel

void UserSelectorList::openInfos()
{
    closeInfos();
    infos_ = SelectorParts::openInfos();
}

void UserSelectorList::closeInfos()
{
    if (!infos_)
        return;
    infos_->destroy();
    infos_.reset();
}
