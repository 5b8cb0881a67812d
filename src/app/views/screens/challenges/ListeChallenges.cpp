/*
 * Loads the challenges and shows them as a scrolling column of cards under a header and, for
 * managers, an add button. After the slide-in, showed either resumes with the cards kept from
 * before or asks the server; the reply passes through onReply and, after a delay, makeItems, which
 * builds the cards and lets them rise. Taps stay off from the request until the cards are up or
 * the load has ended without them. cards_ and records_ run in parallel by index, so they are
 * filled and cleared together. pending_ owns the delayed steps, and replacing it drops them.
 */
#include "views/screens/challenges/ListeChallenges.h"

#include "data/ImageLoader.h"
#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "data/User.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "utils/LocalDateTime.h"
#include "utils/Pastille.h"
#include "views/alertBox/AlertBox.h"
#include "views/screens/challenges/ChallengeCard.h"
#include "views/largeButton/LargeButton.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/ScrollRules.h"
#include "views/preloader/Preloader.h"
#include "views/screens/challenges/ChallengePage.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>

namespace {

using ChallengeRecord::Column;

double units(double designUnits)
{
    return designUnits * AppStage::scale();
}

// The column under a tap in a card's portrait zone: by x from the screen's left edge,
// among the columns the level shows; nothing where the card decides (level -1, the
// third column of level 2).
std::optional<Column> portraitColumn(std::optional<int> level, double designX)
{
    if (!level || *level == ChallengeRecord::PAR_FONCTION)
        return std::nullopt;
    // The comparisons are strict, so a tap exactly on a boundary belongs to the column on its
    // right.
    const Column column = designX < ListeChallenges::REPS_COLUMN_END          ? Column::Reps
                          : designX < ListeChallenges::TEAM_LEADERS_COLUMN_END ? Column::TeamLeaders
                                                                               : Column::GroupManagers;
    const std::vector<Column> shown = ChallengeRecord::columnsOf(level);
    if (std::find(shown.begin(), shown.end(), column) == shown.end())
        return std::nullopt;
    return column;
}

}  // namespace

ListeChallenges::ListeChallenges(int, ComponentCallback callback)
    : Screen(-1, std::move(callback)), scroller_(ScrollRules::LISTE_CHALLENGES, this)
{
    header_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(HEADER_SYMBOL));
    header_->mc()->text("title_txt")->setText(rt::upperCase(Label::label("liste-challenges-title")));
    header_->forceRender();
    header_->offsetX = 0;
    if (isManager()) {
        add_ = LargeButton::make(rt::upperCase(Label::label("button-add-challenge")));
    } else {
        // An empty clip has height 0, so firstCardTop and startLine can use add_ without a null
        // test.
        add_ = std::make_shared<Clip>(AppStage::stage());  // no button, and no room for one
    }
    add_->offsetX = 0;
    add_->setY(units(ADD_TOP));
    scheduleReady();
}

ListeChallenges::~ListeChallenges() = default;

bool ListeChallenges::isManager() const
{
    // The role is read at each call, so a tap on the add button is judged by the role of that
    // moment, not by the one the constructor saw.
    const std::string role = rt::lowerCase(User::ROLE().value_or(""));
    return role == "tl" || role == "grp" || role == "ceo";
}

std::vector<ClipPtr> ListeChallenges::parts() const
{
    std::vector<ClipPtr> clips;
    if (background())
        clips.push_back(background());
    // The cards come before the add button and the header, the same order that putBack keeps for a
    // returning card.
    clips.insert(clips.end(), cards_.begin(), cards_.end());
    for (const ClipPtr& clip : {add_, header_})
        if (clip)
            clips.push_back(clip);
    return clips;
}

// ---- showing

void ListeChallenges::show(const std::string& from)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    // LEFT_NEW enters from the left as DIRECTION_LEFT does, but drops the kept cards first, so
    // that showed finds none and loads the list again.
    if (from == LEFT_NEW)
        releaseCards();
    // With cards kept, the position is left alone and the list comes back where the user had
    // scrolled it.
    if (cards_.empty())
        scroller_.setTopOfListPosition(0);
    scroller_.setTopLimit(0);
    slideIn(from == DIRECTION_LEFT || from == LEFT_NEW ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

std::optional<double> ListeChallenges::buildShowPart()
{
    // Only the background is built for a show: the header and the button date from the
    // constructor, and the cards come with the reply.
    if (background())
        return std::nullopt;
    setBackground(ChallengePage::background(BACKGROUND_SYMBOL));
    return SHORT_BUILD_STEP_DELAY;
}

void ListeChallenges::showed()
{
    Screen::showed();  // taps of the header, the button and the cards; "showed"
    HomeButton::show(header_);
    if (cards_.empty()) {
        setTapsOn(false);  // until the list is in
        load();
        return;
    }
    scroller_.doMooveItems();
    scroller_.registerSlidingEvents();
}

// ---- loading

void ListeChallenges::load()
{
    // Drops a makeItems still waiting from an earlier reply, whose cards would otherwise be added
    // to those of this load.
    cancelPending();
    loading_ = true;
    Preloader::show();
    const rt::Record query{{"to", rt::lowerCase(User::ROLE().value_or(""))},
                           {"time", std::to_string(LocalDateTime::now().epochMs())}};
    // The id is raised as it is sent and returns in callbackParams: once load 2 has started, a
    // late reply to load 1 no longer equals loadId_.
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::CHALLENGE_LISTV2,
                                rt::bind(this, &ListeChallenges::onReply), CallbackParams{++loadId_}, query);
}

void ListeChallenges::onReply(const ServerReply& reply)
{
    const bool current = reply.callbackParams && !reply.callbackParams->empty()
                         && std::any_cast<std::uint64_t>(&reply.callbackParams->front())
                         && std::any_cast<std::uint64_t>(reply.callbackParams->front()) == loadId_;
    // An I/O error counts even without a matching id, so it can end the running load. After hide,
    // loading_ is false and both kinds are ignored.
    if (!(current || reply.isIOError()) || !loading_)
        return;
    loading_ = false;
    Preloader::hide();
    const rt::Record* response = reply.response();
    if (!reply.succeeded() || !response) {
        rt::log::warn("ListeChallenges::onReply", "challenge_listv2 failed: no card shown");
        // Taps return even on failure, so that the user can still go back.
        setTapsOn(true);
        add_->removeFromDisplayList();
        AlertBox::toast(Label::label("error-load-data"), true);
        return;
    }
    // A reply without an array of challenges is treated as an empty list, not as a failure: no
    // toast, and makeItems just turns the taps on.
    const rt::Record* list = rt::fieldOf(*response, "challenges", rt::Shape::Array);
    const rt::Record challenges = list ? *list : rt::Record::array();
    // The list is captured by value, because the delayed step runs after this call and its reply
    // are over.
    later(CARDS_DELAY, [this, challenges] { makeItems(challenges); });
}

// ---- cards

void ListeChallenges::makeItems(const rt::Record& challenges)
{
    // Entries that are not objects are dropped before the cards are numbered, so card i matches
    // records_[i].
    for (const rt::Record& challenge : challenges)
        if (challenge.is_object())
            records_.push_back(std::make_shared<rt::Record>(challenge));
    if (records_.empty()) {
        setTapsOn(true);  // back, the home corner and the add button
        return;
    }
    for (std::size_t i = 0; i < records_.size(); ++i) {
        ClipPtr card = ChallengeCard::make(*records_[i], RankingRowTap::Viewer::signedIn());
        card->offsetX = 0;
        // The position rests on cards of equal height: with the first top at 300 and cards 200
        // high, the third card, i = 2, lies at 300 + 2 * 200 = 700.
        card->offsetY = firstCardTop() + static_cast<double>(i) * card->height();
        card->setX(posX());
        card->registerTouchType(rt::bind(this, &ListeChallenges::onTap), GestureEvent::TAP_AND_UP);
        // The card joins cards_ before its portraits are requested, because onPortrait looks it up
        // there and drops a portrait whose card it cannot find.
        cards_.push_back(card);
        requestPortraits(card, *records_[i]);
    }
    scroller_.setElements(cards_, cards_.back());
    // The cards start one screen lower and rise into place together.
    scroller_.setTopOfListPosition(BOTTOM());
    scroller_.doMooveItems();
    rt::TweenOptions rise;
    rise.delay = RISE_DELAY;
    rise.ease = rt::Ease::ExpoOut;
    // The tween changes only the scroller's number; the cards move because each update places them
    // again.
    rise.onUpdate = rt::Callback<>(*pending_, "ListeChallenges::rise", [this] { scroller_.doMooveItems(); });
    rt::juggler().tween(scroller_, RISE_TIME, {{ListScroller::TOP, 0}}, std::move(rise));
    // Both delays are counted from here, not from the end of the rise, and scrolling follows the
    // taps. hide relies on this: taps still off mean that the cards may still be rising.
    later(TAPS_DELAY, [this] {
        setTapsOn(true);
        later(SCROLL_AFTER_TAPS, [this] { scroller_.registerSlidingEvents(); });
    });
}

double ListeChallenges::firstCardTop() const
{
    // With an empty add button the height is 0, and the first card moves up into the button's
    // place.
    return add_->y() + add_->height() + units(CARDS_GAP);
}

void ListeChallenges::requestPortraits(const ClipPtr& card, const rt::Record& challenge)
{
    for (const Column column : ChallengeRecord::columnsOf(ChallengeRecord::levelOf(challenge))) {
        const rt::Record* leader = ChallengeRecord::leaderOf(challenge, column);
        if (!leader)
            continue;
        auto request = std::make_shared<ImageRequest>();
        request->user_token = ChallengeRecord::textOf(*leader, "user_token");
        request->pict_token = ChallengeRecord::textOf(*leader, "pict_token");
        request->size = ImageRequest::SMALL;
        // The pointer is an identity only: onPortrait does not follow it until it has found it
        // among cards_.
        request->fields["card"] = card.get();
        // Stored as std::string because onPortrait asks any_cast for exactly that type; a plain
        // character pointer would come back as null.
        request->fields["container"] = std::string(ChallengeCard::portraitOf(column));
        ImageLoader::loadImage(rt::bind(this, &ListeChallenges::onPortrait), std::move(request));
    }
}

// A portrait whose card is gone is drawn into nothing; one that cannot be drawn
// leaves its place empty, and the portraits queued after it still come.
void ListeChallenges::onPortrait(const ImageRequestPtr& request)
{
    Clip* const* asked = request ? std::any_cast<Clip*>(&request->fields["card"]) : nullptr;
    const std::string* container = request ? std::any_cast<std::string>(&request->fields["container"]) : nullptr;
    const auto card = asked ? std::find_if(cards_.begin(), cards_.end(), [&](const ClipPtr& c) { return c.get() == *asked; })
                            : cards_.end();
    if (card == cards_.end() || !container || !request->bitmap || !(*card)->mc())
        return;
    const rt::BitmapPtr round = Pastille::getPastille(request->bitmap, PORTRAIT_SIZE, PORTRAIT_SIZE, false);
    const auto holder = (*card)->mc()->clip(*container);
    if (!round || !round->bitmapData() || !holder)
        return;
    holder->removeChildren();
    holder->addChild(round);
    (*card)->forceRender();
}

void ListeChallenges::releaseCards()
{
    // The rise is killed before the cards go, since its updates move them.
    rt::juggler().killTweensOf(scroller_);
    scroller_.stop();
    scroller_.unregisterSlidingEvents();
    for (const ClipPtr& card : cards_) {
        // A fresh bind serves here because its key, made from the same object and method, matches
        // the one registered in makeItems.
        card->unregisterTouchType(rt::bind(this, &ListeChallenges::onTap).key(), GestureEvent::TAP_AND_UP);
        card->destroy();
    }
    cards_.clear();
    records_.clear();
    scroller_.setElements({});
}

// ---- scrolling

double ListeChallenges::startLine() const
{
    // With a button the list starts at its lower edge, without one at the line where its top would
    // be.
    return add_->height() > 0 ? add_->y() + add_->height() : units(ADD_TOP);
}

void ListeChallenges::putBack(Clip& card)
{
    // Cards pass under the add button and the header.
    const int depth = add_->displayListIndex() >= 0 ? add_->displayListIndex() : header_->displayListIndex();
    // Inserting at that depth puts the card just below the clip found there. A negative index
    // means that the add button is not on display, and the header's depth is used.
    card.addToDisplayList(stage(), depth);
}

// ---- taps

void ListeChallenges::addTouchHandlers()
{
    listenToTaps({header_, add_}, rt::bind(this, &ListeChallenges::onTap));
}

void ListeChallenges::onTap(GestureData& tap)
{
    if (!accepts(tap))
        return;
    if (tap.target == header_.get() && HeaderBackZone::HIT.contains(tap, *header_)) {
        scroller_.unregisterSlidingEvents();
        notifyOwner(CLICK_BACK);
        return;
    }
    for (std::size_t i = 0; i < cards_.size(); ++i)
        if (tap.target == cards_[i].get()) {
            tapOnCard(*cards_[i], i, tap);
            return;
        }
    // The empty clip of other viewers is registered for taps as well, so the role is tested before
    // the owner is called.
    if (tap.target == add_.get() && isManager()) {
        scroller_.unregisterSlidingEvents();
        notifyOwner(CLICK_ADD_CHALLENGE);
    }
}

void ListeChallenges::tapOnCard(const Clip& card, std::size_t index, const GestureData& tap)
{
    const rt::Record& challenge = *records_[index];
    const double scale = AppStage::scale();
    // Measured from the card's current top, so it holds at whatever scroll position. The constant
    // is scaled up here, while x is divided by the scale for portraitColumn: at scale 2, x = 500
    // becomes 250.
    const bool inPortraits = tap.actualTouchPosition.y - card.y() > PORTRAIT_ZONE_TOP * scale;
    // A tap between the shown columns, or on a column without a leader, falls through and opens
    // the challenge.
    if (inPortraits)
        if (const auto column = portraitColumn(ChallengeRecord::levelOf(challenge), tap.actualTouchPosition.x / scale))
            if (const rt::Record* leader = ChallengeRecord::leaderOf(challenge, *column)) {
                notifyOwner(CallbackData{CLICK_ITEM_PROFIL, nullptr,
                                         {{"user_token", ChallengeRecord::textOf(*leader, "user_token")}}});
                return;
            }
    // Set before the owner is called, so it can be read during the callback. The shared pointer
    // keeps the record alive when releaseCards clears records_.
    opened_ = records_[index];
    notifyOwner(CallbackData{CLICK_DETAILS_CHALLENGE, nullptr, {{"challenge_data", challenge}}});
}

// ---- hiding

void ListeChallenges::hide(const std::string& to)
{
    scroller_.stop();
    scroller_.unregisterSlidingEvents();
    if (loading_) {
        loading_ = false;  // its reply is dropped; the next show loads again
        Preloader::hide();
    }
    // Cards still rising when the screen leaves are found at rest on the way back.
    if (!cards_.empty() && !tapsOn())
        scroller_.setTopOfListPosition(0);
    // This also drops a makeItems still waiting; the next show then finds no cards and loads
    // again.
    cancelPending();
    // Kept in a member because releaseShowParts takes no argument and decides by the direction.
    hidingTo_ = to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT;
    slideOut(hidingTo_);
}

void ListeChallenges::releaseShowParts()
{
    // Leaving to the left keeps the cards for the way back; leaving to the right releases them, so
    // the next show loads a new list.
    if (hidingTo_ != DIRECTION_LEFT)
        releaseCards();
    if (const ClipPtr& bg = background())
        bg->destroy();
    setBackground(nullptr);
}

void ListeChallenges::later(double seconds, std::function<void()> step)
{
    rt::juggler().delayedCall(seconds, rt::Callback<>(*pending_, "ListeChallenges::later", std::move(step)));
}

void ListeChallenges::cancelPending()
{
    // The rise is found by its target, the scroller; the queued steps lose their owner on the next
    // line, and the new owner is ready for later at once.
    rt::juggler().killTweensOf(scroller_);
    pending_ = std::make_unique<rt::Trackable>();
}

void ListeChallenges::destroy()
{
    cancelPending();
    stopTaps();
    // Called in its own right because releaseShowParts keeps the cards when the last hide went
    // left.
    releaseCards();
    releaseShowParts();
    header_->destroy();
    add_->destroy();
    opened_.reset();
    claim_.giveUp();
    Screen::destroy();
}
