/*
 * Checks the text dump of a record: a lone string gets one tagged line, while nested objects get
 * start and end marks, indented further at each level.
 */
#include "toolkit/utils/DeepObject.h"

#include "runtime/core/Record.h"

#include <gtest/gtest.h>

namespace {

TEST(DeepObject, Dumps)
{
    EXPECT_EQ(DeepObject::parse(), "");
    const rt::Record text("hi");
    EXPECT_EQ(DeepObject::parse(&text), "[String]=>  hi  [end String]");
    const rt::Record nested = rt::Record::parse(R"({"a": 1, "b": {"c": "d"}})");
    EXPECT_EQ(DeepObject::parse(&nested, "root"),
              "\n[start_object root]\n   a : 1\n      [start_object b (Object)]\n         c : d\n      [end_object]\n"
              "[end_object]\n");
}

}  // namespace
