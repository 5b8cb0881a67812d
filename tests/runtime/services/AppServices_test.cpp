/*
 * Checks rt::AppServices against descriptors written to a temporary folder: the version it parses,
 * the focus events it dispatches and its answers to orientation, link and language requests. The
 * base fixture routes the log into a vector, so a test can count the lines a call produced as well
 * as look at its result. Two parameterized fixtures derive from it and run one test body over a
 * table of descriptors or links. Where the version is not the point, a minimal valid descriptor is
 * used, so that construction adds no line to those counts.
 */
#include "runtime/services/AppServices.h"

#include "runtime/core/Log.h"
#include "runtime/events/EventTypes.h"
#include "harness/TestApplication.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

class AppServicesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { rt::test::ensureApplication(); }

    void SetUp() override
    {
        // The sink captures `this`, so it must not outlive the fixture; TearDown() replaces it
        // while `logged` still exists.
        rt::log::setSink([this](rt::log::Level, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override { rt::log::setSink(nullptr); }

    // Writes `text` to a fixed path under `tmp` and returns that path. A second call in one test
    // would replace the first text, and the file goes away with `tmp`.
    std::string descriptor(const std::string& text)
    {
        const QString path = tmp.path() + "/descriptor.xml";
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path.toStdString();
    }

    QTemporaryDir tmp;
    std::vector<std::string> logged;
};

TEST_F(AppServicesTest, VersionComesFromTheAppsOwnDescriptor)
{
    EXPECT_EQ(rt::AppServices(CIRCLE_TEST_ASSETS_DIR "/app-descriptor.xml").version(), "1.0.0");
}

struct DescriptorCase {
    std::string text;
    std::string version;
};

class AppServicesDescriptorTest : public AppServicesTest, public testing::WithParamInterface<DescriptorCase> {};

TEST_P(AppServicesDescriptorTest, ReadsTheVersionOrLogsWhyNot)
{
    EXPECT_EQ(rt::AppServices(descriptor(GetParam().text)).version(), GetParam().version);
    // An empty version in the table stands for a descriptor that must be refused. A refusal costs
    // exactly one log line, a version that reads costs none.
    EXPECT_EQ(logged.size(), GetParam().version.empty() ? 1u : 0u);
}

// The first row needs the white space around 2.3.4 trimmed, the second has a default namespace.
// The rest have no version element, a different root, a cut-off text and no text.
INSTANTIATE_TEST_SUITE_P(
    Descriptors, AppServicesDescriptorTest,
    testing::Values(DescriptorCase{"<application><versionNumber>\n  2.3.4 \n</versionNumber></application>", "2.3.4"},
                    DescriptorCase{R"(<application xmlns="urn:app:descriptor"><id>x</id><versionNumber>3.0.1</versionNumber></application>)",
                                   "3.0.1"},
                    DescriptorCase{"<application><name>no version</name></application>", ""},
                    DescriptorCase{"<other><versionNumber>1.0.0</versionNumber></other>", ""},
                    DescriptorCase{"<application><versionNumber>1.0", ""},
                    DescriptorCase{"", ""}));

TEST_F(AppServicesTest, MissingDescriptorGivesEmptyVersion)
{
    EXPECT_EQ(rt::AppServices(tmp.path().toStdString() + "/none.xml").version(), "");
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(AppServicesTest, FocusChangesAreDispatchedOnce)
{
    rt::AppServices services(descriptor("<application><versionNumber>1</versionNumber></application>"));
    std::vector<std::string> seen;
    for (const char* type : {rt::events::ACTIVATE, rt::events::DEACTIVATE})
        services.addEventListener(type, rt::Listener(type, [&seen](rt::Event& e) { seen.push_back(e.type()); }));

    // Services start out active, so the first true is no change. The repeated false and the
    // repeated true are dropped too, which leaves three events from six calls.
    for (const bool active : {true, false, false, true, true, false})
        services.setActive(active);
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate", "deactivate"}));
    EXPECT_FALSE(services.active());
}

TEST_F(AppServicesTest, OrientationRequestsAreRecordedAndOnlyPortraitIsTaken)
{
    rt::AppServices services(descriptor("<application><versionNumber>1</versionNumber></application>"));
    EXPECT_TRUE(services.orientationRequests().empty());
    EXPECT_TRUE(services.setOrientation("portrait"));
    // A refused orientation leaves the current one in place but is still recorded, so the requests
    // list holds both.
    EXPECT_FALSE(services.setOrientation("landscape"));
    EXPECT_EQ(services.orientation(), "portrait");
    EXPECT_EQ(services.orientationRequests(), (std::vector<std::string>{"portrait", "landscape"}));
    EXPECT_EQ(logged.size(), 1u);  // the refusal
}

struct LinkCase {
    std::string url;
    bool opened;
};

class AppServicesLinkTest : public AppServicesTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(AppServicesLinkTest, OnlyPhoneMessageAndMailLinksOpen)
{
    rt::AppServices services(descriptor("<application><versionNumber>1</versionNumber></application>"));
    EXPECT_EQ(services.openUrl(GetParam().url), GetParam().opened);
    EXPECT_EQ(services.openedUrls(), GetParam().opened ? std::vector<std::string>{GetParam().url} : std::vector<std::string>{});
    // Opened or refused, a link logs one line. This is an ASSERT because front() below needs that
    // line to exist.
    ASSERT_EQ(logged.size(), 1u);
    // The log may not hold what follows the first colon, such as the number in a tel: link. An
    // empty URL is left out because find() locates an empty string at 0, which would look like a
    // leak.
    if (!GetParam().url.empty()) {
        EXPECT_EQ(logged.front().find(GetParam().url.substr(GetParam().url.find(':') + 1)), std::string::npos)
            << "the link reached the log: " << logged.front();
    }
}

// "TEL:" and "Mailto:" show that the scheme is matched without regard to case; "telnet:" and
// "mail:" show that it must match whole, not by a prefix.
INSTANTIATE_TEST_SUITE_P(Links, AppServicesLinkTest,
                         testing::Values(LinkCase{"tel:+32470123456", true}, LinkCase{"TEL:0470", true},
                                         LinkCase{"sms:+32470123456", true}, LinkCase{"mailto:ann@example.com", true},
                                         LinkCase{"Mailto:ann@example.com?subject=hi", true},
                                         LinkCase{"telnet:host", false}, LinkCase{"http://example.com/?t=secret", false},
                                         LinkCase{"file:///etc/passwd", false}, LinkCase{"javascript:alert(1)", false},
                                         LinkCase{"mail:ann@example.com", false}, LinkCase{"", false}));

TEST_F(AppServicesTest, LanguageIsTwoLowerCaseLetters)
{
    rt::AppServices services(descriptor("<application><versionNumber>1</versionNumber></application>"));
    const std::string system = services.deviceLanguage();
    ASSERT_EQ(system.size(), 2u);
    // The casts matter: islower() is undefined for a negative char.
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(system[0])) && std::islower(static_cast<unsigned char>(system[1])));

    EXPECT_TRUE(services.setLanguageOverride("NL"));
    EXPECT_EQ(services.deviceLanguage(), "nl");
    // "é" is two bytes in UTF-8, so like "f1" it has the right size and must fail on its
    // characters. A refused override leaves "nl" standing.
    for (const std::string bad : {"fra", "f", "f1", "é"})
        EXPECT_FALSE(services.setLanguageOverride(bad)) << bad;
    EXPECT_EQ(services.deviceLanguage(), "nl");
    // An empty override is accepted and brings the system's language back.
    EXPECT_TRUE(services.setLanguageOverride(""));
    EXPECT_EQ(services.deviceLanguage(), system);
}

}  // namespace
