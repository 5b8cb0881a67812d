#include "harness/RuntimeFixture.h"

#include "Main.h"

namespace {

class MainSettingsTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Main::setStage(&stage());
    }
    void TearDown() override
    {
        Main::setPause(false);
        Main::CODE_NAME = Main::TOLVANE;
        Main::setStage(nullptr);
        RuntimeFixture::TearDown();
    }
};

TEST_F(MainSettingsTest, PauseSetsTheFrameRate)
{
    Main::setPause(true);
    EXPECT_EQ(stage().frameRate(), Main::MIN_FPS);
    Main::setPause(false);
    EXPECT_EQ(stage().frameRate(), Main::MAX_FPS);
    EXPECT_FALSE(Main::pause());
}

TEST_F(MainSettingsTest, RootAddressFollowsTheEdition)
{
    EXPECT_EQ(Main::ROOT_URL().back(), '/');
    Main::CODE_NAME = "neither";
    EXPECT_EQ(Main::ROOT_URL(), "");
}

}  // namespace
