// How the product lists compare a product's flags: loosely with a number, so that the
// texts "0" and "1" count, while an absent field equals nothing. The catalogue shows a
// mark for a flag equal to 1 and the products by actions hides it only for a flag equal
// to 0, so an absent flag shows the mark in the second and not in the first.

#include "views/screens/team/ProductFields.h"

#include <gtest/gtest.h>

namespace {

TEST(ProductFields, FlagsCompareLooselyAndAnAbsentFlagEqualsNeitherZeroNorOne)
{
    const struct {
        const char* what;
        rt::Record product;
        bool isZero, isOne;
    } cases[] = {
        {"0", {{"tl_only", 0}}, true, false},
        {"1", {{"tl_only", 1}}, false, true},
        {"\"0\"", {{"tl_only", "0"}}, true, false},
        {"\"1\"", {{"tl_only", "1"}}, false, true},
        {"\"\"", {{"tl_only", ""}}, true, false},
        {"true", {{"tl_only", true}}, false, true},
        {"null", {{"tl_only", nullptr}}, false, false},
        {"absent", rt::Record::object(), false, false},
        {"\"yes\"", {{"tl_only", "yes"}}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(productFields::looselyEquals(c.product, "tl_only", 0), c.isZero) << c.what;
        EXPECT_EQ(productFields::looselyEquals(c.product, "tl_only", 1), c.isOne) << c.what;
    }
}

TEST(ProductFields, TheMoreMarkComesAtFiftyCharacters)
{
    EXPECT_FALSE(productFields::hasLongDescription({{"description", std::string(49, 'a')}}));
    EXPECT_TRUE(productFields::hasLongDescription({{"description", std::string(50, 'a')}}));
    EXPECT_FALSE(productFields::hasLongDescription({{"description", std::string(47, 'a') + "éé"}})) << "characters, not bytes";
    EXPECT_FALSE(productFields::hasLongDescription(rt::Record::object()));
}

}  // namespace
