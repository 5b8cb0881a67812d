/*
 * Drives the challenge creation form from one symbol that carries all its texts and is hit-tested
 * by zones. Taps open the calendar, a text dialog or a participant picker; their answers come back
 * through callbacks that write the members and redraw the symbol. draft() gathers those members
 * with the panel's list, and both the checks and the post read that snapshot. The form is locked
 * before an overlay opens, and unlock() refuses while a post is under way. showStarted_ and
 * keepParticipants_ carry a decision from the start of a show or hide to its later steps.
 */
#include "views/screens/addChallenge/AddChallenge.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "data/User.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/system/Garbage.h"
#include "utils/LocalDateTime.h"
#include "views/alertBox/AlertBox.h"
#include "views/calendar/Calendar.h"
#include "views/fonctionSelector/FonctionSelectorList.h"
#include "views/inputText/InputText.h"
#include "views/largeButton/LargeButton.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/addChallenge/ParticipantRules.h"
#include "views/screens/challenges/ChallengePage.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"
#include "views/selectedViewer/FonctionSelectedViewer.h"
#include "views/selectedViewer/UserSelectedViewer.h"
#include "views/userSelector/UserSelectorList.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <map>

namespace {

// Names the delayed unlock, so that hide() can cancel it by the pair of lifeId() and this tag.
constexpr const char* kUnlockTag = "AddChallenge::unlock";
constexpr const char* kSelectAllLabel = "send-message-select-all-selector-label";

// Turns design units into stage pixels: at a scale of 0.5 the header's 100 units become 50 pixels.
double units(double designUnits)
{
    return designUnits * AppStage::scale();
}

std::string upperLabel(const char* key)
{
    return rt::upperCase(Label::label(key));
}

// The tap zones of the fields block, in design units from its top-left corner.
enum class Zone { Title, Objective, Start, End, Infos };
struct ZoneArea {
    Zone zone;
    rt::Rect area;
};
// The areas do not overlap, so their order does not matter. The gap from y 465 to y 735 leaves
// room for the participants panel: PANEL_Y is 595 from the list top and the block starts at 100,
// which puts the panel at 495 on the block.
constexpr ZoneArea kZones[] = {
    {Zone::Title, {29, 28, 580, 125}},  {Zone::Objective, {29, 185, 580, 125}}, {Zone::Start, {29, 340, 275, 125}},
    {Zone::End, {335, 340, 275, 125}},  {Zone::Infos, {30, 735, 580, 215}},
};

// The left and top edges belong to the area, the right and bottom ones do not: the title zone
// takes x from 29 up to, but not including, 609.
bool holds(const rt::Rect& area, rt::Point point)
{
    return point.x >= area.x && point.x < area.x + area.width && point.y >= area.y && point.y < area.y + area.height;
}

// The objective's label and the number its "{?*?}" stands for (none for the most-of kinds).
struct Summary {
    const char* label;
    // A pointer to member lets one shared table serve any form: the number is read from the form
    // at hand when the text is made.
    std::int64_t AddChallenge::*number;
};
// Keyed by the objective's context string. The table is built at the first call and returned by
// reference, so an iterator from find() can be compared with end() of a second call.
const std::map<std::string, Summary>& summaries()
{
    static const std::map<std::string, Summary> table{
        {"context_max_actions", {"challenge-max-actions", nullptr}},
        {"context_max_points", {"challenge-max-points", nullptr}},
        {"context_max_groseilles", {"challenge-objectifs-max-groseilles", nullptr}},
        {"context_first_to_actions", {"challenge-max-first-to-actions", &AddChallenge::actions}},
        {"context_first_to_points", {"challenge-max-first-to-points", &AddChallenge::points}},
        {"context_first_to_groseilles", {"challenge-max-first-to-groseilles", &AddChallenge::groseilles}},
        {"context_score_to_actions", {"challenge-max-score-to-actions", &AddChallenge::actions}},
        {"context_score_to_points", {"challenge-max-score-to-points", &AddChallenge::points}},
        {"context_score_to_groseilles", {"challenge-max-score-to-groseilles", &AddChallenge::groseilles}},
    };
    return table;
}

// The search resumes behind the inserted text, so a `by` that contains the mark is not replaced
// again. The mark must not be empty, as an empty one matches at every position and the loop would
// not end.
std::string replacedAll(std::string text, const std::string& mark, const std::string& by)
{
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
    return text;
}

// A date not chosen yet gives an empty text, which leaves its value field blank.
std::string dateText(const std::optional<std::int64_t>& ms)
{
    return ms ? Calendar::dateString(LocalDateTime::fromEpochMs(*ms)) : std::string();
}

}  // namespace

// The base class is initialised before the members, so it gets `callback` before the move into
// callback_ empties it.
AddChallenge::AddChallenge(int, ComponentCallback callback)
    : Screen(-1, callback), callback_(std::move(callback)), scroller_(ScrollRules::ADD_CHALLENGE, this)
{
    // The symbol lives as long as the form, while the clip around it is made anew for a show. It
    // must exist before redraw(), which writes its texts.
    fieldsSymbol_ = rt::SymbolLibrary::instance().create(FIELDS_SYMBOL);
    calendar_ = std::make_unique<Calendar>(rt::bind(this, &AddChallenge::onCalendar));
    redraw();
    scheduleReady();
}

// The clean-up is skipped once the runtime is gone. After an explicit destroy() the second call
// returns at once through destroyed_.
AddChallenge::~AddChallenge()
{
    if (rt::Runtime::exists())
        destroy();
}

// Parts that are not built yet are left out, so the list can be asked for at any stage of the
// build. The participants panel is not among them and is moved separately by placePanel().
std::vector<ClipPtr> AddChallenge::parts() const
{
    std::vector<ClipPtr> clips;
    for (const ClipPtr& clip : {background(), fields_, button_, header_})
        if (clip)
            clips.push_back(clip);
    return clips;
}

// The summary takes its number from points, actions or groseilles at this moment. With
// "context_first_to_points", a value of points assigned after this call appears only at the next
// redraw.
void AddChallenge::setContext(std::string context)
{
    context_ = std::move(context);
    redraw();
}

ChallengeDraft AddChallenge::draft() const
{
    ChallengeDraft draft{.title = title_,
                         .context = context_,
                         .points = points,
                         .actions = actions,
                         .groseilles = groseilles,
                         .dateDebut = dateDebut_,
                         .dateFin = dateFin_,
                         .infos = infos_,
                         .teamType = teamType,
                         .participants = std::nullopt,
                         .selectedProducts = selectedProducts,
                         .dissociateUsers = doDissociateUsers_};
    // Without a panel the participants stay nullopt, which is distinct from a panel whose list is
    // empty.
    if (panel_)
        draft.participants = panel_->liste();
    return draft;
}

// ---- showing and hiding

void AddChallenge::show(const std::string& from)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    // Anything but "left" counts as right, the default empty string included, and so starts a new
    // challenge.
    const Direction side = from == DIRECTION_LEFT ? Direction::Left : Direction::Right;
    // The build passes show again: what a show starts with happens once.
    if (!showStarted_) {
        // Stays set until showed() or hide() clears it. Without it each repeated pass would wipe
        // the form and free the participants panel that an earlier pass had built.
        showStarted_ = true;
        if (side != Direction::Left)
            startNewChallenge();
        scroller_.setTopLimit(0);
        // Covers a block that already exists; a block still to be built is put to rest by its own
        // build pass.
        if (fields_)
            restFields();
    }
    if (!slideIn(side))
        return;  // a part is still being built
    // The navigation may have changed the objective's numbers while the form was away, so the
    // texts are written again before the form is seen.
    redraw();
    // panel_ can be used without a test here, since the last build pass makes it and an unfinished
    // build has returned above.
    panel_->show(posX(), units(PANEL_Y) + scroller_.topOfListPosition(), button_);
    header_->addToDisplayList(stage());
}

// teamType is left alone: the navigation sets it, and the panel's build pass needs it. Freeing the
// participants also removes the panel, so that pass makes an empty one. The texts on the symbol
// change only at the redraw in show().
void AddChallenge::startNewChallenge()
{
    title_.clear();
    infos_.clear();
    context_.clear();
    points = actions = groseilles = 0;
    dateDebut_.reset();
    dateFin_.reset();
    selectedProducts.clear();
    freeParticipants();
}

// The header, the button and the fields block, taller than the screen, are built with
// the background's step.
std::vector<Screen::BuildPass> AddChallenge::buildPasses()
{
    // Each pass pairs a test for a missing part with the step that builds it, so a repeated show
    // continues where the build stopped. The order matters: the fields pass places button_, which
    // the header pass creates.
    return {{.missing = [this] { return !header_; },
             .build =
                 [this] {
                     auto header = rt::SymbolLibrary::instance().create(HEADER_SYMBOL);
                     header->text("title_txt")->setText(upperLabel("add-challenge-title"));
                     header_ = Clip::getClipFromSymbol(header);
                     header_->offsetX = 0;
                     header_->setY(0);
                     header_->forceRender();
                     button_ = LargeButton::make(upperLabel("challenge-valide-button"));
                     button_->mc()->clip(LargeButton::BODY)->setAlpha(0.8);
                     button_->forceRender();
                     button_->offsetX = 0;
                 },
             .wait = 0},
            {.missing = [this] { return !fields_; },
             .build =
                 [this] {
                     // fieldsSymbol_ outlives the clip that wrapped it in an earlier show, so it
                     // may still hang in that clip's container and is taken out before it is
                     // wrapped again.
                     if (rt::DisplayObjectContainer* holder = fieldsSymbol_->parent())
                         holder->removeChild(*fieldsSymbol_);  // the wrapper of the last block
                     fields_ = Clip::getClipFromSymbol(fieldsSymbol_);
                     fields_->offsetX = 0;
                     fields_->offsetY = units(HEADER_HEIGHT);
                     // The button follows the block's real height. At a scale of 0.5 with a block
                     // 480 pixels high it lands at 50 + 480 + 15 = 545.
                     button_->offsetY = fields_->offsetY + fields_->height() + units(BUTTON_GAP);
                     restFields();
                 },
             .wait = 0},
            {.missing = [this] { return !background(); },
             .build =
                 [this] {
                     ClipPtr page = ChallengePage::background(BACKGROUND_SYMBOL);
                     page->offsetX = 0;
                     page->setY(units(HEADER_HEIGHT));
                     setBackground(std::move(page));
                 },
             .wait = SHORT_BUILD_STEP_DELAY},
            {.missing = [this] { return !panel_ || panelKind_ != teamType; },
             .build =
                 [this] {
                     // Reached also when a panel exists but was made for another kind. The pickers
                     // go with it, because their selection belongs to the old kind.
                     freeParticipants();
                     const ComponentCallback onPanel = rt::bind(this, &AddChallenge::onPanel);
                     if (byFonction())
                         panel_ = std::make_unique<FonctionSelectedViewer>(onPanel, 0, units(PANEL_Y),
                                                                           upperLabel("challenges-label-fonctions"));
                     else
                         panel_ = std::make_unique<UserSelectedViewer>(onPanel, 0, units(PANEL_Y),
                                                                       upperLabel("challenges-label-users"));
                     // Set after freeParticipants(), which clears it. On a return from the left
                     // with the same teamType the two match, and the panel with its list is kept.
                     panelKind_ = teamType;
                 },
             .wait = SHORT_BUILD_STEP_DELAY}};
}

// The scroller must be given the clips again after each build, as releaseShowParts() empties its
// list and destroys them.
void AddChallenge::restFields()
{
    scroller_.setElements({fields_, button_}, button_);
    scroller_.rest();
}

void AddChallenge::slideStep()
{
    placeParts(posX());
    placePanel(posX());
}

// Keeps the panel at its place on the fields block during slides and scrolling alike. At a scale
// of 0.5 with the list top at -100 it stands at 297.5 - 100 = 197.5.
void AddChallenge::placePanel(double x)
{
    if (panel_)
        panel_->moveWith(x, units(PANEL_Y) + scroller_.topOfListPosition());
}

// Only the horizontal position is followed, and only while the form is showed; the vertical one
// belongs to the scroller.
void AddChallenge::moveWith(double px, double)
{
    if (!isShowed())
        return;
    placeParts(px);
    placePanel(px);
}

void AddChallenge::showed()
{
    // Ends the run of build passes, so the next show() is treated as a new one.
    showStarted_ = false;
    Garbage::clean();
    Screen::showed();  // the form's taps; "showed"
    if (panel_)
        panel_->showed();
}

void AddChallenge::hide(const std::string& to)
{
    // A hide can cut a build short before showed() ran, so the flag is cleared here as well.
    showStarted_ = false;
    // Remembered in a member because releaseShowParts() needs the direction again when it decides
    // whether to free the participants.
    keepParticipants_ = to == DIRECTION_LEFT;
    // Drops an unlock still waiting from a dialog, a picker or a cancelled confirmation.
    rt::juggler().killDelayedCallsTo({lifeId(), kUnlockTag});
    if (panel_)
        panel_->hide();
    // Empties the selections now; the panel and the pickers themselves are freed only in
    // releaseShowParts().
    if (!keepParticipants_)
        clearParticipants();
    slideOut(keepParticipants_ ? Direction::Left : Direction::Right);
}

void AddChallenge::releaseShowParts()
{
    // Goes over the addresses of the members, so that reset() empties the members themselves and
    // the build passes find them missing at the next show.
    for (ClipPtr* clip : {&fields_, &button_, &header_}) {
        if (*clip) {
            (*clip)->removeFromDisplayList();
            (*clip)->destroy();
        }
        clip->reset();
    }
    // Makes the scroller let go of the clips that were just destroyed.
    scroller_.setElements({});
    if (const ClipPtr page = background()) {
        page->destroy();
        setBackground(nullptr);
    }
    if (panel_)
        panel_->hidded();
    // After a hide to the left the panel and the pickers survive, and with them the choices the
    // user made. The fields symbol and the calendar survive either way.
    if (!keepParticipants_)
        freeParticipants();
}

void AddChallenge::clearParticipants()
{
    if (panel_)
        panel_->updateViewer(nullptr);
    if (userPicker_)
        userPicker_->reset();
    if (fonctionPicker_)
        fonctionPicker_->reset();
    // The choice is static, shared by all forms, so it would otherwise carry over into the next
    // challenge.
    doDissociateUsers_ = false;
}

void AddChallenge::freeParticipants()
{
    // The casts to the common base let one loop handle both pickers; a picker that was never
    // opened is null and is skipped.
    for (auto* picker : {static_cast<SelectorList*>(userPicker_.get()), static_cast<SelectorList*>(fonctionPicker_.get())})
        if (picker)
            picker->destroy();
    userPicker_.reset();
    fonctionPicker_.reset();
    if (panel_)
        panel_->destroy();
    panel_.reset();
    panelKind_.clear();
}

void AddChallenge::destroy()
{
    if (destroyed_)
        return;
    // Set before the rest, so a nested or repeated call does nothing.
    destroyed_ = true;
    if (posting_ && rt::Runtime::exists())
        Preloader::hide();
    // A reply that still arrives finds posting_ false and is ignored by onPosted().
    posting_ = false;
    stopTaps();
    // Forces releaseShowParts() to free the participants too, even when the last hide went left.
    keepParticipants_ = false;
    releaseShowParts();
    calendar_->destroy();
    callback_ = {};
    previousScreen = nullptr;
    Screen::destroy();
}

// ---- the fields block

std::string AddChallenge::objectiveSummary() const
{
    // An empty or unknown context gives an empty summary rather than an error.
    const auto found = summaries().find(context_);
    if (found == summaries().end())
        return "";
    const Summary& summary = found->second;
    const std::string label = Label::label(summary.label);
    // For "context_score_to_points" with points at 500, the mark in the label becomes "500". The
    // most-of kinds have no number, so their label is used unchanged.
    return summary.number ? replacedAll(label, "{?*?}", std::to_string(this->*summary.number)) : label;
}

// Writes to the symbol even when no clip wraps it, so changes made while the form is hidden are
// kept. Only an existing clip has to be rendered again.
void AddChallenge::redraw()
{
    rt::MovieClip& block = *fieldsSymbol_;
    block.text("title_txt")->setText(upperLabel("params-challenge-title"));
    block.text("title_value_txt")->setText(title_);
    block.text("objectifs_txt")->setText(upperLabel("params-challenge-objectifs"));
    block.text("objectifs_value_txt")->setText(objectiveSummary());
    block.text("date_debut_txt")->setText(upperLabel("params-challenge-date-debut"));
    block.text("date_debut_value_txt")->setText(dateText(dateDebut_));
    block.text("date_fin_txt")->setText(upperLabel("params-challenge-date-fin"));
    block.text("date_fin_value_txt")->setText(dateText(dateFin_));
    block.text("infos_txt")->setText(upperLabel("challenge-fieldsset-infoscomp-title"));
    // Empty information shows a prompt from the labels; infos_ itself stays empty, so the prompt
    // never gets into the draft.
    block.text("infos_value_txt")->setText(infos_.empty() ? Label::label("challenge-fieldsset-infoscomp-value") : infos_);
    if (fields_)
        fields_->forceRender();
}

// ---- taps

void AddChallenge::addTouchHandlers()
{
    listenToTaps({header_, fields_, button_}, rt::bind(this, &AddChallenge::onTap));
    HomeButton::show(header_);
    scroller_.registerSlidingEvents();
}

void AddChallenge::removeTouchHandlers()
{
    scroller_.stop();
}

void AddChallenge::lock()
{
    stopTaps();
    if (panel_)
        panel_->lock();
}

void AddChallenge::unlock()
{
    // A delayed unlock may fire after the form has left or while a post is running; in both cases
    // the form must stay closed to taps.
    if (!isShowed() || posting_)
        return;
    // Taps may already be on, and starting them twice is avoided.
    if (!tapsOn())
        startTaps();
    if (panel_)
        panel_->unlock();
}

void AddChallenge::unlockAfter(double seconds)
{
    rt::juggler().delayedCall(seconds, rt::Callback<>(*this, kUnlockTag, [this] { unlock(); }));
}

void AddChallenge::onTap(GestureData& tap)
{
    // Drops touches that moved too far to count as a tap, and taps made while an alert is up.
    if (!TapTolerance::STANDARD.accepts(tap) || AlertBox::isShowing())
        return;
    if (tap.target == header_.get()) {
        // A tap on the header outside the back zone ends here without effect.
        if (HeaderBackZone::STANDARD.contains(tap, *header_))
            notifyOwner(CLICK_BACK);
        return;
    }
    if (tap.target == button_.get()) {
        validate();
        return;
    }
    if (tap.target != fields_.get())
        return;
    const double scale = AppStage::scale();
    // Brings the touch into the block's design units. At a scale of 0.5 with the block at (0, 50),
    // a touch at (200, 150) becomes (400, 200), which lies in the objective zone. The block's
    // current y is used, so scrolling is accounted for.
    const rt::Point onBlock{(tap.actualTouchPositionX - fields_->x()) / scale, (tap.actualTouchPositionY - fields_->y()) / scale};
    for (const ZoneArea& zone : kZones) {
        if (!holds(zone.area, onBlock))
            continue;
        switch (zone.zone) {
        case Zone::Start:
        case Zone::End:
            openCalendar(zone.zone == Zone::Start);
            return;
        case Zone::Title:
        case Zone::Infos:
            openDialog(zone.zone == Zone::Title);
            return;
        case Zone::Objective: {
            // The local copy keeps the function alive through the call even if destroy() clears
            // callback_ meanwhile.
            const ComponentCallback callback = callback_;  // the navigation hides the form from here
            callback(CallbackData{OBJECTIFS});
            return;
        }
        }
    }
}

// ---- dates and texts

void AddChallenge::openCalendar(bool start)
{
    // The form stays locked until onCalendar() unlocks it, whatever the calendar answers.
    lock();
    const std::optional<std::int64_t>& date = start ? dateDebut_ : dateFin_;
    std::optional<LocalDateTime> shown;
    if (date)
        shown = LocalDateTime::fromEpochMs(*date);
    // The record comes back among the fields of the answer; its "date_target" tells onCalendar()
    // which of the two dates to set.
    calendar_->show(shown, start ? Calendar::LOCK_DOWN : Calendar::LOCK_DOWN_AND_NOW,
                    rt::Record{{"date_target", start ? "debut" : "fin"}},
                    upperLabel(start ? "params-challenge-date-debut" : "params-challenge-date-fin"));
}

void AddChallenge::onCalendar(const CallbackData& data)
{
    if (data.type == Calendar::CLICK_VALIDE) {
        const rt::Record* date = rt::fieldOf(data.fields, "date", rt::Shape::Number);
        const rt::Record* target = rt::fieldOf(data.fields, "date_target", rt::Shape::Text);
        // Both fields must be present with the expected shape, else the dates stay as they are. A
        // target of "debut" sets the start, any other the end.
        if (date && target) {
            (target->get<std::string>() == "debut" ? dateDebut_ : dateFin_) = date->get<std::int64_t>();
            redraw();
        }
    }
    unlock();
    calendar_->hide();
}

void AddChallenge::openDialog(bool title)
{
    lock();
    // The current text is handed over so the user edits it instead of starting again. The title
    // takes at most 40 characters, the information 300.
    if (title)
        InputText::setInputText(Label::label("params-challenge-title"), TITLE_HEIGHT, false, title_, false, TITLE_MAX);
    else
        InputText::setInputText(Label::label("challenge-fieldsset-infoscomp-title"), INFOS_HEIGHT, true, infos_, false,
                                INFOS_MAX);
    InputText::show(rt::bind(this, &AddChallenge::onDialog), rt::Record{{"target", title ? "title" : "infos"}});
}

// An empty entry leaves the earlier text; a cancel changes nothing.
void AddChallenge::onDialog(const CallbackData& data)
{
    // Scheduled before any return, so a cancelled or empty entry also gives the form back.
    unlockAfter(DIALOG_UNLOCK_DELAY);
    const rt::Record* target = rt::fieldOf(data.fields, "target", rt::Shape::Text);
    const rt::Record* text = rt::fieldOf(data.fields, "text", rt::Shape::Text);
    if (!target || !text || text->get<std::string>().empty())
        return;
    (target->get<std::string>() == "title" ? title_ : infos_) = text->get<std::string>();
    redraw();
}

// ---- participants

void AddChallenge::onPanel(const CallbackData& data)
{
    if (data.type == SelectedViewer::CLICK_PLUS_BUTTON)
        openPicker();
}

// The set-up goes at every opening: a picker forgets it when it closes, but keeps its
// selection.
void AddChallenge::openPicker()
{
    const ComponentCallback onPicked = rt::bind(this, &AddChallenge::onPicked);
    const std::string title = upperLabel(byFonction() ? "challenges-label-fonctions" : "challenges-label-users");
    if (byFonction()) {
        // Made at the first opening and kept afterwards, so its selection is still there when it
        // opens again.
        if (!fonctionPicker_)
            fonctionPicker_ = std::make_unique<FonctionSelectorList>(onPicked, title, Label::label(kSelectAllLabel));
        fonctionPicker_->context = FonctionSelectorList::CONTEXT_CHALLENGE_PAR_FONCTION;
        fonctionPicker_->teamToken = User::TEAM_TOKEN().value_or("");
        fonctionPicker_->circleToken = User::CIRCLE_TOKEN().value_or("");
        fonctionPicker_->dissociateAtOpen = doDissociateUsers_;
        lock();
        fonctionPicker_->show();
        return;
    }
    const auto setup = ParticipantRules::pickerSetup(teamType, User::ROLE().value_or(""), User::USE_GROUP());
    // Returns before lock(), so the form stays usable when no picker opens.
    if (!setup)
        return;  // a kind the creator's role is not offered
    if (!userPicker_)
        userPicker_ = std::make_unique<UserSelectorList>(onPicked, title, Label::label(kSelectAllLabel));
    // A reference to the picker's own model: the assignments below take effect in the picker
    // directly and must come before show().
    UserSelectorModel& config = userPicker_->config();
    config.context = setup->context;
    config.usersContext = setup->usersContext;
    config.tlSelectable = setup->tlSelectable;
    config.allSelectable = setup->allSelectable;
    config.teamToken = User::TEAM_TOKEN().value_or("");
    config.circleToken = User::CIRCLE_TOKEN().value_or("");
    userPicker_->dissociateAtOpen = doDissociateUsers_;
    lock();
    userPicker_->show();
}

void AddChallenge::onPicked(const CallbackData& data)
{
    if (data.type != SelectorList::CLICK_OK)
        return;
    // Read before the pickers are hidden, because closing makes them forget their set-up. A picker
    // that was never made counts as off.
    const bool toggleOn = byFonction() ? fonctionPicker_ && fonctionPicker_->doDissociateUsers()
                                       : userPicker_ && userPicker_->doDissociateUsers();
    if (userPicker_)
        userPicker_->hide();
    if (fonctionPicker_)
        fonctionPicker_->hide();
    if (panel_)
        panel_->unlock();
    const rt::Record* list = rt::fieldOf(data.fields, "list", rt::Shape::Array);
    // An answer without a list is tested as an empty one. The result carries the list to display,
    // the dissociate choice to keep and, if the rules object, the label key of the refusal.
    ParticipantRules::Tested tested = ParticipantRules::tested(teamType, list ? *list : rt::Record::array(), toggleOn);
    doDissociateUsers_ = tested.dissociate;
    if (!tested.refusal.empty()) {
        AlertBox::toast(Label::label(tested.refusal));
        // Clears the refused selection, so that the next opening does not start from it.
        if (userPicker_)
            userPicker_->reset();
    }
    // The tested list goes to the panel, not the raw one, and draft() later reads it back from
    // there.
    if (panel_)
        panel_->updateViewer(std::move(tested.list));
    unlockAfter(PICKER_UNLOCK_DELAY);
}

// ---- checks and posting

void AddChallenge::validate()
{
    // The result is a label key naming the first failed check; an empty string means the draft
    // passed.
    const std::string failure = ChallengeDraftRules::firstFailure(draft());
    if (!failure.empty()) {
        AlertBox::toast(Label::label(failure));
        return;
    }
    // Locked only after the checks pass, so a failed check leaves the form editable. From here the
    // way out is onConfirm() or onCancel().
    lock();
    AlertBox::alertTwoButtons(Label::label("alert-valide-challenge"), Label::label("generic-button-valide"),
                              Label::label("generic-button-cancel"), rt::bind(this, &AddChallenge::onConfirm),
                              rt::bind(this, &AddChallenge::onCancel));
}

void AddChallenge::onCancel(const CallbackData&)
{
    unlockAfter(CANCEL_UNLOCK_DELAY);
}

void AddChallenge::onConfirm(const CallbackData&)
{
    // Ignores a second confirmation during a post and one that comes after the form has left.
    if (posting_ || !isShowed())
        return;
    const ChallengeCreator creator{.userToken = User::USER_TOKEN(),
                                   .circleToken = User::CIRCLE_TOKEN().value_or(""),
                                   .firstname = User::FIRSTNAME().value_or(""),
                                   .lastname = User::LASTNAME().value_or("")};
    // Set before the request, since onPosted() drops any reply that finds it false.
    posting_ = true;
    Preloader::show();
    NetworkDataManager::request(NetworkDataManager::POST, NetworkDataManager::CHALLENGE_POST,
                                rt::bind(this, &AddChallenge::onPosted), std::nullopt, nullptr,
                                ChallengeDraftRules::posted(draft(), creator));
}

// Only a reply that says `success` is a creation; anything else keeps the form for the
// user to correct or send again.
void AddChallenge::onPosted(const ServerReply& reply)
{
    if (!posting_)
        return;
    // Must be cleared before unlock(), which does nothing while a post is marked as running.
    posting_ = false;
    Preloader::hide();
    if (!reply.succeeded()) {
        AlertBox::toast(Label::label(NOT_CREATED_LABEL));
        unlock();
        return;
    }
    // The form stays locked while this toast is up, so the created challenge cannot be posted a
    // second time.
    AlertBox::toast(Label::label(CREATED_LABEL), false,
                    ComponentCallback(*this, "AddChallenge::created", [this](const CallbackData&) {
                        const ComponentCallback callback = callback_;  // the navigation hides the form
                        callback(CallbackData{CLICK_BACK_NEW});
                    }),
                    nullptr, TOAST_SECONDS);
}

// ---- scrolling

double AddChallenge::startLine() const
{
    // Needs a built header, as header_ is used without a test.
    return header_->bottom();
}

bool AddChallenge::nestedViewerTakes(rt::Point press) const
{
    if (!panel_)
        return false;
    const double scale = AppStage::scale();
    // The band's limits are design units and need the scale, while the panel's y and height are
    // already in stage pixels. The side limits are excluded, the top and bottom edges included.
    return press.x > SelectedViewer::BAND_LEFT * scale && press.x < SelectedViewer::BAND_RIGHT * scale
           && press.y >= panel_->y() && press.y <= panel_->y() + panel_->height();
}

// The scroller moves the block and the button itself; the panel is not one of its elements and has
// to follow here.
void AddChallenge::placed(double)
{
    placePanel(posX());
}
