#include "runtime/anim/Easing.h"

#include <gtest/gtest.h>

namespace {

class EasingEnds : public ::testing::TestWithParam<rt::Ease> {};

TEST_P(EasingEnds, StartAtZeroAndEndAtOne)
{
    EXPECT_DOUBLE_EQ(rt::easeValue(GetParam(), 0), 0);
    EXPECT_DOUBLE_EQ(rt::easeValue(GetParam(), 1), 1);
    EXPECT_DOUBLE_EQ(rt::easeValue(GetParam(), -0.5), 0);
    EXPECT_DOUBLE_EQ(rt::easeValue(GetParam(), 1.5), 1);
}

using E = rt::Ease;
INSTANTIATE_TEST_SUITE_P(AllCurves, EasingEnds,
                         ::testing::Values(E::Linear, E::QuadIn, E::QuadOut, E::QuadInOut, E::StrongIn, E::StrongOut,
                                           E::StrongInOut, E::ExpoIn, E::ExpoOut, E::ExpoInOut, E::BackIn, E::BackOut,
                                           E::BackInOut, E::ElasticIn, E::ElasticOut, E::ElasticInOut, E::BounceIn,
                                           E::BounceOut, E::BounceInOut));

TEST(Easing, CurvesHaveTheirShape)
{
    EXPECT_DOUBLE_EQ(rt::easeValue(rt::kDefaultEase, 0.5), 0.75);  // quadratic ease-out
    EXPECT_DOUBLE_EQ(rt::easeValue(E::QuadIn, 0.5), 0.25);
    EXPECT_LT(rt::easeValue(E::BackIn, 0.2), 0);      // pulls back first
    EXPECT_GT(rt::easeValue(E::ElasticOut, 0.2), 1);  // overshoots
    EXPECT_GT(rt::easeValue(E::StrongOut, 0.2), rt::easeValue(E::QuadOut, 0.2));
}

}  // namespace
