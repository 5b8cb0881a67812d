#include "runtime/core/Record.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Record, NumbersTurnIntoTheirShortestText)
{
    const std::pair<double, const char*> cases[] = {
        {1, "1"}, {0.5, "0.5"}, {-3, "-3"}, {0.1, "0.1"}, {-0.0, "0"}, {1e21, "1e+21"}, {123456789012, "123456789012"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(rt::numberText(value), text) << value;
    EXPECT_EQ(rt::numberText(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(Record, ValuesTurnIntoText)
{
    EXPECT_EQ(rt::toText(rt::Record("0475")), "0475");
    EXPECT_EQ(rt::toText(rt::Record(12)), "12");
    EXPECT_EQ(rt::toText(rt::Record(2.5)), "2.5");
    EXPECT_EQ(rt::toText(rt::Record(true)), "true");
    EXPECT_EQ(rt::toText(rt::Record(nullptr)), "");
}

TEST(Record, MissingKeyIsNotNull)
{
    const rt::Record record = rt::Record::parse(R"({"a": null})");
    ASSERT_TRUE(rt::field(record, "a").has_value());
    EXPECT_TRUE(rt::field(record, "a")->is_null());
    EXPECT_FALSE(rt::field(record, "b").has_value());
    EXPECT_FALSE(rt::field(rt::Record::array(), "a").has_value());
}

TEST(Record, TruthyIsEverythingButNullFalseZeroNaNAndEmptyText)
{
    const std::pair<rt::Record, bool> cases[] = {
        {nullptr, false}, {false, false}, {0, false}, {0.0, false}, {std::numeric_limits<double>::quiet_NaN(), false},
        {"", false},      {true, true},   {7, true},  {"0", true},  {rt::Record::object(), true},
        {rt::Record::array(), true},
    };
    for (const auto& [value, truthy] : cases)
        EXPECT_EQ(rt::truthy(value), truthy) << value.dump();
}
