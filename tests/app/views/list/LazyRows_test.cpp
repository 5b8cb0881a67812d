// Rows drawn on first sight: the buffer the undrawn rows share survives any of them
// going, and a drawn row goes with its own picture and its tap.

#include "harness/WidgetsFixture.h"

#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "views/list/LazyRows.h"

#include "runtime/core/Lifetime.h"
#include "runtime/symbols/SymbolLibrary.h"

namespace {

// Checks who owns the bitmaps of rows that are drawn lazily. Undrawn rows show one shared buffer,
// and drawing a row gives it a picture and a tap of its own. Releasing an undrawn row must
// therefore leave the buffer alone, while releasing a drawn one disposes its picture and removes
// its tap.
class LazyRowsTest : public WidgetsFixture {
protected:
    // Declared before the rows because members are built in this order and the rows' callback is
    // made with this owner.
    rt::Trackable owner;
    int taps = 0;
    LazyRows rows{Clip::TouchCallback(owner, "tap", [this](GestureData&) { ++taps; })};

    rt::MovieClipPtr rowSymbol() const
    {
        auto symbol = rt::SymbolLibrary::instance().create("RankingItemGraph");
        symbol->setScaleX(scale());
        symbol->setScaleY(scale());
        return symbol;
    }
};

TEST_F(LazyRowsTest, AnUndrawnRowGoesWithoutTheSharedBufferAndADrawnOneWithItsPictureAndTap)
{
    rows.start(200);
    const ClipPtr undrawn = rows.make({{"position", 1}}, 10, 0);
    const ClipPtr other = rows.make({{"position", 2}}, 10, 200);
    const ClipPtr drawn = rows.make({{"position", 3}}, 10, 400);
    const rt::BitmapDataPtr shared = other->bmp()->bitmapData();
    ASSERT_EQ(undrawn->bmp()->bitmapData(), shared);
    EXPECT_EQ(rows.rowHeight(), 200);
    EXPECT_EQ(other->data["position"], 2);
    EXPECT_EQ(other->offsetY, 200);

    // Drawing swaps the shared buffer for a new bitmap on this row alone; the other rows stay
    // undrawn.
    rows.draw(*drawn, rowSymbol());
    EXPECT_TRUE(rows.isDrawn(*drawn));
    EXPECT_FALSE(rows.isDrawn(*other));
    EXPECT_EQ(rows.drawnCount(), 1u);
    EXPECT_NE(drawn->bmp()->bitmapData(), shared);
    EXPECT_NE(drawn->mc(), nullptr);
    EXPECT_EQ(drawn->touchCallbackCount(GestureEvent::TAP_AND_UP), 1u);
    // Held by its own pointer so that it can still be asked whether it is disposed after the row
    // has let it go.
    const rt::BitmapDataPtr picture = drawn->bmp()->bitmapData();

    rows.release(*undrawn);
    EXPECT_FALSE(shared->disposed()) << "the other undrawn rows still show it";
    rows.release(*drawn);
    EXPECT_TRUE(picture->disposed());
    EXPECT_EQ(drawn->touchCallbackCount(GestureEvent::TAP_AND_UP), 0u);

    rows.releaseAll({other});
    EXPECT_EQ(rows.drawnCount(), 0u);
    EXPECT_EQ(rows.rowHeight(), 0);
}

}  // namespace
