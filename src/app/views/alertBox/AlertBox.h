#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/largeButton/LargeButton.h"

#include "runtime/core/Record.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/EventDispatcher.h"

#include <array>
#include <deque>
#include <functional>
#include <string>

// The app's message service: timed toasts and boxes with one or two buttons,
// over the dim layer (DimLayer). One box shows at a time; a box asked for while
// another shows waits for it to close, so every box closes once and every
// callback runs once. A callback gets {fields: the caller's parameter} when that
// is set (not null, false, 0, NaN or the empty text), else {fields: null}.
// All operations are class-wide and make the single instance on first use.
class AlertBox : public rt::EventDispatcher {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "AlertBox already exists. Use AlertBox.alertBox to get it !";
    static constexpr const char* BOX_SYMBOL = "BgAlertBox";
    static constexpr const char* BUTTON_SYMBOL = "LargeButtonGraph";
    static constexpr const char* BUTTON_TEXT = "texte_txt";

    static constexpr double FADE_IN_TIME = 0.3;
    static constexpr double DEFAULT_TOAST_TIME = 2;
    static constexpr double SHORTEST_TOAST_TIME = 0.6;
    static constexpr double TOAST_FADE_OUT_TIME = 0.5;
    static constexpr double TAP_FADE_OUT_TIME = 0.2;
    // A tapped button's callback runs this long after the tap, once the box has gone.
    static constexpr double BUTTON_CALLBACK_DELAY = 0.3;

    // Fails with SECOND_INSTANCE_ERROR while an instance exists.
    AlertBox();

    // Shows the HTML `text` for `time_length` seconds (at least 0.6; the default
    // when it is not a finite number), then closes and calls back with `callbackParams`.
    static void toast(const std::string& text = "", bool vibrate = true, ComponentCallback callback = {},
                      rt::Record callbackParams = nullptr, double time_length = DEFAULT_TOAST_TIME);
    // Shows the HTML `bodyText` with one button, or two when `btn2Text` is not
    // empty; a tap closes the box and calls the tapped button's callback with its parameter.
    static void alertTwoButtons(const std::string& bodyText, const std::string& btn1Text,
                                const std::string& btn2Text = "", ComponentCallback btn1Callback = {},
                                ComponentCallback btn2Callback = {}, rt::Record paramsCallback1 = nullptr,
                                rt::Record paramsCallback2 = nullptr, bool vibrate = true);
    // True while the dim layer is on the stage, whichever modal put it there.
    static bool isShowing();
    // Cancels every fade and pending callback, frees the box, its buttons and the dim
    // layer, drops the boxes still waiting and forgets the instance at once, so that the
    // next call makes a new one; nothing without one.
    static void destroy();

private:
    struct Button {
        ClipPtr clip;
        ComponentCallback callback;
        rt::Record params;
    };
    using Opening = std::function<void(AlertBox&)>;
    using Single = SingleInstance<AlertBox>;

    static AlertBox& alertBox() { return Single::instance(); }
    // Opens the box now, or once the shown one has closed.
    void request(Opening opening);
    void openBox();
    void showToast(const std::string& text, bool vibrate, ComponentCallback callback, rt::Record params,
                   double timeLength);
    void showTwoButtons(const std::string& bodyText, const std::string& btn1Text, const std::string& btn2Text,
                        Button button1, Button button2, bool vibrate);
    ClipPtr makeButton(const std::string& text, LargeButton::Look look);
    // Both buttons stop taking taps.
    void stopListening();
    void onButtonTap(std::size_t index);
    void endToast();
    // Stops every fade, frees the box, its buttons and their callbacks, and hides the text.
    void freeBox();
    // Frees the box, gives the dim layer back and opens the next waiting box.
    void closeBox();

    std::shared_ptr<rt::MovieClip> buttonSymbol_;
    std::shared_ptr<rt::Sprite> buttonWrapper_;
    ClipPtr box_;
    std::array<Button, 2> buttons_;
    int oldIndex_;  // the dim layer's depth before the box opened
    bool open_ = false;
    ComponentCallback toastCallback_;
    rt::Record toastParams_;
    std::deque<Opening> waiting_;
    Single::Claim claim_{this};
};
