// The obsolete-version check and the two-hour spacing of its notice.

#include "views/screens/dashboard/AppVersion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(AppVersion, ComparesMajorThenMinorThenPatch)
{
    struct Row {
        const char* app;
        std::optional<std::string> current;
        bool obsolete;
    };
    const std::vector<Row> rows = {
        {"1.9.3", "1.10.0", true},   // numbers, not texts
        {"1.10.0", "1.9.9", false},  // a newer app
        {"1.2", "1.2.0", false},     // a missing part is 0
        {"2.0.0", "2.0.0", false},
        {"2.0.0", "2.0.1", true},
        {"2.0.0", "3", true},
        {"2.1.0", "2.0.9", false},
        {"1.0.0", "1.0.0.7", false},  // parts after the third are ignored
        {"1.0.0", std::nullopt, false},
        {"1.0.0", "undefined", false},  // unreadable parts are 0
        {"1.0.0", "1.x.0", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(appVersion::isObsolete(row.app, row.current), row.obsolete) << row.app << " / " << row.current.value_or("(none)");
}

TEST(AppVersion, NoticeIsDueOnlyMoreThanTwoHoursAfterTheLastOne)
{
    const std::int64_t now = 1'750'000'000'000;
    EXPECT_FALSE(appVersion::noticeIsDue(now, std::to_string(now - 7'200'000)));
    EXPECT_TRUE(appVersion::noticeIsDue(now, std::to_string(now - 7'200'001)));
    EXPECT_TRUE(appVersion::noticeIsDue(now, std::nullopt));
    EXPECT_TRUE(appVersion::noticeIsDue(now, "not a time"));
}

}  // namespace
