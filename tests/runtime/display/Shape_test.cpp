/*
 * Parses a small SVG ring into vector art, wraps it in a shape and checks what comes out: where it
 * hits, how large it is and which pixels it paints under a scaling matrix. The last test stays
 * with the parser alone and expects null plus a reason for art it must turn down. The expected
 * numbers all follow from the circle's centre, radius and stroke width, so a change to the ring
 * means working them out again.
 */
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"

#include <gtest/gtest.h>

namespace {

// A red ring: centre (20, 20), radius 15, stroke 6 wide, nothing inside.
constexpr const char* kRing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
  <circle cx="20" cy="20" r="15" fill="none" stroke="#FF0000" stroke-width="6"/>
</svg>)";

rt::Shape ring()
{
    return rt::Shape(rt::VectorArt::fromSvg(kRing));
}

TEST(Shape, HitsOnlyWhereTheArtDraws)
{
    const auto shape = ring();
    const struct {
        rt::Point point;
        bool hit;
    } cases[] = {
        {{20, 5}, true},      // on the stroke, top
        {{35, 20}, true},     // on the stroke, right
        {{20, 20}, false},    // the hole in the middle
        {{3, 3}, false},      // inside the bounds, off the ring
        {{39.5, 20}, false},  // outside the bounds
    };
    for (const auto& c : cases)
        EXPECT_EQ(shape.hitContent(c.point), c.hit) << c.point.x << ", " << c.point.y;
}

TEST(Shape, BoundsHoldTheStroke)
{
    // Half of the stroke lies outside the radius, so the ring reaches 15 + 3 = 18 from its centre:
    // from 20 - 18 = 2 to 38, which is 36 across.
    EXPECT_EQ(ring().contentBounds(), (rt::Rect{2, 2, 36, 36}));
    EXPECT_EQ(rt::Shape().contentBounds(), rt::Rect{});
}

TEST(Shape, DrawsThroughTheTransform)
{
    const auto shape = ring();
    auto buffer = rt::BitmapData::create(80, 80);
    buffer->draw(shape, rt::Matrix::scaling(2, 2));
    // Halved, (40, 10) is (20, 5) on the stroke and (40, 40) is the hole, which must leave the
    // buffer clear.
    EXPECT_EQ(buffer->getPixel32(40, 10), 0xFFFF0000u);
    EXPECT_EQ(buffer->getPixel32(40, 40), 0u);
}

TEST(Shape, ArtThatCouldReachOutsideIsRefused)
{
    const struct {
        const char* svg;
        const char* reason;
    } cases[] = {
        {R"(<!DOCTYPE svg [<!ENTITY big "big">]><svg xmlns="http://www.w3.org/2000/svg"/>)", "document type"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><image href="/etc/hostname" width="5" height="5"/></svg>)", "data:"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">
              <image xlink:href="file:///etc/hostname" width="5" height="5"/></svg>)", "data:"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><rect></svg>)", "line 1"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(rt::VectorArt::fromSvg(c.svg, &error), nullptr) << c.svg;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
