/*
 * Shows one role's board from a polled record, for the period and the measure the user has chosen.
 * Replies enter through receivingDatas and are taken into state_; updateBoard then turns state_
 * into field texts, and the histogram is drawn a moment later by a delayed call. Choosing a
 * measure only rewrites the screen from the record already held, while choosing a period registers
 * the board feed again under new parameters and forces a poll. A poll counter tells the old
 * period's boards from the new one's.
 */
#include "views/screens/dashboard/ManagerDashboard.h"

#include "data/ServerUpdate.h"
#include "data/User.h"
#include "models/Label.h"
#include "models/UserRecord.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "utils/ScaledArea.h"
#include "utils/ShownText.h"
#include "views/preloader/Preloader.h"
#include "views/screens/dashboard/CEOPeriodMenu.h"
#include "views/screens/dashboard/Histogram.h"
#include "views/screens/dashboard/TopMenu.h"
#include "views/screens/message/Badge.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>

namespace {

// Together with lifeId() this names the pending time limit: showBusy schedules under it and
// hideBusy cancels by it, so both must use the same tag.
constexpr const char* kBusyHideTag = "ManagerDashboard::busyLimit";

// A part of the dashboard: its symbol rendered at the app scale into a clip whose
// rest place (design units) is kept in its offsets.
ClipPtr part(const char* symbol, double designX, double designY)
{
    auto clip = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(symbol));
    clip->offsetX = designX * AppStage::scale();
    clip->offsetY = designY * AppStage::scale();
    // Only y is placed here; x is left to placeParts, which slideStep and moveWith call with the
    // sliding position. A rest place of y 220 at scale 1.5 stands at 330.
    clip->setY(clip->offsetY);
    return clip;
}

// The named text field of a part's symbol, or nullptr when its art has none.
rt::TextFieldPtr textIn(const ClipPtr& clip, const std::string& field)
{
    if (!clip || !clip->mc())
        return nullptr;
    // The cast gives nullptr both for a missing child and for a child that is not a text field, so
    // callers need a single test.
    return std::dynamic_pointer_cast<rt::TextField>(clip->mc()->getChildByName(field));
}

// A field the art lacks is skipped silently, so one list of texts can serve symbols with different
// fields.
void write(const ClipPtr& clip, const std::string& field, const std::string& text)
{
    if (auto textField = textIn(clip, field))
        textField->setText(text);
}

// The field's box fits its text, growing from its left edge.
void sizeToText(const ClipPtr& clip, const char* field)
{
    if (auto textField = textIn(clip, field))
        textField->setAutoSize(rt::TextAutoSize::Left);
}

}  // namespace

// `state_` takes its role from the member traits_, because the parameter has been moved from by
// then. This relies on traits_ being declared before state_ in the class.
ManagerDashboard::ManagerDashboard(int bgClip, ComponentCallback callback, Traits traits)
    : Dashboard(bgClip, std::move(callback)), traits_(std::move(traits)), state_(traits_.role)
{
}

// Defined here because the header only forward-declares TopMenu and Histogram, and unique_ptr
// needs the complete types to delete them.
ManagerDashboard::~ManagerDashboard() = default;

// ---- build

void ManagerDashboard::makeBg()
{
    auto art = rt::SymbolLibrary::instance().create(traits_.headerSymbol);
    // Each of these fields is optional: a header symbol without one simply goes without that line.
    if (auto name = art->text("nom_txt"))
        name->setText(nameLine());
    if (auto motto = art->text("maxime_txt"))
        motto->setText(ShownText::quotedMotto(User::MAXIME().value_or("")));
    if (auto line = art->text("circleName_txt"))
        line->setText(headerLine());
    makeBackdrop(art);
}

void ManagerDashboard::makeButtons()
{
    btnOne_ = footButton("BtnAddVentesGraph", "btn-add-message");
    btnTwo_ = footButton("BtnAddVentesGraph", "btn-add-challenge");
    Dashboard::makeButtons();
}

void ManagerDashboard::makeFigures()
{
    topMenu_ = std::make_unique<TopMenu>();
    offset_ = part("OffsetScoreGraph", OFFSET_X, OFFSET_Y);
    // writeOffset and writeBottomLine place fields by their measured widths, so each box has to
    // follow its text.
    sizeToText(offset_, "sales_txt");
    sizeToText(offset_, "offset_txt");
    bottomLine_ = part(traits_.bottomLineSymbol, BOTTOM_LINE_X, BOTTOM_LINE_Y);
    for (const char* field : {"nbr_reps_txt", "reps_in_txt", "nbr_teams_txt", "teams_txt"})
        sizeToText(bottomLine_, field);
    histogram_ = std::make_unique<Histogram>();
    board_ = part("CeoBoardGraph", BOARD_X, BOARD_Y);
    // Comes last, since it writes into the three clips made above. If the period menu does not
    // exist yet, the column titles are those of DAY.
    updateBoard();
}

void ManagerDashboard::makePeriodMenu()
{
    auto menu = std::make_unique<CEOPeriodMenu>(rt::bind(this, &ManagerDashboard::onClickPeriodMenu));
    // The base's periodMenu_ owns the menu; this raw pointer sees the same object as its own class
    // and must be taken before the move empties `menu`.
    ceoPeriodMenu_ = menu.get();
    periodMenu_ = std::move(menu);
}

std::vector<ClipPtr> ManagerDashboard::parts() const
{
    // Entries can be null before makeFigures and after destroy, so whoever walks the list tests
    // each one.
    return {topMenu_ ? topMenu_->clip() : nullptr, board_, offset_, bottomLine_, histogram_ ? histogram_->clip() : nullptr};
}

// ---- the board

BoardMeasure ManagerDashboard::measureShown() const
{
    // The menu's item number is cast straight to the enum, so TopMenu's items and BoardMeasure
    // must keep the same values.
    return static_cast<BoardMeasure>(topMenu_ ? topMenu_->selectedItem() : TopMenu::POINTS);
}

void ManagerDashboard::updateBoard()
{
    // Everything is worked out from state_ and the menus without asking the server, which is why a
    // change of measure can call this directly.
    const BoardTexts texts = BoardTexts::of(state_, measureShown());
    for (const FieldText& cell : texts.board)
        write(board_, cell.field, cell.text);
    for (const FieldText& title : boardColumnTitles(ceoPeriodMenu_ ? ceoPeriodMenu_->period() : CEOPeriodMenu::DAY))
        write(board_, title.field, title.text);
    if (board_)
        board_->forceRender();
    writeOffset(texts);
    writeBottomLine(texts);
}

void ManagerDashboard::writeOffset(const BoardTexts& texts)
{
    // The total is placed relative to the offset, so when either field is missing neither is
    // written.
    auto sales = textIn(offset_, "sales_txt");
    auto offset = textIn(offset_, "offset_txt");
    if (!sales || !offset)
        return;
    // Texts go in before the placing below, which reads the widths they produce.
    sales->setText(texts.offset.sales);
    offset->setText(texts.offset.offset);
    offset->setTextColor(texts.offset.offsetColour);
    // Right-aligned on x 172 of the symbol, the total 10 units left of the offset.
    offset->setX(172 - offset->width());
    // With an offset 60 wide and a total 80 wide, the offset starts at 112 and the total at 112 -
    // 10 - 80 = 22.
    sales->setX(offset->x() - 10 - sales->width());
    offset_->forceRender();
}

void ManagerDashboard::writeBottomLine(const BoardTexts& texts)
{
    if (!bottomLine_)
        return;
    // The fields stand left to right in their order, each 10 units after the last.
    double x = -1;
    for (const FieldText& part : texts.bottomLine) {
        auto field = textIn(bottomLine_, part.field);
        if (!field)
            continue;
        field->setText(part.text);
        // A negative x means no field has been placed yet, so the first one found keeps its place
        // in the art. If that one stands at 20 and is 30 wide, the next goes to 60. A missing
        // field is passed over and leaves no gap.
        if (x >= 0)
            field->setX(x);
        x = field->x() + field->width() + 10;
    }
    bottomLine_->forceRender();
}

void ManagerDashboard::updateHisto()
{
    // Runs from delayed calls, so it draws the period and measure chosen by then, not those at
    // scheduling time. The tests cover parts that destroy has released.
    if (histogram_ && ceoPeriodMenu_ && topMenu_)
        histogram_->draw(state_.histo(), ceoPeriodMenu_->period(), topMenu_->selectedItem());
}

// ---- feeds

rt::Record ManagerDashboard::boardParams(bool withUser) const
{
    rt::Record params = rt::Record::object();
    // A token the user record lacks is sent as "", so the set of keys stays the same for a role.
    for (const char* key : traits_.scopeKeys)
        params[key] = UserRecord(User::DATA()).text(key).value_or("");
    if (withUser)
        params["user_infos_token"] = User::USER_TOKEN();
    // Read from the menu at the moment of the call: the same call made before and after setPeriod
    // gives different parameters.
    params["period"] = ceoPeriodMenu_ ? ceoPeriodMenu_->period() : CEOPeriodMenu::DAY;
    return params;
}

void ManagerDashboard::registerEvents()
{
    Dashboard::registerEvents();
    const auto tap = rt::bind(this, &ManagerDashboard::tapAndUpHandler);
    if (board_)
        board_->registerTouchType(tap, GestureEvent::TAP_AND_UP);
    if (topMenu_)
        topMenu_->clip()->registerTouchType(tap, GestureEvent::TAP_AND_UP);
    ServerUpdate::register_(rt::bind(this, &ManagerDashboard::receivingDatas), ServerUpdate::UNREAD_MESSAGES);
    ServerUpdate::register_(rt::bind(this, &ManagerDashboard::receivingDatasParams), ServerUpdate::PARAMETRES);
    ServerUpdate::register_(rt::bind(this, &ManagerDashboard::receivingDatas), traits_.boardFeed, boardParams(true));
    ServerUpdate::register_(rt::bind(this, &ManagerDashboard::receivingAlerts), ServerUpdate::UNREAD_ALERTS);
}

void ManagerDashboard::unregisterEvents()
{
    Dashboard::unregisterEvents();
    // Binding the same object and method again gives the key used at registration, so no handle
    // has to be stored.
    const auto tap = rt::bind(this, &ManagerDashboard::tapAndUpHandler).key();
    if (board_)
        board_->unregisterTouchType(tap, GestureEvent::TAP_AND_UP);
    if (topMenu_)
        topMenu_->clip()->unregisterTouchType(tap, GestureEvent::TAP_AND_UP);
    ServerUpdate::unregister(rt::bind(this, &ManagerDashboard::receivingDatas), ServerUpdate::UNREAD_MESSAGES);
    ServerUpdate::unregister(rt::bind(this, &ManagerDashboard::receivingDatasParams), ServerUpdate::PARAMETRES);
    // The period in these parameters matches the registered one, because onClickPeriodMenu
    // registers the feed again whenever it sets a period.
    ServerUpdate::unregister(rt::bind(this, &ManagerDashboard::receivingDatas), traits_.boardFeed, boardParams(true));
    ServerUpdate::unregister(rt::bind(this, &ManagerDashboard::receivingAlerts), ServerUpdate::UNREAD_ALERTS);
}

// The board feed and the unread-messages feed come here: a record without `stats`
// is the unread count.
void ManagerDashboard::receivingDatas(const rt::Record& record)
{
    // A reply that comes before the screen has arrived is dropped whole, not kept for later.
    if (!hasArrived())
        return;
    const bool isBoard = rt::fieldOf(record, "stats", rt::Shape::Object) != nullptr;
    // A poll sent before a change of period brought the old period's board: only that
    // goes; its unread count still holds. Only the new board ends the wait.
    if (ServerUpdate::pollsSent() < firstFreshPoll_) {
        if (isBoard)
            return;
    } else {
        hideBusy();
    }
    if (!isBoard) {
        // Asking for the Text shape is what makes the string access below valid; an absent or
        // empty sender leaves the badge as it is.
        const rt::Record* sender = rt::fieldOf(record, "user_token", rt::Shape::Text);
        if (badge_ && sender && !sender->get_ref<const std::string&>().empty())
            badge_->setBadgeValue(record, this);
        return;
    }
    // When the state reports nothing to show, neither the texts nor the histogram are redrawn.
    if (!state_.receive(record, measureShown()))
        return;
    updateBoard();
    rt::juggler().delayedCall(HISTO_AFTER_BOARD, rt::bind(this, &ManagerDashboard::updateHisto));
}

void ManagerDashboard::dropBoardsInFlight()
{
    // If 7 polls have gone out, the mark becomes 8: boards arriving while the count is still 7 are
    // dropped, and those arriving once it reaches 8 are taken. The initial 0 drops nothing.
    firstFreshPoll_ = ServerUpdate::pollsSent() + 1;
}

void ManagerDashboard::onClickPeriodMenu(const CallbackData& data)
{
    const rt::Record* code = rt::fieldOf(data.fields, "period", rt::Shape::Text);
    if (!code || !ceoPeriodMenu_)
        return;
    // The mark has to be set before force() below, or the poll that asks for the new period would
    // itself count as an old one.
    dropBoardsInFlight();
    state_.periodChanged();
    // The user's token stays in the poll's query: only the scope and the period go.
    ServerUpdate::unregister(rt::bind(this, &ManagerDashboard::receivingDatas), traits_.boardFeed, boardParams(false));
    // Must stay between the two feed calls: boardParams reads the menu, so the unregister above
    // names the old period and the register below the new one.
    ceoPeriodMenu_->setPeriod(code->get<std::string>());
    ServerUpdate::register_(rt::bind(this, &ManagerDashboard::receivingDatas), traits_.boardFeed, boardParams(false));
    showBusy();
    ServerUpdate::force();
}

// The busy indicator of a period change is this dashboard's own: the first reply
// or BUSY_LIMIT ends it, and so does leaving; nothing here hides another's.
void ManagerDashboard::showBusy()
{
    Preloader::show();
    busyShown_ = true;
    // A second change of period restarts the limit: with changes at 0 s and 6 s, the indicator may
    // stand until 16 s, not 10.
    rt::juggler().killDelayedCallsTo({lifeId(), kBusyHideTag});
    rt::juggler().delayedCall(BUSY_LIMIT, rt::Callback<>(*this, kBusyHideTag, [this] { hideBusy(); }));
}

void ManagerDashboard::hideBusy()
{
    // Replies, the time limit, hide and destroy all come here, so a call that finds no indicator
    // of this dashboard's does nothing.
    if (!busyShown_)
        return;
    busyShown_ = false;
    rt::juggler().killDelayedCallsTo({lifeId(), kBusyHideTag});
    Preloader::hide();
}

// ---- taps: every release counts, whatever the finger travelled

void ManagerDashboard::tapAndUpHandler(GestureData& data)
{
    if (!atRest() || !data.finalTouchPosition)
        return;
    const rt::Point at = *data.finalTouchPosition;
    // Touches arrive in stage pixels, as the button areas are compared below, while the menu and
    // board rows are in design units. At scale 1.5 a release at (300, 900) is (200, 600) in the
    // design.
    const double scale = AppStage::scale();
    // The menu first: its open list lies over the avatar.
    if (topMenu_ && data.target == topMenu_->clip().get()) {
        tapOnTopMenu(at.y / scale);
        return;
    }
    if (ScaledArea::rectFromRect(avatarArea()).contains(at)) {
        send(CLICK_AVATAR);
        return;
    }
    if (btnOneArea_.contains(at)) {
        send(CLICK_SEND_MESSAGE);
        return;
    }
    if (btnTwoArea_.contains(at)) {
        send(CLICK_LISTE_CHALLENGES);
        return;
    }
    if (board_ && data.target == board_.get())
        tapOnBoard({at.x / scale, at.y / scale});
}

void ManagerDashboard::tapOnTopMenu(double designY)
{
    // Any other outcome of the tap leaves the texts and the histogram alone.
    if (topMenu_->tap(designY).kind != TopMenu::Tap::Chosen)
        return;
    // Every board carries all three measures: a reply under way still holds.
    updateBoard();
    rt::juggler().delayedCall(HISTO_AFTER_MEASURE, rt::bind(this, &ManagerDashboard::updateHisto));
}

void ManagerDashboard::tapOnBoard(rt::Point design)
{
    if (design.x <= 15 || design.x >= 320 || design.y <= traits_.rowsTop || design.y >= traits_.rowsBottom)
        return;
    const BoardMeasure shown = measureShown();
    // A release exactly on bestRepTop belongs to the best rep. With rows at 600, 650 and 700, y
    // 649 is the team, 650 the rep, and 600 or 700 nothing.
    if (design.y < traits_.bestRepTop) {
        // For a role without a best team the row still ends the tap here, so it never falls
        // through to the rep.
        if (traits_.hasBestTeam)
            send(CLICK_BEST_TEAM_NAME,
                 {{"team_token", state_.bestTeamToken(shown)}, {"user_token", state_.bestTeamUserToken(shown)}});
        return;
    }
    send(CLICK_BEST_REP_NAME, {{"user_token", state_.bestRepToken(shown)}});
}

// ---- slides and the side menu

bool ManagerDashboard::bottomLineFits() const
{
    // Both sides are in stage pixels. The line must end strictly above the first foot button;
    // merely touching it counts as not fitting.
    return bottomLine_ && btnOneArea_.y > bottomLine_->offsetY + bottomLine_->height();
}

void ManagerDashboard::show(const std::string& from)
{
    Dashboard::show(from);
    // Without a loaded avatar this call puts none of the parts on the stage.
    if (!avatarLoaded())
        return;
    for (const ClipPtr& clip : parts())
        if (clip && (clip != bottomLine_ || bottomLineFits()))
            clip->addToDisplayList(stage());
}

void ManagerDashboard::slideStep()
{
    // The base's step comes first, so that posX() is read after it.
    Dashboard::slideStep();
    placeParts(posX());
}

void ManagerDashboard::moveWith(double px, double py)
{
    // Until arrival the parts are placed by slideStep, so outside moves are ignored.
    if (!hasArrived())
        return;
    if (badge_)
        badge_->moveWith(px);
    placeParts(px);
    Dashboard::moveWith(px, py);
}

void ManagerDashboard::hide(const std::string& to)
{
    if (badge_)
        badge_->close();
    if (traits_.closesMenusOnHide) {
        if (topMenu_)
            topMenu_->close();
        if (periodMenu_)
            periodMenu_->hide();
    }
    // Covers the bottom line too, even if show left it out for lack of room.
    for (const ClipPtr& clip : parts())
        if (clip)
            clip->removeFromDisplayList();
    // Otherwise the indicator could stay over the next screen until its time limit.
    hideBusy();
    Dashboard::hide(to);
}

void ManagerDashboard::destroy()
{
    hideBusy();
    Dashboard::destroy();  // feeds and taps go while every part still stands
    // Cleared, not destroyed, since it owns nothing; from here the period falls back to DAY.
    ceoPeriodMenu_ = nullptr;
    if (histogram_) {
        histogram_->destroy();
        histogram_.reset();
    }
    if (topMenu_) {
        topMenu_->destroy();
        topMenu_.reset();
    }
    Clip::destroyAll({&board_, &offset_, &bottomLine_});
}
