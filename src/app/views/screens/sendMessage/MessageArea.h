#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"

#include "runtime/core/Lifetime.h"
#include "runtime/input/NativeTextField.h"

#include <memory>
#include <string>
#include <string_view>

// The compose screen's text part: a titled frame holding the phone's multi-line text
// field, and the send button under it. The field exists only between `showed` and
// `hide`: its text goes with it. `lock` takes it off the stage (a modal is above)
// keeping its text, `unlock` puts it back.
//
// Reports {type "click_send"}, {type "focus_in"} and {type "focus_out"}.
class MessageArea : public rt::Trackable {
public:
    static constexpr const char* FRAME_SYMBOL = "MessageAreaGraph";
    static constexpr const char* BUTTON_SYMBOL = "SmallButtonGraph";
    static constexpr const char* CLICK_SEND = "click_send";
    static constexpr const char* FOCUS_IN = "focus_in";
    static constexpr const char* FOCUS_OUT = "focus_out";
    // The field, in design units: its place in the frame, its size and its look.
    static constexpr double FIELD_X = 45, FIELD_TOP = 65, FIELD_WIDTH = 565, FIELD_HEIGHT = 200;
    static constexpr const char* FONT = "Open Sans Regular";
    static constexpr double FONT_SIZE = 28;
    static constexpr std::uint32_t TEXT_COLOR = 0x333333;
    // The most characters a message has, as the phone counts them.
    static constexpr int MAX_CHARS = 250;
    // Design units between the frame's bottom and the button's top.
    static constexpr double BUTTON_GAP = 250;

    // `posX`, `posY`: the frame's rest place, design units.
    MessageArea(ComponentCallback callback, double posX, double posY);
    ~MessageArea() override;
    MessageArea(const MessageArea&) = delete;
    MessageArea& operator=(const MessageArea&) = delete;

    // Puts frame and button on the stage, the frame's top-left at (px, py) pixels.
    void show(double px, double py);
    // The button takes taps; the field is made and focused.
    void showed();
    void moveWith(double px, double py);
    // The field and its text go; the button stops and leaves the stage.
    void hide();
    // The frame leaves the stage.
    void hidded();
    void lock();
    void unlock();
    void destroy();

    // The field's text cleaned (see `clean`); empty while there is no field.
    std::string bodyText() const;
    // Trims white space at both ends, makes every line feed and every carriage return
    // a space, and trims again; runs of spaces stay as they are.
    static std::string clean(std::string_view text);

    const ClipPtr& areaClip() const { return frame_; }
    const ClipPtr& button() const { return button_; }
    rt::NativeTextField* field() const { return field_.get(); }

private:
    void onButtonTap(GestureData& tap);
    void notify(const char* type) const;
    rt::Rect fieldViewPort() const;

    ComponentCallback callback_;
    ClipPtr frame_;
    ClipPtr button_;
    std::unique_ptr<rt::NativeTextField> field_;
    double restX_, restY_;
};
