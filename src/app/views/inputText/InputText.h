#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/core/Record.h"
#include "runtime/core/Lifetime.h"
#include "runtime/input/NativeTextField.h"

#include <cstdint>
#include <memory>
#include <string>

// The modal dialog through which forms take a line or a paragraph of text: a panel
// with the upper-case title (and, with a limit, the count of characters left), the
// phone's own text field with the keyboard that suits the value, and Validate and
// Cancel, over the dim layer. Callers prepare it (`setInputText`), then open it
// (`show`); it calls back once and closes itself.
//
// Typed text is cleaned at every change (TextCleaning): line breaks become spaces,
// runs of spaces one space, and it is cut to the limit, never past a whole
// character, and never beyond HARD_LIMIT.
//
// All operations are class-wide; the first `setInputText` makes the single instance.
class InputText : public rt::Trackable {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "Existe déjà. Utilisez InputText.show, etc...";
    static constexpr const char* SYMBOL = "InputTextGraph";
    static constexpr const char* TITLE = "title_txt";
    static constexpr const char* BACKGROUND = "background_mc";
    static constexpr const char* VALIDATE_LABEL = "generic-button-valide";
    static constexpr const char* CANCEL_LABEL = "generic-button-cancel";

    // Design units.
    static constexpr double PANEL_TOP = 200;
    static constexpr double BUTTON_GAP = 20;
    static constexpr double FIELD_MARGIN = 5;  // above a multi-line field's text
    // The typed text keeps this far from the white background's left and right edges.
    static constexpr double TEXT_INSET = 20;
    static constexpr double LINE_HEIGHT = 45;
    static constexpr double FONT_SIZE = 30;
    static constexpr const char* FONT = "Open Sans";  // body text: Regular
    static constexpr std::uint32_t TEXT_COLOR = 0x333333;
    // The field never holds more UTF-16 units than this, whatever the limit.
    static constexpr int HARD_LIMIT = 500;

    // Fails with SECOND_INSTANCE_ERROR while an instance exists.
    InputText();

    // Prepares the dialog. `height` is the text background's height in design units
    // (75 for a line, 200 or 450 for a paragraph); `text` the initial value, shown
    // whole; `maxchars` the limit (0: none, and no count in the title). Digits only on
    // the numeric keyboard with `onlyNumber`, else the e-mail keyboard with
    // `forEmail`, else the default keyboard with sentence capitals and correction.
    // A dialog on screen is closed first, without calling back.
    static void setInputText(const std::string& title, double height, bool multiline, const std::string& text = "",
                             bool onlyNumber = false, int maxchars = 0, bool forEmail = false);
    // Opens the prepared dialog; nothing unless prepared. Validate calls back with
    // {fields: `params` with "text" set to the field's text}, Cancel with {fields:
    // null}; the dialog closes once the callback returns, unless the callback has
    // prepared it again.
    static void show(ComponentCallback callback, rt::Record params = nullptr);
    // Closes the dialog; the next `show` needs a new `setInputText`.
    static void hide();
    // Closes the dialog, frees its clips and forgets the instance (the dim layer stays
    // the pool's); nothing without one.
    static void destroy();

    // The phone's field of the current preparation, or nullptr.
    static const rt::NativeTextField* field();
    // The title as it shows, counter included; empty without an instance.
    static std::string titleText();

private:
    static InputText& inputText();
    void prepare(const std::string& title, double height, bool multiline, const std::string& text, bool onlyNumber,
                 int maxchars, bool forEmail);
    void open(ComponentCallback callback, rt::Record params);
    void close();
    void writeTitle(const std::string& text);
    void onChange();
    void onValidate(GestureData& tap);
    void onCancel(GestureData& tap);
    // Closes, then calls back with the verdict.
    void finish(const rt::Record& fields);
    void listenToButtons(bool on);

    ClipPtr panel_;
    ClipPtr validate_;
    ClipPtr cancel_;
    std::unique_ptr<rt::NativeTextField> field_;
    std::string title_;
    int maxchars_ = 0;
    ComponentCallback callback_;
    rt::Record params_;
    bool prepared_ = false;
    bool shown_ = false;
    SingleInstance<InputText>::Claim claim_{this};
};
