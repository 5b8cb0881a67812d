/*
 * Lays out text in fields of various modes and checks the box, the line count and the pixels that
 * result. Box and line checks read the field directly, while colour and clipping checks draw it
 * into a buffer and count pixels. Glyph sizes depend on the font in use, so expectations on text
 * are relations, such as narrower than before or text plus gutter, and exact numbers are kept for
 * what the test set itself.
 */
#include "runtime/display/BitmapData.h"
#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// How many pixels of the field, drawn at its place in a 300 x 100 buffer, pass `test`.
int countPixels(const rt::TextField& field, const std::function<bool(std::uint32_t)>& test)
{
    // The buffer starts clear and is larger than the text under test; the field's own matrix is
    // passed so that it lands at its place.
    auto buffer = rt::BitmapData::create(300, 100);
    buffer->draw(field, field.matrix());
    int count = 0;
    for (int y = 0; y < buffer->height(); ++y)
        for (int x = 0; x < buffer->width(); ++x)
            count += test(buffer->getPixel32(x, y)) ? 1 : 0;
    return count;
}

bool reddish(std::uint32_t argb)
{
    // Bounds instead of one exact value let partly covered glyph edges count too, as long as they
    // are more than half opaque and clearly red.
    return (argb >> 24) > 0x80 && ((argb >> 16) & 0xFF) > 0xC0 && ((argb >> 8) & 0xFF) < 0x40 && (argb & 0xFF) < 0x40;
}

bool greenish(std::uint32_t argb)
{
    // Blue is left unchecked; strong green with little red is enough to tell it from the red text.
    return (argb >> 24) > 0x80 && ((argb >> 8) & 0xFF) > 0xC0 && ((argb >> 16) & 0xFF) < 0x40;
}

TEST(TextField, AutoSizeKeepsTheChosenEdgeAsTheTextChanges)
{
    const struct {
        rt::TextAutoSize mode;
        // Worked out from the box before autosizing, which starts at x 100 and is 100 wide: its
        // left edge is 100, its middle 150 and its right edge 200.
        double edge;  // where the kept edge lies in the parent: at 100, 150 or 200
        std::function<double(const rt::TextField&)> edgeOf;
    } cases[] = {
        {rt::TextAutoSize::Left, 100, [](const rt::TextField& f) { return f.x(); }},
        {rt::TextAutoSize::Center, 150, [](const rt::TextField& f) { return f.x() + f.width() / 2; }},
        {rt::TextAutoSize::Right, 200, [](const rt::TextField& f) { return f.x() + f.width(); }},
    };
    for (const auto& c : cases) {
        rt::TextField field;
        field.setX(100);
        field.setText("Hi");
        // Switched on after the text is set, so this call already has to shrink the box around the
        // kept edge.
        field.setAutoSize(c.mode);
        EXPECT_LT(field.width(), 100);
        EXPECT_NEAR(c.edgeOf(field), c.edge, 1e-9);
        // Now the box grows past its first width, so in the centre and right modes x has to move
        // left to hold the edge.
        field.setText("A good deal longer than before");
        EXPECT_GT(field.width(), 100);
        EXPECT_NEAR(c.edgeOf(field), c.edge, 1e-9);
    }
}

TEST(TextField, AutoSizeFitsTheTextAndTheGutter)
{
    rt::TextField field;
    field.setText("Fitted");
    field.setAutoSize(rt::TextAutoSize::Left);
    EXPECT_GT(field.textWidth(), 0);
    // The gutter adds 4 to the text's size in both directions.
    EXPECT_DOUBLE_EQ(field.width(), field.textWidth() + 4);
    EXPECT_DOUBLE_EQ(field.height(), field.textHeight() + 4);
}

TEST(TextField, WrappedAutoSizeOnlyGrowsDown)
{
    rt::TextField field;
    field.setX(10);
    field.setWidth(80);
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setAutoSize(rt::TextAutoSize::Right);
    field.setText("Words enough to need several lines in a narrow box");
    EXPECT_GT(field.numLines(), 2);
    // Right mode would normally move x, but with word wrap on the width is fixed, so x stays and
    // only the height follows the text.
    EXPECT_EQ(field.x(), 10);
    EXPECT_EQ(field.width(), 80);
    // The lines have the 80 wide box less the gutter of 4, which leaves 76.
    EXPECT_LE(field.textWidth(), 76);
    EXPECT_DOUBLE_EQ(field.height(), field.textHeight() + 4);
}

TEST(TextField, SettingTheSizeChangesTheBoxNotTheScale)
{
    rt::TextField field;
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setText("Some words that wrap when the box is narrow");
    field.setWidth(60);
    // Taken before the box is widened; the later comparison needs the count from the narrow
    // layout.
    const int narrowLines = field.numLines();
    field.setWidth(290);
    EXPECT_EQ(field.scaleX(), 1);
    EXPECT_EQ(field.width(), 290);
    EXPECT_LT(field.numLines(), narrowLines);
    field.setHeight(30);
    EXPECT_EQ(field.scaleY(), 1);
    EXPECT_EQ(field.height(), 30);

    field.setScaleX(2);
    // The width is measured in the parent, after scaling: 300 at scale 2 makes a box of 150 in the
    // field's own units.
    field.setWidth(300);
    EXPECT_EQ(field.scaleX(), 2);
    EXPECT_EQ(field.width(), 300);
    EXPECT_EQ(field.contentBounds().width, 150);
}

TEST(TextField, OnlyMultilineFieldsBreakLines)
{
    rt::TextField field;
    field.setText("one\ntwo");
    EXPECT_EQ(field.numLines(), 1);
    // The break is only ignored in the layout. The text keeps it, so turning multiline on
    // afterwards gives two lines without setting the text again.
    EXPECT_EQ(field.text(), "one\ntwo");
    field.setMultiline(true);
    EXPECT_EQ(field.numLines(), 2);
    // Both the br and the opening p start a new line, giving one, two and three.
    field.setHtmlText("one<br>two<p>three</p>");
    EXPECT_EQ(field.numLines(), 3);
}

TEST(TextField, HtmlKeepsTheFontColourAndDropsTheRest)
{
    rt::TextField field;
    field.setWidth(300);
    field.setHtmlText(R"(<font size="40" color="#FF0000">MM</font><img src="x.png"><script>MMMM</script>)");
    // The image adds no text, and the script goes together with its content, or the text would
    // hold six letters.
    EXPECT_EQ(field.text(), "MM");
    EXPECT_GT(countPixels(field, reddish), 50);
    // Setting the colour afterwards overrides the one from the markup, leaving no red pixels
    // behind.
    field.setTextColor(0x00FF00);
    EXPECT_EQ(countPixels(field, reddish), 0);
    EXPECT_GT(countPixels(field, greenish), 50);
}

TEST(TextField, TextIsCutAtTheBox)
{
    rt::TextField field;
    auto format = field.defaultTextFormat();
    // Changes a copy, which has no effect until it is set back on the field.
    format.size = 60;
    field.setDefaultTextFormat(format);
    field.setText("MMMMMMMM");
    field.setWidth(50);
    field.setHeight(40);
    auto buffer = rt::BitmapData::create(300, 100);
    // Drawn without a matrix, the box lies at the buffer's origin and covers x 0 to 49 and y 0 to
    // 39.
    buffer->draw(field);
    int outside = 0, inside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x)
            (x < 50 && y < 40 ? inside : outside) += buffer->getPixel32(x, y) != 0 ? 1 : 0;
    // Guards the next check, which a field that draws nothing would also pass.
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

TEST(TextField, HitsOnItsWholeBox)
{
    rt::TextField field;
    field.setText("i");
    field.setWidth(100);
    field.setHeight(40);
    EXPECT_TRUE(field.hitContent({90, 35}));  // far from the glyph
    // The right edge is exclusive: a box 100 wide ends just before x = 100.
    EXPECT_FALSE(field.hitContent({100, 10}));
    EXPECT_EQ(field.contentBounds(), (rt::Rect{0, 0, 100, 40}));
}

}  // namespace
