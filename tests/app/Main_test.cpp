/*
 * Checks how long the process-wide settings of AppStage and AppEdition last. Their values are read
 * through static getters, yet they belong to an owning object and fall back to defaults once it is
 * destroyed. The fixture keeps its AppStage in an optional, so a test can end it and start another
 * halfway, while the edition tests make a local AppEdition of their own.
 */
#include "harness/RuntimeFixture.h"

#include "models/AppEdition.h"
#include "toolkit/system/AppStage.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {

class MainSettingsTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The base set-up runs first, because the AppStage is built on the runtime's stage.
        appStage.emplace(stage());
    }
    void TearDown() override
    {
        // The owner holds on to the runtime's stage, so it goes before the runtime is torn down.
        appStage.reset();
        RuntimeFixture::TearDown();
    }

    std::optional<AppStage> appStage;
};

TEST_F(MainSettingsTest, PauseSetsTheFrameRate)
{
    appStage->setPause(true);
    EXPECT_EQ(stage().frameRate(), AppStage::MIN_FPS);
    appStage->setPause(false);
    EXPECT_EQ(stage().frameRate(), AppStage::MAX_FPS);
    EXPECT_FALSE(AppStage::pause());
}

TEST_F(MainSettingsTest, TheStagesSettingsGoWithItsOwnerAndANewOneStartsFromTheDefaults)
{
    appStage->setPause(true);
    appStage->setInFocus(false);
    ASSERT_TRUE(AppStage::pause());
    appStage.reset();
    EXPECT_EQ(AppStage::stage(), nullptr);
    EXPECT_DOUBLE_EQ(AppStage::scale(), 1.0);
    EXPECT_TRUE(AppStage::IN_FOCUS());
    EXPECT_FALSE(AppStage::pause());
    EXPECT_THROW(AppStage::requireStage("test"), std::logic_error);
    appStage.emplace(stage());
    EXPECT_EQ(AppStage::stage(), &stage());
    EXPECT_TRUE(AppStage::IN_FOCUS());
    EXPECT_FALSE(AppStage::pause());
}

TEST_F(MainSettingsTest, TheEditionsSettingsGoWithItsOwnerAndANewOneStartsFromTheBuilds)
{
    // Read before an AppEdition exists here, so these are the build's own values, to compare with
    // later.
    const std::string buildEdition = AppEdition::CODE_NAME();
    const std::string buildAddress = AppEdition::ROOT_URL();
    {
        AppEdition edition;
        // Takes whichever edition the build is not, so the change shows in either build.
        edition.setCodeName(AppEdition::BRAMELOR == buildEdition ? AppEdition::TOLVANE : AppEdition::BRAMELOR);
        edition.overrideRootUrl("http://127.0.0.1:9/");
        edition.setDebug(true);
        edition.setVersion("2.0.1");
        edition.openSigninAtStart(true);
        ASSERT_NE(AppEdition::CODE_NAME(), buildEdition);
        ASSERT_EQ(AppEdition::ROOT_URL(), "http://127.0.0.1:9/");
        ASSERT_TRUE(AppEdition::DEBUG());
        ASSERT_EQ(AppEdition::VERSION(), "2.0.1");
    }
    for (int owners = 0; owners < 2; ++owners) {  // none, then a new one
        std::optional<AppEdition> next;
        if (owners == 1)
            next.emplace();
        EXPECT_EQ(AppEdition::CODE_NAME(), buildEdition);
        EXPECT_EQ(AppEdition::ROOT_URL(), buildAddress);
        EXPECT_FALSE(AppEdition::DEBUG());
        EXPECT_EQ(AppEdition::VERSION(), "");
        EXPECT_FALSE(AppEdition::takeSigninAtStart());
    }
}

TEST_F(MainSettingsTest, RootAddressFollowsTheEdition)
{
    EXPECT_EQ(AppEdition::ROOT_URL().back(), '/');
    AppEdition edition;
    // A code name that matches no edition gives an empty address, not the build's address.
    edition.setCodeName("neither");
    EXPECT_EQ(AppEdition::ROOT_URL(), "");
}

}  // namespace
