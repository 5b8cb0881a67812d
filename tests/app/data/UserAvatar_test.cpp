/*
 * Drives User::getAvatar against a local picture server and looks at three things: the loader
 * handed back, the number of fetches the server saw, and the files left in the user's picture
 * folder. The avatar() helper starts a request and steps the runtime until the callback has
 * appended to `answers`, which the tests then count. Other tests here call deleteObsoleteAvatars
 * directly on planted files, or ask getInfos for the record.
 */
#include "harness/PictureBytes.h"
#include "harness/PictureServerFixture.h"

#include "data/User.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class UserAvatarTest : public PictureServerFixture {
protected:
    // Asks for the avatar and waits for its answer; the answers so far stay in `answers`.
    DynamicLoaderPtr avatar()
    {
        // The size before the call tells this answer from earlier ones, so a test can ask several
        // times without clearing `answers`.
        const std::size_t before = answers.size();
        User::getAvatar(User::AvatarCallback(owner, "avatar", [this](const DynamicLoaderPtr& loader) { answers.push_back(loader); }));
        EXPECT_EQ(answers.size(), before) << "answered inside the call";
        EXPECT_TRUE(stepUntil([&] { return answers.size() > before; }, 2000));
        // After a timeout `answers` may still be empty and back() would be undefined; null is
        // returned then, with the failed wait already reported.
        return answers.size() > before ? answers.back() : nullptr;
    }

    rt::Trackable owner;
    std::vector<DynamicLoaderPtr> answers;
};

TEST_F(UserAvatarTest, MissEmptiesTheFolderAndFetchesAHitAsksNothing)
{
    // The planted file holds a real PNG, so it is passed over because of its name, not because of
    // its contents.
    ASSERT_TRUE(files().writeAtomic("pictures/u-dc-julie/pict-old_small", pngBytes()));
    const DynamicLoaderPtr first = avatar();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->content(), nullptr);
    EXPECT_TRUE(first->content()->smoothing());
    EXPECT_EQ(first->content()->bitmapData()->width(), 128);
    EXPECT_EQ(files().list("pictures/u-dc-julie"), std::vector<std::string>{"pict-julie_small"});
    EXPECT_EQ(fetches(), 1);

    // The count stays at 1, so this second answer came from the file just cached.
    EXPECT_NE(avatar(), nullptr);
    EXPECT_EQ(fetches(), 1);

    // A new picture of hers misses the cache and takes the old one's place.
    User::setPICT_TOKEN("pict-lea");
    EXPECT_NE(avatar(), nullptr);
    EXPECT_EQ(fetches(), 2);
    EXPECT_EQ(files().list("pictures/u-dc-julie"), std::vector<std::string>{"pict-lea_small"});
}

TEST_F(UserAvatarTest, FailedFetchAnswersNullOnce)
{
    struct Case {
        const char* label;
        bool serverDown;
        const char* pictToken;
    };
    for (const Case c : {Case{"serverDown", true, "pict-julie"}, Case{"unknownPicture", false, "pict-nobody"}}) {
        answers.clear();
        if (c.serverDown)
            stopServer();
        // In the first case the token is one the server knows and nothing is cached, so the
        // stopped server alone makes it fail.
        User::setPICT_TOKEN(c.pictToken);
        EXPECT_EQ(avatar(), nullptr) << c.label;
        // A second answer would have time to arrive here; the count must still be 1.
        step(1000);
        EXPECT_EQ(answers.size(), 1u) << c.label;
        if (c.serverDown)
            startServer();
    }
}

TEST_F(UserAvatarTest, CachedAvatarThatDoesNotDecodeIsFetchedAgain)
{
    // This is the very name the cache looks up, so the file is found and fails only at decoding.
    ASSERT_TRUE(files().writeAtomic("pictures/u-dc-julie/pict-julie_small", kNotAPicture));
    EXPECT_NE(avatar(), nullptr);
    EXPECT_EQ(fetches(), 1);
    const auto cached = files().readAll("pictures/u-dc-julie/pict-julie_small");
    ASSERT_TRUE(cached);
    // Decoding the file again shows that the fetched picture replaced the damaged one on disk.
    EXPECT_NE(rt::decodeImage(*cached).bitmap, nullptr);
    step(1000);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(UserAvatarTest, DeleteObsoleteAvatarsEmptiesOnlyTheUsersOwnFolder)
{
    ASSERT_TRUE(files().writeAtomic("pictures/u-dc-julie/pict-old_small", "old"));
    ASSERT_TRUE(files().writeAtomic("pictures/u-dc-hugo/pict-hugo_small", "his"));
    User::deleteObsoleteAvatars();
    EXPECT_TRUE(files().list("pictures/u-dc-julie").empty());
    EXPECT_TRUE(files().exists("pictures/u-dc-julie"));
    EXPECT_EQ(files().readAll("pictures/u-dc-hugo/pict-hugo_small"), "his");

    // Made when it is missing, or when a file stands in its place.
    ASSERT_TRUE(files().removeDirectory("pictures/u-dc-julie"));
    // A plain file now has the folder's name, so it must go before the folder can be made.
    ASSERT_TRUE(files().writeAtomic("pictures/u-dc-julie", "a file"));
    User::deleteObsoleteAvatars();
    EXPECT_TRUE(files().exists("pictures/u-dc-julie"));
    EXPECT_TRUE(files().list("pictures/u-dc-julie").empty());
}

// A user token that names no folder of its own (nobody signed in, or a damaged record)
// deletes nothing: neither the store nor other owners' pictures.
TEST_F(UserAvatarTest, UserTokenThatNamesNoFolderDeletesNothing)
{
    ASSERT_TRUE(files().writeAtomic("pictures/u-dc-hugo/pict-hugo_small", "his"));
    ASSERT_TRUE(files().writeAtomic("notes.txt", "kept"));
    // Joined to "pictures/", ".." leads to the root where notes.txt lies, while "." and
    // "u-dc-julie/.." lead to the folder holding all owners.
    for (const char* token : {"", ".", "..", "../pictures", "u-dc-julie/.."}) {
        User::setDatas({{"user_token", token}, {"language", "fr"}});
        User::deleteObsoleteAvatars();
        EXPECT_EQ(User::USER_TOKEN(), token) << "the store survives " << token;
        EXPECT_EQ(files().readAll("pictures/u-dc-hugo/pict-hugo_small"), "his") << token;
        EXPECT_EQ(files().readAll("notes.txt"), "kept") << token;
    }
}

TEST_F(UserAvatarTest, InfosBringTheUsersWholeRecord)
{
    std::optional<ServerReply> reply;
    User::getInfos(User::InfosCallback(owner, "infos", [&](const ServerReply& r) { reply = r; }));
    // Stops the test on a timeout, because the lines below dereference `reply`.
    ASSERT_TRUE(stepUntil([&] { return reply.has_value(); }, 2000));
    ASSERT_TRUE(reply->succeeded()) << reply->record.dump();
    EXPECT_EQ(reply->response()->at("user").at("user_token"), "u-dc-julie");
    EXPECT_EQ(reply->response()->at("user").at("pict_token"), "pict-julie");
}

}  // namespace
