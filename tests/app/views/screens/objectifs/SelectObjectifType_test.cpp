// The objective type chooser on the signed-in app.

#include "ObjectifsScreenFixture.h"

#include "views/screens/objectifs/SelectObjectifType.h"

#include <gtest/gtest.h>

namespace {

using SelectObjectifTypeTest = ObjectifsScreenFixture<SelectObjectifType>;

TEST_F(SelectObjectifTypeTest, ButtonsStandOneGapApartAndReportTheirChoiceAndTheBackZoneIs150Wide)
{
    signInAndMakeScreen("DemoLead0001");
    screen->show();
    ASSERT_TRUE(stepUntil([&] { return called("showed"); }, 3000));
    const auto& general = screen->generalButton();
    const auto& fonction = screen->fonctionButton();
    // The height left under the top 100 units and both buttons is cut in three and truncated. With
    // a bottom of 1920, a scale of 1 and buttons 500 high, the gap is 273, so the first button
    // stands at 373 and the second, half a gap below it, at 1009.5.
    const double gap = std::trunc((Screen::BOTTOM() - u(100) - 2 * general->height()) / 3);
    EXPECT_NEAR(general->y(), u(100) + gap, 0.5);
    EXPECT_NEAR(fonction->y(), general->y() + general->height() + gap / 2, 0.5);
    saveStage("SelectObjectifType");

    tap(general->x() + u(320), general->y() + u(100));
    tap(fonction->x() + u(320), fonction->y() + u(100));
    drag({general->x() + u(320), general->y() + u(100)}, {general->x() + u(320) + 20, general->y() + u(100)});
    tap(u(150), u(50));
    tap(u(152), u(50));
    // Five gestures give three reports: the 20-pixel drag and the tap at 152 add nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"showed", "click_general", "click_fonction", "click_back"}));

    screen->hide("right");
    ASSERT_TRUE(stepUntil([&] { return called("hidded"); }, 2000));
    EXPECT_FALSE(screen->header());
    screen->show("left");
    // The first "showed" is still in the list, so only the last entry tells that the second show
    // is done.
    ASSERT_TRUE(stepUntil([&] { return screen->header() && calls.back() == "showed"; }, 3000));
}

}  // namespace
