// Dropping a record empties it, however it nests, and a record nested deeper than the
// recursion goes the same way without overflowing the stack.

#include "toolkit/utils/RecordDrop.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordDropTest, EmptiesARecordWhateverItHolds)
{
    struct Case {
        const char* name;
        rt::Record record;
        rt::Record emptied;
    };
    const Case cases[] = {
        {"a ranking entry", {{"position", 1}, {"user", {{"user_token", "u-1"}, {"firstname", "Rep"}}}},
         rt::Record::object()},
        {"a list of entries", rt::Record::array({{{"a", 1}}, {{"b", {1, 2, 3}}}}), rt::Record::array()},
        {"a text", "Rep", "Rep"},
        {"nothing", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        rt::Record record = c.record;
        dropRecord(record);
        EXPECT_EQ(record, c.emptied) << c.name;
    }
}

TEST(RecordDropTest, ARecordNestedTenThousandDeepIsEmptiedWithoutOverflowingTheStack)
{
    rt::Record record = rt::Record::object();
    rt::Record* inner = &record;
    for (int i = 0; i < 10000; ++i)
        inner = &(*inner)["child"];
    *inner = "bottom";
    dropRecord(record);
    EXPECT_EQ(record, rt::Record::object());
}

}  // namespace
