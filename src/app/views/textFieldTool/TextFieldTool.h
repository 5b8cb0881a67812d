#pragma once

#include "toolkit/utils/SingleInstance.h"

#include "runtime/display/TextField.h"
#include "runtime/events/EventDispatcher.h"

#include <string>

// The one text field that the alert box writes its messages into: the field
// `text_txt` of the symbol `TextFieldToolGraph`, whose font and colours it keeps.
// Every operation is class-wide and makes the single instance on first use.
class TextFieldTool : public rt::EventDispatcher {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "TextFieldTool already exists!";
    static constexpr const char* SYMBOL = "TextFieldToolGraph";
    static constexpr const char* FIELD = "text_txt";

    // Fails with SECOND_INSTANCE_ERROR while an instance exists.
    TextFieldTool();

    // Moves the field; whole pixels, fractions cut.
    static void pos(double x, double y);
    // Sets the field's box; whole pixels, fractions cut.
    static void size(double w, double h);
    // Sets the field's HTML text.
    static void text(const std::string& html = "");
    // "left", "center" or "right" fit the box to the text; "none" keeps it. Any
    // other word is logged and changes nothing.
    static void autoSize(const std::string& mode);
    // Gives the whole current text that size (whole units, fractions cut), keeping
    // its other styles.
    static void fontSize(double size);
    // The field itself, for its multi-line, word-wrap and alpha settings.
    static rt::TextField& textField();
    // Puts the field on top of the stage.
    static void show();
    // Takes the field off whatever holds it.
    static void hide();

private:
    rt::TextFieldPtr field_;
    // Lives for the process once made: the alert box writes into it at every box.
    SingleInstance<TextFieldTool>::Claim claim_{this};
};
