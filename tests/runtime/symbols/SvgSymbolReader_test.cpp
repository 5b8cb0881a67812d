/*
 * Feeds small SVG documents held in memory to the symbol reader and checks either the definition
 * that comes back or the error thrown instead. svg() wraps a body in a root element, read() parses
 * it under a fixed symbol and file name, and field() and placement() pick out one child's text
 * content and its matrix on one frame. A symbol keeps its children in one list but their places
 * per frame, which is why content and position are looked up separately.
 */
#include "runtime/symbols/SvgSymbolReader.h"
#include "runtime/base/SymbolError.h"

#include <gtest/gtest.h>

namespace {

// The size text is pasted into the root tag as it stands, so a test can swap it or pass an empty
// string to leave out width and height. The svg delimiter on the raw strings is needed because
// attributes such as transform="scale(2)" contain the two characters that would end a plain raw
// string.
std::string svg(const std::string& body, const std::string& size = R"svg(width="200" height="100")svg")
{
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" )svg" + size + ">" + body + "</svg>";
}

rt::SymbolDefinition read(const std::string& document)
{
    return rt::readSvgSymbol("Sample", "Sample.svg", document);
}

// Both at() and std::get throw on a wrong index or a child that is not a text field, so a bad
// lookup fails the test. The result refers into symbol, which must outlive it.
const rt::TextFieldDefinition& field(const rt::SymbolDefinition& symbol, std::size_t index)
{
    return std::get<rt::TextFieldDefinition>(symbol.children.at(index).content);
}

// Frames count from 1 and the timeline from 0, so frame 2 reads entry 1. The index counts the
// placements on that frame, not the entries of symbol.children.
const rt::Matrix& placement(const rt::SymbolDefinition& symbol, int frame, std::size_t index)
{
    return symbol.timeline->at(frame - 1).at(index).matrix;
}

TEST(SvgSymbolReader, ReadsATextFieldsBoxFormatAndText)
{
    const auto symbol = read(svg(R"svg(
        <text id="title_txt" data-box="10 20 180 60" data-multiline="true" data-wordwrap="true" data-leading="3"
              style="font-family:'Open Sans', sans-serif;font-size:24px;font-weight:700;fill:#fc7727;text-align:center">
          <tspan x="100" y="40">Hello</tspan>
          <tspan x="100" y="70">there   you</tspan>
        </text>)svg"));
    ASSERT_EQ(symbol.children.size(), 1u);
    EXPECT_EQ(symbol.children[0].name, "title_txt");
    const auto& text = field(symbol, 0);
    // Each tspan becomes a line, and the run of three spaces shrinks to one. Of the box "10 20 180
    // 60", the last two numbers give the size and the first two the placement.
    EXPECT_EQ(text.text, "Hello\nthere you");
    EXPECT_EQ(text.width, 180);
    EXPECT_EQ(text.height, 60);
    EXPECT_TRUE(text.multiline);
    EXPECT_TRUE(text.wordWrap);
    rt::TextFormat expected;
    expected.font = "Open Sans";
    expected.size = 24;
    expected.bold = true;
    expected.color = 0xFC7727;
    expected.align = rt::TextAlign::Center;
    expected.leading = 3;
    EXPECT_EQ(text.format, expected);
    EXPECT_EQ(placement(symbol, 1, 0), rt::Matrix::translation(10, 20));
}

TEST(SvgSymbolReader, FramesHandDownTheirStyleAndTransform)
{
    const auto symbol = read(svg(R"svg(
        <rect width="200" height="100" fill="#000000"/>
        <g data-frame="2" transform="translate(5 0)" font-size="30" fill="#ffffff">
          <text id="a_txt" data-box="10 10 50 40" text-anchor="end">A</text>
        </g>)svg"));
    ASSERT_EQ(symbol.timeline->size(), 2u);
    EXPECT_EQ(symbol.timeline->at(0).size(), 1u);  // frame 1: only what is outside the frames
    // The loose rect shows on frame 2 as well and comes first, which puts the text at index 1. Its
    // x of 15 is the group's shift of 5 plus the box's 10.
    ASSERT_EQ(symbol.timeline->at(1).size(), 2u);
    const auto& text = field(symbol, 1);
    EXPECT_EQ(text.format.size, 30);
    EXPECT_EQ(text.format.color, 0xFFFFFFu);
    EXPECT_EQ(text.format.align, rt::TextAlign::Right);
    EXPECT_EQ(placement(symbol, 2, 1), rt::Matrix::translation(15, 10));
}

TEST(SvgSymbolReader, AnAutoSizedFieldKeepsTheArtsEdge)
{
    const auto symbol = read(svg(R"svg(
        <text id="right_txt" data-box="100 0 100 30" data-autosize="right" font-size="12">x</text>
        <text id="centre_txt" data-box="0 40 100 30" data-autosize="center" font-size="12">x</text>)svg"));
    const auto& right = field(symbol, 0);
    // The field shrinks from its box to its text, so x has to move to hold the edge: right at 100
    // + 100 = 200, and below, centre at 0 + 100 / 2 = 50. The exact width depends on the font and
    // is not checked.
    EXPECT_LT(right.width, 100);
    EXPECT_DOUBLE_EQ(placement(symbol, 1, 0).tx + right.width, 200);
    const auto& centre = field(symbol, 1);
    EXPECT_DOUBLE_EQ(placement(symbol, 1, 1).tx + centre.width / 2, 50);
}

TEST(SvgSymbolReader, TransformsComposeInSvgOrder)
{
    const auto symbol = read(svg(R"svg(<g id="a_mc" transform="translate(10 20) scale(2)"/>
                                    <g id="b_mc" transform="rotate(90 10 10)"/>)svg"));
    // The rightmost transform applies first: (1, 1) is doubled to (2, 2), then moved to (12, 22).
    // In the other order the shift would be doubled too, to 20 and 40.
    EXPECT_EQ(placement(symbol, 1, 0), (rt::Matrix{2, 0, 0, 2, 10, 20}));
    const rt::Matrix turned = placement(symbol, 1, 1);
    // A turn that ignored its centre would send this point to (-10, 10).
    const rt::Point corner = turned.map({10, 10});  // the centre of the turn stays
    EXPECT_NEAR(corner.x, 10, 1e-9);
    EXPECT_NEAR(corner.y, 10, 1e-9);
}

TEST(SvgSymbolReader, RefusalsNameTheFileLineAndReason)
{
    const struct {
        const char* what;
        std::string document;
        const char* reason;
    } cases[] = {
        {"not svg", R"svg(<g xmlns="http://www.w3.org/2000/svg"/>)svg", "not <svg>"},
        {"unclosed element", svg("<g>"), "line 1"},
        {"document type", R"svg(<!DOCTYPE svg [<!ENTITY a "b">]>)svg" + svg(""), "document type"},
        {"unit", svg("", R"svg(width="50mm" height="20mm")svg"), "'50mm'"},
        {"rescaling viewBox", svg("", R"svg(width="100" height="50" viewBox="0 0 200 100")svg"), "viewBox"},
        {"no size", svg("", ""), "width and a height"},
        {"text without a box", svg(R"svg(<text id="a_txt">a</text>)svg"), "data-box"},
        {"skewed child", svg(R"svg(<g id="a_mc" transform="skewX(30)"/>)svg"), "'a_mc' is skewed"},
        {"bad transform", svg(R"svg(<g id="a_mc" transform="spin(3)"/>)svg"), "spin"},
        {"same name twice", svg(R"svg(<g id="a_mc"/><g id="a_mc"/>)svg"), "two children named 'a_mc'"},
        {"loose and framed", svg(R"svg(<g id="a_mc"/><g data-frame="1"><g id="a_mc"/></g>)svg"), "two children named"},
        {"two kinds", svg(R"svg(<g data-frame="1"><g id="a_mc"/></g><g data-frame="2"><rect id="a_mc" width="2" height="2"/></g>)svg"),
         "a group on one frame and a shape on another"},
        {"frame zero", svg(R"svg(<g data-frame="0"/>)svg"), "data-frame"},
        {"nested frames", svg(R"svg(<g data-frame="1"><g data-frame="2"/></g>)svg"), "frame group inside"},
        {"bad flag", svg(R"svg(<text data-box="0 0 9 9" data-wordwrap="yes"/>)svg"), "data-wordwrap"},
        {"bad autosize", svg(R"svg(<text data-box="0 0 9 9" data-autosize="middle"/>)svg"), "data-autosize"},
        {"bad class", svg(R"svg(<g data-symbol="../Other"/>)svg"), "not a symbol class name"},
        {"linked picture", svg(R"svg(<image href="/etc/hostname" width="5" height="5"/>)svg"), "data:"},
    };
    for (const auto& c : cases) {
        try {
            read(c.document);
            // Reached only when read() did not throw. It records the failure without leaving the
            // loop, so the other rows still run.
            ADD_FAILURE() << c.what << ": read";
        } catch (const rt::SymbolError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Sample.svg: line "), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        }
    }
}

}  // namespace
