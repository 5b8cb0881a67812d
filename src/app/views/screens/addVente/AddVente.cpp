/*
 * Runs the form that records an action on a product: date, quantity, discount, photo and comment.
 * The catalogue requested by showed() fills the drop-down list, and picking an item there creates
 * line_, which the entries then change and showLine() draws. Validating moves a copy with totals
 * into pendingLines_, empties the form and sends after two short delays. A success clears
 * everything and reports back; a failure puts the line into the form again. clientActionId_
 * outlives a failed try, so that a repeat carries the same id.
 */
#include "views/screens/addVente/AddVente.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "data/User.h"
#include "models/Label.h"
#include "models/Model.h"
#include "models/UserRecord.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/calendar/Calendar.h"
#include "views/inputText/InputText.h"
#include "views/largeButton/LargeButton.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/addVente/ActionLine.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

namespace {

// Design units.
constexpr double kDateY = 100, kBodyY = 135, kButtonsY = 330, kCommentY = 535, kValidateY = 695;
constexpr double kQuantityX = 30, kDiscountX = 227, kPhotoX = 425;
constexpr double kCommentEntryHeight = 450, kNumberEntryHeight = 75;

// The tag goes out with InputText::show() under "target", and onEntry() reads it there to know
// which key the text belongs to.
constexpr const char* kSetQuantity = "set_quantity";
constexpr const char* kSetRemise = "set_remise";
constexpr const char* kSetDescription = "set_description";

std::string textOf(const rt::Record& record, const char* key)
{
    return UserRecord(record).text(key).value_or("");
}

}  // namespace

AddVente::AddVente(int bgClip, ComponentCallback callback) : Screen(bgClip, callback), callback_(std::move(callback))
{
    if (const ClipPtr& bottom = background()) {
        bottom->offsetX = 0;
        bottom->setBottom(BOTTOM());
    }
    dropDown_ = std::make_unique<DropDownList>(rt::bind(this, &AddVente::onDropDown));
    calendar_ = std::make_unique<Calendar>(rt::bind(this, &AddVente::onCalendar));
    // No part is built yet, so this only makes sure there is no line; showLine() returns at once
    // without a body.
    clearLine();
    scheduleReady();
}

AddVente::~AddVente() = default;

// The form's parts, drawn as the date and the line in progress have them.
void AddVente::buildForm()
{
    const double scale = AppStage::scale();
    body_ = symbolClip(BODY_SYMBOL);
    body_->setY(kBodyY * scale);
    header_ = symbolClip(HEADER_SYMBOL);
    setText(header_, "title_txt", rt::upperCase(Label::label("add-vente-title")));
    dateSelector_ = symbolClip(DATE_SYMBOL);
    dateSelector_->setY(kDateY * scale);
    setText(dateSelector_, "date_title_txt", rt::upperCase(Label::label("add-vente-date-title")));
    quantity_ = symbolClip(QUANTITY_SYMBOL);
    setText(quantity_, "texte_txt", rt::upperCase(Label::label("add-vente-quantite")));
    discount_ = symbolClip(QUANTITY_SYMBOL);
    setText(discount_, "texte_txt", rt::upperCase(Label::label("add-vente-remise")));
    photo_ = symbolClip(PHOTO_SYMBOL);
    setText(photo_, "texte_txt", "PHOTO");
    comment_ = symbolClip(COMMENT_SYMBOL);
    setText(comment_, "description_txt", rt::upperCase(Label::label("team-add-product-description")));
    // The three buttons share one height and differ only in their x, which is kept as an offset so
    // that it holds while the screen slides.
    const std::pair<const ClipPtr*, double> buttons[] = {{&quantity_, kQuantityX}, {&discount_, kDiscountX}, {&photo_, kPhotoX}};
    for (const auto& [button, x] : buttons) {
        (*button)->offsetX = x * scale;
        (*button)->setY(kButtonsY * scale);
    }
    comment_->setY(kCommentY * scale);
    validate_ = LargeButton::make(rt::upperCase(Label::label("btn-add-valider")));
    validate_->offsetX = 0;
    validate_->setY(kValidateY * scale);
    // Both methods do nothing until body_ and the other parts exist, so they come at the end of
    // the build.
    showDate();
    showLine();
}

ClipPtr AddVente::symbolClip(const char* symbol) const
{
    ClipPtr clip = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(symbol));
    clip->offsetX = 0;
    return clip;
}

void AddVente::setText(const ClipPtr& part, const char* field, const std::string& text) const
{
    // The text is set on the symbol first; forceRender() then draws the part with it.
    part->mc()->text(field)->setText(text);
    part->forceRender();
}

std::vector<ClipPtr> AddVente::parts() const
{
    // The button to validate is listed only while there is a line, straight after the body, the
    // same place putValidateOn() gives it. The drop-down box and the date come last.
    std::vector<ClipPtr> clips{body_, header_, quantity_, discount_, photo_, comment_};
    if (line_)
        clips.insert(clips.begin() + 1, validate_);
    clips.push_back(dropDown_->box());
    clips.push_back(dateSelector_);
    return clips;
}

std::vector<Screen::BuildPass> AddVente::buildPasses()
{
    // body_ stands for the whole form: buildForm() makes all the parts and releaseShowParts()
    // destroys them together, so one test is enough. The other methods use body_ as the same sign.
    return {{[this] { return !body_; }, [this] { buildForm(); }, 0}};
}

void AddVente::releaseShowParts()
{
    Clip::destroyAll({&body_, &header_, &dateSelector_, &quantity_, &discount_, &photo_, &comment_, &validate_});
}

bool AddVente::validateShown() const
{
    return validate_ && validate_->displayListIndex() >= 0;
}

// ---- showing and hiding

void AddVente::show(const std::string& from)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    // A line in progress keeps the date chosen for it through a hide and a new show; without a
    // line, the form starts again at the current time.
    if (!line_)
        actionDate_ = LocalDateTime::now();
    showDate();
    showLine();
    if (const ClipPtr& bottom = background())
        bottom->addToDisplayList(stage());
    dropDown_->show();
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void AddVente::showed()
{
    Screen::showed();
    requestCatalogue();
}

void AddVente::hide(const std::string& to)
{
    // Leaving to the left keeps the team for the return; any other way out drops it, and
    // validate() then falls back on the user's own team.
    if (to != DIRECTION_LEFT)
        team_token.clear();
    slideOut(to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void AddVente::hidded()
{
    dropDown_->hide();
    Screen::hidded();
}

void AddVente::moveWith(double x, double)
{
    if (!isShowed())
        return;
    placeParts(x);
    dropDown_->moveWith(x);
}

void AddVente::destroy()
{
    // Taps are stopped while the parts they listen to still exist.
    stopTaps();
    releaseShowParts();
    dropDown_->destroy();
    calendar_->destroy();
    line_.reset();
    pendingLines_.clear();
    clientActionId_.clear();
    // The callback is emptied here, which is why the places that call it work on a copy.
    callback_ = {};
    Screen::destroy();
}

// ---- the parts

void AddVente::showDate()
{
    if (!body_)
        return;  // hidden: the next show draws it
    setText(dateSelector_, "date_value_txt", Calendar::dateString(actionDate_));
}

// The buttons and the comment as the line in progress has them, or dimmed without one.
void AddVente::showLine()
{
    if (!body_)
        return;  // hidden: the next show draws it
    // An empty record stands in for a missing line, so the comment reads as empty text; quantity
    // and discount show "0" instead.
    const rt::Record none = rt::Record::object();
    const rt::Record& line = line_ ? *line_ : none;
    setText(quantity_, "value_txt", line_ ? textOf(line, ActionLine::QUANTITY) : "0");
    setText(discount_, "value_txt", (line_ ? textOf(line, ActionLine::REMISE) : "0") + "%");
    setText(comment_, "description_value_txt", textOf(line, ActionLine::DESCRIPTION));
    // A photo already taken wins over one that is required: with avec_photo at 1, a pict_token of
    // "none" gives the required frame and any other text the taken one.
    int frame = PHOTO_OPTIONAL;
    if (line_ && textOf(line, ActionLine::PICT_TOKEN) != ActionLine::NO_PICTURE)
        frame = PHOTO_TAKEN;
    else if (line_ && UserRecord(line).integer("avec_photo") == 1)
        frame = PHOTO_REQUIRED;
    photo_->mc()->gotoAndStop(frame);
    photo_->forceRender();
    const double lit = line_ ? 1 : DIMMED;
    quantity_->setAlpha(lit);
    photo_->setAlpha(lit);
    comment_->setAlpha(lit);
    // The discount needs more than a line: the product must also allow it with avec_remise.
    discount_->setAlpha(line_ && UserRecord(line).integer("avec_remise") == 1 ? 1 : DIMMED);
}

void AddVente::clearLine()
{
    line_.reset();
    showLine();
    // The button only leaves the display list; it stays built, so the next pick can put it back.
    if (validate_)
        validate_->removeFromDisplayList();
}

// ---- taps

void AddVente::addTouchHandlers()
{
    HomeButton::show(header_);
    listenToTaps({header_, dateSelector_, validate_, photo_, quantity_, discount_, comment_},
                 rt::bind(this, &AddVente::onTap));
}

void AddVente::onTap(GestureData& gesture)
{
    const rt::Trackable* target = gesture.target;
    if (target == header_.get()) {
        // The header is judged by its own zone alone, before the tolerance that the other targets
        // go through.
        if (HeaderBackZone::STANDARD.contains(gesture, *header_)) {
            // The owner may destroy this screen during the call, and destroy() empties callback_;
            // the copy keeps the function alive until it returns.
            const ComponentCallback callback = callback_;
            callback(CallbackData{CLICK_BACK, this});
        }
        return;
    }
    if (!TapTolerance::STANDARD.accepts(gesture))
        return;
    // The date can be changed before a product is picked, so it is handled above the test for a
    // line.
    if (target == dateSelector_.get()) {
        calendar_->show(actionDate_, Calendar::LOCK_UP_AND_NOW);
        return;
    }
    if (!line_)
        return;
    if (target == comment_.get()) {
        // The comment opens with its present text for further editing, while quantity and discount
        // start empty.
        InputText::setInputText(Label::label("team-add-product-description"), kCommentEntryHeight, true,
                                textOf(*line_, ActionLine::DESCRIPTION), false, ActionLine::MAX_COMMENT_LENGTH);
        InputText::show(rt::bind(this, &AddVente::onEntry), rt::Record{{"target", kSetDescription}});
    } else if (target == validate_.get()) {
        validate();
    } else if (target == quantity_.get()) {
        InputText::setInputText(Label::label("add-vente-quantite"), kNumberEntryHeight, false, "", true);
        InputText::show(rt::bind(this, &AddVente::onEntry), rt::Record{{"target", kSetQuantity}});
    } else if (target == photo_.get()) {
        const ComponentCallback callback = callback_;
        // The owner gets a copy of the line as it stands, with what has been typed so far.
        callback(CallbackData{CLICK_PHOTO, nullptr, rt::Record{{"selectedProduct", *line_}}});
    } else if (target == discount_.get() && UserRecord(*line_).integer("avec_remise") != 0) {
        InputText::setInputText(Label::label("add-vente-remise"), kNumberEntryHeight, false, "", true, 2);
        InputText::show(rt::bind(this, &AddVente::onEntry), rt::Record{{"target", kSetRemise}});
    }
}

void AddVente::onEntry(const CallbackData& data)
{
    // An entry that ends after the line has gone has nothing to write to and is dropped.
    if (!line_ || !data.fields.is_object())
        return;
    const std::string target = textOf(data.fields, "target");
    const std::string text = textOf(data.fields, "text");
    if (target == kSetQuantity)
        (*line_)[ActionLine::QUANTITY] = ActionLine::cappedQuantity(text);
    else if (target == kSetRemise)
        (*line_)[ActionLine::REMISE] = text;
    else if (target == kSetDescription)
        (*line_)[ActionLine::DESCRIPTION] = ActionLine::normalisedComment(text);
    showLine();
}

void AddVente::onCalendar(const CallbackData& data)
{
    if (data.type == Calendar::CLICK_VALIDE) {
        // Without a number under "date", the earlier date stays.
        if (const rt::Record* date = rt::fieldOf(data.fields, "date", rt::Shape::Number))
            actionDate_ = LocalDateTime::fromEpochMs(date->get<std::int64_t>());
        showDate();
    }
    // Any report closes the calendar, but only CLICK_VALIDE changes the date.
    calendar_->hide();
}

// ---- the product

void AddVente::onDropDown(const CallbackData& data)
{
    if (data.type == DropDownList::LIST_BUILD) {
        // The header is put on stage again after the list is built. It is empty once the form has
        // been released, and a list that arrives then must not touch it.
        if (header_)
            header_->addToDisplayList(stage());
    } else if (data.type == DropDownList::CLICK_ITEM) {
        const rt::Record* product = rt::fieldOf(data.fields, "item_data", rt::Shape::Object);
        if (product)
            pick(*product);
    }
}

void AddVente::pick(const rt::Record& product)
{
    // An entry without a token is no product; choosing it takes the form back to its dimmed state.
    if (textOf(product, "produit_token").empty()) {
        clearLine();
        return;
    }
    line_ = std::make_shared<rt::Record>(ActionLine::fromProduct(product));
    clientActionId_.clear();  // a new action
    putValidateOn();
    showLine();
}

void AddVente::putValidateOn()
{
    if (!body_)
        return;  // not shown: the next show puts it on with the other parts
    // The button joins after the other parts were placed, so it has to take the screen's present
    // position itself.
    validate_->setX(posX() + validate_->offsetX);
    validate_->addToDisplayList(stage(), body_->displayListIndex() + 1);
}

// ---- validation and sending

void AddVente::validate()
{
    // line_ must be set here; onTap() sees to that before it calls.
    switch (ActionLine::check(*line_)) {
    case ActionLine::Check::PhotoMissing:
        AlertBox::toast(Label::label("team-add-product-photo-error"));
        return;
    case ActionLine::Check::NoQuantity:
        AlertBox::toast(Label::label("team-add-product-quantity-error"));
        return;
    case ActionLine::Check::Ok:
        break;
    }
    // Totals and id go on a copy, which becomes the pending line. After a failure they come back
    // with it and are worked out afresh on the next try.
    rt::Record line = *line_;
    ActionLine::computeTotals(line);
    // This id belongs to the line and is new at each try, unlike clientActionId_, which a repeat
    // may keep.
    line[ActionLine::ID] = Model::uid();
    pendingLines_.push_back(std::move(line));
    // Without a chosen seller or team, the action counts for the signed-in user and that user's
    // team.
    std::string sellerNow = seller.empty() ? User::USER_TOKEN() : seller;
    std::string teamNow = team_token.empty() ? User::TEAM_TOKEN().value_or("") : team_token;
    // A line kept after a failure and sent again is the same action, unless it now
    // goes to another rep or team.
    if (clientActionId_.empty() || sellerNow != pendingSeller_ || teamNow != pendingTeam_)
        clientActionId_ = Model::uid();
    pendingSeller_ = std::move(sellerNow);
    pendingTeam_ = std::move(teamNow);
    // Emptying the form at once also stops a double tap: until the taps go off, a second one on
    // the button finds no line and onTap() returns.
    clearLine();
    dropDown_->reset();
    rt::juggler().delayedCall(TAPS_OFF_DELAY, rt::Callback<>(*this, "AddVente::tapsOff", [this] {
                                  stopTaps();
                                  rt::juggler().delayedCall(SEND_DELAY, rt::Callback<>(*this, "AddVente::send", [this] { send(); }));
                              }));
}

void AddVente::send()
{
    Preloader::show();
    // The values used for this try are written back, so that after a failure validate() finds the
    // same rep and team and keeps the action's id, even if hide() cleared team_token meanwhile.
    seller = pendingSeller_;
    team_token = pendingTeam_;
    rt::Record lines = rt::Record::array();
    for (const rt::Record& line : pendingLines_)
        lines.push_back(line);
    const rt::Record body{{"produits", std::move(lines)},
                          {"seller", pendingSeller_},
                          {"team_token", pendingTeam_},
                          {"date", ActionLine::dateText(actionDate_)},
                          {"client_action_id", clientActionId_}};
    NetworkDataManager::request(NetworkDataManager::POST, NetworkDataManager::VENTE_POST,
                                rt::bind(this, &AddVente::onSent), std::nullopt, nullptr, body);
}

void AddVente::onSent(const ServerReply& reply)
{
    Preloader::hide();
    if (!reply.succeeded()) {
        // The line comes back to the form for another try, for the same rep and team.
        line_ = std::make_shared<rt::Record>(pendingLines_.front());
        // validate() adds the line again on the next try; left in place, it would be sent twice.
        pendingLines_.clear();
        // validate() had reset the list, so the product's name has to be shown again beside the
        // restored line.
        dropDown_->showPicked(*line_);
        putValidateOn();
        showLine();
        // Taps were stopped before sending; without this the restored form could not be used.
        startTaps();
        AlertBox::toast(Label::label("error-send-data"));
        return;
    }
    // Seller and team held for this action only, so the next one starts from the signed-in user
    // again.
    seller.clear();
    team_token.clear();
    pendingLines_.clear();
    clientActionId_.clear();
    clearLine();
    const ComponentCallback callback = callback_;
    // Comes last, as the owner may destroy the screen in answer.
    callback(CallbackData{CLICK_BACK, this});
}

void AddVente::requestCatalogue()
{
    Preloader::show();
    const std::string role = rt::upperCase(User::ROLE().value_or(""));
    // The reply goes straight to the list, which reports LIST_BUILD to onDropDown(). For the role
    // DC tl_only is 0; any other role, or none, sends 1.
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::PRODUIT_LIST_FOR_DC,
                                rt::bind(dropDown_.get(), &DropDownList::setList), std::nullopt,
                                rt::Record{{"team_token", team_token}, {"tl_only", role == "DC" ? 0 : 1}});
}
