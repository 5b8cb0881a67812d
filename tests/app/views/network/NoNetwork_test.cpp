/*
 * Checks that the offline panel follows the model's network flag each time show() is called. The
 * tests set the flag, call show() and then look at the stage for the panel's position, its order
 * and its effect on taps.
 */
#include "harness/ViewsFixture.h"

#include "models/AppEdition.h"
#include "models/Model.h"
#include "views/network/NoNetwork.h"

namespace {

class NoNetworkTest : public ViewsFixture {
protected:
    void TearDown() override
    {
        // The flag lives in the static Model and would outlast the test, so it is set back to
        // online for whatever runs next.
        setNetwork(true);
        ViewsFixture::TearDown();
    }
    // Takes a Record and not a bool so that null, 0 and text can be stored as well.
    static void setNetwork(rt::Record value)
    {
        Model::setInfos(Model::HAS_NETWORK, std::move(value), Namespace{"application", AppEdition::APPLICATION_NAMESPACE});
    }
};

TEST_F(NoNetworkTest, OnePanelBroughtBackOnTopAtEachFailure)
{
    NoNetwork panel;
    panel.show();  // "hasNetwork" true: nothing
    EXPECT_EQ(stage().numChildren(), 0);

    setNetwork(false);
    panel.show();
    ASSERT_EQ(stage().numChildren(), 1);
    const auto shown = stage().getChildAt(0);
    EXPECT_DOUBLE_EQ(shown->x(), (stage().fullScreenWidth() - shown->width()) / 2);
    EXPECT_DOUBLE_EQ(shown->y(), (stage().fullScreenHeight() - shown->height()) / 2);

    int taps = 0;
    const ClipPtr later = tapCounter(taps);  // something shown since
    // The same panel moves above the newer clip: two children in all, with the panel now last.
    panel.show();
    EXPECT_EQ(stage().numChildren(), 2);
    EXPECT_EQ(stage().getChildAt(1), shown);

    setNetwork(true);
    panel.show();
    EXPECT_EQ(stage().numChildren(), 1);
    EXPECT_EQ(panel.lowerDisplayListIndex(), -1);
}

TEST_F(NoNetworkTest, OnlyTheValueFalseMeansOffline)
{
    NoNetwork panel;
    for (const rt::Record& value : {rt::Record(nullptr), rt::Record(0), rt::Record("false")}) {
        setNetwork(value);
        panel.show();
        EXPECT_EQ(stage().numChildren(), 0) << value.dump();
    }
}

TEST_F(NoNetworkTest, PanelCoversTheClipsBelowAndTouchStaysOn)
{
    int taps = 0;
    const ClipPtr below = tapCounter(taps, 0, stage().fullScreenHeight());
    NoNetwork panel;
    setNetwork(false);
    panel.show();
    tap(320, 568);  // on the panel
    tap(320, 40);   // beside it
    // The tap on the panel is swallowed and the one beside it counts, so the total is 1.
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(Gesture::gesture()->active());

    panel.hide();
    tap(320, 568);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(stage().numChildren(), 1);
}

}  // namespace
