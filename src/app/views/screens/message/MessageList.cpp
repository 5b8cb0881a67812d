/*
 * Runs the inbox as a cycle of states: Closed, Opening, Listing, Closing. `open` raises the
 * background, `load` asks for the messages, `onList` queues the records in `waiting_`, and
 * `buildRows` turns as many as fit into the clips of `entries_`, which the scroller moves. Opening
 * or deleting a message changes `entries_`, and `restack` then gives the entries their new places.
 * The steps are chained by delayed calls and tweens, so `close` kills those of the list and raises
 * `opening_` to turn away a late reply. The badge is handed the number of entries after each
 * change of the list.
 */
#include "views/screens/message/MessageList.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "display/clipPooler/FenrowClipPooler.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/message/Badge.h"
#include "views/screens/message/MessageDeletion.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>
#include <cmath>

namespace {

// A field that is missing or holds no text reads as an empty string, so an incomplete record still
// makes a row.
std::string textOf(const rt::Record& record, const char* key)
{
    const rt::Record* value = rt::fieldOf(record, key, rt::Shape::Text);
    return value ? value->get<std::string>() : std::string();
}

std::string fieldText(const Clip& clip, const char* name)
{
    const std::string* value = clip.field<std::string>(name);
    return value ? *value : std::string();
}

double screenHeight()
{
    return AppStage::requireStage("MessageList").fullScreenHeight();
}

// The sender's names and the date as rows and the open message show them.
void fillHeading(rt::MovieClip& symbol, const std::string& firstname, const std::string& lastname,
                 const std::string& date)
{
    symbol.text("nom_txt")->setText(rt::upperCase(firstname) + " " + rt::upperCase(lastname));
    symbol.text("date_txt")->setText(rt::upperCase(date));
}

}  // namespace

// The rest position is in design units and the scroller works in pixels, hence the scale. The top
// cap is borrowed from the pool and may be null: each use tests it, and it is taken off the
// display list but not destroyed here.
MessageList::MessageList(Badge& badge, ComponentCallback callback)
    : badge_(&badge),
      callback_(std::move(callback)),
      topCap_(ClipPooler::clip(FenrowClipPooler::TOP_LIST_ITEMS)),
      scroller_(ScrollRules::MESSAGE_LIST, this)
{
    scroller_.setTopLimit(REST_TOP * AppStage::scale());
    scroller_.setTopOfListPosition(REST_TOP * AppStage::scale());
}

MessageList::~MessageList()
{
    destroy();
}

// ---- opening and loading

void MessageList::open(rt::Callback<> opened, rt::Callback<> closed)
{
    if (state_ == State::Opening || state_ == State::Listing)
        return;
    // Opening again while the background still sinks ends that closing first. Otherwise the old
    // sink's completion would destroy the new background and set the state to Closed. It must also
    // come before the pause below, because `finishClosing` lifts the pause.
    if (state_ == State::Closing)
        finishClosing();
    state_ = State::Opening;
    // `load` captures this number with its request and `onList` compares it. `close` raises it
    // too, so a reply asked for by opening 1 is refused once the inbox has been closed, even if it
    // is open again.
    ++opening_;
    ServerUpdate::setPause(true);
    opened_ = std::move(opened);
    closed_ = std::move(closed);
    listComplete_ = false;
    messageOpened_ = false;

    rt::Stage& stage = AppStage::requireStage("MessageList::open");
    const double height = screenHeight();
    background_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(BACKGROUND_SYMBOL));
    background_->setWidth(stage.fullScreenWidth());
    background_->setHeight(height);
    // Starts just under the screen's bottom edge, from where the tween brings it up to 0.
    background_->setY(height);
    background_->addToDisplayList(stage);
    rt::TweenOptions rise;
    rise.ease = rt::Ease::ExpoOut;
    rt::juggler().tween(*background_, RISE_SECONDS, {{"y", 0}}, std::move(rise));
    if (topCap_) {
        topCap_->setY(height + topCap_->height());
        topCap_->addToDisplayList(stage);
    }
    rt::juggler().delayedCall(LOAD_DELAY, rt::Callback<>(*this, "MessageList::load", [this] { load(); }));
}

void MessageList::load()
{
    // Drawn here rather than in the opening's frame, which draws the background; it
    // waits below the screen until the rows come, above the top cap as they need.
    rt::Stage& stage = AppStage::requireStage("MessageList::load");
    bottomCap_ = FenrowClipPooler::scaledSymbol(BOTTOM_CAP_SYMBOL);
    bottomCap_->setY(screenHeight());
    bottomCap_->addToDisplayList(stage);
    // Pairs the preloader's show with one hide: `onList`, `close` or `destroy`, whichever comes
    // first while the request is pending, hides it and clears the flag.
    loading_ = true;
    Preloader::show();
    const std::uint64_t opening = opening_;
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::MESSAGE_LIST,
                                NetworkDataManager::ReplyCallback(*this, "MessageList::onList",
                                                                  [this, opening](const ServerReply& reply) {
                                                                      onList(reply, opening);
                                                                  }));
}

void MessageList::onList(const ServerReply& reply, std::uint64_t opening)
{
    // A reply to an opening that was closed since puts nothing on the screen.
    if (opening != opening_ || state_ != State::Opening)
        return;
    loading_ = false;
    Preloader::hide();
    const rt::Record* response = reply.response();
    const rt::Record* messages = response ? rt::fieldOf(*response, "messages", rt::Shape::Array) : nullptr;
    // Elements that are not objects are skipped. The records are copied, so they outlive the
    // reply.
    if (messages)
        for (const rt::Record& message : *messages)
            if (message.is_object())
                waiting_.push_back(message);
    // A missing list and one without usable records both close the inbox; the missing one is also
    // logged.
    if (waiting_.empty()) {
        if (!messages)
            rt::log::warn("MessageList::onList", "message_list gave no message list; the inbox closes");
        close();
        return;
    }
    rt::juggler().delayedCall(BUILD_DELAY, rt::Callback<>(*this, "MessageList::buildRows", [this] { buildRows(); }));
}

// Makes the rows while the list's top is at the screen's bottom edge, then slides that top up to
// its rest place. Records beyond MAX_ITEMS stay in `waiting_` until a deletion frees a place.
void MessageList::buildRows()
{
    if (state_ != State::Opening)
        return;
    state_ = State::Listing;
    scroller_.setTopOfListPosition(screenHeight());
    while (!waiting_.empty() && entries_.size() < MAX_ITEMS) {
        entries_.push_back(buildRow(waiting_.front(), entries_.size() + 1));
        waiting_.pop_front();
    }
    // Each offset is the sum of the heights above it: rows 80, 80 and 100 high get 0, 80 and 160.
    double offset = 0;
    for (const ClipPtr& entry : entries_) {
        entry->offsetY = offset;
        offset += entry->height();
    }
    scroller_.setElements(entries_);
    scroller_.doMooveItems();
    // `opened_` is emptied before it is called, so one opening reports once at most.
    if (auto opened = std::exchange(opened_, {}))
        opened();

    rt::TweenOptions slide;
    slide.ease = rt::Ease::ExpoOut;
    slide.delay = SLIDE_IN_DELAY;
    // The tween changes just the number for the list's top; the scroller has to place the rows
    // again at each update for them to follow.
    slide.onUpdate = rt::bind(&scroller_, &ListScroller::doMooveItems);
    slide.onComplete = rt::bind(this, &MessageList::onRowsIn);
    rt::juggler().tween(scroller_, SLIDE_IN_SECONDS, {{ListScroller::TOP, REST_TOP * AppStage::scale()}}, std::move(slide));
}

// Dragging and the touch-down stop start here, once the slide has ended, so a finger does not
// compete with the tween for the list's top. `listComplete_` is set before the last placing
// because `placed` moves the badge only when it is true.
void MessageList::onRowsIn()
{
    scroller_.registerSlidingEvents();
    setTouchDownStops(true);
    listComplete_ = true;
    giveBadgeTheCount();
    scroller_.doMooveItems();
}

// The clip carries the message's data from here on: the record leaves `waiting_` right after the
// row is built, and opening, deleting and replying read the clip's fields. `number` counts from 1
// and becomes part of the text, as in "1. Hello".
ClipPtr MessageList::buildRow(const rt::Record& record, std::size_t number)
{
    auto symbol = rt::SymbolLibrary::instance().create(ROW_SYMBOL);
    const std::string shown = std::to_string(number) + ". " + textOf(record, "short");
    symbol->text("texte_txt")->setText(shown);
    fillHeading(*symbol, textOf(record, "firstname"), textOf(record, "lastname"), textOf(record, "date"));
    ClipPtr row = Clip::getClipFromSymbol(symbol);
    row->setX(0);
    row->setField("message_token", textOf(record, "message_token"));
    row->setField("body", textOf(record, "body"));
    row->setField("short", shown);
    row->setField("date", rt::upperCase(textOf(record, "date")));
    row->setField("type", std::string("item"));
    row->setField("from_token", textOf(record, "from_token"));
    row->setField("pict_token", textOf(record, "pict_token"));
    row->setField("firstname", textOf(record, "firstname"));
    row->setField("lastname", textOf(record, "lastname"));
    row->addToDisplayList(AppStage::requireStage("MessageList::buildRow"));
    enableTapsLater(row, &MessageList::onRowTap);
    return row;
}

// Copies the fields out of the row because `openMessage` destroys it afterwards. The clip is not
// yet on the display list; the caller puts it at the row's index.
ClipPtr MessageList::buildOpenMessage(const Clip& row)
{
    auto symbol = rt::SymbolLibrary::instance().create(OPEN_SYMBOL);
    const std::string body = fieldText(row, "body");
    symbol->text("texte_txt")->setText(body);
    fillHeading(*symbol, fieldText(row, "firstname"), fieldText(row, "lastname"), fieldText(row, "date"));
    ClipPtr message = Clip::getClipFromSymbol(symbol);
    message->setX(0);
    for (const char* name : {"message_token", "body", "from_token", "pict_token", "firstname", "lastname"})
        message->setField(name, fieldText(row, name));
    message->setField("short", body);
    enableTapsLater(message, &MessageList::onOpenMessageTap);
    return message;
}

// For the first TAPPABLE_AFTER seconds a new entry has no tap handler. The weak pointer keeps the
// delayed call from holding on to an entry that was removed in the meantime; nothing is registered
// then.
void MessageList::enableTapsLater(const ClipPtr& entry, void (MessageList::*handler)(GestureData&))
{
    std::weak_ptr<Clip> weak = entry;
    rt::juggler().delayedCall(TAPPABLE_AFTER, rt::Callback<>(*this, "MessageList::tappable", [this, weak, handler] {
                                  if (const ClipPtr clip = weak.lock())
                                      clip->registerTouchType(rt::bind(this, handler), GestureEvent::TAP_AND_UP);
                              }));
}

// ---- taps

// Any touch-down stops a coasting list where it stands (a coast stays within the
// limits, so nothing needs springing back); a spring-back under way goes on.
void MessageList::setTouchDownStops(bool on)
{
    Gesture* gesture = Gesture::gesture();
    if (!gesture)
        return;
    // Removal goes by key, so binding the same object and method again is enough to name the
    // handler registered earlier.
    const auto handler = rt::bind(this, &MessageList::onTouchDown);
    if (on)
        gesture->registerTouchType(handler, GestureEvent::MOUSE_DOWN);
    else
        gesture->unregisterTouchType(handler.key(), GestureEvent::MOUSE_DOWN);
}

void MessageList::onTouchDown(GestureData&)
{
    if (!scroller_.isCoasting() || scroller_.isSpringingBack())
        return;
    scroller_.stop();
    scroller_.registerSlidingEvents();
}

// One message is open at a time: while `messageOpened_` is set, taps on the other rows do nothing.
// The loop must end after `openMessage`, which replaces the element that `entry` refers to.
void MessageList::onRowTap(GestureData& tap)
{
    if (messageOpened_ || state_ != State::Listing || !TapTolerance::STRAIGHT_10.accepts(tap))
        return;
    for (const ClipPtr& entry : entries_)
        if (entry.get() == tap.target) {
            openMessage(entry);
            return;
        }
}

// `row` is taken by value on purpose: the caller passes a reference into `entries_`, and storing
// the new message there would make that reference name the message, which would then be destroyed
// instead of the row. `row` must be in `entries_`, since the place found is written without a
// test.
void MessageList::openMessage(ClipPtr row)
{
    const auto place = std::find(entries_.begin(), entries_.end(), row);
    row->unregisterTouchType(rt::bind(this, &MessageList::onRowTap).key(), GestureEvent::TAP_AND_UP);
    ClipPtr message = buildOpenMessage(*row);
    // With the row's offset kept, `restack` leaves the message where it is put and moves just the
    // entries below. If a row 80 high at offset 0 becomes a message 300 high, the next entry goes
    // from 80 to 300.
    message->offsetY = row->offsetY;
    message->setY(row->y() - OPEN_RISE * AppStage::scale());
    message->addToDisplayList(AppStage::requireStage("MessageList::openMessage"), row->displayListIndex());
    *place = message;
    scroller_.setElements(entries_);
    row->destroy();
    messageOpened_ = true;
    giveBadgeTheCount();
    restack();
    rt::juggler().delayedCall(STEP_AFTER_RESTACK,
                              rt::Callback<>(*this, "MessageList::step", [this] { scroller_.onMooving(); }));
}

// Picks delete or reply from where the tap fell, measured from the message's top: at scale 2, a
// touch at 500 on a message at 300 gives 200 pixels, or 100 design units. Taps left of ZONE_X or
// between the two zones do nothing.
void MessageList::onOpenMessageTap(GestureData& tap)
{
    if (state_ != State::Listing || !TapTolerance::STRAIGHT_10.accepts(tap))
        return;
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const ClipPtr& entry) { return entry.get() == tap.target; });
    if (found == entries_.end())
        return;
    // A copy of the pointer, not a reference: both actions take the message out of `entries_`
    // while it is still in use.
    const ClipPtr message = *found;
    const double scale = AppStage::scale();
    const double x = tap.actualTouchPositionX;
    const double y = tap.actualTouchPositionY - message->y();
    if (x < ZONE_X * scale)
        return;
    if (y < DELETE_ZONE_BOTTOM * scale)
        deleteOpenMessage(message);
    else if (y > REPLY_ZONE_TOP * scale)
        reply(message);
}

// The token is read before the clip is destroyed, and the row goes without waiting for the
// server's answer. Clearing `messageOpened_` lets the next row be opened.
void MessageList::deleteOpenMessage(ClipPtr message)
{
    message->unregisterTouchType(rt::bind(this, &MessageList::onOpenMessageTap).key(), GestureEvent::TAP_AND_UP);
    entries_.erase(std::find(entries_.begin(), entries_.end(), message));
    messageOpened_ = false;
    deletion_.send(fieldText(*message, "message_token"));
    message->destroy();
    if (entries_.empty()) {
        scroller_.setElements({});
        giveBadgeTheCount();
        restack();
        rt::juggler().delayedCall(CLOSE_AFTER_LAST, rt::Callback<>(*this, "MessageList::closeEmpty", [this] { close(); }));
        return;
    }
    // The badge counts the rows left before a waiting record takes the freed place at
    // the end, numbered by its place.
    giveBadgeTheCount();
    if (!waiting_.empty()) {
        entries_.push_back(buildRow(waiting_.front(), entries_.size() + 1));
        waiting_.pop_front();
        // `restack` has not run yet, so the old offsets still include the gap. With rows 80 high
        // at 0 and 380 around a deleted message 300 high, `stackHeight` gives 460; the new row
        // starts there and `restack` then moves it to 160.
        entries_.back()->setY(scroller_.topOfListPosition() + stackHeight());
    }
    scroller_.setElements(entries_);
    restack();
    rt::juggler().delayedCall(STEP_AFTER_RESTACK,
                              rt::Callback<>(*this, "MessageList::step", [this] { scroller_.onMooving(); }));
}

// The original stays until the reply is delivered: a reply given up keeps it.
void MessageList::reply(ClipPtr message)
{
    CallbackData report;
    report.type = CLICK_REPLY;
    report.target = this;
    // The recipients are an array even though a reply has just one.
    report.fields["users"] = rt::Record::array(
        {rt::Record{{"user_token", fieldText(*message, "from_token")}, {"pict_token", fieldText(*message, "pict_token")}}});
    report.fields["reply_to"] = fieldText(*message, "message_token");
    // The report may lead anywhere: close first, then report with copies only.
    ComponentCallback callback = callback_;
    close();
    if (callback)
        callback(report);
}

// ---- layout

void MessageList::restack()
{
    // `offsetY` takes its final value at once while the clip's y follows by tween. An entry whose
    // offset stays the same gets no tween; NaN marks one that has no place yet.
    const double top = scroller_.topOfListPosition();
    double offset = 0;
    rt::Stage& stage = AppStage::requireStage("MessageList::restack");
    for (const ClipPtr& entry : entries_) {
        const bool moved = std::isnan(entry->offsetY) || entry->offsetY != offset;
        entry->offsetY = offset;
        entry->addToDisplayList(stage);
        if (moved)
            rt::juggler().tween(*entry, RESTACK_SECONDS, {{"y", top + offset}});
        offset += entry->height();
    }
    if (bottomCap_)
        rt::juggler().tween(*bottomCap_, RESTACK_SECONDS, {{"y", top + offset}});
}

// Takes the lowest bottom edge rather than the sum of the heights, so a gap left by a removed
// entry counts until the next `restack`. Entries without an offset are left out.
double MessageList::stackHeight() const
{
    double height = 0;
    for (const ClipPtr& entry : entries_)
        if (!std::isnan(entry->offsetY))
            height = std::max(height, entry->offsetY + entry->height());
    return height;
}

// Keeps the caps, and the badge once the rows are in, attached to the list's top.
void MessageList::placed(double listTop)
{
    if (topCap_)
        topCap_->setY(listTop);
    // While `restack` moves the bottom cap, its tween alone sets the position; writing it here too
    // would make the cap jump.
    if (bottomCap_ && !rt::juggler().hasTweensOf(*bottomCap_))
        bottomCap_->setY(listTop + stackHeight());
    if (listComplete_ && badge_)
        badge_->moveWith(0, listTop);
}

// Counts the entries shown, not the records in `waiting_`. Passing `this` as the sender matters:
// while the inbox is open the badge drops counts from others.
void MessageList::giveBadgeTheCount()
{
    if (badge_)
        badge_->setBadgeValue(rt::Record{{"nbr", static_cast<int>(entries_.size())}, {"user_token", ""}}, this);
}

// ---- closing

void MessageList::close()
{
    if (state_ == State::Closed || state_ == State::Closing)
        return;
    // Set before anything else, so a `close` called again from the `closed_` callback returns at
    // once.
    state_ = State::Closing;
    ++opening_;
    setTouchDownStops(false);
    scroller_.stop();
    // Drops whatever step was still due, such as loading, building rows or enabling taps, which
    // would otherwise act on a closed inbox.
    rt::juggler().killDelayedCallsOf(*this);
    rt::juggler().killTweensOf(scroller_);
    if (loading_) {
        loading_ = false;
        Preloader::hide();
    }
    releaseEntries();
    releaseBottomCap();
    if (topCap_) {
        rt::juggler().killTweensOf(*topCap_);
        topCap_->removeFromDisplayList();
    }
    waiting_.clear();
    listComplete_ = false;
    messageOpened_ = false;
    opened_ = {};
    if (auto closed = std::exchange(closed_, {}))
        closed();
    // The callback just run may have led to `destroy`, which leaves no background to sink.
    if (!background_) {
        finishClosing();
        return;
    }
    rt::TweenOptions sink;
    sink.ease = rt::Ease::ExpoOut;
    sink.onComplete = rt::Callback<>(*this, "MessageList::sunk", [this] { finishClosing(); });
    rt::juggler().tween(*background_, RISE_SECONDS, {{"y", screenHeight()}}, std::move(sink));
}

// Ends a closing after the sink, without one, or early when `open` comes during it. Killing the
// tween first keeps the sink's completion from running this a second time. The server updates stay
// paused until here.
void MessageList::finishClosing()
{
    if (background_) {
        rt::juggler().killTweensOf(*background_);
        background_->destroy();
        background_.reset();
    }
    state_ = State::Closed;
    scroller_.setTopOfListPosition(REST_TOP * AppStage::scale());
    ServerUpdate::setPause(false);
}

void MessageList::releaseBottomCap()
{
    if (!bottomCap_)
        return;
    bottomCap_->removeFromDisplayList();
    bottomCap_->destroy();  // its restack move ends with it
    bottomCap_.reset();
}

void MessageList::releaseEntries()
{
    // An entry may be a row or the open message, so both tap handlers are taken off.
    for (const ClipPtr& entry : entries_) {
        entry->unregisterTouchType(rt::bind(this, &MessageList::onRowTap).key(), GestureEvent::TAP_AND_UP);
        entry->unregisterTouchType(rt::bind(this, &MessageList::onOpenMessageTap).key(), GestureEvent::TAP_AND_UP);
        if (rt::Runtime::exists())
            rt::juggler().killTweensOf(*entry);
        entry->destroy();
    }
    entries_.clear();
    scroller_.setElements({});
}

// Ends at once, with no sink, and drops `opened_` and `closed_` without calling them. The
// destructor calls it again after an explicit call, which works because pointers are reset and
// lists emptied. The juggler is used only while the runtime exists, as the destructor may run
// after it is gone.
void MessageList::destroy()
{
    setTouchDownStops(false);
    if (rt::Runtime::exists()) {
        scroller_.stop();
        rt::juggler().killDelayedCallsOf(*this);
        rt::juggler().killTweensOf(scroller_);
        if (background_)
            rt::juggler().killTweensOf(*background_);
    }
    if (loading_)
        Preloader::hide();
    loading_ = false;
    releaseEntries();
    waiting_.clear();
    if (background_) {
        background_->destroy();
        background_.reset();
    }
    releaseBottomCap();
    if (topCap_)
        topCap_->removeFromDisplayList();
    topCap_.reset();
    state_ = State::Closed;
    // From here `placed` and `giveBadgeTheCount` skip the badge.
    badge_ = nullptr;
    callback_ = {};
    opened_ = {};
    closed_ = {};
}
