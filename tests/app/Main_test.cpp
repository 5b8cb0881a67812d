#include "harness/RuntimeFixture.h"

#include "models/AppEdition.h"
#include "toolkit/system/AppStage.h"

namespace {

class MainSettingsTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        AppStage::setStage(&stage());
    }
    void TearDown() override
    {
        AppStage::setPause(false);
        AppEdition::CODE_NAME = AppEdition::TOLVANE;
        AppStage::setStage(nullptr);
        RuntimeFixture::TearDown();
    }
};

TEST_F(MainSettingsTest, PauseSetsTheFrameRate)
{
    AppStage::setPause(true);
    EXPECT_EQ(stage().frameRate(), AppStage::MIN_FPS);
    AppStage::setPause(false);
    EXPECT_EQ(stage().frameRate(), AppStage::MAX_FPS);
    EXPECT_FALSE(AppStage::pause());
}

TEST_F(MainSettingsTest, RootAddressFollowsTheEdition)
{
    EXPECT_EQ(AppEdition::ROOT_URL().back(), '/');
    AppEdition::CODE_NAME = "neither";
    EXPECT_EQ(AppEdition::ROOT_URL(), "");
}

}  // namespace
