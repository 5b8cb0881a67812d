/*
 * Runs a modal text entry from layout to verdict. `prepare` sizes the panel and builds a fresh
 * native field, `open` puts everything on the stage, and either button goes through `finish`,
 * which closes the dialog and then calls back. `prepared_` and `shown_` steer this: `open` needs
 * the first, and `close` clears both, so every `show` needs its own `setInputText`. The static
 * calls forward to the single instance; `show` and `hide` do nothing without one.
 */
#include "views/inputText/InputText.h"

#include "models/Label.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/system/Garbage.h"
#include "views/alertBox/DimLayer.h"
#include "views/inputText/TextCleaning.h"
#include "views/largeButton/LargeButton.h"
#include "views/list/TapTolerance.h"

#include "runtime/app/Runtime.h"
#include "runtime/events/EventTypes.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>
#include <cmath>

namespace {

InputText* current()
{
    return SingleInstance<InputText>::existing();
}

// A listener is removed by its owner's `lifeId()` and its tag, so adding and removing must use the
// same constant.
constexpr const char* CHANGE_TAG = "InputText::clean";
constexpr const char* VALIDATE_TAG = "InputText::validate";
constexpr const char* CANCEL_TAG = "InputText::cancel";

}  // namespace

InputText::InputText()
{
    panel_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(SYMBOL));
    panel_->mc()->text(TITLE);  // fails now, naming the symbol, when the art lacks a part
    panel_->mc()->child(BACKGROUND);
    validate_ = LargeButton::make(rt::upperCase(Label::label(VALIDATE_LABEL)));
    cancel_ = LargeButton::make(rt::upperCase(Label::label(CANCEL_LABEL)), true, LargeButton::Look::Secondary);
}

InputText& InputText::inputText()
{
    return SingleInstance<InputText>::instance();
}

void InputText::setInputText(const std::string& title, double height, bool multiline, const std::string& text,
                             bool onlyNumber, int maxchars, bool forEmail)
{
    inputText().prepare(title, height, multiline, text, onlyNumber, maxchars, forEmail);
}

void InputText::show(ComponentCallback callback, rt::Record params)
{
    if (current())
        current()->open(std::move(callback), std::move(params));
}

void InputText::hide()
{
    if (current())
        current()->close();
}

const rt::NativeTextField* InputText::field()
{
    return current() ? current()->field_.get() : nullptr;
}

std::string InputText::titleText()
{
    return current() ? current()->panel_->mc()->text(TITLE)->text() : std::string();
}

// ---- preparing and opening

void InputText::prepare(const std::string& title, double height, bool multiline, const std::string& text,
                        bool onlyNumber, int maxchars, bool forEmail)
{
    // A dialog on screen would leave its field and its layer behind.
    if (shown_)
        close();
    maxchars_ = maxchars;
    title_ = title;
    // Reads `title_` and `maxchars_`, so both are set first; it also comes before the panel's
    // bitmap is taken below, which then includes the title.
    writeTitle(text);

    // The text background takes the height asked for; the panel's bitmap follows.
    const double scale = AppStage::scale();
    const rt::DisplayObjectPtr background = panel_->mc()->child(BACKGROUND);
    // The height must change before the bitmap is taken, and the bitmap before the buttons are
    // placed, since their position depends on the panel's height.
    background->setHeight(height);
    panel_->injectBitmapData(Clip::getBitmapData(*panel_->spr()));
    const double top = std::floor(PANEL_TOP * scale);
    panel_->setX(0);
    panel_->setY(top);

    field_ = std::make_unique<rt::NativeTextField>();
    field_->setMultiline(multiline);
    field_->setColor(TEXT_COLOR);
    field_->setFontFamily(FONT);
    field_->setFontSize(std::floor(FONT_SIZE * scale));
    // The background is measured in design units, the field in screen units. The inset comes off
    // both sides: a width of 600 gives 560, or 1120 at scale 2.
    const double left = (background->x() + TEXT_INSET) * scale;
    const double width = (background->width() - 2 * TEXT_INSET) * scale;
    // A paragraph starts just under the background's top edge. A single line starts a quarter of
    // the way down: with a height of 75 that is 18.75, and its 45 units end at 63.75.
    if (multiline)
        field_->setViewPort({left, std::floor(top + (background->y() + FIELD_MARGIN) * scale), width,
                             (height - FIELD_MARGIN) * scale});
    else
        field_->setViewPort({left, std::floor(top + (background->y() + 0.25 * height) * scale), width, LINE_HEIGHT * scale});
    // The field itself only enforces the hard limit; the caller's smaller limit is applied in
    // `onChange`, which also counts.
    field_->setMaxChars(HARD_LIMIT);
    if (onlyNumber) {
        field_->setRestrict("0-9");
        field_->setKeyboard(rt::SoftKeyboard::Number);
        field_->setAutoCapitalize(rt::AutoCapitalize::None);
        field_->setAutoCorrect(false);
    } else if (!forEmail) {
        field_->setKeyboard(rt::SoftKeyboard::Default);
        field_->setAutoCapitalize(rt::AutoCapitalize::Sentence);
        field_->setAutoCorrect(true);
    } else {
        field_->setKeyboard(rt::SoftKeyboard::Email);
        field_->setAutoCapitalize(rt::AutoCapitalize::None);
        field_->setAutoCorrect(false);
    }
    // Set before the listener is added, so the initial text does not pass through `onChange` and
    // its cleaning.
    field_->setText(text);
    field_->addEventListener(rt::events::CHANGE, rt::Listener(*this, CHANGE_TAG, [this](rt::Event&) { onChange(); }));

    validate_->setX(0);
    // The buttons stack under the panel. At scale 1, a panel at 200 that is 300 high puts Validate
    // at 520; if that is 80 high, Cancel goes to 620.
    validate_->setY(panel_->y() + panel_->height() + BUTTON_GAP * scale);
    cancel_->setX(0);
    cancel_->setY(validate_->y() + validate_->height() + BUTTON_GAP * scale);
    prepared_ = true;
}

void InputText::open(ComponentCallback callback, rt::Record params)
{
    if (!prepared_)
        return;
    callback_ = std::move(callback);
    params_ = std::move(params);
    // The layer leaves the stage when the dialog closes, whoever held it before.
    DimLayer::raise();
    rt::Stage& stage = AppStage::requireStage("InputText::show");
    // Added after the dim layer is raised, so that the panel and buttons lie over it.
    panel_->addToDisplayList(stage);
    validate_->addToDisplayList(stage);
    cancel_->addToDisplayList(stage);
    listenToButtons(true);
    field_->assignToStage(true);
    // Focus is given once the field is on the stage.
    field_->focus();
    shown_ = true;
}

// Both branches must name the same tags and the same gesture, or a button would keep its callback
// after the dialog closes.
void InputText::listenToButtons(bool on)
{
    if (on) {
        validate_->registerTouchType(Clip::TouchCallback(*this, VALIDATE_TAG, [this](GestureData& tap) { onValidate(tap); }),
                                     GestureEvent::TAP_AND_UP);
        cancel_->registerTouchType(Clip::TouchCallback(*this, CANCEL_TAG, [this](GestureData& tap) { onCancel(tap); }),
                                   GestureEvent::TAP_AND_UP);
    } else {
        validate_->unregisterTouchType({lifeId(), VALIDATE_TAG}, GestureEvent::TAP_AND_UP);
        cancel_->unregisterTouchType({lifeId(), CANCEL_TAG}, GestureEvent::TAP_AND_UP);
    }
}

// ---- typing

void InputText::writeTitle(const std::string& text)
{
    std::string shown = rt::upperCase(title_);
    // The count is in UTF-16 units: with the title "Name", a limit of 20 and "hello" typed, it
    // reads "NAME (15)", and an emoji takes two off.
    if (maxchars_ > 0)
        shown += " (" + std::to_string(maxchars_ - TextCleaning::utf16Length(text)) + ")";
    panel_->mc()->text(TITLE)->setText(shown);
}

void InputText::onChange()
{
    const std::string& typed = field_->text();
    // No limit gives 500, a limit of 20 stays 20, and 800 is brought down to 500.
    const int limit = maxchars_ > 0 ? std::min(maxchars_, HARD_LIMIT) : HARD_LIMIT;
    const std::string cleaned = TextCleaning::clean(typed, limit);
    // Written back only when cleaning changed something, so ordinary typing leaves the field
    // alone. Cleaning its own result changes nothing, so a change event raised by this call would
    // not write again.
    if (cleaned != typed)
        field_->setText(cleaned);
    if (maxchars_ > 0) {
        writeTitle(cleaned);
        // Setting the title alters only the symbol; the clip has to be rendered again to show the
        // new count.
        panel_->forceRender();
    }
}

// ---- buttons

void InputText::onValidate(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    // Parameters that are not an object are replaced by an empty one, so that "text" can be set. A
    // "text" already among them is overwritten.
    rt::Record fields = params_.is_object() ? params_ : rt::Record::object();
    // Read before `finish`, because closing frees the field.
    fields["text"] = field_->text();
    finish(fields);
}

void InputText::onCancel(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    // A null record tells the owner that the entry was cancelled; an empty text that was validated
    // still arrives as an object.
    finish(nullptr);
}

void InputText::finish(const rt::Record& fields)
{
    // Copied because `close` clears the member. After the call nothing here touches the dialog,
    // which the owner may have prepared again or destroyed.
    const ComponentCallback callback = callback_;
    // Closed before the owner hears the verdict: what the owner puts up next (a toast,
    // another dialog) keeps the dim layer.
    close();
    callback(CallbackData{"", nullptr, fields});
}

// ---- closing

void InputText::close()
{
    // Done before the test below, since a field can exist without `prepared_` when `prepare`
    // stopped halfway.
    if (field_)
        field_->removeEventListener(rt::events::CHANGE, {lifeId(), CHANGE_TAG});
    // Makes a second close harmless, such as a `destroy` called from the owner's callback.
    if (!prepared_)
        return;
    listenToButtons(false);
    callback_ = {};
    params_ = nullptr;
    // A dialog prepared but never opened did not raise the layer, so it must not take it away from
    // another user.
    if (shown_)
        DimLayer::remove();
    panel_->removeFromDisplayList();
    validate_->removeFromDisplayList();
    cancel_->removeFromDisplayList();
    field_.reset();  // takes it off the stage
    prepared_ = false;
    shown_ = false;
    Garbage::clean();
}

void InputText::destroy()
{
    // Let go at once, so that a new dialog can be made while this one ends.
    std::shared_ptr<InputText> self = SingleInstance<InputText>::release();
    if (!self)
        return;
    self->close();
    // `close` returns before freeing the field when the dialog is not prepared, so it is freed
    // here as well.
    self->field_.reset();
    for (const ClipPtr& clip : {self->panel_, self->validate_, self->cancel_})
        clip->destroy();
    // A destroy from inside the dialog's own callback returns into it.
    if (rt::Runtime::exists())
        rt::Runtime::current().releaseLater(std::move(self));
}
