/*
 * Taps the welcome panel and the background beside it, and checks that the counter and the title
 * move for the panel alone.
 */
#include "harness/RuntimeFixture.h"

#include "Main.h"
#include "WelcomeDemo.h"

#include "runtime/display/TextField.h"

namespace {

class WelcomeDemoTest : public RuntimeFixture {
protected:
    void TearDown() override
    {
        // Main's stage is static, so it is cleared while this fixture's stage still exists.
        Main::setStage(nullptr);
        RuntimeFixture::TearDown();
    }
};

TEST_F(WelcomeDemoTest, PanelAnswersTapsOnItsOwnPixelsOnly)
{
    WelcomeDemo demo(stage());
    const auto& panel = *demo.panel();
    tap(panel.x() + panel.width() / 2, panel.y() + 40);
    tap(10, 10);  // the background, outside the panel
    EXPECT_EQ(demo.taps(), 1);
    EXPECT_EQ(panel.mc()->text("title_txt")->text(), "TAPS: 1");
    saveStage("welcome-demo-after-tap");
}

}  // namespace
