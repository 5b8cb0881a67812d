/*
 * Builds element trees, writes them with toString() and parses the result, so the writer and the
 * parser are checked against each other. Namespace declarations are also compared as exact text,
 * since a repeated one would still parse.
 */
#include "runtime/xml/XmlElement.h"

#include "runtime/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(XmlElementTest, TextAndAttributesSurviveAWriteAndRead)
{
    rt::XmlElement root("labels");
    root.setAttribute("title", "a \"quoted\" <tag> & \n\ttabbed");
    // Setting a name again replaces its value, leaving one attribute. An XML parser turns a raw
    // line break or tab in an attribute into a space, so the writer has to escape both.
    root.setAttribute("title", "replaced \"quoted\" <tag> & \n\ttabbed");
    root.appendChild(rt::XmlElement("label")).setText("a < b && c ]]> d\nline two");
    root.appendChild(rt::XmlElement("empty"));

    const rt::XmlParseResult back = rt::parseXml(root.toString());
    ASSERT_TRUE(back.root) << back.error << "\n" << root.toString();
    EXPECT_EQ(back.root->attributes().size(), 1u);
    EXPECT_EQ(back.root->attribute("title"), "replaced \"quoted\" <tag> & \n\ttabbed");
    EXPECT_EQ(back.root->child("label")->text(), "a < b && c ]]> d\nline two");
    EXPECT_NE(back.root->child("empty"), nullptr);
    EXPECT_EQ(back.root->toString(), root.toString());
}

TEST(XmlElementTest, ControlCharactersAreDroppedSoTheOutputParses)
{
    rt::XmlElement root("r");
    // The length is given because the text ends in a zero byte, which would otherwise be cut off.
    // The literal is split so that the "b" is not read as another hex digit of \x01.
    root.setText(std::string("a\x01" "b\x1F" "c\0", 6));
    root.setAttribute("v", "x\x02y");
    const rt::XmlParseResult back = rt::parseXml(root.toString());
    ASSERT_TRUE(back.root) << back.error;
    EXPECT_EQ(back.root->text(), "abc");
    EXPECT_EQ(back.root->attribute("v"), "xy");
}

TEST(XmlElementTest, NamespacesAreDeclaredWhereTheyAreNotInScope)
{
    rt::XmlElement root("p:root", "urn:p");
    rt::XmlElement& item = root.appendChild(rt::XmlElement("p:item", "urn:p"));
    // item refers to the child stored in the tree, so this lands inside root.
    item.appendChild(rt::XmlElement("plain"));
    root.appendChild(rt::XmlElement("q", "urn:default"));

    const std::string text = root.toString();
    EXPECT_EQ(text, R"(<p:root xmlns:p="urn:p"><p:item><plain/></p:item><q xmlns="urn:default"/></p:root>)");

    // A child outside the default namespace of its parent says so.
    rt::XmlElement defaulted("root", "urn:d");
    // Has no namespace, so it needs an empty xmlns when written; otherwise it would take on
    // "urn:d" when read back.
    defaulted.appendChild(rt::XmlElement("bare"));
    const rt::XmlParseResult back = rt::parseXml(defaulted.toString());
    ASSERT_TRUE(back.root) << back.error;
    EXPECT_EQ(back.root->namespaceUri(), "urn:d");
    EXPECT_EQ(back.root->child("bare")->namespaceUri(), "");
}

TEST(XmlElementTest, ParsedDeclarationsAreNotRepeated)
{
    const std::string text = R"(<a:r xmlns:a="urn:a" xmlns="urn:d"><x/><a:y/></a:r>)";
    const rt::XmlParseResult parsed = rt::parseXml(text);
    ASSERT_TRUE(parsed.root) << parsed.error;
    EXPECT_EQ(parsed.root->toString(), text);
}

}  // namespace
