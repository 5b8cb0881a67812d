/*
 * Checks the tree of display objects: how children are ordered, moved and refused, which events a
 * branch gets as it joins and leaves the stage, and how positions, sizes and hits are worked out
 * through nested transforms. Containers keep their children alive and a child has one parent at a
 * time, so adding it elsewhere moves it. Refused operations answer with null, false or -1, which
 * the tests check instead of exceptions.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An opaque red bitmap, size by size pixels, whose natural size makes the expected bounds easy to
// work out.
rt::BitmapPtr square(int size, const std::string& name = {})
{
    auto bmp = std::make_shared<rt::Bitmap>(rt::BitmapData::create(size, size, true, 0xFFFF0000));
    bmp->setName(name);
    return bmp;
}

// Lists the children from the bottom, index 0, to the top.
std::vector<std::string> names(const rt::DisplayObjectContainer& c)
{
    std::vector<std::string> out;
    for (const auto& child : c.children())
        out.push_back(child->name());
    return out;
}

TEST(DisplayList, IndexRules)
{
    rt::Sprite box;
    auto a = square(1, "a"), b = square(1, "b"), c = square(1, "c");
    box.addChild(a);
    box.addChild(b);
    EXPECT_EQ(box.addChildAt(c, 0), c);
    EXPECT_EQ(names(box), (std::vector<std::string>{"c", "a", "b"}));
    // The box has three children, so index 4 would leave a gap; the refusal must leave the count
    // at three.
    EXPECT_EQ(box.addChildAt(square(1, "x"), 4), nullptr);  // past the end
    EXPECT_EQ(box.numChildren(), 3);

    box.addChild(c);  // already a child: moves to the top
    EXPECT_EQ(names(box), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(box.setChildIndex(*c, 0));
    // With three children the indexes run from 0 to 2. The refused move leaves c at 0, as the next
    // line checks.
    EXPECT_FALSE(box.setChildIndex(*c, 3));
    EXPECT_EQ(box.getChildIndex(*c), 0);
    EXPECT_EQ(box.getChildByName("b"), b);
    EXPECT_EQ(box.getChildByName("nope"), nullptr);
    EXPECT_EQ(box.getChildAt(7), nullptr);

    rt::Sprite other;
    // Adding to a second parent takes the child out of the first, which then no longer finds it
    // and cannot remove it.
    other.addChild(a);  // moves from box to other
    EXPECT_EQ(a->parent(), &other);
    EXPECT_EQ(box.getChildIndex(*a), -1);
    EXPECT_EQ(box.removeChild(*a), nullptr);
}

TEST(DisplayList, RefusesCycles)
{
    auto outer = std::make_shared<rt::Sprite>();
    auto inner = std::make_shared<rt::Sprite>();
    outer->addChild(inner);
    // A loop would make the containers own each other and give a walk down the tree no end. Both
    // an ancestor and the object itself must be refused.
    EXPECT_EQ(inner->addChild(outer), nullptr);
    EXPECT_EQ(inner->addChild(inner), nullptr);
}

TEST(DisplayList, StageEventsReachTheWholeBranch)
{
    rt::Stage stage(100, 100);
    auto branch = std::make_shared<rt::Sprite>();
    auto leaf = square(2);
    branch->addChild(leaf);
    rt::Trackable listener;
    std::vector<std::string> seen;
    // The text is captured by value because the listener runs long after this call has returned;
    // seen is captured by reference and outlives the events.
    auto note = [&](const std::string& what) {
        return rt::Listener(listener, what, [&seen, what](rt::Event&) { seen.push_back(what); });
    };
    // The listeners go on after the leaf has joined the branch, so that first step is not
    // recorded.
    leaf->addEventListener(rt::events::ADDED_TO_STAGE, note("leaf on stage"));
    leaf->addEventListener(rt::events::REMOVED_FROM_STAGE, note("leaf off stage"));
    branch->addEventListener(rt::events::ADDED, note("branch added"));

    stage.addChild(branch);
    EXPECT_EQ(leaf->stage(), &stage);
    stage.removeChild(*branch);
    EXPECT_EQ(leaf->stage(), nullptr);
    // The branch's own ADDED comes before the leaf hears of the stage, though only the branch was
    // added to it directly.
    EXPECT_EQ(seen, (std::vector<std::string>{"branch added", "leaf on stage", "leaf off stage"}));
}

TEST(DisplayList, BoundsAndSizes)
{
    rt::Sprite parent;
    auto holder = std::make_shared<rt::Sprite>();
    parent.addChild(holder);
    auto bmp = square(10);
    bmp->setX(5);
    bmp->setY(-2);
    holder->addChild(bmp);
    holder->setScaleX(2);
    holder->setX(100);
    // The holder's scale applies to the child's offset as well as its size: x is 100 + 5 * 2 = 110
    // and the width 10 * 2 = 20. Vertically nothing is scaled.
    EXPECT_EQ(holder->getBounds(&parent), (rt::Rect{110, -2, 20, 10}));
    EXPECT_DOUBLE_EQ(holder->width(), 20);

    holder->setWidth(40);
    // The scale is worked out from the natural width of 10, so a width of 40 gives 4 whatever the
    // scale was before.
    EXPECT_DOUBLE_EQ(holder->scaleX(), 4);

    rt::Sprite empty;  // zero natural size: the setter does nothing (no infinite scale)
    empty.setWidth(50);
    EXPECT_DOUBLE_EQ(empty.scaleX(), 1);
}

TEST(DisplayList, TransformsMapBetweenSpaces)
{
    rt::Stage stage(100, 100);
    auto holder = std::make_shared<rt::Sprite>();
    holder->setX(10);
    holder->setY(20);
    holder->setScaleX(2);
    holder->setScaleY(2);
    stage.addChild(holder);
    // Scale first, then offset: 10 + 5 * 2 = 20 and 20 + 5 * 2 = 30.
    EXPECT_EQ(holder->localToGlobal({5, 5}), (rt::Point{20, 30}));
    EXPECT_EQ(holder->globalToLocal({20, 30}), (rt::Point{5, 5}));

    holder->setRotation(90);
    const auto m = holder->matrix();
    rt::Sprite copy;
    // Setting a matrix must recover rotation and scales from its terms; the tolerance covers
    // rounding in the trigonometry.
    copy.setMatrix(m);
    EXPECT_NEAR(copy.rotation(), 90, 1e-9);
    EXPECT_NEAR(copy.scaleX(), 2, 1e-9);
    EXPECT_NEAR(copy.scaleY(), 2, 1e-9);
}

TEST(DisplayList, HitTestPointWithAndWithoutShape)
{
    rt::Stage stage(100, 100);
    auto holder = std::make_shared<rt::Sprite>();
    auto left = square(10);
    auto right = square(10);
    right->setX(30);
    holder->addChild(left);
    holder->addChild(right);
    stage.addChild(holder);
    // The children cover x from 0 to 10 and from 30 to 40, so 20 lies in the gap between them but
    // within their joint box.
    EXPECT_TRUE(holder->hitTestPoint(20, 5));         // inside the bounding box
    EXPECT_FALSE(holder->hitTestPoint(20, 5, true));  // but on no child
    EXPECT_TRUE(holder->hitTestPoint(35, 5, true));
}

TEST(DisplayList, BitmapPixelsAreReadInItsOwnSpace)
{
    auto data = rt::BitmapData::create(4, 4);
    data->setPixel32(2, 1, 0xFF00FF00);
    rt::Bitmap bmp(data);
    // Fractions are cut off, so (2.9, 1.2) falls in pixel (2, 1); a point outside the buffer reads
    // 0.
    EXPECT_EQ(bmp.pixelAt({2.9, 1.2}), 0xFF00FF00u);
    EXPECT_EQ(bmp.pixelAt({1, 1}), 0u);
    EXPECT_EQ(bmp.pixelAt({-1, 1}), 0u);
    data->dispose();
    EXPECT_EQ(bmp.pixelAt({2, 1}), 0u);
    EXPECT_TRUE(bmp.contentBounds().isEmpty());
}

}  // namespace
