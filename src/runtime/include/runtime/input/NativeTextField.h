#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/input/TextEntryRestrict.h"
#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

namespace detail {
class TextEntryHost;
}

// The keyboard the phone shows for a field.
enum class SoftKeyboard { Default, Number, Email, Url };
enum class AutoCapitalize { None, Word, Sentence, All };

// The phone's own text field, laid over the stage rather than in the display list:
// it shows in its viewport (stage pixels) while it is on the stage and visible, on
// top of everything. The user's typing goes through maxChars and restrict one
// character at a time; what breaks either is refused.
//
// Events: "change" after every edit by the user (not after setText), "focusIn" and
// "focusOut". The keyboard kind, capitalisation and correction are settings of the
// phone's keyboard; a desktop types what its keys give.
class NativeTextField : public EventDispatcher {
public:
    NativeTextField();
    // Takes the field off the stage, silently.
    ~NativeTextField() override;

    const std::string& text() const { return text_; }
    // Replaces the text whole, caret after its end; maxChars and restrict do not apply.
    void setText(std::string text);

    bool multiline() const { return multiline_; }
    void setMultiline(bool on);
    // Shows a bullet for each character.
    bool displayAsPassword() const { return displayAsPassword_; }
    void setDisplayAsPassword(bool on);
    SoftKeyboard keyboard() const { return keyboard_; }
    void setKeyboard(SoftKeyboard kind) { keyboard_ = kind; }
    // The most characters typing may reach, in UTF-16 units as phones count; 0: no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count) { maxChars_ = count < 0 ? 0 : count; }
    // The characters typing may add (see TextEntryRestrict); line breaks of a
    // multi-line field always pass. Empty: any.
    const std::string& restrict() const { return restrict_.pattern(); }
    void setRestrict(std::string_view pattern) { restrict_ = TextEntryRestrict(pattern); }
    AutoCapitalize autoCapitalize() const { return autoCapitalize_; }
    void setAutoCapitalize(AutoCapitalize mode) { autoCapitalize_ = mode; }
    bool autoCorrect() const { return autoCorrect_; }
    void setAutoCorrect(bool on) { autoCorrect_ = on; }

    // A family as TextFormat takes it ("Open Sans Bold" included).
    const std::string& fontFamily() const { return fontFamily_; }
    void setFontFamily(std::string family);
    // In stage pixels.
    double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    std::uint32_t color() const { return color_; }  // 0xRRGGBB
    void setColor(std::uint32_t rgb);

    // Where the field shows, in stage pixels.
    Rect viewPort() const { return viewPort_; }
    void setViewPort(Rect area);
    // Hiding the field takes its focus away; its text stays.
    bool visible() const { return visible_; }
    void setVisible(bool on);

    // Puts the field on the stage or takes it off (and its focus away); the text
    // stays either way.
    void assignToStage(bool on);
    bool onStage() const { return onStage_; }

    // Gives the field the keyboard's input; nothing happens while it is off the
    // stage or hidden.
    void focus();
    bool hasFocus() const;

private:
    friend class detail::TextEntryHost;
    // Between the viewport's edges and the text.
    static constexpr double kPadding = 2;

    // The user's edits, at the caret (a UTF-16 position). Each sends "change" when
    // the text changed and tells whether it did.
    bool type(std::string_view typed);
    bool erase(bool backward);
    void edited(std::string text);
    void moveCaret(int codePoints);
    void moveCaretTo(bool end);
    int caret() const { return caret_; }
    // The shown text laid out in the viewport; kept until the text, its look or the
    // viewport's width changes.
    const TextLayout& layout() const;
    double innerWidth() const { return std::max(0.0, viewPort_.width - 2 * kPadding); }
    // The field shows differently from now on; `relayout` when its text is laid out
    // differently too.
    void changed(bool relayout);

    std::string text_;
    int caret_ = 0;
    bool multiline_ = false;
    bool displayAsPassword_ = false;
    SoftKeyboard keyboard_ = SoftKeyboard::Default;
    int maxChars_ = 0;
    TextEntryRestrict restrict_;
    AutoCapitalize autoCapitalize_ = AutoCapitalize::None;
    bool autoCorrect_ = false;
    std::string fontFamily_ = "Open Sans";
    double fontSize_ = 12;
    std::uint32_t color_ = 0x000000;
    Rect viewPort_;
    bool visible_ = true;
    bool onStage_ = false;
    mutable TextLayout layout_;
    mutable bool layoutStale_ = true;
};

}  // namespace rt
