/*
 * Checks which font face a family name and a bold flag resolve to. A name ending in "Bold" gives
 * the bold face even with the flag off, and a family that cannot be found still gets a face.
 */
#include "runtime/text/FontFace.h"

#include <gtest/gtest.h>

namespace {

TEST(FontFace, MissingFamiliesFallBack)
{
    const struct {
        const char* family;
        bool bold;
        rt::FontFace face;
    } cases[] = {
        {"Open Sans", false, {"Open Sans", false}},
        {"Open Sans", true, {"Open Sans", true}},
        {"Open Sans Bold", false, {"Open Sans", true}},
        {"DejaVu Sans", false, {"DejaVu Sans", false}},
        {"Verdana", false, {"DejaVu Sans", false}},  // no Verdana on the test machines
        {"Verdana Bold", false, {"DejaVu Sans", true}},
        {"No Such Family", false, {"Open Sans", false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::resolveFontFace(c.family, c.bold), c.face) << c.family;
}

}  // namespace
