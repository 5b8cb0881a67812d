/*
 * Plays the window's part by sending text, keys and presses to the text entry host, then checks
 * the fields that receive them. The host passes typing to the field with the focus, and that field
 * applies its limits and sends a change event if its text was altered. Focus needs a field on the
 * stage, so the fixture places its field there before focusing it. The last test renders the stage
 * and compares pictures.
 */
#include "input/TextEntryHost.h"
#include "harness/RuntimeFixture.h"
#include "harness/SamePixels.h"
#include "runtime/app/Runtime.h"
#include "runtime/events/EventTypes.h"
#include "runtime/input/NativeTextField.h"

#include <gtest/gtest.h>

namespace {

// Qt's key codes, as the window passes them on.
constexpr int kBackspace = 0x01000003;
constexpr int kReturn = 0x01000004;
constexpr int kDelete = 0x01000007;
constexpr int kHome = 0x01000010;
constexpr int kEnd = 0x01000011;
constexpr int kLeft = 0x01000012;

// One host serves all fields, so focus moves between them through this object.
rt::detail::TextEntryHost& host()
{
    return rt::detail::TextEntryHost::instance();
}

// A field on the stage with the focus, and the events it sent.
class FocusedField : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The order matters: focusing a field that is not on the stage has no effect.
        field.setViewPort({10, 10, 200, 40});
        field.assignToStage(true);
        field.focus();
        // Added after the field took the focus, so that first focus event is not recorded and the
        // tests start from an empty list.
        for (const char* type : {rt::events::CHANGE, rt::events::FOCUS_IN, rt::events::FOCUS_OUT})
            field.addEventListener(type, rt::Listener(owner, type, [this](rt::Event& e) { heard.push_back(e.type()); }));
    }

    int changes() const { return static_cast<int>(std::count(heard.begin(), heard.end(), rt::events::CHANGE)); }

    rt::Trackable owner;
    rt::NativeTextField field;
    std::vector<std::string> heard;
};

TEST_F(FocusedField, TypingPastMaxCharsIsRefusedCharacterByCharacter)
{
    field.setMaxChars(5);
    host().typeText("abc");
    // Three characters are in and the limit is 5, so "de" still fits and "fg" is dropped. The part
    // that fitted counts as one change.
    host().typeText("defg");
    EXPECT_EQ(field.text(), "abcde");
    host().typeText("x");
    EXPECT_EQ(field.text(), "abcde");
    EXPECT_EQ(changes(), 2);  // the refused key changed nothing

    field.setMaxChars(3);
    field.setText("a");
    // The "a" takes one unit and the emoji two, which fills the limit of 3 and leaves no room for
    // "bc". The literal is split because the "b" would otherwise be read as part of the hex
    // escape.
    host().typeText("\xF0\x9F\x98\x80" "bc");  // an emoji counts two units
    EXPECT_EQ(field.text(), "a\xF0\x9F\x98\x80");

    field.setText("longer than the limit");  // the app may set what the user could not type
    EXPECT_EQ(field.text(), "longer than the limit");
}

TEST_F(FocusedField, RestrictRefusesWhatItDoesNotList)
{
    field.setRestrict("0-9");
    host().typeText("a1b2c3");
    EXPECT_EQ(field.text(), "123");
    // A leading ^ turns the list round: all but the space is allowed. The digits typed earlier
    // stay.
    field.setRestrict("^ ");
    host().typeText("x y");
    EXPECT_EQ(field.text(), "123xy");
}

TEST_F(FocusedField, KeysEditAtTheCaret)
{
    field.setText("abd");
    // Setting the text left the caret at its end, so one step left puts it between "b" and "d",
    // where the "c" belongs.
    EXPECT_TRUE(host().keyPressed(kLeft, ""));
    EXPECT_TRUE(host().keyPressed('C', "c"));
    EXPECT_EQ(field.text(), "abcd");
    EXPECT_TRUE(host().keyPressed(kBackspace, ""));
    EXPECT_EQ(field.text(), "abd");
    host().keyPressed(kHome, "");
    host().keyPressed(kDelete, "");
    host().keyPressed(kEnd, "");
    // There is no key code here; the text alone is enough to insert.
    EXPECT_TRUE(host().keyPressed(0, "\xF0\x9F\x98\x80"));
    EXPECT_EQ(field.text(), "bd\xF0\x9F\x98\x80");
    host().keyPressed(kBackspace, "");
    EXPECT_EQ(field.text(), "bd");  // both halves of the emoji went

    EXPECT_FALSE(host().keyPressed(kReturn, "\r"));  // a single line leaves Return to the app
    host().typeText("\n");
    EXPECT_EQ(field.text(), "bd");
    field.setMultiline(true);
    EXPECT_TRUE(host().keyPressed(kReturn, "\r"));
    EXPECT_EQ(field.text(), "bd\n");
    // The six are the c, the backspace, the delete, the emoji, the second backspace and the
    // accepted Return. Setting the text from code and the refused line breaks send nothing.
    EXPECT_EQ(changes(), 6);  // every edit, none for the caret's moves
}

TEST_F(FocusedField, PressesMoveTheFocus)
{
    rt::NativeTextField other;
    // The three fields lie one below the other, at y 10 to 50, 100 to 140 and 200 to 240, so the y
    // of a press picks the field.
    other.setViewPort({10, 100, 200, 40});
    other.assignToStage(true);
    rt::NativeTextField hidden;
    hidden.setViewPort({10, 200, 200, 40});
    hidden.setVisible(false);
    hidden.assignToStage(true);

    EXPECT_TRUE(host().pointerPressed({50, 120}));
    EXPECT_TRUE(other.hasFocus());
    EXPECT_EQ(heard, (std::vector<std::string>{rt::events::FOCUS_OUT}));

    EXPECT_FALSE(host().pointerPressed({50, 220}));  // the hidden field takes nothing
    // A press that no field takes also clears the focus from the one that had it.
    EXPECT_EQ(host().focused(), nullptr);
    EXPECT_TRUE(host().pointerPressed({50, 20}));
    EXPECT_TRUE(field.hasFocus());
    EXPECT_EQ(heard.back(), rt::events::FOCUS_IN);
}

TEST_F(FocusedField, OffTheStageKeepsTheTextButNotTheFocus)
{
    host().typeText("abc");
    field.assignToStage(false);
    EXPECT_FALSE(field.hasFocus());
    EXPECT_EQ(heard.back(), rt::events::FOCUS_OUT);
    field.focus();
    // Asking for the focus off the stage was ignored, so this text has nowhere to go. The press on
    // the field's old place finds nothing either.
    host().typeText("lost");
    EXPECT_FALSE(host().pointerPressed({50, 20}));

    field.assignToStage(true);
    EXPECT_EQ(field.text(), "abc");
    field.focus();
    host().typeText("d");
    EXPECT_EQ(field.text(), "abcd");
}

// A stage just large enough for one field.
class SmallStage : public RuntimeFixture {
protected:
    // The field of 200 x 40 with a margin of 10 on all sides.
    SmallStage() : RuntimeFixture(220, 60) {}
};

TEST_F(SmallStage, MaskedTextShowsAsBullets)
{
    rt::NativeTextField field;
    field.setViewPort({10, 10, 200, 40});
    field.setFontSize(24);
    field.setColor(0xFFFFFF);
    field.assignToStage(true);

    // Sets both the text and the masking before rendering, so a picture does not depend on the
    // call before it.
    auto shown = [&](const std::string& text, bool masked) {
        field.setText(text);
        field.setDisplayAsPassword(masked);
        return runtime().renderStage();
    };
    const auto masked = shown("ab", true);
    // The escapes are the UTF-8 form of two bullets, one for each masked character. Typed openly,
    // they must give the same picture.
    EXPECT_TRUE(samePixels(*masked, *shown("\xE2\x80\xA2\xE2\x80\xA2", false)));
    EXPECT_FALSE(samePixels(*masked, *shown("ab", false)));
    // An empty masked field must look different, or the comparison above could pass with nothing
    // drawn.
    EXPECT_FALSE(samePixels(*masked, *shown("", true)));
}

}  // namespace
