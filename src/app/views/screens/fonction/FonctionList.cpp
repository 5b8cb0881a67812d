/*
 * Shows the circle's job functions and either reports the one picked or, when managing, lets the
 * user add, rename and delete them. Once the screen has slid in, a list is requested; its reply
 * fills records_, from which the rows are built, raised into place and then given their taps. Rows
 * share their records with records_, so a rename reaches both and cleared rows can be rebuilt.
 * generation_ grows with each load, hide and destroy, which lets late list and deletion replies be
 * recognised and dropped.
 */
#include "views/screens/fonction/FonctionList.h"

#include "data/NetworkDataManager.h"
#include "data/User.h"
#include "models/Label.h"
#include "models/UserRecord.h"
#include "models/UserRow.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/inputText/InputText.h"
#include "views/inputText/TextCleaning.h"
#include "views/largeButton/LargeButton.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/menu/HomeButton.h"
#include "views/shared/ShrinkToFit.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>

namespace {

// Together with lifeId() these names identify a registration, so arming and disarming must use the
// same one.
constexpr const char* HEADER_TAP = "FonctionList::onHeaderTap";
constexpr const char* ADD_TAP = "FonctionList::onAddTap";
constexpr const char* ROW_TAP = "FonctionList::onRowTap";

double units(double designUnits)
{
    return designUnits * AppStage::scale();
}

std::string titleLabelOf(const std::string& context)
{
    if (context == FonctionList::CONTEXT_OBJECTIFS)
        return "menu-objectifs";
    if (context == FonctionList::CONTEXT_PARAMS)
        return "parametres-fonction-add-modify";
    return "liste-fonctions";
}

int usersOf(const rt::Record& record)
{
    // A missing count reads as 0, the same as a job function without users.
    return clampedInteger(UserRow::number(record, FonctionRecord::USERS).value_or(0));
}

std::string nameOf(const rt::Record& record)
{
    return UserRow::text(record, FonctionRecord::FONCTION_NAME);
}

std::string tokenOf(const rt::Record& record)
{
    return UserRow::text(record, FonctionRecord::FONCTION_TOKEN);
}

std::string circleToken()
{
    return User::CIRCLE_TOKEN().value_or("");
}

}  // namespace

// The base is initialised before callback_, so it receives the callback before the member takes it
// over by move.
FonctionList::FonctionList(int bgClip, ComponentCallback callback)
    : Screen(bgClip, callback), callback_(std::move(callback)), scroller_(ScrollRules::FONCTION_LIST, this)
{
    scheduleReady();
}

FonctionList::~FonctionList()
{
    destroy();
}

double FonctionList::restTop() const
{
    return managing() ? units(PARAMS_TOP) : 0;
}

double FonctionList::startLine() const
{
    return header_ ? header_->bottom() : 0;
}

// ---- show and hide

void FonctionList::show(const std::string& from)
{
    // The context must be set before showing: it decides the title, and hide clears it unless the
    // screen leaves to the left.
    if (context.empty())
        return;
    // The scroller gets its rest place on each show, because that place depends on whether the
    // screen is managing.
    scroller_.setTopLimit(restTop());
    scroller_.setTopOfListPosition(restTop());
    slideIn(from);
}

void FonctionList::hide(const std::string& to)
{
    // Makes list and deletion replies still under way stale. The delayed calls killed next include
    // a pending arming of the taps and a pending reload.
    ++generation_;
    rt::juggler().killDelayedCallsOf(*this);
    rt::juggler().killTweensOf(scroller_);
    scroller_.stop();
    // Leaving to the left keeps the context, so the screen can be shown again without setting it
    // anew.
    if (to != DIRECTION_LEFT)
        context.clear();
    // Every direction other than left slides out to the right.
    slideOut(to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

std::vector<ClipPtr> FonctionList::parts() const
{
    std::vector<ClipPtr> clips{background()};
    for (const auto& row : rows_)
        clips.push_back(row.clip);
    // The header is null until its pass has run, and the add button stays null outside managing,
    // so the list can hold null entries.
    clips.push_back(header_);
    clips.push_back(addButton_);
    return clips;
}

std::vector<Screen::BuildPass> FonctionList::buildPasses()
{
    // Each pass pairs a test for a part still lacking with the step that builds it. The order
    // matters: the add button is placed from the header's bottom, so the header must exist by
    // then.
    return {{[this] { return !background(); }, [this] { buildBackground(); }, BUILD_STEP_DELAY},
            {[this] { return !header_; }, [this] { buildHeader(); }, BUILD_STEP_DELAY},
            {[this] { return managing() && !addButton_; },
             [this] {
                 addButton_ = LargeButton::make(rt::upperCase(Label::label(ADD_LABEL)));
                 addButton_->setY(header_->bottom() + units(BUTTON_GAP));
             },
             BUILD_STEP_DELAY}};
}

void FonctionList::buildBackground()
{
    auto clip = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(BACKGROUND_SYMBOL));
    clip->setY(units(BACKGROUND_Y));
    setBackground(std::move(clip));
}

void FonctionList::buildHeader()
{
    auto symbol = rt::SymbolLibrary::instance().create(HEADER_SYMBOL);
    auto title = symbol->text(HEADER_TITLE);
    title->setText(rt::upperCase(Label::label(titleLabelOf(context))));
    shrinkToFit(*title, title->y());
    header_ = Clip::getClipFromSymbol(symbol);
}

void FonctionList::releaseShowParts()
{
    clearRows();
    Clip::destroyAll({&header_, &addButton_});
}

void FonctionList::showed()
{
    HomeButton::show(header_);
    Screen::showed();
    // Not started earlier, because onListReply drops a reply that arrives while the screen is not
    // showed.
    load();
}

void FonctionList::removeTouchHandlers()
{
    disarmTaps();
}

void FonctionList::destroy()
{
    ++generation_;
    rt::juggler().killTweensOf(scroller_);
    scroller_.stop();
    // Before the parts are released, since unregistering goes through the clips themselves.
    disarmTaps();
    releaseShowParts();
    if (background()) {
        background()->destroy();
        setBackground(nullptr);
    }
    Screen::destroy();
}

// ---- the list

void FonctionList::load()
{
    Preloader::show();
    // The reply carries the number its request was sent with. If a load takes 4 and a hide then
    // raises the counter to 5, the reply numbered 4 is ignored; a second load outdates the first
    // in the same way.
    const std::uint64_t generation = ++generation_;
    NetworkDataManager::request(
        NetworkDataManager::GET, NetworkDataManager::FONCTION_LIST,
        NetworkDataManager::ReplyCallback(*this, "FonctionList::onListReply",
                                          [this, generation](const ServerReply& reply) { onListReply(reply, generation); }),
        std::nullopt, rt::Record{{"circle_token", circleToken()}});
}

void FonctionList::onListReply(const ServerReply& reply, std::uint64_t generation)
{
    // Done before the stale check, so a dropped reply still takes down the preloader its load put
    // up.
    Preloader::hide();
    if (generation != generation_ || !isShowed())
        return;
    disarmTaps();  // back on once the rows stand
    records_.clear();
    const rt::Record* response = reply.response();
    // Null when the reply has no response or "fonctions" is not an array; the list then ends up
    // empty. Entries that are not objects are skipped, and the others are copied, so the records
    // outlive the reply.
    const rt::Record* fonctions = response ? rt::fieldOf(*response, "fonctions", rt::Shape::Array) : nullptr;
    if (!fonctions)
        rt::log::warn("FonctionList::onListReply", "no list of job functions in the reply: none shown");
    else
        for (const auto& entry : *fonctions)
            if (entry.is_object())
                records_.push_back(std::make_shared<rt::Record>(entry));
    // Runs before the empty case too, so that an empty reply also removes the rows of the previous
    // list.
    clearRows();
    // An empty list still arms the taps, as the header and the add button must answer. There is no
    // rise to wait for, so it has a delay of its own.
    if (records_.empty()) {
        armTapsLater(EMPTY_TAPS_DELAY);
        return;
    }
    buildRows();
    riseRows();
    armTapsLater(TAPS_DELAY);
}

// Makes one row clip per entry of records_ and hands them to the scroller. rows_ must be empty on
// entry, because its size sets each row's depth; callers run clearRows first. The new rows take no
// taps until armTaps runs.
void FonctionList::buildRows()
{
    const bool deletable = managing();
    // Read once, before any row is inserted. With the header at depth 3, rows go in at 3, 4 and 5,
    // so each one lies above the row before it and below the header. Without a header the depth
    // passed is -1.
    const int headerDepth = header_ ? header_->displayListIndex() : -1;
    double offset = units(FIRST_ROW_Y);
    std::vector<ClipPtr> clips;
    for (const auto& record : records_) {
        auto symbol = rt::SymbolLibrary::instance().create(ROW_SYMBOL);
        symbol->text(ROW_LABEL)->setText(nameOf(*record));
        // onRowTap repeats this condition before it deletes, so the sign and its effect must
        // change together.
        symbol->clip(ROW_DELETE)->setVisible(deletable && usersOf(*record) == 0);
        Row row{record, Clip::getClipFromSymbol(symbol)};
        row.clip->offsetX = 0;
        row.clip->offsetY = offset;
        row.clip->setX(posX());
        // Each row starts where the one before ends: from a first offset of 100, rows 80 high
        // stand at 100, 180 and 260.
        offset += row.clip->height();
        // Under the header and the add button, so that scrolled rows pass beneath them.
        row.clip->addToDisplayList(stage(), headerDepth < 0 ? -1 : headerDepth + static_cast<int>(rows_.size()));
        clips.push_back(row.clip);
        rows_.push_back(std::move(row));
    }
    scroller_.setElements(std::move(clips));
    scroller_.rest();
}

// Destroys the clips and empties the scroller, which would otherwise hold on to them. records_ is
// left alone: sendDelete relies on it to rebuild the rows after a refusal.
void FonctionList::clearRows()
{
    for (const auto& row : rows_)
        row.clip->destroy();
    rows_.clear();
    scroller_.setElements({});
}

// The rows come up from one screen lower onto their place.
void FonctionList::riseRows()
{
    scroller_.setTopOfListPosition(restTop() + BOTTOM());
    // Moves the rows down at once, so that they do not stand at their final place during the delay
    // before the tween.
    scroller_.doMooveItems();
    rt::TweenOptions options;
    options.delay = RISE_DELAY;
    options.ease = rt::Ease::ExpoOut;
    // The tween changes only the scroller's top value; this callback is what moves the rows along
    // with it.
    options.onUpdate = rt::Callback<>(*this, "FonctionList::placeRows", [this] { scroller_.doMooveItems(); });
    rt::juggler().tween(scroller_, RISE_TIME, {{ListScroller::TOP, restTop()}}, std::move(options));
}

// ---- taps

void FonctionList::armTapsLater(double seconds)
{
    // Bound to this screen, so that hide cancels it through killDelayedCallsOf.
    rt::juggler().delayedCall(seconds, rt::Callback<>(*this, "FonctionList::armTaps", [this] { armTaps(); }));
}

void FonctionList::armTaps()
{
    if (!isShowed())
        return;
    if (header_)
        header_->registerTouchType(Clip::TouchCallback(*this, HEADER_TAP, [this](GestureData& tap) { onHeaderTap(tap); }),
                                   GestureEvent::TAP_AND_UP);
    if (addButton_)
        addButton_->registerTouchType(Clip::TouchCallback(*this, ADD_TAP, [this](GestureData& tap) { onAddTap(tap); }),
                                      GestureEvent::TAP_AND_UP);
    // Covers just the rows that exist now, so arming has to follow buildRows.
    for (const auto& row : rows_)
        row.clip->registerTouchType(Clip::TouchCallback(*this, ROW_TAP, [this](GestureData& tap) { onRowTap(tap); }),
                                    GestureEvent::TAP_AND_UP);
    scroller_.registerSlidingEvents();
    tapsArmed_ = true;
}

void FonctionList::disarmTaps()
{
    if (header_)
        header_->unregisterTouchType({lifeId(), HEADER_TAP}, GestureEvent::TAP_AND_UP);
    disarmList();
}

// Leaves the header registered, so that sendDelete can switch off the list while the way back
// stays open.
void FonctionList::disarmList()
{
    if (addButton_)
        addButton_->unregisterTouchType({lifeId(), ADD_TAP}, GestureEvent::TAP_AND_UP);
    for (const auto& row : rows_)
        row.clip->unregisterTouchType({lifeId(), ROW_TAP}, GestureEvent::TAP_AND_UP);
    scroller_.unregisterSlidingEvents();
    tapsArmed_ = false;
}

// Only the back zone answers on the header; its home corner is HomeButton's.
void FonctionList::onHeaderTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap) || !header_ || !HeaderBackZone::WIDE.contains(tap, *header_))
        return;
    const ComponentCallback callback = callback_;  // the owner may hide this screen meanwhile
    callback(CallbackData{CLICK_BACK});
}

void FonctionList::onAddTap(GestureData& tap)
{
    if (TapTolerance::STANDARD.accepts(tap))
        askName(ADD_LABEL, "", rt::Record{{"tag", NEW_FONCTION}});
}

void FonctionList::onRowTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    // The row is found by clip identity; a tap whose target is no longer among the rows does
    // nothing.
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.clip.get() == tap.target; });
    if (row == rows_.end())
        return;
    // A copy, because the callback or a deletion may clear the rows and leave the iterator
    // dangling.
    const rt::Record record = *row->record;
    // Outside managing a tap picks the job function and reports its token, name and user count.
    if (!managing()) {
        CallbackData data{CLICK_ITEM};
        data.fields = {{FonctionRecord::FONCTION_TOKEN, tokenOf(record)},
                       {FonctionRecord::FONCTION_NAME, nameOf(record)},
                       {FonctionRecord::USERS, usersOf(record)}};
        const ComponentCallback callback = callback_;
        callback(data);
        return;
    }
    // Measured from the row's left edge, so the row's own x does not shift the zone. With users
    // present the same spot opens the rename dialog, as such a row shows no delete sign.
    if (usersOf(record) == 0 && tap.actualTouchPosition.x - row->clip->x() > units(DELETE_ZONE_X)) {
        sendDelete(tokenOf(record));
        return;
    }
    askName(RENAME_LABEL, nameOf(record), rt::Record{{"tag", UPDATE_FONCTION}, {"fonction_token", tokenOf(record)}});
}

// Opens the text dialog with the given name filled in. The params come back among the fields
// onDialog receives, where "tag" tells an addition from a rename and the token says which entry to
// rename.
void FonctionList::askName(const std::string& titleLabel, const std::string& name, rt::Record params)
{
    InputText::setInputText(Label::label(titleLabel), DIALOG_HEIGHT, false, name, false, MAX_NAME_LENGTH);
    InputText::show(ComponentCallback(*this, "FonctionList::onDialog", [this](const CallbackData& data) { onDialog(data); }),
                    std::move(params));
}

void FonctionList::onDialog(const CallbackData& data)
{
    if (!data.fields.is_object())
        return;  // cancelled
    // Trimmed before the test, so a name made only of blanks is treated as empty.
    const std::string name = TextCleaning::trimmed(UserRow::text(data.fields, "text"));
    if (name.empty()) {
        rt::log::info("FonctionList::onDialog", "an empty job-function name is not sent");
        AlertBox::toast(Label::label(EMPTY_NAME_LABEL));
        return;
    }
    const std::string tag = UserRow::text(data.fields, "tag");
    // A tag that is neither of the two sends nothing.
    if (tag == NEW_FONCTION)
        sendNew(name);
    else if (tag == UPDATE_FONCTION)
        sendRename(UserRow::text(data.fields, FonctionRecord::FONCTION_TOKEN), name);
}

// ---- changes

bool FonctionList::refused(const ServerReply& reply, const char* place)
{
    // True means the change failed and the user has been told; the caller then stops or restores
    // what it showed.
    if (reply.succeeded())
        return false;
    rt::log::warn(place, "the server did not take the change: the list shows what it showed before");
    AlertBox::toast(Label::label(ERROR_SEND_DATA));
    return true;
}

// The pointer goes into rows_ and holds only until that vector changes, so replies look the row up
// again by token and do not keep the pointer. Null when no row has the token.
FonctionList::Row* FonctionList::rowOf(const std::string& token)
{
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return tokenOf(*r.record) == token; });
    return row == rows_.end() ? nullptr : &*row;
}

void FonctionList::relabel(Row& row, const std::string& name)
{
    (*row.record)[FonctionRecord::FONCTION_NAME] = name;
    // The record has already taken the name, so rows rebuilt later show it as well; the clip's
    // symbol is changed here and then rendered again.
    row.clip->mc()->text(ROW_LABEL)->setText(name);
    row.clip->forceRender();
}

void FonctionList::sendNew(const std::string& name)
{
    Preloader::show();
    NetworkDataManager::request(
        NetworkDataManager::POST, NetworkDataManager::FONCTION_NEW,
        NetworkDataManager::ReplyCallback(*this, "FonctionList::onNewReply",
                                          [this](const ServerReply& reply) {
                                              Preloader::hide();
                                              // The refusal is tested first, so its message
                                              // appears even when the screen has been left; only
                                              // the reload depends on the screen being showed.
                                              if (refused(reply, "FonctionList::onNewReply") || !isShowed())
                                                  return;
                                              clearRows();
                                              // No row is made from the typed name: the new entry
                                              // arrives, with its token, in the reloaded list. A
                                              // hide before the delay ends cancels the reload.
                                              rt::juggler().delayedCall(RELOAD_AFTER_NEW,
                                                                        rt::Callback<>(*this, "FonctionList::reload", [this] { load(); }));
                                          }),
        std::nullopt, nullptr, rt::Record{{"fonction_name", name}, {"circle_token", circleToken()}});
}

void FonctionList::sendRename(const std::string& token, const std::string& name)
{
    Row* row = rowOf(token);
    if (!row)
        return;
    // Taken before relabel overwrites the record, and carried by the reply callback for a possible
    // return to the old name.
    const std::string previous = nameOf(*row->record);
    // The new name shows at once, without waiting for the server; an accepted rename therefore
    // needs no further step and no reload.
    relabel(*row, name);
    Preloader::show();
    NetworkDataManager::request(
        NetworkDataManager::UPDATE, NetworkDataManager::FONCTION_UPDATE,
        NetworkDataManager::ReplyCallback(*this, "FonctionList::onRenameReply",
                                          [this, token, previous](const ServerReply& reply) {
                                              Preloader::hide();
                                              if (!refused(reply, "FonctionList::onRenameReply"))
                                                  return;
                                              // The rows may have been rebuilt or cleared since
                                              // the request, in which case the row is found afresh
                                              // or the step is skipped.
                                              if (Row* shown = rowOf(token))
                                                  relabel(*shown, previous);
                                          }),
        std::nullopt, nullptr,
        rt::Record{{"fonction_name", name}, {"fonction_token", token}, {"circle_token", circleToken()}});
}

// The rows go at once; a refused deletion brings them back as they were. The back
// zone stays on meanwhile: a reply that comes after a hide is dropped.
void FonctionList::sendDelete(const std::string& token)
{
    // Before clearRows, because unregistering the row taps needs the clips that clearRows
    // destroys.
    disarmList();
    clearRows();
    NetworkDataManager::request(
        NetworkDataManager::DELETE, NetworkDataManager::FONCTION_DELETE,
        NetworkDataManager::ReplyCallback(*this, "FonctionList::onDeleteReply",
                                          [this, generation = generation_](const ServerReply& reply) {
                                              // Checked ahead of the refusal, so after a hide or a
                                              // newer load neither a message nor a rebuild
                                              // follows.
                                              if (generation != generation_ || !isShowed())
                                                  return;
                                              if (refused(reply, "FonctionList::onDeleteReply")) {
                                                  // records_ still holds the entry whose deletion was
                                                  // refused, so the full list returns. The rows appear
                                                  // in place without the rise, and the taps can be
                                                  // armed immediately.
                                                  buildRows();
                                                  armTaps();
                                                  return;
                                              }
                                              // After an accepted deletion the list stays empty
                                              // and its taps off until the reload's reply builds
                                              // and arms it again.
                                              rt::juggler().delayedCall(RELOAD_AFTER_DELETE,
                                                                        rt::Callback<>(*this, "FonctionList::reload", [this] { load(); }));
                                          }),
        std::nullopt, nullptr, rt::Record{{"fonction_token", token}});
}
