/*
 * Checks the cleaning of typed text on its own, then the text dialog that applies it on each
 * change. The dialog is reached through static calls: setInputText() prepares it, show() opens it
 * with a callback and a record, and Validate or Cancel answers through that callback and closes
 * it. One preparation serves one opening, so each round of a table prepares again. The fixture
 * collects the answers in order and finds the buttons by their place above the dim layer. The last
 * tests check positions in scaled units and save pictures of the stage.
 */
#include "harness/WidgetsFixture.h"

#include "views/alertBox/DimLayer.h"
#include "views/alertBox/AlertBox.h"
#include "views/inputText/InputText.h"
#include "views/inputText/TextCleaning.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

const std::string EMOJI = "\xF0\x9F\x98\x80";  // outside the basic plane: two UTF-16 units

TEST(TextCleaning, LineBreaksBecomeSpacesRunsOfSpacesOneAndTheCutKeepsWholeCharacters)
{
    // The limit is in UTF-16 units, not in bytes or characters.
    struct Row {
        std::string typed;
        int units;
        std::string cleaned;
    };
    const std::vector<Row> table{
        {"one\ntwo", 500, "one two"},
        {"one\r\ntwo", 500, "one two"},
        {"one\r\r\n\ntwo", 500, "one two"},
        {"a  b   c", 500, "a b c"},
        {"a \n b", 500, "a b"},
        {"abcdef", 4, "abcd"},
        {"abc" + EMOJI, 5, "abc" + EMOJI},  // the emoji fits whole
        {"abcd" + EMOJI, 5, "abcd"},        // half of it would: it goes whole
        {"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},  // "été": accents count one
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(TextCleaning::clean(row.typed, row.units), row.cleaned);
    }
    // 1 + 1 + 1 + 2 units, where the same string takes 1 + 2 + 3 + 4 = 10 bytes.
    EXPECT_EQ(TextCleaning::utf16Length("a\xC3\xA9\xE2\x82\xAC" + EMOJI), 5);  // a, é, €, emoji
    // Unlike clean(), trimming touches the two ends only, and there it takes tabs, vertical tabs
    // and form feeds as well as spaces and line breaks.
    EXPECT_EQ(TextCleaning::trimmed(" \t a  b \r\n\v\f"), "a  b");  // inner spaces stay
}

class InputTextTest : public WidgetsFixture {
protected:
    void TearDown() override
    {
        // The dialog is static and would outlive the test; it goes while the fixture its callbacks
        // point to still stands.
        InputText::destroy();
        WidgetsFixture::TearDown();
    }

    // Keeps the fields of each answer. Validate gives a record and Cancel a null one, so a
    // cancelled dialog adds an entry too.
    ComponentCallback recorder()
    {
        return ComponentCallback(owner_, "answer", [this](const CallbackData& d) { answers.push_back(d.fields); });
    }
    // The dialog's clips above the dim layer: the panel, Validate, Cancel.
    std::vector<rt::DisplayObjectPtr> overLayer()
    {
        const auto& all = stage().children();
        // Children are in drawing order, so what follows the layer lies above it. A negative depth
        // means the layer is not on the stage; the list is then empty, which is how the tests see
        // that the dialog is gone.
        const int layer = depthOf(*dimLayer()->bmp());
        return layer < 0 ? std::vector<rt::DisplayObjectPtr>{} : std::vector<rt::DisplayObjectPtr>(all.begin() + layer + 1, all.end());
    }
    void tapOn(const rt::DisplayObject& button) { tap(button.x() + button.width() / 2, button.y() + button.height() / 2); }
    // at() throws when the dialog is closed, so a test cannot tap on nothing unnoticed. The
    // temporary list keeps its pointers until tapOn() has returned, even if the tap closes the
    // dialog.
    void tapValidate() { tapOn(*overLayer().at(1)); }
    void tapCancel() { tapOn(*overLayer().at(2)); }
    // Typed one key at a time, as a keyboard does.
    void typeKeys(const std::string& keys)
    {
        // One byte is one key, so this fits ASCII only; an accent or an emoji would arrive in
        // pieces.
        for (const char key : keys)
            runtime().typeText(std::string(1, key));
    }

    std::vector<rt::Record> answers;
};

TEST_F(InputTextTest, TheTitleCountsTheUnitsLeftAndTheCutNeverSplitsACharacter)
{
    struct Row {
        const char* what;
        int maxchars;
        std::string initial, typed;
        std::string titleBefore, titleAfter, text;
    };
    // The counter is the limit minus the units in the field. "longer text" has 11, so a limit of 5
    // starts at -6; the first key triggers the cut to "longe" and the counter shows 0. With "abcd"
    // one unit is left and the emoji needs two, so it is dropped and the 1 stays.
    const std::vector<Row> table{
        {"a limit", 25, "", "abc", "COMMENT (25)", "COMMENT (22)", "abc"},
        {"no limit, no counter", 0, "", "abc", "COMMENT", "COMMENT", "abc"},
        {"an initial text past the limit", 5, "longer text", "x", "COMMENT (-6)", "COMMENT (0)", "longe"},
        {"an emoji that fits", 5, "abc", EMOJI, "COMMENT (2)", "COMMENT (0)", "abc" + EMOJI},
        {"an emoji at the cut goes whole", 5, "abcd", EMOJI, "COMMENT (1)", "COMMENT (1)", "abcd"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        InputText::setInputText("Comment", 75, false, row.initial, false, row.maxchars);
        InputText::show(recorder());
        EXPECT_EQ(InputText::titleText(), row.titleBefore);
        EXPECT_EQ(InputText::field()->text(), row.initial);  // shown whole until the first change
        runtime().typeText(row.typed);
        EXPECT_EQ(InputText::titleText(), row.titleAfter);
        EXPECT_EQ(InputText::field()->text(), row.text);
        InputText::hide();
    }
}

TEST_F(InputTextTest, TypingKeepsNoLineBreakAndNoDoubleSpace)
{
    InputText::setInputText("Description", 200, true, "", false, 500);
    InputText::show(recorder());
    typeKeys("a  b");
    EXPECT_EQ(InputText::field()->text(), "a b");
    runtime().typeText("\none\r\ntwo  three\r");  // pasted
    // The pasted text follows "a b" directly: its first line break gives the space before "one",
    // its last the one after "three". That makes 18 units, and 500 - 18 = 482.
    EXPECT_EQ(InputText::field()->text(), "a b one two three ");
    EXPECT_EQ(InputText::titleText(), "DESCRIPTION (482)");

    // Without a limit the field still holds 500 units at most.
    InputText::setInputText("Description", 200, true, std::string(499, 'x'));
    InputText::show(recorder());
    // The y is unit 500 and fills the field; the emoji's two units find no room.
    runtime().typeText("y" + EMOJI);
    EXPECT_EQ(InputText::field()->text(), std::string(499, 'x') + "y");
}

TEST_F(InputTextTest, EachKindGetsItsKeyboard)
{
    struct Row {
        const char* what;
        bool onlyNumber, forEmail;
        rt::SoftKeyboard keyboard;
        rt::AutoCapitalize capitals;
        bool correction;
        const char* typed;
        const char* kept;
    };
    // When both flags are set the digits win: the keyboard is Number, and "x@9" keeps only the 9.
    const std::vector<Row> table{
        {"digits", true, false, rt::SoftKeyboard::Number, rt::AutoCapitalize::None, false, "a1b2", "12"},
        {"digits before e-mail", true, true, rt::SoftKeyboard::Number, rt::AutoCapitalize::None, false, "x@9", "9"},
        {"text", false, false, rt::SoftKeyboard::Default, rt::AutoCapitalize::Sentence, true, "Bon", "Bon"},
        {"e-mail", false, true, rt::SoftKeyboard::Email, rt::AutoCapitalize::None, false, "a@b.be", "a@b.be"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        InputText::setInputText("Field", 75, false, "", row.onlyNumber, 0, row.forEmail);
        InputText::show(recorder());
        const rt::NativeTextField& field = *InputText::field();
        EXPECT_EQ(field.keyboard(), row.keyboard);
        EXPECT_EQ(field.autoCapitalize(), row.capitals);
        EXPECT_EQ(field.autoCorrect(), row.correction);
        // The native field gets the same hard limit for each kind, though no limit was asked for
        // here.
        EXPECT_EQ(field.maxChars(), InputText::HARD_LIMIT);
        EXPECT_TRUE(field.hasFocus());
        runtime().typeText(row.typed);
        EXPECT_EQ(field.text(), row.kept);
        InputText::hide();
    }
}

TEST_F(InputTextTest, ValidateHandsTheTextBackCancelHandsNothingAndBothClose)
{
    InputText::setInputText("Titre", 75, false);
    // The record given here comes back in the answer with the text added under "text", so a form
    // can tell which of its fields was edited.
    InputText::show(recorder(), {{"target", "title"}});
    runtime().typeText("Objectif  juin ");
    tapValidate();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (rt::Record{{"target", "title"}, {"text", "Objectif juin "}}));  // cleaned, not trimmed
    EXPECT_FALSE(DimLayer::isUp());
    EXPECT_EQ(InputText::field(), nullptr);
    EXPECT_TRUE(overLayer().empty());

    InputText::setInputText("Titre", 75, false);
    InputText::show(recorder(), {{"target", "title"}});
    runtime().typeText("abc");
    tapCancel();
    ASSERT_EQ(answers.size(), 2u);
    // The target is not handed back either: a callback has to test for null before it reads a
    // field.
    EXPECT_TRUE(answers[1].is_null());
    EXPECT_FALSE(DimLayer::isUp());

    // Closed, the dialog opens again only after a new preparation.
    InputText::show(recorder());
    EXPECT_FALSE(DimLayer::isUp());
    // A tap where the dialog would have stood brings no further answer.
    tap(540, 1000);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(InputTextTest, AReleaseAfterASlideOnValidateLeavesTheDialogOpen)
{
    InputText::setInputText("Titre", 75, false);
    InputText::show(recorder());
    const auto validate = overLayer().at(1);
    const double y = validate->y() + validate->height() / 2;
    step(600);
    press(540, y);
    step(20);
    // Sixteen pixels between press and release are enough for this not to count as a tap; the
    // plain tap further down shows that the button still works afterwards.
    move(540, y + 16);
    step(300);
    release(540, y + 16);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(DimLayer::isUp());
    tapValidate();
    EXPECT_EQ(answers.size(), 1u);
}

// A form that opens the next dialog from the answer to the first gets that dialog.
TEST_F(InputTextTest, ACallbackThatOpensTheDialogAgainKeepsTheNewOne)
{
    int opened = 0;
    // Runs inside the tap on Validate, so the second dialog is prepared and shown before the first
    // has finished answering. Closing the first after the callback would take the second away with
    // it.
    const ComponentCallback next(owner_, "next", [&](const CallbackData& d) {
        answers.push_back(d.fields);
        if (opened++ == 0) {
            InputText::setInputText("Second", 75, false, "", false, 10);
            InputText::show(recorder(), {{"step", 2}});
        }
    });
    InputText::setInputText("First", 75, false);
    InputText::show(next, {{"step", 1}});
    tapValidate();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(InputText::titleText(), "SECOND (10)");
    ASSERT_NE(InputText::field(), nullptr);
    EXPECT_TRUE(InputText::field()->onStage());
    EXPECT_TRUE(InputText::field()->hasFocus());
    EXPECT_TRUE(DimLayer::isUp());
    // One panel and two buttons: nothing of the first dialog is left beside the second.
    EXPECT_EQ(overLayer().size(), 3u);

    runtime().typeText("ok");
    tapValidate();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], (rt::Record{{"step", 2}, {"text", "ok"}}));
    EXPECT_FALSE(DimLayer::isUp());
}

// The destroyed dialog lives on to the end of its frame; a new one is made meanwhile.
TEST_F(InputTextTest, ANewDialogIsMadeInTheFrameTheOldOneWasDestroyed)
{
    InputText::setInputText("First", 75, false);
    InputText::show(recorder(), {});
    // Destroyed while open, and no step() before the next preparation: a step would end the frame
    // and with it the case under test.
    InputText::destroy();
    ASSERT_NO_THROW(InputText::setInputText("Second", 75, false, "", false, 10));
    InputText::show(recorder(), {});
    EXPECT_EQ(InputText::titleText(), "SECOND (10)");
    ASSERT_NE(InputText::field(), nullptr);
    EXPECT_TRUE(InputText::field()->onStage());
}

TEST_F(InputTextTest, AToastFromTheCallbackKeepsItsDimLayerAndTapsWorkAfterIt)
{
    const ComponentCallback refuse(owner_, "refuse", [](const CallbackData&) { AlertBox::toast("refused"); });
    InputText::setInputText("Name", 75, false);
    InputText::show(refuse, {{"step", 1}});
    tapValidate();
    // The callback raised the toast during Validate, so closing the dialog must not take down the
    // layer that the toast now uses.
    EXPECT_TRUE(DimLayer::isUp());  // the toast's
    // The two times are in seconds and step() takes milliseconds; the extra 500 leave a margin
    // after the fade.
    step(static_cast<std::int64_t>((AlertBox::DEFAULT_TOAST_TIME + AlertBox::TOAST_FADE_OUT_TIME) * 1000) + 500);
    EXPECT_FALSE(DimLayer::isUp());

    int taps = 0;
    const auto counter = tapCounter(taps, 400);
    // Reaches an ordinary clip again, so neither the dialog nor the toast still catches taps.
    tap(100, 500);
    EXPECT_EQ(taps, 1);
}

TEST_F(InputTextTest, TheSingleLineDialogWithTheDigitsKeyboard)
{
    showAppBackground();
    InputText::setInputText("Remise", 75, false, "", true, 2);
    InputText::show(recorder());
    runtime().typeText("15");
    const double k = scale();
    const double top = std::floor(InputText::PANEL_TOP * k);
    const rt::Rect field = InputText::field()->viewPort();
    EXPECT_DOUBLE_EQ(field.x, 60 * k) << "20 units inside the white background";
    EXPECT_DOUBLE_EQ(field.width, 520 * k);
    // The title takes 70 units and the field starts a quarter of the 75 asked for below it: 88.75
    // units under the panel's top. The scaled sum is rounded down as a whole, so the test has to
    // floor at the same point.
    EXPECT_DOUBLE_EQ(field.y, std::floor(top + (70 + 0.25 * 75) * k));
    EXPECT_DOUBLE_EQ(field.height, 45 * k);
    const auto over = overLayer();
    // Validate stands 20 units under the 70 + 75 of title and field, Cancel 20 under Validate's
    // foot.
    EXPECT_DOUBLE_EQ(over[1]->y(), top + std::floor((70 + 75) * k) + 20 * k);
    EXPECT_DOUBLE_EQ(over[2]->y(), over[1]->y() + over[1]->height() + 20 * k);
    EXPECT_EQ(InputText::titleText(), "REMISE (0)");
    saveStage("input-text-single-line-digits-keyboard");
}

TEST_F(InputTextTest, TheMultiLineDialogWithTheDefaultKeyboard)
{
    showAppBackground();
    InputText::setInputText("Description", 450, true, "", false, 500);
    InputText::show(recorder());
    runtime().typeText("Livraison de 40 cartons au client de Namur,\nà confirmer avec le dépôt avant vendredi.");
    const double k = scale();
    const double top = std::floor(InputText::PANEL_TOP * k);
    const rt::Rect field = InputText::field()->viewPort();
    // The multi-line field starts 5 units under the title instead of a quarter of the height, and
    // ends at 75 + 445 = 520, which is the title's 70 plus the 450 asked for.
    EXPECT_DOUBLE_EQ(field.y, std::floor(top + 75 * k));
    EXPECT_DOUBLE_EQ(field.height, 445 * k);
    // The line break counts as the one space it becomes and each accent as one unit: 43 + 1 + 41 =
    // 85, and 500 - 85 = 415.
    EXPECT_EQ(InputText::titleText(), "DESCRIPTION (415)");
    saveStage("input-text-multi-line-default-keyboard");
}

// The dialog in French and in Dutch (saved to look at): the cancel button grey, the
// typed text in the Regular face.
TEST_F(InputTextTest, InFrenchAndDutchTheCancelIsGreyAndTheTypedTextRegular)
{
    showAppBackground();
    for (const std::string language : {"fr", "nl"}) {
        SCOPED_TRACE(language);
        InputText::destroy();  // its buttons' texts are fixed when it is made
        step(100);
        // Set before setInputText(), which makes the new dialog and so fixes the button texts in
        // this language.
        setLanguage(language);
        InputText::setInputText("Description", 75, false, "");
        InputText::show(recorder());
        runtime().typeText("Vitrine");
        EXPECT_EQ(InputText::field()->fontFamily(), "Open Sans");
        const auto over = overLayer();
        ASSERT_EQ(over.size(), 3u);
        // The cast to a reference throws if the third clip is not a bitmap.
        auto& cancelButton = dynamic_cast<rt::Bitmap&>(*over[2]);
        const auto& pixels = *cancelButton.bitmapData();
        // Taken in the middle of the width, 4 pixels from the top; the mask drops the alpha byte,
        // so only the colour is compared.
        EXPECT_EQ(pixels.getPixel32(pixels.width() / 2, 4) & 0xFFFFFF, 0xDDDDDDu) << "the grey body";
        saveStage("input-text-" + language);
        tapCancel();
        step(600);
    }
}

}  // namespace
