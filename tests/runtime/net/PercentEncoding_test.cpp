/*
 * Checks rt::percentEncode against a table of inputs and their encoded forms, and rt::formEncode
 * on whole lists of pairs.
 */
#include "runtime/net/PercentEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EncodingCase {
    std::string input;
    std::string encoded;
};

class PercentEncodeTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(PercentEncodeTest, EncodesEverythingButUnreserved)
{
    EXPECT_EQ(rt::percentEncode(GetParam().input), GetParam().encoded);
}

// The last row passes its length of 3, because a plain literal would end at the leading zero byte
// and leave an empty input.
INSTANTIATE_TEST_SUITE_P(Rows, PercentEncodeTest,
                         testing::Values(EncodingCase{"", ""},
                                         EncodingCase{"AZaz09-._~", "AZaz09-._~"},
                                         EncodingCase{"a+b", "a%2Bb"},
                                         EncodingCase{"a b", "a%20b"},
                                         EncodingCase{"&=#%?/", "%26%3D%23%25%3F%2F"},
                                         EncodingCase{"\xC3\xA9", "%C3%A9"},  // é in UTF-8
                                         EncodingCase{std::string("\0\x7F\xFF", 3), "%00%7F%FF"}));

TEST(FormEncodeTest, JoinsEncodedPairsInOrder)
{
    EXPECT_EQ(rt::formEncode({}), "");
    // Separators inside a name or value are escaped, and an empty value keeps its equals sign.
    EXPECT_EQ(rt::formEncode({{"z", "1"}, {"a b", "x&y=z"}, {"empty", ""}}), "z=1&a%20b=x%26y%3Dz&empty=");
}

}  // namespace
