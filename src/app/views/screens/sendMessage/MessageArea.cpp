/*
 * Builds a titled frame, a send button and a native text field, and passes button taps and focus
 * changes to the owner through one callback. Frame and button live from the constructor to
 * `destroy`, while a new field is made by each `showed` and dropped by `hide`. The field is not a
 * child of the frame, so `moveWith` has to place it again at every move. Once `destroy` has
 * emptied the pointers, the other calls find nothing to act on and return.
 */
#include "views/screens/sendMessage/MessageArea.h"

#include "models/Label.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/inputText/TextCleaning.h"
#include "views/list/TapTolerance.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/events/EventTypes.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

namespace {

ClipPtr titled(const char* symbolName, const char* field, const char* label)
{
    auto symbol = rt::SymbolLibrary::instance().create(symbolName);
    symbol->text(field)->setText(rt::upperCase(Label::label(label)));
    return Clip::getClipFromSymbol(symbol);
}

}  // namespace

MessageArea::MessageArea(ComponentCallback callback, double posX, double posY)
    : callback_(std::move(callback)),
      frame_(titled(FRAME_SYMBOL, "title_txt", "message-area-title")),
      button_(titled(BUTTON_SYMBOL, "texte_txt", "message-area-button")),
      restX_(posX),
      restY_(posY)
{
    const double scale = AppStage::scale();
    frame_->offsetX = restX_ * scale;
    frame_->offsetY = restY_ * scale;
    // Both button offsets are added to the point given to `moveWith`, so the vertical one counts
    // from the frame's top: at scale 1 a frame 300 high puts the button 550 below that point.
    button_->offsetX = (AppStage::requireStage("MessageArea").fullScreenWidth() - button_->width()) / 2;
    button_->offsetY = frame_->height() + BUTTON_GAP * scale;
}

MessageArea::~MessageArea()
{
    destroy();
}

void MessageArea::show(double px, double py)
{
    if (!frame_)
        return;
    // Placed before joining the stage, so that neither clip is drawn at its former position.
    moveWith(px, py);
    rt::Stage& stage = AppStage::requireStage("MessageArea::show");
    frame_->addToDisplayList(stage);
    button_->addToDisplayList(stage);
}

void MessageArea::showed()
{
    if (!frame_)
        return;
    button_->registerTouchType(rt::bind(this, &MessageArea::onButtonTap), GestureEvent::TAP_AND_UP);
    const double scale = AppStage::scale();
    field_ = std::make_unique<rt::NativeTextField>();
    field_->setMultiline(true);
    field_->setAutoCapitalize(rt::AutoCapitalize::Sentence);
    field_->setAutoCorrect(true);
    field_->setColor(TEXT_COLOR);
    field_->setFontFamily(FONT);
    field_->setFontSize(FONT_SIZE * scale);
    field_->setKeyboard(rt::SoftKeyboard::Default);
    field_->setMaxChars(MAX_CHARS);
    field_->setViewPort(fieldViewPort());
    // The listeners are in place before `focus` below, so a focus event raised by that call
    // reaches the owner too.
    field_->addEventListener(rt::events::FOCUS_IN, rt::Listener(*this, "MessageArea::focusIn", [this](rt::Event&) {
                                 notify(FOCUS_IN);
                             }));
    field_->addEventListener(rt::events::FOCUS_OUT, rt::Listener(*this, "MessageArea::focusOut", [this](rt::Event&) {
                                 notify(FOCUS_OUT);
                             }));
    field_->assignToStage(true);
    field_->focus();
}

void MessageArea::moveWith(double px, double py)
{
    if (!frame_)
        return;
    frame_->setX(px);
    frame_->setY(py);
    button_->setX(px + button_->offsetX);
    button_->setY(py + button_->offsetY);
    if (field_)
        field_->setViewPort(fieldViewPort());
}

// The field keeps its x whatever the frame's slide.
rt::Rect MessageArea::fieldViewPort() const
{
    const double scale = AppStage::scale();
    // At scale 2 with the frame's y at 240, the field stands at x 90, y 370 and measures 1130 by
    // 400.
    return {FIELD_X * scale, frame_->y() + FIELD_TOP * scale, FIELD_WIDTH * scale, FIELD_HEIGHT * scale};
}

void MessageArea::hide()
{
    if (field_) {
        field_->assignToStage(false);
        field_.reset();
    }
    if (button_) {
        // Binding the same object and method again gives the key under which `showed` registered
        // the handler.
        button_->unregisterTouchType(rt::bind(this, &MessageArea::onButtonTap).key(), GestureEvent::TAP_AND_UP);
        button_->removeFromDisplayList();
    }
}

void MessageArea::hidded()
{
    if (frame_)
        frame_->removeFromDisplayList();
}

void MessageArea::lock()
{
    if (field_)
        field_->assignToStage(false);
}

void MessageArea::unlock()
{
    if (field_)
        field_->assignToStage(true);
}

void MessageArea::destroy()
{
    // `hide` and the loop below test each pointer first, so a second `destroy` does nothing.
    hide();
    for (ClipPtr* clip : {&frame_, &button_})
        if (*clip) {
            (*clip)->removeFromDisplayList();
            (*clip)->destroy();
            clip->reset();
        }
    callback_ = {};
}

std::string MessageArea::bodyText() const
{
    return field_ ? clean(field_->text()) : std::string();
}

std::string MessageArea::clean(std::string_view text)
{
    std::string body = TextCleaning::trimmed(text);
    // The length does not change here: "Hi\r\nBob" becomes "Hi  Bob", with two spaces.
    for (char& c : body)
        if (c == '\n' || c == '\r')
            c = ' ';
    return TextCleaning::trimmed(body);
}

void MessageArea::onButtonTap(GestureData& tap)
{
    if (TapTolerance::STANDARD.accepts(tap))
        notify(CLICK_SEND);
}

void MessageArea::notify(const char* type) const
{
    // The owner may destroy this object from inside the call, which empties `callback_`; the copy
    // keeps the function alive until it returns.
    const ComponentCallback callback = callback_;
    if (callback)
        callback(CallbackData{type, this});
}
