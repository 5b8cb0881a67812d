/*
 * Checks label lookup by key and language, the expansion of keys nested in a text, and the patches
 * that change labels at run time. A Label object owns the tree, while lookups and patches go
 * through static functions that work on whichever tree is alive. Patches also write a checksum
 * into Model, which outlives the tests, so those that depend on it set or read it themselves.
 */
#include "harness/AppCoreState.h"
#include "harness/LogCapture.h"

#include "models/Label.h"

#include "runtime/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The labels of these tests; "greeting" names other keys, "twice" the same key twice.
constexpr const char* kLabels = R"(<?xml version="1.0" encoding="UTF-8"?>
<labels>
  <team><fr><![CDATA[Équipe]]></fr><en><![CDATA[Team]]></en></team>
  <greeting>
    <fr><![CDATA[Bonjour %*%team%**% et %*%nowhere%**% !]]></fr>
    <en><![CDATA[Hello %*%team%**%, <b>%*%only-fr%**%</b>]]></en>
  </greeting>
  <twice><en><![CDATA[%*%team%**%/%*%team%**%]]></en></twice>
  <deep><en><![CDATA[[%*%twice%**%]]]></en></deep>
  <broken><en><![CDATA[%*%te
am%**% %*%team%**%]]></en></broken>
  <only-fr><fr><![CDATA[seulement]]></fr></only-fr>
  <split><fr><![CDATA[premier]]></fr></split>
  <split><en><![CDATA[second]]></en></split>
</labels>)";

class LabelTest : public ::testing::Test {
protected:
    // The language lives in Model's static registry, so it is reset before each test; lookups with
    // an empty language argument depend on it.
    void SetUp() override { Model::setInfos(Model::LANGUAGE, Model::EN, AppCoreState::appNamespace); }

    // The list is built element by element: a braced single record passed as a
    // record is a copy of it with some compilers and a list of one with others.
    static rt::Record patch(rt::Record checksum, const std::vector<rt::Record>& entries)
    {
        rt::Record labels = rt::Record::array();
        for (const auto& e : entries)
            labels.push_back(e);
        // The shape computeOptionalLabels expects: a checksum, and a list of entries that each
        // name a key and carry its new element as XML text.
        return {{"checksum", std::move(checksum)}, {"labels", std::move(labels)}};
    }
    static rt::Record entry(const std::string& id, const std::string& node) { return {{"xml_id", id}, {"xml_node", node}}; }

    // Held in an optional so that a test can destroy the tree and build another. It is filled as
    // the fixture is constructed, before SetUp runs.
    std::optional<Label> labels{std::in_place, *rt::parseXml(kLabels).root};
};

// An empty `lang` asks for the language set in Model.
struct Lookup {
    const char* key;
    const char* lang;
    const char* text;
};

class LabelLookup : public LabelTest, public ::testing::WithParamInterface<Lookup> {};

TEST_P(LabelLookup, GivesTheTextWithNestedKeysExpanded)
{
    EXPECT_EQ(Label::label(GetParam().key, GetParam().lang), GetParam().text);
}

// A key that cannot be resolved gives empty text when asked for directly, but the word "null" when
// nested in another text. Expansion is a single pass: "deep" takes in the text of "twice", and the
// keys that brings along stay as written.
INSTANTIATE_TEST_SUITE_P(
    Keys, LabelLookup,
    ::testing::Values(Lookup{"team", "", "Team"},                                 // the model's language
                      Lookup{"greeting", "fr", "Bonjour Équipe et null !"},        // nested in the asked language
                      Lookup{"greeting", "", "Hello Team, <b>null</b>"},           // nested key lacks the language
                      Lookup{"twice", "en", "Team/Team"},                          // both occurrences
                      Lookup{"deep", "en", "[%*%team%**%/%*%team%**%]"},           // one level deep
                      Lookup{"broken", "en", "%*%te\nam%**% Team"},                // no line break in a key
                      Lookup{"split", "en", "second"},                            // first element holding the language
                      Lookup{"missing", "en", ""}, Lookup{"only-fr", "nl", ""}));

TEST_F(LabelTest, BuiltInLabelsServeTheAccessScreen)
{
    // Swaps the test tree for the built-in one, still owned by the same Label object.
    labels->setLabels(Label::builtInLabels());
    EXPECT_EQ(Label::label("access-btn-txt1", "fr"), "Valider");
    EXPECT_EQ(Label::label("access-txt1", "nl"), "Uw Zarnet ID");
    EXPECT_EQ(Label::label("access-alert-error", "en"), "Wrong access code. Try again.");
}

TEST_F(LabelTest, TheTreeGoesWithItsOwnerAndAPatchWithNoOwnerReachesNoLaterTree)
{
    // With the owner gone the static lookup still works and answers empty text.
    labels.reset();
    EXPECT_EQ(Label::label("team", "en"), "");
    // No tree is alive to take this patch, and it must not be kept for the next one either; the
    // lookups after emplace() check that.
    Label::computeOptionalLabels(patch(nullptr, {entry("team", "<team><en>Crew</en></team>")}));
    EXPECT_EQ(Label::label("team", "en"), "");
    // Builds a Label without any XML, which starts with an empty tree.
    labels.emplace();
    EXPECT_EQ(Label::label("team", "en"), "");
    EXPECT_TRUE(Label::LABELS().children().empty());
}

TEST_F(LabelTest, PatchReplacesEveryElementOfItsKeyAndSetsTheChecksum)
{
    // The source has two "split" elements, French in one and English in the other. The patch puts
    // a single English element in place of both, so the French text is lost as well.
    Label::computeOptionalLabels(patch("c-1", {entry("split", "<split><en><![CDATA[patched]]></en></split>")}));
    EXPECT_EQ(Label::label("split", "en"), "patched");
    EXPECT_EQ(Label::label("split", "fr"), "");  // both old elements went
    EXPECT_EQ(Model::getText(Model::LABELS_CHECKSUM), "c-1");
}

TEST_F(LabelTest, PatchCanAddAndRenameKeys)
{
    // The xml_id picks the element to replace, while the tag inside xml_node becomes the new key.
    // The entry for "team" carries a "crew" element, so "team" disappears and "crew" answers. An
    // id not yet in the tree adds its element.
    Label::computeOptionalLabels(patch(7, {entry("brand-new", "<brand-new><en>new</en></brand-new>"),
                                           entry("team", "<crew><en>Crew</en></crew>")}));
    EXPECT_EQ(Label::label("brand-new", "en"), "new");
    EXPECT_EQ(Label::label("team", "en"), "");
    EXPECT_EQ(Label::label("crew", "en"), "Crew");
    // Compared as a record because the checksum keeps the type it came with, here a number.
    EXPECT_EQ(Model::getInfos(Model::LABELS_CHECKSUM), rt::Record(7));
}

TEST_F(LabelTest, BrokenPatchEntryKeepsTheLabelAndTheRestApplies)
{
    // Four bad entries come before a good one: a mismatched closing tag, a document type with its
    // own entity, an entry without an id, and a bare number. None may remove the old "team"
    // element, nor stop "split" from being applied.
    Label::computeOptionalLabels(patch("c-2", {entry("team", "<team><en>Broken</team>"),
                                               entry("team", "<!DOCTYPE x [<!ENTITY e \"E\">]><team><en>&e;</en></team>"),
                                               {{"xml_node", "<team/>"}}, 12,
                                               entry("split", "<split><en>ok</en></split>")}));
    EXPECT_EQ(Label::label("team", "en"), "Team");
    EXPECT_EQ(Label::label("split", "en"), "ok");
}

struct ChecksumCase {
    const char* name;
    rt::Record patch;
};

class LabelChecksumKept : public LabelTest, public ::testing::WithParamInterface<ChecksumCase> {};

TEST_P(LabelChecksumKept, WhenThePatchSetsNone)
{
    // A known value planted first tells "left alone" from "set to something else".
    Model::setInfos(Model::LABELS_CHECKSUM, "before", AppCoreState::appNamespace);
    Label::computeOptionalLabels(GetParam().patch);
    EXPECT_EQ(Model::getText(Model::LABELS_CHECKSUM), "before");
    EXPECT_EQ(Label::label("team", "en"), "Team");
}

// Null, empty text and zero count as no checksum, and a list or a record is not accepted as one.
// The last three cases are not records at all, though two of them contain the word "checksum".
INSTANTIATE_TEST_SUITE_P(Patches, LabelChecksumKept,
                         ::testing::Values(ChecksumCase{"noPatch", nullptr},
                                           ChecksumCase{"emptyText", {{"checksum", ""}, {"labels", rt::Record::array()}}},
                                           ChecksumCase{"zero", {{"checksum", 0}}},
                                           ChecksumCase{"labelsNotAList", {{"labels", "team"}}},
                                           ChecksumCase{"checksumAList", {{"checksum", {"c", 1}}}},
                                           ChecksumCase{"checksumARecord", {{"checksum", {{"c", 1}}}}},
                                           ChecksumCase{"patchAList", rt::Record::array({"checksum", "c"})},
                                           ChecksumCase{"patchAText", "checksum"},
                                           ChecksumCase{"patchANumber", 12}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LabelTest, PatchEntriesOfAnotherShapeAreSkippedAndTheRestApplies)
{
    LogCapture log;
    // Six entries are unusable: null, a number, a text, a list with the right values but no names,
    // an id that is a number, and a node that is null. Each logs one line, which gives the count
    // of 6 below.
    Label::computeOptionalLabels(patch(
        "c-4", {nullptr, 3, "team", rt::Record::array({"team", "<team><en>List</en></team>"}),
                {{"xml_id", 5}, {"xml_node", "<team><en>Number</en></team>"}}, {{"xml_id", "team"}, {"xml_node", nullptr}},
                entry("split", "<split><en>ok</en></split>")}));
    EXPECT_EQ(Label::label("team", "en"), "Team");
    EXPECT_EQ(Label::label("split", "en"), "ok");
    EXPECT_EQ(Model::getText(Model::LABELS_CHECKSUM), "c-4");
    EXPECT_EQ(log.count("Label::computeOptionalLabels: a patch entry without xml_id or xml_node is skipped"), 6);
}

TEST_F(LabelTest, ChecksumWithAnEmptyListChangesOnlyTheChecksum)
{
    // An empty list is still a valid patch, so the checksum moves on although no label changes.
    Label::computeOptionalLabels(patch("c-3", {}));
    EXPECT_EQ(Model::getText(Model::LABELS_CHECKSUM), "c-3");
    EXPECT_EQ(Label::label("team", "en"), "Team");
}

}  // namespace
