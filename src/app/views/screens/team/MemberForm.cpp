/*
 * Runs a member form from its opening to its post, on a field table and a few steps that the
 * subclasses supply. The form is built in timed passes and ends with a fresh record drawn into the
 * body. A tap is turned into body coordinates and matched to a field, whose editor answers through
 * a callback that changes the record and redraws the whole body. The button checks the record,
 * completes it and posts it; success empties it and reports CLICK_BACK, while a refusal keeps it.
 */
#include "views/screens/team/MemberForm.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "models/UserRecord.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/calendar/Calendar.h"
#include "views/inputText/InputText.h"
#include "views/inputText/TextCleaning.h"
#include "views/largeButton/LargeButton.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"
#include "views/screens/objectifs/ObjectifsChrome.h"
#include "views/screens/team/MemberRecord.h"

#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

namespace {

// Design units.
constexpr double kHeaderHeight = 100, kButtonGap = 30, kEntryHeight = 75;
// Both names are looked up in the body before use, so art without them can still be drawn.
constexpr const char* kLanguageBox = "languageValue_mc";
constexpr const char* kOptionalHeading = "infos_complementaires_txt";

std::string textOf(const rt::Record& record, const char* key)
{
    return UserRecord(record).text(key).value_or("");
}

// The text is set before the clip is made from the symbol; the header sets its text afterwards and
// so needs a forceRender.
ClipPtr pressedButton(const std::string& label)
{
    auto symbol = rt::SymbolLibrary::instance().create(LargeButton::SYMBOL);
    symbol->gotoAndStop(2);
    symbol->clip(LargeButton::BODY)->gotoAndStop(2);
    symbol->text(LargeButton::TEXT)->setText(label);
    ClipPtr clip = Clip::getClipFromSymbol(symbol);
    clip->offsetX = 0;
    return clip;
}

}  // namespace

// Screen gets a copy of the callback, because the base is initialised before the member that moves
// it away.
MemberForm::MemberForm(ComponentCallback callback, std::string bodySymbol, std::string title, std::vector<MemberField> fields)
    : Screen(-1, callback), callback_(std::move(callback)), bodySymbol_(std::move(bodySymbol)), title_(std::move(title)),
      fields_(std::move(fields)), record_(rt::Record::object()), scroller_(ScrollRules::ADD_USER, this)
{
    calendar_ = std::make_unique<Calendar>(rt::bind(this, &MemberForm::onCalendar));
    scheduleReady();
}

MemberForm::~MemberForm() = default;

std::vector<ClipPtr> MemberForm::parts() const
{
    // Parts that do not exist yet are left out, so the list can be asked for between build passes.
    std::vector<ClipPtr> clips;
    if (background())
        clips.push_back(background());
    for (const ClipPtr& clip : {body_, header_, button_})
        if (clip)
            clips.push_back(clip);
    return clips;
}

// ---- showing and hiding

void MemberForm::show(const std::string&)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    if (!mayOpen())
        return;
    slideIn(DIRECTION_RIGHT);
}

// Background with the header and the button first, then the body on a fresh record,
// each pass 0.1 s after the last.
std::optional<double> MemberForm::buildShowPart()
{
    // Each call builds the first part it finds missing and returns the wait before the next call;
    // an empty result ends the build.
    const double scale = AppStage::scale();
    if (!background()) {
        ClipPtr bg = ObjectifsChrome::background();
        bg->offsetX = 0;
        bg->setY(kHeaderHeight * scale);
        setBackground(std::move(bg));
        buildHeaderAndButton();
        return SHORT_BUILD_STEP_DELAY;
    }
    if (!body_) {
        body_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(bodySymbol_));
        body_->offsetX = 0;
        body_->offsetY = kHeaderHeight * scale;
        // Must come before the reset, whose redraw calls drawOwn: the team leader's period box
        // draws the codes collected here.
        bodyBuilt(*body_->mc());
        reset(true);
        return SHORT_BUILD_STEP_DELAY;
    }
    // Left to the last pass because it needs the height of the finished body. At scale 1, a body
    // 2000 high puts the button at 100 + 2000 + 30 = 2130.
    button_->offsetY = body_->offsetY + body_->height() + kButtonGap * scale;
    scroller_.setElements({body_, button_}, button_);
    scroller_.setTopLimit(0);
    scroller_.rest();
    return std::nullopt;
}

void MemberForm::buildHeaderAndButton()
{
    const std::string label = rt::upperCase(Label::label(title_));
    header_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(HEADER_SYMBOL));
    header_->offsetX = 0;
    header_->mc()->text("title_txt")->setText(label);
    header_->forceRender();
    button_ = pressedButton(label);
}

void MemberForm::releaseShowParts()
{
    Clip::destroyAll({&body_, &header_, &button_});
    if (const ClipPtr bg = background()) {
        bg->destroy();
        // The empty background is what sends buildShowPart back to its first pass at the next
        // opening.
        setBackground(nullptr);
    }
}

void MemberForm::hide(const std::string&)
{
    slideOut(DIRECTION_RIGHT);
}

void MemberForm::hidded()
{
    // The tokens last through the slide-out and are dropped here, so whoever opens the form has to
    // set them each time.
    clearTokens();
    Screen::hidded();
}

void MemberForm::destroy()
{
    // Taps stop first, so that none arrives for a clip that is being released.
    stopTaps();
    releaseShowParts();
    calendar_->destroy();
    callback_ = {};
    Screen::destroy();
}

// ---- the record and its drawing

void MemberForm::reset(bool redrawBody)
{
    // The caller that skips the redraw is onSent, where the form is about to be left; the next
    // opening draws a fresh record anyway.
    record_ = freshRecord();
    if (redrawBody)
        redraw();
}

std::string MemberForm::shown(const MemberField& field) const
{
    // Dates are held as epoch milliseconds; a missing one, or 0, is shown as empty text.
    if (field.editor == MemberField::Editor::Date) {
        const rt::Record* date = rt::fieldOf(record_, field.recordKey, rt::Shape::Number);
        if (!date || date->get<std::int64_t>() == 0)
            return "";
        return Calendar::dateString(LocalDateTime::fromEpochMs(date->get<std::int64_t>()));
    }
    return textOf(record_, field.recordKey);
}

void MemberForm::redraw()
{
    // Before the body is built there is nothing to draw; the build's own reset draws the record.
    if (!body_)
        return;
    rt::MovieClip& symbol = *body_->mc();
    for (const MemberField& field : fields_) {
        symbol.text(field.captionField)->setText(rt::upperCase(Label::label(field.label)));
        if (field.valueField && symbol.getChildByName(field.valueField))
            symbol.text(field.valueField)->setText(shown(field));
    }
    if (symbol.getChildByName(kOptionalHeading))
        symbol.text(kOptionalHeading)->setText(rt::upperCase(Label::label("renseignements-facultatifs")));
    // The stored language counts from 0 and frames from 1, so language 1 shows frame 2.
    if (symbol.getChildByName(kLanguageBox))
        symbol.clip(kLanguageBox)->gotoAndStop(UserRecord(record_).integer("language") + 1);
    // Ahead of the render, so that the subclass's marks appear together with the fields.
    drawOwn(symbol);
    body_->forceRender();
}

// ---- taps

void MemberForm::addTouchHandlers()
{
    listenToTaps({header_, body_, button_}, rt::bind(this, &MemberForm::onTap));
    HomeButton::show(header_);
    scroller_.registerSlidingEvents();
}

void MemberForm::removeTouchHandlers()
{
    scroller_.stop();
}

void MemberForm::lockForm()
{
    stopTaps();
}

void MemberForm::unlockForm()
{
    // Does nothing if taps are already on, and a list that finishes closing after the form has
    // left does not switch them on again.
    if (!tapsOn() && isShowed())
        startTaps();
}

double MemberForm::startLine() const
{
    // The lower edge of the header, or 0 while there is none.
    return header_ ? header_->bottom() : 0;
}

void MemberForm::onTap(GestureData& gesture)
{
    if (!TapTolerance::STANDARD.accepts(gesture))
        return;
    const double scale = AppStage::scale();
    if (gesture.target == header_.get() && HeaderBackZone::STANDARD.contains(gesture, *header_)) {
        // Called through a copy because the handler may destroy the form, and destroy empties
        // callback_ while the call is still running.
        const ComponentCallback callback = callback_;
        callback(CallbackData{CLICK_BACK, this});
        return;
    }
    const double y = gesture.actualTouchPositionY;
    // The body scrolls beneath the header, so a tap in the header's strip must not reach a field
    // hidden under it.
    if (y < kHeaderHeight * scale)
        return;
    if (gesture.target == body_.get()) {
        // Undoes the scale, the scroll and the header's height. At scale 2, with the list top at
        // -400, a tap at (300, 900) becomes x 150 and y (900 + 400) / 2 - 100 = 550, which is
        // inside the phone field (y 520 to 645).
        const rt::Point onBody{gesture.actualTouchPositionX / scale,
                               (y - scroller_.topOfListPosition()) / scale - kHeaderHeight};
        for (const MemberField& field : fields_)
            if (field.area.contains(onBody)) {
                // Passes on how far across the field the tap fell: for x 150 in an area starting
                // at 30 and 580 wide, 120 / 580, about 0.21. The language and period boxes choose
                // by it.
                edit(field, (onBody.x - field.area.x) / field.area.width);
                return;
            }
        return;
    }
    if (gesture.target == button_.get())
        validate();
}

void MemberForm::edit(const MemberField& field, double fraction)
{
    using Editor = MemberField::Editor;
    switch (field.editor) {
    case Editor::Text:
    case Editor::Email:
    case Editor::Digits:
        InputText::setInputText(rt::upperCase(Label::label(field.label)), kEntryHeight, false, "",
                                field.editor == Editor::Digits, field.maxChars, field.editor == Editor::Email);
        // The target travels with the entry and comes back in its answer, which is how onEntry
        // knows the field.
        InputText::show(rt::bind(this, &MemberForm::onEntry), rt::Record{{"target", field.target}});
        return;
    case Editor::Date: {
        // The birth date opens on a preset; the entry date is given no starting date.
        const bool birth = std::string(field.target) == "date_of_birth";
        std::optional<LocalDateTime> start;
        if (birth)
            start = MemberRecord::birthPreset(LocalDateTime::now());
        calendar_->show(start, Calendar::LOCK_UP_AND_NOW, rt::Record{{"dest", field.target}});
        return;
    }
    case Editor::Language:
        // No editor opens: the place of the tap is the choice.
        record_["language"] = MemberRecord::languageAt(fraction);
        redraw();
        return;
    case Editor::Period:
    case Editor::JobList:
        editOwn(field, fraction);
        return;
    }
}

void MemberForm::onEntry(const CallbackData& data)
{
    if (!data.fields.is_object())
        return;
    const std::string target = textOf(data.fields, "target");
    for (const MemberField& field : fields_)
        if (target == field.target) {
            // Digits are kept as text too; the calendar and the language box are what store
            // numbers.
            record_[field.recordKey] = TextCleaning::trimmed(textOf(data.fields, "text"));
            redraw();
            return;
        }
}

void MemberForm::onCalendar(const CallbackData& data)
{
    // Closes on whatever the calendar reports, but a date is kept only on CLICK_VALIDE.
    calendar_->hide();
    if (data.type != Calendar::CLICK_VALIDE)
        return;
    const rt::Record* date = rt::fieldOf(data.fields, "date", rt::Shape::Number);
    const std::string dest = textOf(data.fields, "dest");
    if (!date)
        return;
    for (const MemberField& field : fields_)
        if (dest == field.target) {
            // Stored as a number, which is the shape shown() looks for in a date field.
            record_[field.recordKey] = date->get<std::int64_t>();
            redraw();
            return;
        }
}

// ---- validation and sending

void MemberForm::validate()
{
    // The check answers with the label key of a problem, or with nothing when the record may be
    // sent.
    if (const auto failure = check(record_)) {
        AlertBox::toast(Label::label(*failure));
        return;
    }
    // Works on a const record and returns a separate body, so record_ stays as typed for another
    // try if the post is refused.
    const std::optional<rt::Record> body = completed(record_);
    if (!body)
        return;
    Preloader::show();
    NetworkDataManager::request(NetworkDataManager::POST, action(), rt::bind(this, &MemberForm::onSent), std::nullopt,
                                nullptr, *body);
}

void MemberForm::onSent(const ServerReply& reply)
{
    // Comes down for both outcomes, before the reply is judged.
    Preloader::hide();
    // What was typed stays on a refusal, for the user to correct or send again.
    if (!reply.succeeded()) {
        AlertBox::toast(Label::label(FAILED_LABEL));
        return;
    }
    // Emptied before the report: the handler may destroy the form, so no member is touched after
    // the call.
    reset(false);
    const ComponentCallback callback = callback_;
    callback(CallbackData{CLICK_BACK, this});
}
