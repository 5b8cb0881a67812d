/*
 * Checks that bitmaps with equal pixels can stand on one buffer while behaving as separate
 * bitmaps. The tests pass freshly built pictures through share() or keepSymbolArt(), change,
 * dispose or release one of them, and then compare buffer addresses and pixel values. The sharing
 * object must not own what it has seen: a bitmap lives only as long as its user holds it, and one
 * that was written to must no longer be handed out as the old picture.
 */
#include "display/BitmapDataAccess.h"
#include "runtime/display/SharedPixels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Equal arguments give equal pixels in a new bitmap, so two calls can only end up on one buffer
// through sharing. The half-transparent patch keeps the picture from being a single flat colour.
rt::BitmapDataPtr art(int w = 6, int h = 4, bool transparent = true)
{
    auto data = rt::BitmapData::create(w, h, transparent, 0xFF336699);
    data->fillRect({1, 1, 2, 2}, 0x80FFCC00);
    return data;
}

bool sameBuffer(const rt::BitmapData& a, const rt::BitmapData& b)
{
    // Compares addresses, not contents. constBits() matters here: the writable bits() of a shared
    // QImage would first make a private copy, and the check would undo the very sharing it looks
    // for.
    return rt::detail::BitmapDataAccess::image(a).constBits() == rt::detail::BitmapDataAccess::image(b).constBits();
}

TEST(SharedPixels, BuffersOfTheSamePixelsShareOneUntilOneIsDrawnInto)
{
    rt::SharedPixels shared;
    const auto first = shared.share(art());
    const auto second = shared.share(art());
    const auto third = shared.share(art());
    // The bitmaps stay distinct objects; only the storage below them is common.
    ASSERT_NE(first, second);
    EXPECT_TRUE(sameBuffer(*first, *second));
    EXPECT_TRUE(sameBuffer(*first, *third));

    // The write must split off the written bitmap alone, leaving the first and third still on
    // their common buffer.
    second->setPixel32(0, 0, 0xFFFFFFFF);
    EXPECT_FALSE(sameBuffer(*first, *second));
    EXPECT_TRUE(sameBuffer(*first, *third));
    EXPECT_EQ(second->getPixel32(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(first->getPixel32(0, 0), 0xFF336699u);
    EXPECT_EQ(third->getPixel32(0, 0), 0xFF336699u);

    // Disposing one user of the buffer must not take the pixels from another.
    first->dispose();
    EXPECT_EQ(third->getPixel32(1, 1), art()->getPixel32(1, 1));
}

TEST(SharedPixels, OnlyTheSamePixelsOfAHeldBufferAreShared)
{
    struct Case {
        const char* name;
        std::function<rt::BitmapDataPtr(rt::SharedPixels&)> second;  // after `first` was shared
    };
    // Declared ahead of the table because two of the rows capture it by reference; the loop below
    // gives it a new bitmap before a row runs.
    rt::BitmapDataPtr first;
    const Case cases[] = {
        {"one pixel differs", [](rt::SharedPixels& s) {
             // (5, 3) is the last pixel of a 6 x 4 picture, so a comparison that stops early would
             // miss the difference.
             auto other = art();
             other->setPixel32(5, 3, 0xFF000000);
             return s.share(other);
         }},
        {"another size", [](rt::SharedPixels& s) { return s.share(art(4, 6)); }},
        {"opaque", [](rt::SharedPixels& s) { return s.share(art(6, 4, false)); }},
        {"the first was drawn into since", [&first](rt::SharedPixels& s) {
             first->fillRect({0, 0, 1, 1}, 0xFF00FF00);
             return s.share(art());
         }},
        {"the first was disposed", [&first](rt::SharedPixels& s) {
             first->dispose();
             return s.share(art());
         }},
    };
    for (const Case& c : cases) {
        rt::SharedPixels shared;
        first = shared.share(art());
        const auto second = c.second(shared);
        // A disposed bitmap has no buffer left to compare. That row is still checked below.
        if (!first->disposed()) {
            EXPECT_FALSE(sameBuffer(*first, *second)) << c.name;
        }
        // The second is held from now on: a third of its pixels shares it.
        EXPECT_TRUE(sameBuffer(*second, *shared.share(second->clone()))) << c.name;
    }
    rt::SharedPixels shared;
    EXPECT_EQ(shared.share(nullptr), nullptr);
}

TEST(SharedPixels, ABufferLetGoIsNotKeptAlive)
{
    rt::SharedPixels shared;
    std::weak_ptr<rt::BitmapData> gone = shared.share(art());
    // The returned pointer was a temporary, so the weak one can only have expired if share() kept
    // no owner of its own.
    EXPECT_TRUE(gone.expired());
    // The sizes run from 1 x 1 to 13 x 15 and on to 5 x 16 without a repeat, so the 200 pictures
    // are all different and none can stand in for another.
    for (int n = 0; n < 200; ++n)
        shared.share(art(1 + n % 13, 1 + n / 13));  // each let go at once: the map sweeps them
    const auto kept = shared.share(art());
    EXPECT_TRUE(sameBuffer(*kept, *shared.share(art())));
}

// A symbol's first drawing, kept under its key: later ones get clones of it while it
// is held and unwritten, and nothing otherwise.
TEST(SharedPixels, KeptSymbolArtComesBackAsClonesOnlyWhileHeldAndUnwritten)
{
    const rt::SharedPixels::SymbolArtKey key{"BadgeGraph", 2};
    struct Row {
        const char* what;
        // Works on the test's own vector, which is what keeps the frames alive; resetting an
        // element therefore releases that bitmap.
        std::function<void(std::vector<rt::BitmapDataPtr>&)> after;  // done to the kept frames
        bool comesBack;
    };
    const Row rows[] = {
        {"untouched", [](auto&) {}, true},
        {"a frame drawn into", [](auto& frames) { frames[1]->setPixel32(0, 0, 0xFFFFFFFF); }, false},
        {"a frame disposed", [](auto& frames) { frames[0]->dispose(); }, false},
        {"a frame let go", [](auto& frames) { frames[1].reset(); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        rt::SharedPixels shared;
        // Two sizes make a mix-up in the order of the clones visible.
        std::vector<rt::BitmapDataPtr> frames{art(), art(3, 3)};
        shared.keepSymbolArt(key, frames);
        row.after(frames);
        const auto clones = shared.symbolArt(key);
        if (!row.comesBack) {
            // The frames come back as a set or not at all: one changed or lost frame out of two is
            // enough to give an empty result.
            EXPECT_TRUE(clones.empty());
            continue;
        }
        ASSERT_EQ(clones.size(), 2u);
        EXPECT_NE(clones[0], frames[0]);
        EXPECT_TRUE(sameBuffer(*clones[0], *frames[0]));
        EXPECT_TRUE(sameBuffer(*clones[1], *frames[1]));
        clones[0]->setPixel32(0, 0, 0xFFFFFFFF);  // the clone gets its own copy; the kept art stays
        EXPECT_EQ(shared.symbolArt(key).size(), 2u);
        EXPECT_EQ(frames[0]->getPixel32(0, 0), 0xFF336699u);
    }

    rt::SharedPixels shared;
    const std::vector<rt::BitmapDataPtr> frames{art()};
    shared.keepSymbolArt(key, frames);
    // Each of these keys departs from the kept one in the number, the trailing values or the class
    // name, and must find nothing although the frames are still held.
    for (const rt::SharedPixels::SymbolArtKey& other :
         {rt::SharedPixels::SymbolArtKey{"BadgeGraph", 3}, rt::SharedPixels::SymbolArtKey{"BadgeGraph", 2, 100, -1},
          rt::SharedPixels::SymbolArtKey{"OtherGraph", 2}})
        EXPECT_TRUE(shared.symbolArt(other).empty()) << other.className << " at " << other.scale;
}

}  // namespace
