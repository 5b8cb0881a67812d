// A text cut to its field's depth ends with an ellipsis after the last whole word
// that fits; a text that fits stays whole.

#include "views/textFieldTool/CutWithEllipsis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Three bytes in UTF-8 for one character, so lengths taken with size() count it as 3.
constexpr const char* kEllipsis = "\xE2\x80\xA6";

// A field of two lines of 18-unit text, as the action rows' comment.
std::shared_ptr<rt::TextField> twoLineField()
{
    auto field = std::make_shared<rt::TextField>();
    // Without wrapping, a long text would stay on one line and never grow past the field's depth,
    // and there would be nothing to cut.
    field->setWordWrap(true);
    field->setMultiline(true);
    rt::TextFormat format;
    format.size = 18;
    field->setDefaultTextFormat(format);
    field->setWidth(300);
    field->setHeight(56);
    return field;
}

bool endsWith(const std::string& text, const std::string& end)
{
    // The length is compared first: for a text shorter than the ending, the unsigned subtraction
    // would wrap round and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(CutWithEllipsis, ATextThatFitsStaysWholeALongerOneEndsAfterAWholeWord)
{
    auto fieldPtr = twoLineField();
    rt::TextField& field = *fieldPtr;
    // A text that fits must come back exactly, with no ellipsis added.
    cutWithEllipsis(field, "Vitrine posée", field.height());
    EXPECT_EQ(field.text(), "Vitrine posée");

    const std::string longText = "Vitrine posée à l'entrée du magasin, bien visible depuis la rue ; le gérant demande "
                                 "un second présentoir pour la caisse et une affiche pour la vitrine du fond.";
    cutWithEllipsis(field, longText, field.height());
    const std::string shown = field.text();
    ASSERT_TRUE(endsWith(shown, kEllipsis)) << shown;
    // What was kept must be an unchanged beginning of the text, and the next character in the
    // original must be the space, which shows that the cut fell right after a word.
    const std::string kept = shown.substr(0, shown.size() - std::string(kEllipsis).size());
    EXPECT_EQ(longText.compare(0, kept.size(), kept), 0) << "a beginning of the text: " << kept;
    EXPECT_EQ(longText[kept.size()], ' ') << "cut after a whole word";
    EXPECT_LE(field.numLines(), 2);
    // The gutter lies above and below the text, so the lines have the field's height less two
    // gutters.
    EXPECT_LE(field.textHeight(), field.height() - 2 * rt::TextField::kGutter);

    // One more word would not have fitted.
    const std::size_t next = longText.find(' ', kept.size() + 1);
    // The search starts past the space where the cut was made, so it finds the end of the
    // following word. That one word more has to overflow, which proves that the cut keeps as much
    // as possible.
    field.setText(longText.substr(0, next) + kEllipsis);
    EXPECT_GT(field.textHeight(), field.height() - 2 * rt::TextField::kGutter);
}

TEST(CutWithEllipsis, AWordTooLongForTheFieldIsCutBetweenCharacters)
{
    auto fieldPtr = twoLineField();
    rt::TextField& field = *fieldPtr;
    // There is no space anywhere, so no whole word can be kept. The accented letters take two
    // bytes each in UTF-8, so a place between bytes is not always one between characters.
    const std::string word = std::string("Réassortiments") + std::string(60, 'x') + "é";
    cutWithEllipsis(field, word, field.height());
    const std::string shown = field.text();
    ASSERT_TRUE(endsWith(shown, kEllipsis)) << shown;
    // Falling back to the last whole word would leave the ellipsis alone, hence the check for
    // something before it.
    EXPECT_GT(shown.size(), std::string(kEllipsis).size()) << "some of the word shows";
    EXPECT_EQ(word.compare(0, shown.size() - 3, shown.substr(0, shown.size() - 3)), 0) << "whole characters: " << shown;
}

}  // namespace
