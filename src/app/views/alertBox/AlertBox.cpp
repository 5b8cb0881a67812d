/*
 * Shows one box at a time above the dim layer: a timed toast, or a text with one or two buttons.
 * The public calls pack their arguments into an opening, which `request` runs at once or queues
 * while a box is open. An opening raises the layer and fades in the box and its contents; a tap or
 * the toast's own timed fade then leads to `closeBox`, which frees the box and starts the next
 * opening in the queue. The text field is shared through TextFieldTool, so each opening sets it up
 * and `freeBox` hides it again.
 */
#include "views/alertBox/AlertBox.h"

#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/system/Garbage.h"
#include "views/alertBox/DimLayer.h"
#include "views/alertBox/Vibrator.h"
#include "views/textFieldTool/TextFieldTool.h"

#include "runtime/app/Runtime.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

rt::Stage& stage()
{
    return AppStage::requireStage("AlertBox");
}

template <class T>
void fade(T& target, double alpha, double seconds, double delay = 0, rt::Callback<> onComplete = {})
{
    rt::TweenOptions options;
    options.delay = delay;
    options.onComplete = std::move(onComplete);
    rt::juggler().tween(target, seconds, {{"alpha", alpha}}, std::move(options));
}

void callBack(const ComponentCallback& callback, const rt::Record& params)
{
    // Params that do not count as truthy reach the callback as a null record.
    callback(CallbackData{"", nullptr, rt::truthy(params) ? params : rt::Record(nullptr)});
}

// The same tag must serve to register a button's tap and to unregister it, so both sides take it
// from here.
const char* buttonTag(std::size_t index)
{
    return index == 0 ? "AlertBox::button1" : "AlertBox::button2";
}

}  // namespace

AlertBox::AlertBox() : oldIndex_(DimLayer::OFF_STAGE)
{
    buttonSymbol_ = rt::SymbolLibrary::instance().create(BUTTON_SYMBOL);
    buttonSymbol_->text(BUTTON_TEXT);  // fails now, naming the symbol, when the art lacks the field
    // The scale goes on the symbol inside the wrapper; the wrapper, from which the button clips
    // are made, keeps its own scale.
    buttonSymbol_->setScaleX(AppStage::scale());
    buttonSymbol_->setScaleY(AppStage::scale());
    buttonWrapper_ = std::make_shared<rt::Sprite>();
    buttonWrapper_->addChild(buttonSymbol_);
    TextFieldTool::textField();
}

void AlertBox::toast(const std::string& text, bool vibrate, ComponentCallback callback, rt::Record callbackParams,
                     double time_length)
{
    // Captures by value: the opening may wait in the queue long after the caller's arguments have
    // gone.
    alertBox().request([=](AlertBox& self) { self.showToast(text, vibrate, callback, callbackParams, time_length); });
}

void AlertBox::alertTwoButtons(const std::string& bodyText, const std::string& btn1Text, const std::string& btn2Text,
                               ComponentCallback btn1Callback, ComponentCallback btn2Callback,
                               rt::Record paramsCallback1, rt::Record paramsCallback2, bool vibrate)
{
    Button button1{nullptr, std::move(btn1Callback), std::move(paramsCallback1)};
    Button button2{nullptr, std::move(btn2Callback), std::move(paramsCallback2)};
    alertBox().request([=](AlertBox& self) { self.showTwoButtons(bodyText, btn1Text, btn2Text, button1, button2, vibrate); });
}

bool AlertBox::isShowing()
{
    alertBox();
    return DimLayer::isUp();
}

void AlertBox::request(Opening opening)
{
    // `openBox` sets `open_` and `closeBox` clears it, so a box that is fading out still makes new
    // requests wait, in the order they came.
    if (open_)
        waiting_.push_back(std::move(opening));
    else
        opening(*this);
}

// ---- opening

void AlertBox::openBox()
{
    rt::Stage& stage = ::stage();
    // Made before `open_` is set: if the symbol cannot be created and this throws, later requests
    // are not left waiting behind a box that never opened.
    ClipPtr box = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(BOX_SYMBOL));
    open_ = true;
    // Keeps what the layer reports from before this box. OFF_STAGE means that this box brought the
    // layer up, and only then do the closing fades take the layer along.
    oldIndex_ = DimLayer::raise();
    box_ = std::move(box);
    box_->setX((stage.stageWidth() - box_->width()) / 2);
    box_->setY(0.25 * stage.fullScreenHeight());
    box_->setAlpha(0);
    box_->addToDisplayList(stage);
    fade(*box_, 1, FADE_IN_TIME);
}

void AlertBox::showToast(const std::string& text, bool vibrate, ComponentCallback callback, rt::Record params,
                         double timeLength)
{
    // A NaN or infinite time becomes the default one, and a time that is too short is raised to
    // the minimum.
    const double shown = std::max(SHORTEST_TOAST_TIME, std::isfinite(timeLength) ? timeLength : DEFAULT_TOAST_TIME);
    openBox();
    toastCallback_ = std::move(callback);
    toastParams_ = std::move(params);

    // The text (and the layer this box raised) fade from shown + 0.4 s, the box from
    // shown + 0.5 s; the box's fade ends the toast.
    rt::TextField& field = TextFieldTool::textField();
    // With shown = 2 the text starts to fade at 2.4 s and the box at 2.5 s. Both fades last
    // equally long, so the text is gone before `endToast` runs.
    fade(*box_, 0, TOAST_FADE_OUT_TIME, shown + 0.5, rt::bind(this, &AlertBox::endToast));
    fade(field, 0, TOAST_FADE_OUT_TIME, shown + 0.4);
    if (oldIndex_ == DimLayer::OFF_STAGE)
        if (ClipPtr layer = DimLayer::clip())
            fade(*layer, 0, TOAST_FADE_OUT_TIME, shown + 0.4);

    // Centred in the whole box; the word wrap stays as the field has it.
    const double scale = AppStage::scale();
    field.setMultiline(true);
    TextFieldTool::text(text);
    TextFieldTool::size(box_->width() - 20 * scale, 20);
    TextFieldTool::autoSize("center");
    TextFieldTool::fontSize(30 * scale);
    // Comes after the text, width and font size are set, because the centring reads the height
    // they give the field: a box 300 high and a field 60 high leave 120 above the text.
    TextFieldTool::pos(box_->x() + 10 * scale, box_->y() + (box_->height() - field.height()) / 2);
    TextFieldTool::show();
    field.setAlpha(0);
    fade(field, 1, FADE_IN_TIME);

    if (vibrate)
        Vibrator::vibrate();
}

ClipPtr AlertBox::makeButton(const std::string& text, LargeButton::Look look)
{
    // One symbol is dressed anew for each button, so its look and text are set just before the
    // clip is made from the wrapper.
    LargeButton::setLook(*buttonSymbol_, look);
    buttonSymbol_->text(BUTTON_TEXT)->setText(text);
    auto clip = std::make_shared<Clip>(buttonWrapper_, AppStage::stage());
    clip->addToDisplayList(stage());
    return clip;
}

void AlertBox::showTwoButtons(const std::string& bodyText, const std::string& btn1Text, const std::string& btn2Text,
                              Button button1, Button button2, bool vibrate)
{
    openBox();

    // Centred in the upper 60 % of the box.
    const double scale = AppStage::scale();
    rt::TextField& field = TextFieldTool::textField();
    TextFieldTool::autoSize("left");
    field.setMultiline(true);
    field.setWordWrap(true);
    TextFieldTool::text(bodyText);
    TextFieldTool::size(box_->width() - 20 * scale, 20);
    TextFieldTool::fontSize(30 * scale);
    // In a box 400 high, a text 80 high starts (240 - 80) / 2 = 80 below the top, which leaves the
    // lower part to the buttons.
    TextFieldTool::pos(box_->x() + 10 * scale, box_->y() + (0.6 * box_->height() - field.height()) / 2);
    TextFieldTool::show();
    field.setAlpha(0);
    fade(field, 1, FADE_IN_TIME);

    buttons_ = {std::move(button1), std::move(button2)};
    // The second button is the way out (cancel): grey beside the main action.
    buttons_[0].clip = makeButton(btn1Text, LargeButton::Look::Primary);
    // An empty second text means a box with one button: the clip stays null, the loops over
    // `buttons_` pass it by, and its callback is never called.
    if (!btn2Text.empty())
        buttons_[1].clip = makeButton(btn2Text, LargeButton::Look::Secondary);

    // Button 2 (or its empty place) 10 x scale above the box's bottom, button 1 10 x scale above that.
    const double height2 = buttons_[1].clip ? buttons_[1].clip->height() : 0;
    // At scale 1, with the box's bottom at 500 and buttons 80 high, button 2 stands at 410 and
    // button 1 at 320. Without button 2, button 1 moves down to 400.
    const double y2 = box_->y() + box_->height() - height2 - 10 * scale;
    const double y1 = y2 - buttons_[0].clip->height() - 10 * scale;
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        const ClipPtr& clip = buttons_[index].clip;
        if (!clip)
            continue;
        clip->setX(0);
        clip->setY(index == 0 ? y1 : y2);
        clip->setAlpha(0);
        fade(*clip, 1, FADE_IN_TIME);
        clip->registerTouchType(Clip::TouchCallback(*this, buttonTag(index), [this, index](GestureData&) { onButtonTap(index); }),
                                GestureEvent::TAP_AND_UP);
    }

    if (vibrate)
        Vibrator::vibrate();
}

// ---- closing

void AlertBox::stopListening()
{
    for (std::size_t index = 0; index < buttons_.size(); ++index)
        if (const ClipPtr& clip = buttons_[index].clip)
            clip->unregisterTouchType({lifeId(), buttonTag(index)}, GestureEvent::TAP_AND_UP);
}

void AlertBox::onButtonTap(std::size_t index)
{
    // Comes first, so that a second tap during the fade cannot call back twice or start another
    // close.
    stopListening();
    const Button& tapped = buttons_[index];
    if (tapped.callback) {
        // The callback and its params are copied into the delayed call, since `closeBox` empties
        // `buttons_` and may refill them for the next box before the call is due.
        rt::juggler().delayedCall(BUTTON_CALLBACK_DELAY,
                              rt::Callback<>(*this, "AlertBox::buttonCallback",
                                             [callback = tapped.callback, params = tapped.params] { callBack(callback, params); }));
    }
    for (const auto& button : buttons_)
        if (button.clip)
            fade(*button.clip, 0, TAP_FADE_OUT_TIME);
    fade(TextFieldTool::textField(), 0, TAP_FADE_OUT_TIME);
    if (oldIndex_ == DimLayer::OFF_STAGE)
        if (ClipPtr layer = DimLayer::clip())
            fade(*layer, 0, TAP_FADE_OUT_TIME);
    // The box's fade carries the closing: `closeBox` runs when it completes. A button without a
    // callback simply closes the box.
    fade(*box_, 0, TAP_FADE_OUT_TIME, 0, rt::bind(this, &AlertBox::closeBox));
}

void AlertBox::endToast()
{
    // Taken out of the members before `closeBox`, which may open a waiting toast at once and store
    // that toast's callback in them.
    const ComponentCallback callback = std::move(toastCallback_);
    const rt::Record params = std::move(toastParams_);
    toastCallback_ = {};
    toastParams_ = nullptr;
    closeBox();
    // Runs after the close, so a toast requested from this callback opens directly when nothing
    // waited, or else queues behind the box just opened.
    callBack(callback, params);
}

void AlertBox::freeBox()
{
    // The fades of a box end in the same step as the box's own: none may write
    // its last value after the box has gone.
    rt::Juggler& scheduler = rt::juggler();
    // Also called by `destroy` when no box is open, hence the null tests.
    if (box_)
        scheduler.killTweensOf(*box_);
    for (const auto& button : buttons_)
        if (button.clip)
            scheduler.killTweensOf(*button.clip);
    scheduler.killTweensOf(TextFieldTool::textField());
    if (ClipPtr layer = DimLayer::clip())
        scheduler.killTweensOf(*layer);

    if (box_)
        box_->destroy();
    box_.reset();
    // Must come before the clips are destroyed, as it unregisters the taps on them.
    stopListening();
    for (Button& button : buttons_) {
        if (button.clip)
            button.clip->destroy();
        button = {};
    }
    TextFieldTool::hide();
    // The closing fade left the shared field at alpha 0; whoever shows it next would get an
    // invisible text.
    TextFieldTool::textField().setAlpha(1);
}

void AlertBox::closeBox()
{
    freeBox();
    DimLayer::giveBack(oldIndex_);
    oldIndex_ = DimLayer::OFF_STAGE;
    Garbage::clean();
    // Cleared only once the old box and its layer are dealt with, and before the next opening,
    // which sets it again.
    open_ = false;

    if (!waiting_.empty()) {
        // Moved out and removed before it runs, so the queue no longer holds it if the opening
        // leads to new requests.
        Opening next = std::move(waiting_.front());
        waiting_.pop_front();
        next(*this);
    }
}

void AlertBox::destroy()
{
    // From here a new AlertBox can be made while `self` keeps the old one alive to the end of this
    // function. Nothing happens when none was made.
    std::unique_ptr<AlertBox> self = Single::release();
    if (!self)
        return;
    // Openings still waiting are dropped and button callbacks still pending are cancelled.
    // `freeBox` is used rather than `closeBox`, so that no next box opens; a toast cut short here
    // does not call back either.
    self->waiting_.clear();
    rt::juggler().killDelayedCallsOf(*self);
    self->freeBox();
    if (ClipPtr layer = DimLayer::clip())
        layer->destroy();
    // A destroy from inside one of the box's own callbacks returns into it.
    if (rt::Runtime::exists())
        rt::Runtime::current().releaseLater(std::move(self));
}
