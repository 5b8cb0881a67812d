/*
 * Checks that rt::RecordingPushService merges tags over several calls, and that its own record and
 * the runtime's log name the tags without their values.
 */
#include "runtime/standins/PushService.h"

#include "runtime/core/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

TEST(PushServiceTest, TagsMergeAndTheirValuesNeverReachTheLog)
{
    std::vector<std::string> logged;
    rt::log::setSink([&](rt::log::Level, const std::string& line) { logged.push_back(line); });

    rt::RecordingPushService push;
    push.start("0f8e2a44-1b2c-4d5e-8f90-123456789abc", "123456789012");
    push.setTags({{"userAlias", "user-token-1"}, {"teamAlias", "team-token-2"}});
    // Replaces userAlias, adds circleAlias and leaves teamAlias as it was.
    push.setTags({{"userAlias", "0.25"}, {"circleAlias", "circle-token-3"}});
    rt::log::setSink(nullptr);

    EXPECT_TRUE(push.started());
    EXPECT_EQ(push.tags(), (std::map<std::string, std::string>{
                               {"circleAlias", "circle-token-3"}, {"teamAlias", "team-token-2"}, {"userAlias", "0.25"}}));
    // A setTags entry lists the names given in that call, in sorted order, not the merged set.
    EXPECT_EQ(push.log(), (std::vector<std::string>{"start 0f8e2a44-1b2c-4d5e-8f90-123456789abc 123456789012 false",
                                                    "setTags teamAlias userAlias", "setTags circleAlias userAlias"}));
    // One line for each of the three calls; without this count the loop below would pass on an
    // empty log.
    ASSERT_EQ(logged.size(), 3u);
    for (const std::string& line : logged)
        for (const char* value : {"user-token-1", "team-token-2", "0.25", "circle-token-3"})
            EXPECT_EQ(line.find(value), std::string::npos) << line;
}

}  // namespace
