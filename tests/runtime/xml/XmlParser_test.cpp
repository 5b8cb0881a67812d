#include "runtime/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

rt::XmlElement parsed(const std::string& text)
{
    rt::XmlParseResult result = rt::parseXml(text);
    EXPECT_EQ(result.error, "");
    return result.root ? std::move(*result.root) : rt::XmlElement("missing");
}

TEST(XmlParserTest, ReadsElementsAttributesAndText)
{
    const rt::XmlElement root = parsed(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- labels -->
<labels lang="fr" count="2">
  <label id="a">Bonjour &amp; bienvenue</label>
  <label id="b">Caf&#233; &lt;3</label>
  <other/>
</labels>)");
    EXPECT_EQ(root.name(), "labels");
    EXPECT_EQ(root.attribute("lang"), "fr");
    EXPECT_EQ(root.attribute("missing"), std::nullopt);
    EXPECT_EQ(root.text(), "") << "layout white space is not text";
    ASSERT_EQ(root.children().size(), 3u);
    const auto labels = root.children("label");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text(), "Bonjour & bienvenue");
    EXPECT_EQ(labels[1]->text(), "Caf\xC3\xA9 <3");
    ASSERT_NE(root.child("label"), nullptr);
    EXPECT_EQ(root.child("label")->attribute("id"), "a");
    EXPECT_EQ(root.child("nothing"), nullptr);
}

TEST(XmlParserTest, CdataIsKeptAndJoinedWithText)
{
    const rt::XmlElement root = parsed("<r><a><![CDATA[<b>bold</b> & ]]>more</a><b>x<![CDATA[y]]>z</b>"
                                       "<c><![CDATA[  ]]></c><d>  </d></r>");
    EXPECT_EQ(root.child("a")->text(), "<b>bold</b> & more");
    EXPECT_EQ(root.child("b")->text(), "xyz");
    EXPECT_EQ(root.child("c")->text(), "  ") << "white space inside CDATA is content";
    EXPECT_EQ(root.child("d")->text(), "");
}

TEST(XmlParserTest, NamespacesResolve)
{
    const rt::XmlElement root = parsed(R"(<app:root xmlns:app="urn:app" xmlns="urn:default">)"
                                       R"(<item/><app:item app:kind="k"/></app:root>)");
    EXPECT_EQ(root.name(), "app:root");
    EXPECT_EQ(root.localName(), "root");
    EXPECT_EQ(root.namespaceUri(), "urn:app");
    EXPECT_EQ(root.attribute("xmlns:app"), "urn:app");
    ASSERT_EQ(root.children().size(), 2u);
    EXPECT_EQ(root.children()[0].namespaceUri(), "urn:default");
    EXPECT_EQ(root.children()[1].localName(), "item");
    EXPECT_EQ(root.children()[1].namespaceUri(), "urn:app");
    EXPECT_EQ(root.children()[1].attribute("app:kind"), "k");
}

struct BadCase {
    const char* label;
    std::string text;
};

class XmlParserRefusesTest : public testing::TestWithParam<BadCase> {};

TEST_P(XmlParserRefusesTest, GivesAnErrorAndNoTree)
{
    const rt::XmlParseResult result = rt::parseXml(GetParam().text);
    EXPECT_FALSE(result.root.has_value());
    EXPECT_NE(result.error, "");
}

std::string nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, XmlParserRefusesTest,
    testing::Values(BadCase{"empty", ""}, BadCase{"text", "just text"}, BadCase{"unclosed", "<a><b></b>"},
                    BadCase{"mismatched", "<a></b>"}, BadCase{"tworoots", "<a/><b/>"},
                    BadCase{"duplicateattribute", "<a x='1' x='2'/>"}, BadCase{"undeclaredentity", "<a>&nbsp;</a>"},
                    BadCase{"badnamespaceprefix", "<p:a/>"}, BadCase{"toodeep", nested(300)},
                    BadCase{"doctype", "<!DOCTYPE r><r/>"},
                    BadCase{"internalentity", "<!DOCTYPE r [<!ENTITY e \"expanded\">]><r>&e;</r>"},
                    BadCase{"externalentity", "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><r>&e;</r>"},
                    BadCase{"externalsubset", "<!DOCTYPE r SYSTEM \"http://127.0.0.1:1/r.dtd\"><r/>"},
                    BadCase{"entityexpansion", "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                                               "<r>&b;&b;&b;</r>"}),
    [](const auto& row) { return std::string(row.param.label); });

TEST(XmlParserTest, DocumentTypeErrorSaysSo)
{
    const rt::XmlParseResult result = rt::parseXml("<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>");
    EXPECT_NE(result.error.find("document type"), std::string::npos) << result.error;
}

TEST(XmlParserTest, NestingUpToTheLimitIsAccepted)
{
    EXPECT_TRUE(rt::parseXml(nested(256)).root.has_value());
}

}  // namespace
