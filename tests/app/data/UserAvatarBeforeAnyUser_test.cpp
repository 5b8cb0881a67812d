// Alone in its process: the user object is made once per process, by the first read
// or store of a record.
#include "harness/AppCoreState.h"

#include "data/User.h"

#include "harness/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

class AvatarBeforeAnyUser : public RuntimeFixture {};

TEST_F(AvatarBeforeAnyUser, AnswersNullAtOnce)
{
    AppCoreState core;
    ASSERT_EQ(User::user(), nullptr);
    rt::Trackable owner;
    int answers = 0;
    User::getAvatar(User::AvatarCallback(owner, "avatar", [&](const DynamicLoaderPtr& loader) {
        EXPECT_EQ(loader, nullptr);
        ++answers;
    }));
    EXPECT_EQ(answers, 1);
}

}  // namespace
