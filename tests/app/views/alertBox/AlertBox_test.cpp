/*
 * Opens toasts and button boxes on a simulated stage, moves the clock with step() and checks what
 * is on the stage and which callbacks have run. A box stands above a dim layer that comes from the
 * clip pool and may already serve another modal, so several tests compare depths before and after.
 * The text field is shared between boxes too, which is why its alpha and parent are checked once a
 * box has closed. Callbacks made by recorder() append to calls and received, in the order they
 * run.
 */
#include "harness/ViewsFixture.h"

#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/alertBox/DimLayer.h"
#include "views/textFieldTool/TextFieldTool.h"

#include "runtime/display/Bitmap.h"
#include "runtime/standins/Vibration.h"

#include <string>
#include <vector>

namespace {

class AlertBoxTest : public ViewsFixture {
protected:
    // A callback that keeps what it was given, each call.
    ComponentCallback recorder(const std::string& tag)
    {
        // The tag is captured by value because the callback runs later, inside step(), when the
        // caller's string may be gone.
        return ComponentCallback(owner_, tag, [this, tag](const CallbackData& d) {
            calls.push_back(tag);
            received.push_back(d.fields);
        });
    }
    const std::vector<int>& vibrations()
    {
        // The cast is to a reference, so a runtime with another kind of vibration throws
        // std::bad_cast instead of giving an empty list.
        return dynamic_cast<rt::RecordingVibration&>(runtime().vibration()).requests();
    }
    // The stage's children from the dim layer up, as the box shows them.
    std::vector<rt::DisplayObjectPtr> overLayer()
    {
        const auto& all = stage().children();
        const int layer = depthOf(*dimLayer()->bmp());
        // A negative depth means the layer is not on the stage, and the list is then empty. The +
        // 1 skips the layer itself, so index 0 is the box.
        return layer < 0 ? std::vector<rt::DisplayObjectPtr>{} : std::vector<rt::DisplayObjectPtr>(all.begin() + layer + 1, all.end());
    }
    rt::TextField& text() { return TextFieldTool::textField(); }
    // Another modal that holds the layer: the layer at its depth with the modal's clip above it.
    ClipPtr openOtherModal()
    {
        // The layer goes up first so that the clip added next lands above it, at the layer's depth
        // + 1.
        DimLayer::raise();
        return tapCounter(modalTaps, 300, 100);
    }

    std::vector<std::string> calls;
    std::vector<rt::Record> received;
    int modalTaps = 0;
};

TEST_F(AlertBoxTest, ToastCallsBackWhenItsFadeOutEnds)
{
    struct Row {
        double timeLength;
        rt::Record params;
        rt::Record expected;
        std::int64_t callbackMs;  // T + 1.0 s, T at least 0.6 s
    };
    const rt::Record record = {{"user_token", "u1"}};
    // A record or a non-empty string reaches the callback unchanged, while 0, false and "" arrive
    // as null. The lengths 0 and 0.3 are both raised to 0.6 s, which gives 0.6 + 1.0 = 1600 ms.
    const std::vector<Row> rows{
        {2, nullptr, nullptr, 3000},
        {0, record, record, 1600},
        {0.3, "firstname", "firstname", 1600},
        {5, 0, nullptr, 6000},
        {1, false, nullptr, 2000},
        {1, "", nullptr, 2000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.timeLength);
        received.clear();
        AlertBox::toast("Saved", false, recorder("toast"), row.params, row.timeLength);
        // Stops 20 ms short of the due time; the next step of 40 ms ends 20 ms past it, so the
        // callback is pinned to that window.
        step(row.callbackMs - 20);
        EXPECT_TRUE(received.empty());
        EXPECT_TRUE(AlertBox::isShowing());
        step(40);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0], row.expected);
        // Two more seconds show that the callback does not run a second time.
        step(2000);
        EXPECT_EQ(received.size(), 1u);
    }
}

TEST_F(AlertBoxTest, ToastWithoutAModalFadesTheLayerOutAndRemovesIt)
{
    AlertBox::toast("Hello<br>world");
    EXPECT_EQ(vibrations().size(), 1u);
    // By 350 ms the opening fade is over, so box and text must be fully opaque.
    step(350);
    const auto over = overLayer();
    ASSERT_EQ(over.size(), 2u);  // the box, then the text
    EXPECT_EQ(over[1].get(), &text());
    EXPECT_DOUBLE_EQ(over[0]->alpha(), 1);
    EXPECT_DOUBLE_EQ(text().alpha(), 1);
    // The text is centred in the box.
    const double boxMiddle = over[0]->y() + over[0]->height() / 2;
    EXPECT_NEAR(text().y() + text().height() / 2, boxMiddle, 1);
    EXPECT_DOUBLE_EQ(over[0]->y(), 0.25 * stage().fullScreenHeight());
    saveStage("toast");

    // With the default length T is 2 s, so the fade starts at 2400 ms and this stops 50 ms into
    // it. The 560 ms that follow end at 3010 ms, just after the toast closes at 3000 ms.
    step(2450 - 350);  // from T + 0.4 s the text and the layer fade
    EXPECT_LT(dimLayer()->alpha(), 1);
    step(560);
    EXPECT_FALSE(AlertBox::isShowing());
    EXPECT_EQ(text().parent(), nullptr);
    // Layer and text field are used again by later boxes, so their alpha must be back at 1 or the
    // next box would open invisible.
    EXPECT_DOUBLE_EQ(dimLayer()->alpha(), 1);
    EXPECT_DOUBLE_EQ(text().alpha(), 1);
}

TEST_F(AlertBoxTest, ToastOverAnotherModalGivesTheLayerBackAtItsDepth)
{
    const ClipPtr modal = openOtherModal();
    const int depth = depthOf(*dimLayer()->bmp());
    AlertBox::toast("Over a modal", true, recorder("toast"));
    // While the toast is up, the layer is lifted above the modal's clip so that the modal is
    // dimmed as well.
    EXPECT_GT(depthOf(*dimLayer()->bmp()), depthOf(*modal->bmp()));
    // Twelve steps of 250 ms cover the toast's whole 3 s. The layer must stay opaque throughout,
    // since the modal still needs it when the toast fades.
    for (int ms = 0; ms < 3000; ms += 250) {
        step(250);
        EXPECT_TRUE(AlertBox::isShowing());
        EXPECT_DOUBLE_EQ(dimLayer()->alpha(), 1);
    }
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(depthOf(*dimLayer()->bmp()), depth);
    EXPECT_EQ(depthOf(*modal->bmp()), depth + 1);
    // Still true although the toast has gone, because the other modal keeps the layer up.
    EXPECT_TRUE(AlertBox::isShowing());
}

TEST_F(AlertBoxTest, ButtonsStandAboveTheBoxBottom)
{
    const double scale = AppStage::scale();
    for (const char* second : {"", "CANCEL"}) {
        SCOPED_TRACE(second);
        AlertBox::alertTwoButtons("Delete this action?", "OK", second);
        step(350);
        const auto over = overLayer();
        // An empty second label means a box with one button, hence three children instead of four.
        const bool two = *second != '\0';
        ASSERT_EQ(over.size(), two ? 4u : 3u);  // box, text, button 1 (, button 2)
        const auto& box = *over[0];
        const auto& button1 = *over[2];
        EXPECT_EQ(over[1].get(), &text());
        EXPECT_DOUBLE_EQ(button1.x(), 0);
        EXPECT_LT(text().y() + text().height(), button1.y());
        if (two) {
            const auto& button2 = *over[3];
            // Margins are in design units, so they are multiplied by the scale. Two buttons leave
            // 10 below the second and 10 between them; a single button leaves 20 below itself.
            EXPECT_DOUBLE_EQ(button2.y() + button2.height(), box.y() + box.height() - 10 * scale);
            EXPECT_DOUBLE_EQ(button1.y() + button1.height(), button2.y() - 10 * scale);
            saveStage("alert-two-buttons");
        } else {
            EXPECT_DOUBLE_EQ(button1.y() + button1.height(), box.y() + box.height() - 20 * scale);
        }
        // Closes the box before the next row. A box still open would make the next one wait, and
        // overLayer() would list the old one.
        tap(320, button1.y() + button1.height() / 2);
        step(300);
    }
}

TEST_F(AlertBoxTest, TapCallsTheButtonOnceAfterTheBoxHasGone)
{
    int below = 0;
    const ClipPtr strip = tapCounter(below, 600, 200);  // under the buttons, covered by the layer
    // Each button has its own callback and parameter: "firstname" goes with YES and null with NO.
    // The final false turns the vibration off.
    AlertBox::alertTwoButtons("Log out?", "YES", "NO", recorder("yes"), recorder("no"), "firstname", nullptr, false);
    EXPECT_TRUE(vibrations().empty());
    step(350);
    const auto over = overLayer();
    ASSERT_EQ(over.size(), 4u);
    const rt::DisplayObject& button2 = *over[3];
    // Worked out before the tap, because the same spot is tapped again after the button has left
    // the stage.
    const double y2 = button2.y() + button2.height() / 2;

    tap(320, y2);
    // 210 ms is just past the 0.2 s fade and before the callback, due at 0.3 s.
    step(210);
    EXPECT_FALSE(AlertBox::isShowing());  // the box has gone ...
    EXPECT_TRUE(calls.empty());           // ... and the callback waits 0.1 s more
    tap(320, y2);                         // after the box: falls on the clip below
    step(1000);
    EXPECT_EQ(calls, std::vector<std::string>{"no"});
    EXPECT_EQ(received[0], rt::Record(nullptr));
    // One tap, not two: the first was taken by the button and did not reach the strip beneath.
    EXPECT_EQ(below, 1);
}

TEST_F(AlertBoxTest, SecondTapDuringTheFadeAndButtonsWithoutCallback)
{
    AlertBox::alertTwoButtons("Choose", "FIRST", "SECOND", {}, recorder("second"), nullptr, "p2");
    step(350);
    const auto over = overLayer();
    ASSERT_EQ(over.size(), 4u);
    const double y1 = over[2]->y() + over[2]->height() / 2;
    const double y2 = over[3]->y() + over[3]->height() / 2;

    // The first tap settles the choice even without a callback, so the later release on the second
    // button must not run "second".
    tap(320, y1);                        // the first button has no callback
    drag({100, y2}, {500, y2}, 5, 20);  // a release on the second within the 0.2 s fade
    step(1000);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(AlertBox::isShowing());
}

TEST_F(AlertBoxTest, BoxAskedForWhileOneShowsWaitsItsTurn)
{
    const ClipPtr modal = openOtherModal();
    const int depth = depthOf(*dimLayer()->bmp());
    // Three boxes are asked for over a modal. The queue must keep their order, and each callback
    // must get its own parameter.
    AlertBox::toast("First", false, recorder("toast"), "t");
    step(500);
    AlertBox::alertTwoButtons("Second", "OK", "", recorder("ok"), {}, "b");
    AlertBox::toast("Third", false, recorder("third"), nullptr, 0);

    // One box at a time: the two-button box opens as the toast closes.
    step(2480);
    // 500 + 2480 = 2980 ms, 20 ms before the first toast ends at 3000 ms; the 40 ms step below
    // crosses that point.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(overLayer().size(), 2u);  // the toast's box and text
    step(40);
    EXPECT_EQ(calls, std::vector<std::string>{"toast"});
    step(350);
    const auto over = overLayer();
    ASSERT_EQ(over.size(), 3u);
    tap(320, over[2]->y() + over[2]->height() / 2);
    step(300);
    EXPECT_EQ(calls, (std::vector<std::string>{"toast", "ok"}));
    // The third toast asked for length 0, so it lasts 0.6 s and calls back 1 s later, within these
    // 1600 ms.
    step(1600);
    EXPECT_EQ(calls, (std::vector<std::string>{"toast", "ok", "third"}));
    EXPECT_EQ(received, (std::vector<rt::Record>{"t", "b", nullptr}));

    step(3000);
    EXPECT_EQ(calls.size(), 3u);
    // After the whole queue the layer is back under the modal, at the depth it had before the
    // first box.
    EXPECT_EQ(depthOf(*dimLayer()->bmp()), depth);
    EXPECT_EQ(depthOf(*modal->bmp()), depth + 1);
    EXPECT_DOUBLE_EQ(dimLayer()->alpha(), 1);
}

TEST_F(AlertBoxTest, WaitingBoxRaisesTheLayerAfreshAndTheLastTakesItDown)
{
    AlertBox::toast("One", false, recorder("one"));
    step(2600);  // the first toast's layer is fading out
    AlertBox::toast("Two", false, recorder("two"));
    // The second toast opens when the first closes, at 3000 ms. The clock is now at 4600 ms, so it
    // is 1.6 s old and its own fade, due at 2.4 s, has not begun.
    step(2000);
    EXPECT_TRUE(AlertBox::isShowing());
    EXPECT_DOUBLE_EQ(dimLayer()->alpha(), 1);  // the second box raised it afresh
    step(2000);
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(AlertBox::isShowing());
}

TEST_F(AlertBoxTest, DestroyCancelsEverythingAndThePoolMayDestroyTheLayerAgain)
{
    AlertBox::alertTwoButtons("Log out?", "YES", "", recorder("yes"));
    AlertBox::toast("Waiting", false, recorder("waiting"));
    step(350);
    const auto over = overLayer();
    ASSERT_EQ(over.size(), 3u);
    // Leaves three things for destroy() to cancel: the closing fade, the callback of "yes" and the
    // waiting toast.
    tap(320, over[2]->y() + over[2]->height() / 2);  // the callback is due 0.3 s later
    // Holding the pointer keeps the clip alive, so it can still be inspected after destroy().
    const ClipPtr layer = dimLayer();

    AlertBox::destroy();
    AlertBox::destroy();  // no instance: nothing
    EXPECT_FALSE(runtime().juggler().hasTweensOf(*layer));
    EXPECT_FALSE(runtime().juggler().hasTweensOf(text()));
    // Longer than either box would need, so anything left scheduled would show up in calls.
    step(5000);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(layer->displayListParent(), nullptr);
    layer->destroy();  // the pool's own teardown
    for (const auto& child : stage().children()) {
        if (const auto* bitmap = dynamic_cast<const rt::Bitmap*>(child.get())) {
            // A bitmap left on the stage with disposed pixels could no longer be drawn.
            EXPECT_TRUE(bitmap->bitmapData() && !bitmap->bitmapData()->disposed());
        }
    }

    // The next box is made anew, over the pool built again.
    ClipPooler::destroy();
    const auto rebuilt = ClipPooler::create<TestPool>();
    AlertBox::toast("Again", false, recorder("again"));
    EXPECT_TRUE(AlertBox::isShowing());
    step(3100);
    EXPECT_EQ(calls, std::vector<std::string>{"again"});
}

TEST_F(AlertBoxTest, WithoutAPoolTheBoxStillShowsAndCallsBack)
{
    // Without a pool there is no dim layer to raise, yet the toast must keep its timing and call
    // back at 3000 ms.
    ClipPooler::destroy();
    EXPECT_FALSE(AlertBox::isShowing());
    AlertBox::toast("No layer", false, recorder("toast"));
    step(3100);
    EXPECT_EQ(calls, std::vector<std::string>{"toast"});
}

}  // namespace
