/*
 * Shows a scrolling list of recorded actions while keeping clips for only a window of its rows.
 * show() sets the resting height and slides the screen in, showed() starts the load, and the reply
 * fills `rows_`, from which makeItems() builds the `live_` clips for the scroller. After a
 * spring-back, reloadItems() extends the window at the end reached and trims the other. Each row's
 * `position` is its index in `rows_`; it gives both the row's place on screen and the window's
 * bounds, so it must be rewritten whenever `rows_` changes.
 */
#include "views/screens/ventes/Ventes.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "data/User.h"
#include "models/Label.h"
#include "models/UserRecord.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "utils/ShownText.h"
#include "views/alertBox/AlertBox.h"
#include "views/calendar/Calendar.h"
#include "views/commentsViewer/CommentsViewer.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/PlainBackground.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"
#include "views/textFieldTool/CutWithEllipsis.h"
#include "views/userBadge/ActionBadge.h"
#include "views/userBadge/UserBadge.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>
#include <cmath>

namespace {

// Design units.
constexpr double kBadgeY = 100;
// This gap and the tap zones below are multiplied by AppStage::scale() where they meet screen
// coordinates; the gap is used inside the symbol, which is scaled as a whole.
constexpr double kTlMarkGap = 20;
constexpr double kDeleteFromX = 550, kDeleteTop = 60, kDeleteBottom = 135;
constexpr double kCornerFromX = 570, kCornerBand = 60;

// A field that cannot be read as text comes back empty, so callers test for an empty text and need
// no separate check for a missing key.
std::string textOf(const rt::Record& record, const char* key)
{
    return UserRecord(record).text(key).value_or("");
}

// Lower-cased so that the comparisons with "dc", "tl", "grp" and "ceo" hold whatever the case of
// the stored role. A user without a role gives an empty text, which matches none of them.
std::string roleOfUser()
{
    return rt::lowerCase(User::ROLE().value_or(""));
}

// Characters, not bytes: the comment's thresholds count what the user sees.
std::size_t lengthOf(const std::string& text)
{
    // Counts the bytes that start a UTF-8 character. "é" is 0xC3 0xA9; the second byte masked with
    // 0xC0 gives 0x80, so it is skipped and the letter counts once.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The Unix seconds of `creation_date`, a number or a numeric text; 0 for anything
// else, or a value too far off to be a date (infinite, or no milliseconds count).
std::int64_t creationSeconds(const rt::Record& row)
{
    constexpr double kFarthest = 1e15;  // seconds: some thirty million years
    const rt::Record* number = rt::fieldOf(row, "creation_date", rt::Shape::Number);
    const double seconds = number ? number->get<double>() : numberInText(textOf(row, "creation_date")).value_or(0);
    // The bound keeps the later conversion to milliseconds within 64 bits: 1e15 seconds become
    // 1e18 milliseconds, under the limit of about 9.2e18. It also keeps llround() within its
    // range.
    if (!std::isfinite(seconds) || std::abs(seconds) > kFarthest)
        return 0;
    return std::llround(seconds);
}

}  // namespace

// The base class is initialised before the members, so Screen gets its copy of `callback` before
// the move empties it.
Ventes::Ventes(int, ComponentCallback callback)
    : Screen(-1, callback), callback_(std::move(callback)), scroller_(ScrollRules::VENTES, this)
{
    scheduleReady();
}

Ventes::~Ventes() = default;

bool Ventes::byProduct() const
{
    return context == CONTEXT_BY_TYPE_ACTION || context == CONTEXT_BY_TYPE_ACTION_BY_TEAM
           || context == CONTEXT_BY_TYPE_ACTION_BY_GROUP;
}

// The rows are listed with the background and the header, so the set changes as rows are built and
// released; callers need a fresh list each time.
std::vector<ClipPtr> Ventes::parts() const
{
    std::vector<ClipPtr> clips;
    if (background())
        clips.push_back(background());
    clips.insert(clips.end(), live_.begin(), live_.end());
    if (header_)
        clips.push_back(header_);
    return clips;
}

// The background and the header are built within the show, which goes on at once.
std::vector<Screen::BuildPass> Ventes::buildPasses()
{
    return {{[this] { return !background(); }, [this] { setBackground(makePlainBackground(Screen::stage())); }, 0},
            {[this] { return !header_; }, [this] { buildHeader(); }, 0}};
}

void Ventes::buildHeader()
{
    header_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(HEADER_SYMBOL));
    header_->mc()->text("title_txt")->setText(rt::upperCase(Label::label("ventes-title")));
    header_->forceRender();
    header_->offsetX = 0;
}

void Ventes::releaseShowParts()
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

// ---- showing and hiding

void Ventes::show(const std::string&)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    opening_ = true;
    const double scale = AppStage::scale();
    // The later tests override the earlier ones: a "dc" user looking at a product gets 160, and a
    // parent badge, which needs the most room, gives 350 in every case. All are design units times
    // the scale.
    restTop_ = 260 * scale;
    if (roleOfUser() == "dc")
        restTop_ = 100 * scale;
    if (byProduct())
        restTop_ = 160 * scale;
    if (userBadgeData.is_object())
        restTop_ = 350 * scale;
    scroller_.setTopLimit(restTop_);
    scroller_.setTopOfListPosition(restTop_);
    slideIn(DIRECTION_RIGHT);
}

void Ventes::showed()
{
    Screen::showed();
    // Loading waits until the slide-in is over, because makeItems() refuses to draw on a screen
    // that is not showed.
    load();
}

void Ventes::hide(const std::string& to)
{
    UserBadge::hide();
    ActionBadge::hide();
    // Leaving to the left keeps the context, tokens, period and parent, so the next show() can ask
    // for the same list again. Any other way out clears them, and the caller has to set them anew.
    if (to != DIRECTION_LEFT) {
        context.clear();
        destUserToken.clear();
        produitToken.clear();
        period.clear();
        challengeToken.clear();
        userBadgeData = nullptr;
    }
    disableTouch();
    // Drops the draw, badge, touch and refill calls still pending, which belong to the list being
    // left.
    rt::juggler().killDelayedCallsOf(*this);
    slideOut(to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void Ventes::hidded()
{
    // The rows go only now, not in hide(), because they are among the parts of the screen while it
    // slides out.
    releaseLive();
    Screen::hidded();
}

void Ventes::moveWith(double x, double)
{
    if (isShowed())
        header_->setX(x + header_->offsetX);
}

void Ventes::destroy()
{
    disableTouch();
    releaseLive();
    viewer_.destroy();
    if (header_)
        header_->destroy();
    header_.reset();
    callback_ = {};
    Screen::destroy();
}

// ---- loading

void Ventes::load()
{
    Preloader::show();
    const bool byUser = context == CONTEXT_BY_USER || context == CONTEXT_BY_USER_BY_GROSEILLES
                        || context == CONTEXT_BY_USER_BY_CHALLENGE;
    // Without a chosen person the list is that of the signed-in user. The token is stored in the
    // field, so it stays set until a hide() that clears it.
    if (byUser && destUserToken.empty())
        destUserToken = User::USER_TOKEN();
    // The default serves the two product branches at the end, which set only the query; the three
    // branches by user each replace it.
    std::string action = NetworkDataManager::VENTE_GET_ACTIONS_BY_PRODUIT_TOKEN;
    rt::Record query = rt::Record::object();
    if (context == CONTEXT_BY_USER) {
        action = NetworkDataManager::VENTE_GET_TYPES_ACTIONS_BY_USER;
        query = {{"produit_token", produitToken}, {"period", period}, {"dest_user_token", destUserToken}, {"context", context}};
    } else if (context == CONTEXT_BY_USER_BY_GROSEILLES) {
        action = NetworkDataManager::VENTE_GET_TYPES_ACTIONS_BY_USER;
        query = {{"period", period}, {"dest_user_token", destUserToken}, {"context", context}};
    } else if (context == CONTEXT_BY_USER_BY_CHALLENGE) {
        action = NetworkDataManager::VENTE_GET_TYPES_ACTIONS_BY_USER_BY_CHALLENGE;
        query = {{"challenge_token", challengeToken}, {"dest_user_token", destUserToken}, {"context", context}};
    } else if (context == CONTEXT_BY_TYPE_ACTION_BY_GROUP) {
        query = {{"period", period}, {"produit_token", produitToken}, {"byTeam", 0}, {"byGroup", 1}, {"group_token", groupToken}};
    } else {
        query = {{"period", period}, {"produit_token", produitToken}, {"byTeam", 1}, {"byGroup", 0}, {"team_token", teamToken}};
    }
    NetworkDataManager::request(NetworkDataManager::GET, action, rt::bind(this, &Ventes::onLoaded), std::nullopt, query);
}

void Ventes::onLoaded(const ServerReply& reply)
{
    Preloader::hide();
    const rt::Record* response = reply.response();
    if (!reply.succeeded() || !response) {
        // A failed load never reaches makeItems(), which otherwise schedules the touch. Without
        // this call the header's back tap would stay dead; the same holds for an empty list below.
        enableTouch();
        AlertBox::toast(Label::label("error-load-data"));
        return;
    }
    rows_.clear();
    // A reply without a list of rows shows an empty list; rows that are no records are left out.
    for (const rt::Record* row : rt::recordsOf(*response, "actions"))
        rows_.push_back(*row);
    // Numbered after the filtering, so that positions run from 0 without gaps even when some
    // entries were left out.
    for (std::size_t position = 0; position < rows_.size(); ++position)
        rows_[position]["position"] = position;
    if (rows_.empty()) {
        enableTouch();
        return;
    }
    rt::juggler().delayedCall(DRAW_DELAY, rt::Callback<>(*this, "Ventes::draw", [this] { makeItems(0, MAX_ITEMS); }));
}

// ---- rows

void Ventes::makeItems(std::size_t startIndex, std::size_t count, bool inBottom)
{
    // The call may come from a delay or a reply that outlasts the visit, when there is no screen
    // to draw on.
    if (!isShowed())
        return;
    for (std::size_t index = startIndex; index < startIndex + count && index < rows_.size(); ++index) {
        ClipPtr row = makeRow(rows_[index]);
        // On the first draw the rows start below the screen, matching the top that the scroller is
        // given before the rise. Later rows go straight to their place in the list as it is
        // scrolled now.
        row->setY(opening_ ? Screen::stage().fullScreenHeight() + row->offsetY : scroller_.topOfListPosition() + row->offsetY);
        row->setX(posX());
        row->addToDisplayList(Screen::stage(), header_->displayListIndex());
        row->registerTouchType(rt::bind(this, &Ventes::onRowTap), GestureEvent::TAP_AND_UP);
        // Rows added at the front each go before the previous one, so a batch of several would end
        // up reversed. That is why reloadItems() adds them there one per call, from the highest
        // position down.
        if (inBottom)
            live_.push_back(row);
        else
            live_.insert(live_.begin(), row);
        if (byProduct() && !textOf(rows_.front(), "label").empty())
            ActionBadge::show({{"label", textOf(rows_.front(), "label")}}, header_->displayListIndex());
    }
    scroller_.setElements(live_);
    if (opening_) {
        opening_ = false;
        scroller_.setTopOfListPosition(Screen::stage().fullScreenHeight());
        rt::TweenOptions rise;
        rise.delay = RISE_DELAY;
        rise.ease = rt::Ease::ExpoOut;
        // The tween changes only the scroller's top; the rows follow because each update has the
        // scroller move them, and only while the screen is in place.
        rise.onUpdate = rt::Callback<>(*this, "Ventes::rise", [this] {
            if (inPlace())
                scroller_.doMooveItems();
        });
        rt::juggler().tween(scroller_, RISE_TIME, {{ListScroller::TOP, restTop_}}, std::move(rise));
    }
    // This method runs again at every refill, so the badge is asked for only when none is there
    // yet. The conditions on the screen and the parent are tested once more after the delay, as
    // both may have changed.
    if (userBadgeData.is_object() && !(UserBadge::existing() && UserBadge::existing()->clip()))
        rt::juggler().delayedCall(BADGE_DELAY, rt::Callback<>(*this, "Ventes::badge", [this] {
                                      if (isShowed() && userBadgeData.is_object())
                                          UserBadge::show(userBadgeData, -1, kBadgeY);
                                  }));
    rt::juggler().delayedCall(TOUCH_DELAY, rt::Callback<>(*this, "Ventes::touch", [this] { enableTouch(); }));
}

ClipPtr Ventes::makeRow(const rt::Record& row)
{
    const bool head = textOf(row, "type") == "head";
    // One head symbol and one line symbol serve all rows. Each is refilled for the row at hand
    // just before the clip is made from its holder, so the filling must come first. The scale sits
    // on the symbol inside the holder.
    if (!headSymbol_) {
        for (auto [symbol, holder, name] : {std::tuple{&headSymbol_, &headHolder_, HEAD_SYMBOL},
                                            std::tuple{&lineSymbol_, &lineHolder_, LINE_SYMBOL}}) {
            *symbol = rt::SymbolLibrary::instance().create(name);
            (*symbol)->setScaleX(AppStage::scale());
            (*symbol)->setScaleY(AppStage::scale());
            *holder = std::make_shared<rt::Sprite>();
            (*holder)->addChild(*symbol);
        }
    }
    if (head)
        fillHead(row);
    else
        fillLine(row);
    auto clip = std::make_shared<Clip>(head ? headHolder_ : lineHolder_, AppStage::stage());
    clip->data = row;
    clip->offsetX = 0;
    // The place follows from the row's own height: position 3 at height 150 gives 450. The rows
    // meet without gaps or overlaps only as long as heads and lines are equally high.
    clip->offsetY = UserRecord(row).integer("position") * clip->height();
    return clip;
}

void Ventes::fillHead(const rt::Record& row)
{
    const UserRecord fields(row);
    const auto title = headSymbol_->text("name_txt");
    // Numbers run downwards: of 12 actions, the one at `position_action` 0 is #12 and the one at 3
    // is #9. The first operand is widened so that the subtraction is done in 64 bits.
    const std::int64_t number = std::int64_t{fields.integer("total_actions")} - fields.integer("position_action");
    title->setText("#" + std::to_string(number) + " - "
                   + Calendar::dateString(LocalDateTime::fromEpochMs(creationSeconds(row) * 1000)));
    headSymbol_->text("date_txt")->setText("");
    const bool stars = fields.integer("total_groseilles") != 0 && User::USE_GROSEILLES() != 0;
    headSymbol_->text("groseilles_txt")->setText(stars ? textOf(row, "total_groseilles") + " " + Label::label("stars_tmpl") : "");
    headSymbol_->text("pointsValue_txt")->setText(textOf(row, "total_points") + Label::label("pointsabrev_tmpl"));
    const auto tlMark = headSymbol_->child("s_mc");
    tlMark->setVisible(fields.integer("tl_only") != 0);
    // Placed after the title's text, not its field, so it has to be set once the title is filled.
    // With the title at 20 and a text 300 wide, the mark goes to 340 plus the gutter.
    tlMark->setX(title->x() + rt::TextField::kGutter + title->textWidth() + kTlMarkGap);
    headSymbol_->child("croix_mc")->setVisible(context == CONTEXT_BY_USER && roleOfUser() != "dc");
}

void Ventes::fillLine(const rt::Record& row)
{
    const bool seller = textOf(row, "type") == "body_action";
    std::string label = textOf(row, "label");
    if (seller) {
        const std::string first = textOf(row, "firstname");
        label = ShownText::joined({first.substr(0, first.empty() ? 0 : 1), ". ", textOf(row, "lastname"), " - ", textOf(row, "team_name")});
    }
    lineSymbol_->text("label_txt")->setText(label);
    const std::string comment = textOf(row, "description");
    const auto commentField = lineSymbol_->text("description_txt");
    const std::string caption = Label::label("action-commentaire") + ": ";
    // An empty comment on a plain line shows just the caption, one line down. A seller's line, or
    // one with a comment, starts at the top and is cut to the height of the field.
    if (comment.empty() && !seller)
        commentField->setText("\n" + caption);
    else
        cutWithEllipsis(*commentField, caption + comment, commentField->height());
    commentField->setAlpha(comment.empty() ? 0.7 : 1);
    lineSymbol_->child("btnPlusComments_mc")->setVisible(lengthOf(comment) >= MORE_COMMENTS_FROM);
    lineSymbol_->text("quantite_txt")->setText(Label::label("add-vente-quantite") + ": ");
    lineSymbol_->text("quantiteValue_txt")->setText(textOf(row, "quantite"));
    lineSymbol_->child("photo_mc")->setAlpha(textOf(row, "pict_token") != "none" ? 1 : 0.2);
}

void Ventes::releaseRow(const ClipPtr& row)
{
    // Binding the same method again gives the key under which makeItems() registered the tap.
    row->unregisterTouchType(rt::bind(this, &Ventes::onRowTap).key(), GestureEvent::TAP_AND_UP);
    row->data = nullptr;
    row->destroy();
}

void Ventes::releaseLive()
{
    for (const ClipPtr& row : live_)
        releaseRow(row);
    live_.clear();
    // The scroller is given an empty list as well, so that it no longer holds rows that were just
    // destroyed.
    scroller_.setElements({});
}

// ---- the window of rows

bool Ventes::inPlace() const
{
    // The background at x 0 tells that no slide is under way; the scroller must not move rows
    // before that or when there are none.
    return isShowed() && background() && background()->x() == 0 && !live_.empty();
}

// The refill waits for the spring-back to end.
void Ventes::springsBack(Edge)
{
    rt::juggler().delayedCall(ListScroller::SPRING_BACK_TIME, rt::Callback<>(*this, "Ventes::refill", [this] { reloadItems(); }));
}

void Ventes::reloadItems()
{
    if (live_.empty() || !isShowed())
        return;
    // Half a window, rounded up: a MAX_ITEMS of 9 would give 5.
    const std::size_t n = (MAX_ITEMS + 1) / 2;
    const double screenHeight = Screen::stage().fullScreenHeight();
    const ClipPtr last = live_.back();
    // Measured with the list at rest, not as scrolled. With a top of 260, a last row at offset
    // 1200 and a height of 150, the end is at 1610, beyond a screen of 1280. A list that fits the
    // screen needs no refill.
    const bool longList = restTop_ + last->offsetY + last->height() > screenHeight;
    if (last->y() < screenHeight && longList) {
        // Trims only what exceeds MAX_ITEMS. Were it 10, the first refill would drop nothing and
        // grow the window from 10 to 15; the next would drop 5 and add up to 5.
        for (std::size_t dropped = 0; dropped < n && live_.size() > MAX_ITEMS; ++dropped) {
            releaseRow(live_.front());
            live_.erase(live_.begin());
        }
        // Read after the trimming, which leaves the last row alone. When that row ends the list,
        // the next position is past `rows_` and makeItems() adds nothing.
        const auto next = static_cast<std::size_t>(UserRecord(live_.back()->data).integer("position")) + 1;
        makeItems(next, n);
        return;
    }
    const ClipPtr first = live_.front();
    const auto firstPosition = static_cast<std::size_t>(UserRecord(first->data).integer("position"));
    if (first->y() >= 0 && firstPosition > 0) {
        for (std::size_t dropped = 0; dropped < n && live_.size() > MAX_ITEMS; ++dropped) {
            releaseRow(live_.back());
            live_.pop_back();
        }
        // Stops at position 0: from a first position of 3, it adds 2, 1 and 0 even if half a
        // window is more.
        for (std::size_t added = 0; added < n && added < firstPosition; ++added)
            makeItems(firstPosition - added - 1, 1, false);
    }
}

// ---- touch

void Ventes::enableTouch()
{
    // Every makeItems() schedules this call, so a second one must not register the gestures twice,
    // and one arriving after hide() must do nothing.
    if (touchOn_ || !isShowed())
        return;
    touchOn_ = true;
    HomeButton::show(header_);
    header_->registerTouchType(rt::bind(this, &Ventes::onHeaderTap), GestureEvent::TAP_AND_UP);
    scroller_.registerSlidingEvents();
}

void Ventes::disableTouch()
{
    touchOn_ = false;
    if (header_)
        header_->unregisterTouchType(rt::bind(this, &Ventes::onHeaderTap).key(), GestureEvent::TAP_AND_UP);
    scroller_.stop();
}

void Ventes::onHeaderTap(GestureData& gesture)
{
    if (!TapTolerance::STANDARD.accepts(gesture) || !HeaderBackZone::STANDARD.contains(gesture, *header_))
        return;
    // Called through a copy, because the receiver may destroy this screen, and destroy() empties
    // `callback_` while the call is still running.
    const ComponentCallback callback = callback_;
    callback(CallbackData{CLICK_BACK, this});
}

void Ventes::onRowTap(GestureData& gesture)
{
    if (!TapTolerance::STANDARD.accepts(gesture))
        return;
    // The gesture names its target only by address, so the row is looked up among the live ones; a
    // target not found there is ignored.
    const auto tapped = std::find_if(live_.begin(), live_.end(), [&](const ClipPtr& row) { return row.get() == gesture.target; });
    if (tapped == live_.end())
        return;
    const Clip& row = **tapped;
    const double scale = AppStage::scale();
    const rt::Point at = gesture.actualTouchPosition;
    const double down = at.y - row.y();
    const std::string type = textOf(row.data, "type");
    const std::string role = roleOfUser();
    if (type == "head") {
        // At scale 2 the delete zone starts at x 1100 and runs from 120 to 270 below the row's
        // top. The context and role are tested here too, whatever the head displays.
        if (at.x >= kDeleteFromX * scale && down >= kDeleteTop * scale && down <= kDeleteBottom * scale
            && (role == "tl" || role == "grp" || role == "ceo") && context == CONTEXT_BY_USER)
            confirmDelete(row.data);
        return;
    }
    // The right-hand edge of a line holds two zones. At scale 1 and a height of 150, a tap up to
    // 60 below the top is for the photo, one from 90 on for the comment, and one between them does
    // nothing.
    if ((type != "body" && type != "body_action") || at.x < kCornerFromX * scale)
        return;
    if (down <= kCornerBand * scale) {
        if (textOf(row.data, "pict_token") != "none" && !textOf(row.data, "pict_token").empty())
            viewer_.open(textOf(row.data, "user_token"), textOf(row.data, "pict_token"));
    } else if (row.height() - down <= kCornerBand * scale) {
        const std::string comment = textOf(row.data, "description");
        if (lengthOf(comment) >= COMMENT_VIEWER_FROM)
            CommentsViewer::show(comment);
    }
}

// ---- deleting

void Ventes::confirmDelete(const rt::Record& head)
{
    // Copied, because the row may be released while the alert or the request is still open.
    const std::string token = textOf(head, "vente_token");
    AlertBox::alertTwoButtons(Label::label("vente-alert-delete"), rt::upperCase(Label::label("vente-alert-deletel-btn")),
                              rt::upperCase(Label::label("generic-button-cancel")),
                              ComponentCallback(*this, "Ventes::confirmDelete", [this, token](const CallbackData&) {
                                  doDeleteVente(token);
                              }));
}

void Ventes::doDeleteVente(const std::string& venteToken)
{
    if (roleOfUser() == "dc")
        return;
    Preloader::show();
    NetworkDataManager::request(NetworkDataManager::DELETE, NetworkDataManager::VENTE_DELETE,
                                NetworkDataManager::ReplyCallback(*this, "Ventes::deleted", [this, venteToken](const ServerReply& reply) {
                                    onDeleted(venteToken, reply);
                                }),
                                std::nullopt, nullptr, rt::Record{{"vente_token", venteToken}});
}

// The rows go only once the server has deleted the action.
void Ventes::onDeleted(const std::string& venteToken, const ServerReply& reply)
{
    Preloader::hide();
    if (!reply.succeeded()) {
        AlertBox::toast(Label::label("error-send-data"));
        return;
    }
    AlertBox::toast(Label::label("ventes-action-deleted"));
    if (live_.empty())
        return;
    // Both values are taken before anything is removed: releaseLive() empties the window, and the
    // rows' positions are about to change.
    const std::size_t liveCount = live_.size();
    const auto firstPosition = static_cast<std::size_t>(UserRecord(live_.front()->data).integer("position"));
    // Every row carrying the token goes, so an action's head and its lines leave together.
    std::erase_if(rows_, [&](const rt::Record& row) { return textOf(row, "vente_token") == venteToken; });
    for (std::size_t position = 0; position < rows_.size(); ++position)
        rows_[position]["position"] = position;
    releaseLive();
    // The redraw starts at the same index: with the window at 4 to 13 and rows 6 to 10 deleted
    // from a list of 20, it shows 4 to 13 of the 15 left.
    if (firstPosition < rows_.size()) {
        makeItems(firstPosition, liveCount);
        scroller_.doMooveItems();
        return;
    }
    // The deleted action ran from the first live row to the end: the rows before it
    // are drawn instead, and the list springs back onto them.
    makeItems(rows_.size() > liveCount ? rows_.size() - liveCount : 0, liveCount);
    // With 25 rows left and 10 drawn before, positions 15 to 24 are now live; with 7 left, all of
    // them from 0.
    scroller_.doMooveItems();
    if (!live_.empty())
        scroller_.coast(0);
}
