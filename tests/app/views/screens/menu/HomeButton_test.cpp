// The home corner of screen headers and the keys it takes from the device.

#include "harness/SignedInWidgetsFixture.h"

#include "views/screens/menu/HomeButton.h"

#include "runtime/events/EventTypes.h"
#include "runtime/input/Keys.h"
#include "runtime/input/NativeTextField.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class HomeButtonTest : public SignedInWidgetsFixture {
protected:
    // A header as screens have one: opaque, the full width, 200 units high.
    ClipPtr header()
    {
        auto clip = std::make_shared<Clip>(
            rt::BitmapData::create(stage().fullScreenWidth(), static_cast<int>(u(200)), true, 0xFF3A4444), &stage());
        clip->addToDisplayList(stage());
        return clip;
    }
    double right() { return stage().fullScreenWidth(); }
};

TEST_F(HomeButtonTest, OnlyReleasesInTheHeadersTopRightCornerReportClickHome)
{
    std::vector<CallbackData> homes;
    const ClipPtr bar = header();
    HomeButton::show(bar);  // before any callback: a tap does nothing
    tap(right() - u(50), u(50));
    HomeButton::setCallback(recorder(homes));
    HomeButton::show(bar);  // given twice, it still reports once per tap

    struct Row {
        double x, y;  // design units from the header's top-right corner and top
        bool home;
    };
    const std::vector<Row> rows{
        {100, 50, true}, {100, 120, false}, {114, 100, true}, {116, 50, false}, {114, 101, false}, {5, 5, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.x) + ", " + std::to_string(row.y));
        homes.clear();
        tap(right() - u(row.x), u(row.y));
        ASSERT_EQ(homes.size(), row.home ? 1u : 0u);
        if (row.home) {
            EXPECT_EQ(homes[0].type, "click_home");
        }
    }
    homes.clear();
    step(600);
    drag({right() / 2, u(150)}, {right() - u(50), u(40)});
    EXPECT_EQ(homes.size(), 1u) << "a drag that ends in the corner";
}

// Typing into a field, and the keys a form listens to, go on as before once the home
// button exists; only the device's back and menu keys lose their default.
TEST_F(HomeButtonTest, OnlyTheNavigationKeysLoseTheirDefault)
{
    EXPECT_TRUE(runtime().keyDown(rt::keys::BACK));
    HomeButton::show(header());

    rt::NativeTextField field;
    field.setViewPort({u(20), u(400), u(600), u(80)});
    field.assignToStage(true);
    field.focus();
    runtime().typeText("Bonjour");
    EXPECT_EQ(field.text(), "Bonjour");

    std::vector<int> heard;
    stage().addEventListener(rt::events::KEY_DOWN, rt::Listener(owner_, "form", [&heard](rt::Event& event) {
                                 heard.push_back(dynamic_cast<rt::KeyEvent&>(event).keyCode);
                             }));
    EXPECT_TRUE(runtime().keyDown(rt::keys::ENTER));
    EXPECT_TRUE(runtime().keyDown(rt::keys::BACKSPACE));
    EXPECT_FALSE(runtime().keyDown(rt::keys::BACK));
    EXPECT_FALSE(runtime().keyDown(rt::keys::MENU));
    EXPECT_EQ(heard, (std::vector<int>{rt::keys::ENTER, rt::keys::BACKSPACE, rt::keys::BACK, rt::keys::MENU}));
    field.assignToStage(false);
}

TEST_F(HomeButtonTest, IsMadeOnce)
{
    HomeButton::homeButton();
    try {
        HomeButton second;
        FAIL() << "a second home button was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "HomeButton already exists");
    }
}

}  // namespace
