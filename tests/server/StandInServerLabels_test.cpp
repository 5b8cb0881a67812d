// The labels file the app loads at start: well-formed, every key in the three
// languages, the texts the app's screens quote, and placeholders kept in translation.

#include "harness/ServerFixture.h"

#include <QXmlStreamReader>

#include <map>

namespace server_test {
namespace {

// key -> language -> text
using LabelTree = std::map<QString, std::map<QString, QString>>;

struct ParsedLabels {
    QString root;
    QStringList keyOrder;
    LabelTree texts;
    QString error;
};

ParsedLabels parseLabels(const QByteArray& xml)
{
    ParsedLabels parsed;
    QXmlStreamReader reader(xml);
    if (reader.readNextStartElement())
        parsed.root = reader.name().toString();
    while (reader.readNextStartElement()) {
        const QString key = reader.name().toString();
        parsed.keyOrder.append(key);
        while (reader.readNextStartElement()) {
            const QString language = reader.name().toString();
            parsed.texts[key][language] = reader.readElementText();
        }
    }
    if (reader.hasError())
        parsed.error = reader.errorString();
    return parsed;
}

class LabelsTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        startServer();
        const HttpReply reply = get(QStringLiteral("labels/labels.xml"));
        ASSERT_EQ(reply.status, 200);
        labels_ = parseLabels(reply.body);
        ASSERT_TRUE(labels_.error.isEmpty()) << labels_.error.toStdString();
    }

    QString text(const char* key, const char* language) const
    {
        const auto entry = labels_.texts.find(QString::fromLatin1(key));
        if (entry == labels_.texts.end())
            return QStringLiteral("<missing key>");
        const auto found = entry->second.find(QString::fromLatin1(language));
        return found == entry->second.end() ? QStringLiteral("<missing language>") : found->second;
    }

    ParsedLabels labels_;
};

TEST_F(LabelsTest, BeginsWithTheBuiltInKeysAndHoldsEveryKeyInThreeLanguages)
{
    EXPECT_EQ(labels_.root, "labels");
    ASSERT_GE(labels_.keyOrder.size(), 3);
    EXPECT_EQ(labels_.keyOrder.mid(0, 3), (QStringList{"access-txt1", "access-btn-txt1", "access-alert-error"}));
    for (const auto& [key, languages] : labels_.texts) {
        EXPECT_EQ(languages.size(), 3u) << key.toStdString();
        for (const char* language : {"fr", "nl", "en"}) {
            const auto found = languages.find(QString::fromLatin1(language));
            EXPECT_TRUE(found != languages.end() && !found->second.trimmed().isEmpty())
                << key.toStdString() << " " << language;
        }
    }
}

TEST_F(LabelsTest, TextsTheScreensQuote)
{
    const struct {
        const char* key;
        const char* language;
        const char* text;
    } cases[] = {
        {"access-txt1", "fr", "Votre code d'accès"},
        {"access-alert-error", "fr", "Code d'accès<br>non valide,<br>veuillez ré-essayer."},
        {"access-alert-error", "nl", "Verkeerd ID. Probeer opnieuw."},
        {"access-btn-txt1", "en", "Validate"},
        {"menu-objectifs", "fr", "% Objectifs"},
        {"menu-objectifs", "nl", "% Targets"},
        {"btn-add-challenge", "en", "Challenges"},
        {"menu-period-quadrimestre", "nl", "Vier maanden"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(c.key, c.language), QString::fromUtf8(c.text)) << c.key << " " << c.language;
}

// The screens fill these markers; a translation without them loses the value.
TEST_F(LabelsTest, PlaceholdersAreInEveryLanguage)
{
    const struct {
        const char* key;
        const char* placeholder;
    } cases[] = {
        {"challenge-max-first-to-points", "{?*?}"},
        {"challenge-max-score-to-groseilles", "{?*?}"},
        {"challenge-interst-obj-100pct-dc", "{(***)}"},
        {"interst-record-points", "{(*name*)}"},
        {"interst-record-points-self", "{(*pts*)}"},
        {"interst-record-multi-actions-others", "{(*nbr*)}"},
    };
    for (const auto& c : cases) {
        for (const char* language : {"fr", "nl", "en"})
            EXPECT_TRUE(text(c.key, language).contains(QString::fromLatin1(c.placeholder))) << c.key << " " << language;
    }
}

// Texts that the app joins with a value "at once" carry their own space.
TEST_F(LabelsTest, TextsFollowedByAValueEndWithASpace)
{
    for (const char* key : {"overtake-body", "undertake-body", "export-data-body", "challenge-interst-gagne-creator"}) {
        for (const char* language : {"fr", "nl", "en"})
            EXPECT_TRUE(text(key, language).endsWith(u' ')) << key << " " << language;
    }
}

// A patch's node is appended to the app's tree as it stands, so it must parse as a
// label element of its own.
TEST_F(LabelsTest, PatchNodesAreLabelElements)
{
    const Json patches = signIn(kRepCode).json()["response"]["optional_labels"]["labels"];
    ASSERT_FALSE(patches.empty());
    for (const Json& patch : patches) {
        const ParsedLabels node =
            parseLabels("<labels>" + QByteArray::fromStdString(patch["xml_node"].get<std::string>()) + "</labels>");
        ASSERT_TRUE(node.error.isEmpty()) << node.error.toStdString();
        ASSERT_EQ(node.keyOrder.size(), 1);
        EXPECT_EQ(node.keyOrder.front().toStdString(), patch["xml_id"].get<std::string>());
        EXPECT_EQ(node.texts.begin()->second.size(), 3u);
    }
}

}  // namespace
}  // namespace server_test
