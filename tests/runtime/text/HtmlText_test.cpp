/*
 * Parses short HTML snippets into paragraphs made of formatted runs, then checks the text, the
 * formats and the way back from escaped text. base() is the format a run keeps where no tag
 * changes it, and plainText() joins the paragraphs with line breaks.
 */
#include "runtime/text/HtmlText.h"

#include <gtest/gtest.h>

namespace {

rt::TextFormat base()
{
    rt::TextFormat format;
    // The starting point for relative sizes: "+4" gives 24, while an unsigned "9" replaces it.
    format.size = 20;
    format.color = 0x333333;
    return format;
}

TEST(HtmlText, OnlyTheAllowedElementsTakeEffect)
{
    // Script and style elements lose their content along with their tags, even when never closed,
    // while other tags vanish and leave their text. A "<" or "&" that starts no tag or known
    // entity stays as written.
    const struct {
        const char* html;
        const char* text;
    } cases[] = {
        {"Hi <script>alert('x')</script>there", "Hi there"},
        {"Hi <STYLE>p { color: red }</STYLE>there", "Hi there"},
        {R"(A<img src="http://example.com/x.png">B)", "AB"},
        {R"(<a href="http://example.com">link</a> and <span class="x">span</span>)", "link and span"},
        {"<b>bold</b> <i>it</i> <u>under</u>", "bold it under"},
        {"one<br>two<br/>three", "one\ntwo\nthree"},
        {"<p>one</p><p>two</p>", "one\ntwo"},
        {"<p>one</p>\n<p>two</p>\n", "one\ntwo\n"},
        {"a &amp; b &lt;c&gt; &quot;d&quot; &#233;&#xE9; &bogus; &", "a & b <c> \"d\" \xC3\xA9\xC3\xA9 &bogus; &"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<!-- note -->kept<unclosed", "kept<unclosed"},
        {"<b>never closed", "never closed"},
        {"<script>never closed", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::plainText(rt::parseHtmlText(c.html, base())), c.text) << c.html;
}

TEST(HtmlText, FontAndStyleTagsSetTheirRunsFormat)
{
    const auto text = rt::parseHtmlText(
        R"(plain <font color="#FF0000" size="+4" face="Verdana">red <b>bold</b></font> <font size="9" color="bad">small</font>)",
        base());
    ASSERT_EQ(text.size(), 1u);
    const auto& runs = text[0].runs;
    // The runs are "plain ", "red ", "bold", the single space between the two font elements, and
    // "small".
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].format, base());
    EXPECT_EQ(runs[1].text, "red ");
    EXPECT_EQ(runs[1].format.color, 0xFF0000u);
    EXPECT_EQ(runs[1].format.size, 24);
    EXPECT_EQ(runs[1].format.font, "Verdana");
    EXPECT_FALSE(runs[1].format.bold);
    EXPECT_EQ(runs[2].text, "bold");
    EXPECT_TRUE(runs[2].format.bold);
    EXPECT_EQ(runs[2].format.color, 0xFF0000u);
    EXPECT_EQ(runs[3].format, base());  // the font closed
    EXPECT_EQ(runs[4].format.size, 9);
    EXPECT_EQ(runs[4].format.color, base().color);  // a colour that does not parse changes nothing
}

TEST(HtmlText, ParagraphsTakeTheirAlignment)
{
    const auto text = rt::parseHtmlText(R"(<p align="center">one<br>two</p><p>three</p><p align="RIGHT">four</p>)", base());
    // The br splits the first paragraph into two entries that both keep its centring. The
    // paragraph without an align attribute goes back to left.
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0].format.align, rt::TextAlign::Center);
    EXPECT_EQ(text[1].format.align, rt::TextAlign::Center);
    EXPECT_EQ(text[2].format.align, rt::TextAlign::Left);
    EXPECT_EQ(text[3].format.align, rt::TextAlign::Right);
}

TEST(HtmlText, EscapedTextReadsBack)
{
    const std::string text = "a < b & \"c\" > d\nnext";
    EXPECT_EQ(rt::plainText(rt::parseHtmlText(rt::escapeHtml(text), base())), text);
}

}  // namespace
