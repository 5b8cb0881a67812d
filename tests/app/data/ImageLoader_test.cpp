/*
 * Drives ImageLoader against a server and checks its queue, its cache and its callbacks. A Row
 * asks for pictures and collects the records that come back, while the test steps the runtime
 * until enough have arrived. A request is answered from its file under the pictures folder if that
 * decodes; otherwise it is fetched, decoded, cached and handed back, and the next waiting request
 * follows. The fetch count and the files on disk tell a cache hit from a fetch. A second fixture
 * uses a canned server to send bytes that are no picture.
 */
#include "harness/PictureBytes.h"
#include "harness/PictureServerFixture.h"
#include "harness/CannedHttpServer.h"

#include "data/ImageLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Makes a new record on each call, so two requests for one picture share only their tokens, and a
// bitmap in the second was put there by its own load.
ImageRequestPtr picture(const std::string& userToken, const std::string& pictToken,
                        const std::string& size = ImageRequest::SMALL)
{
    auto request = std::make_shared<ImageRequest>();
    request->user_token = userToken;
    request->pict_token = pictToken;
    request->size = size;
    return request;
}

// A row of a list: it asks for pictures and keeps what comes back.
struct Row : rt::Trackable {
    void load(const ImageRequestPtr& request)
    {
        // The callback is tied to this row as its Trackable owner. That tie keeps the captured
        // this from being used once the row is destroyed.
        ImageLoader::loadImage(ImageCallback(*this, "picture", [this](const ImageRequestPtr& back) { delivered.push_back(back); }),
                               request);
    }
    // Keeps the order of delivery, so comparing the result with a vector checks the order as well
    // as the content.
    std::vector<std::string> tokens() const
    {
        std::vector<std::string> tokens;
        for (const auto& request : delivered)
            tokens.push_back(request->pict_token);
        return tokens;
    }
    std::vector<ImageRequestPtr> delivered;
};

class ImageLoaderTest : public PictureServerFixture {
protected:
    // Counts everything delivered since the test began, not since the last wait, so later waits in
    // a test pass 2, 3 and so on.
    bool deliveredCount(std::size_t count) { return stepUntil([&] { return row.delivered.size() >= count; }, 2000); }

    Row row;
};

TEST_F(ImageLoaderTest, MissIsFetchedAndCachedAndAHitAsksNothing)
{
    const auto first = picture("u-dc-hugo", "pict-hugo");
    // A value of the caller's own. Finding it again, with the same pointer, shows that the loader
    // fills in the record it was given.
    first->fields["row"] = 7;
    row.load(first);
    ASSERT_TRUE(deliveredCount(1));
    EXPECT_EQ(row.delivered[0], first) << "the caller's own record comes back";
    EXPECT_EQ(std::any_cast<int>(first->fields.at("row")), 7);
    ASSERT_NE(first->bitmap, nullptr);
    EXPECT_TRUE(first->bitmap->smoothing());
    EXPECT_EQ(first->bitmap->bitmapData()->width(), 128);
    EXPECT_EQ(fetches(), 1);
    const auto cached = files().readAll("pictures/u-dc-hugo/pict-hugo_small");
    ASSERT_TRUE(cached);
    EXPECT_NE(rt::decodeImage(*cached).bitmap, nullptr);

    row.load(picture("u-dc-hugo", "pict-hugo"));
    ASSERT_TRUE(deliveredCount(2));
    // Still one fetch, so the second delivery came from the file.
    EXPECT_EQ(fetches(), 1);

    // The big size is a file of its own, fetched with the same action.
    row.load(picture("u-dc-hugo", "pict-hugo", ImageRequest::BIG));
    ASSERT_TRUE(deliveredCount(3));
    EXPECT_EQ(fetches(), 2);
    EXPECT_TRUE(files().exists("pictures/u-dc-hugo/pict-hugo_big"));
}

TEST_F(ImageLoaderTest, CallbacksFollowTheOrderAskedAndALoadAskedInACallbackWaitsBehind)
{
    bool askedFromCallback = false;
    // While this callback runs, emma and lucas are already waiting. The picture it asks for must
    // join behind them, which gives hugo, emma, lucas, lea.
    ImageLoader::loadImage(ImageCallback(row, "first", [&](const ImageRequestPtr& back) {
                               row.delivered.push_back(back);
                               row.load(picture("u-dc-lea", "pict-lea"));
                               askedFromCallback = true;
                           }),
                           picture("u-dc-hugo", "pict-hugo"));
    row.load(picture("u-dc-emma", "pict-emma"));
    row.load(picture("u-dc-lucas", "pict-lucas"));
    ASSERT_TRUE(deliveredCount(4));
    EXPECT_TRUE(askedFromCallback);
    EXPECT_EQ(row.tokens(), (std::vector<std::string>{"pict-hugo", "pict-emma", "pict-lucas", "pict-lea"}));
}

TEST_F(ImageLoaderTest, FetchThatFailsDropsTheWaitingOnesAndFreesTheLoader)
{
    // With the server down, the first fetch fails as unreachable. The request waiting behind it is
    // dropped too, not tried in its turn.
    stopServer();
    row.load(picture("u-dc-hugo", "pict-hugo"));
    row.load(picture("u-dc-emma", "pict-emma"));
    ASSERT_TRUE(stepUntil([&] { return log.contains("the server cannot be reached"); }, 2000));

    startServer();
    row.load(picture("u-dc-lea", "pict-lea"));
    ASSERT_TRUE(deliveredCount(1));
    // Gives a request that should have been dropped time to turn up; without this wait a late
    // delivery would go unnoticed.
    step(500);
    EXPECT_EQ(row.tokens(), std::vector<std::string>{"pict-lea"});
    EXPECT_FALSE(files().exists("pictures/u-dc-hugo"));
}

// One picture that the server does not have must not cost the rest of the list theirs.
TEST_F(ImageLoaderTest, PictureTheServerRefusesIsSkippedAndTheNextOneLoads)
{
    // Unlike an unreachable server, a refusal costs only the picture concerned, and the queue
    // moves on.
    row.load(picture("u-dc-hugo", "pict-nobody"));
    row.load(picture("u-dc-emma", "pict-emma"));
    ASSERT_TRUE(deliveredCount(1));
    EXPECT_EQ(row.tokens(), std::vector<std::string>{"pict-emma"});
    EXPECT_FALSE(files().exists("pictures/u-dc-hugo/pict-nobody_small"));
}

TEST_F(ImageLoaderTest, CachedFileThatDoesNotDecodeIsDeletedAndFetchedAgain)
{
    // Planted at the very path the loader looks up, so the first load takes it for a cached
    // picture.
    ASSERT_TRUE(files().writeAtomic("pictures/u-dc-hugo/pict-hugo_small", kNotAPicture));
    stopServer();
    row.load(picture("u-dc-hugo", "pict-hugo"));
    ASSERT_TRUE(stepUntil([&] { return log.contains("the server cannot be reached"); }, 2000));
    // Nothing could be fetched to replace the file, so its absence shows that it was deleted
    // without waiting for a good copy.
    EXPECT_FALSE(files().exists("pictures/u-dc-hugo/pict-hugo_small"));
    EXPECT_TRUE(row.delivered.empty());

    startServer();
    // The first pass deleted the planted file, so it is planted again for the pass in which the
    // server answers.
    ASSERT_TRUE(files().writeAtomic("pictures/u-dc-hugo/pict-hugo_small", kNotAPicture));
    row.load(picture("u-dc-hugo", "pict-hugo"));
    ASSERT_TRUE(deliveredCount(1));
    EXPECT_NE(row.delivered[0]->bitmap, nullptr);
    // One is the attempt made while the server was down, the other the fetch that has just
    // succeeded.
    EXPECT_EQ(fetches(), 2);
    const auto cached = files().readAll("pictures/u-dc-hugo/pict-hugo_small");
    ASSERT_TRUE(cached);
    EXPECT_NE(rt::decodeImage(*cached).bitmap, nullptr);

    row.load(picture("u-dc-hugo", "pict-hugo"));
    ASSERT_TRUE(deliveredCount(2));
    // The fetched copy has replaced the damaged file, so this load is a plain cache hit.
    EXPECT_EQ(fetches(), 2);
}

struct UnsafeNames {
    const char* label;
    const char* userToken;
    const char* pictToken;
    const char* size;
    bool serverHasIt;  // the picture itself is fetched and shown, just never cached

    friend void PrintTo(const UnsafeNames& names, std::ostream* out) { *out << names.label; }
};

class ImageLoaderUnsafeNames : public ImageLoaderTest, public ::testing::WithParamInterface<UnsafeNames> {};

// Decoys lie where the tokens would lead out of the cache: none is read or replaced,
// and nothing is written outside the owners' folders.
TEST_P(ImageLoaderUnsafeNames, TokenNeverLeadsAPathOutOfTheCache)
{
    // The decoy is a real picture 6 pixels wide. If it were read it would decode and be shown, and
    // its width would tell it from the server's picture of 128.
    const std::string decoy = pngBytes(6, 4);
    for (const char* path : {"decoy_small", "decoy", "pictures/decoy_small"})
        ASSERT_TRUE(files().writeAtomic(path, decoy));
    const auto rootBefore = files().list("");

    row.load(picture(GetParam().userToken, GetParam().pictToken, GetParam().size));
    row.load(picture("u-dc-emma", "pict-emma"));  // comes once the first has been dealt with
    ASSERT_TRUE(stepUntil([&] { return !row.delivered.empty() && row.delivered.back()->pict_token == "pict-emma"; }, 2000));

    // A request that the server refuses is never delivered, so emma's picture then arrives alone.
    ASSERT_EQ(row.delivered.size(), GetParam().serverHasIt ? 2u : 1u);
    if (GetParam().serverHasIt) {
        EXPECT_EQ(row.delivered[0]->bitmap->bitmapData()->width(), 128) << "the server's picture, not a decoy";
    }
    for (const char* path : {"decoy_small", "decoy", "pictures/decoy_small"})
        EXPECT_EQ(files().readAll(path), decoy) << path;
    EXPECT_EQ(files().list(""), rootBefore);
    // No folder for u-dc-hugo may appear, even in the rows where that owner's picture was fetched
    // and shown.
    EXPECT_EQ(files().list("pictures"), (std::vector<std::string>{"decoy_small", "u-dc-emma"}));
}

// Joined as plain text, the first five rows would each reach a decoy. For instance,
// pictures/u-dc-hugo/../../decoy_small is decoy_small in the root, and a size of
// small/../../../decoy climbs from pictures/u-dc-hugo/pict-hugo_small to decoy. The last two name
// a picture the server has, under an owner that cannot serve as a folder name.
INSTANTIATE_TEST_SUITE_P(
    Names, ImageLoaderUnsafeNames,
    ::testing::Values(UnsafeNames{"ownerIsParent", "..", "decoy", "small", false},
                      UnsafeNames{"ownerIsCacheRoot", "", "decoy", "small", false},
                      UnsafeNames{"pictureClimbsOut", "u-dc-hugo", "../../decoy", "small", false},
                      UnsafeNames{"pictureIsASubfolder", "u-dc-hugo", "../decoy", "small", false},
                      UnsafeNames{"sizeClimbsOut", "u-dc-hugo", "pict-hugo", "small/../../../decoy", true},
                      UnsafeNames{"ownerWithSlash", "u-dc-hugo/..", "pict-hugo", "small", true},
                      UnsafeNames{"emptyOwner", "", "pict-hugo", "small", true}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(ImageLoaderTest, ResetDropsTheWaitingOnesButTheLoadUnderWayStillCallsBack)
{
    row.load(picture("u-dc-hugo", "pict-hugo"));
    row.load(picture("u-dc-emma", "pict-emma"));
    row.load(picture("u-dc-lucas", "pict-lucas"));
    // Hugo's fetch is under way and the other two wait. The reset forgets those two and frees the
    // loader, so lea's load need not wait for hugo's to end.
    ImageLoader::reset();
    row.load(picture("u-dc-lea", "pict-lea"));  // starts at once
    ASSERT_TRUE(deliveredCount(2));
    step(500);
    const auto tokens = row.tokens();
    // Two loads now run side by side, so their order is not fixed and the tokens are compared as a
    // set.
    EXPECT_EQ(std::set<std::string>(tokens.begin(), tokens.end()), (std::set<std::string>{"pict-hugo", "pict-lea"}));
    // A set hides duplicates, so the count is checked separately.
    EXPECT_EQ(tokens.size(), 2u);

    row.load(picture("u-dc-emma", "pict-emma"));
    ASSERT_TRUE(deliveredCount(3));
}

TEST_F(ImageLoaderTest, PictureOfARowThatHasGoneIsDroppedAndTheQueueGoesOn)
{
    // Held by pointer so that each row can be destroyed at a chosen moment, in the middle of the
    // queue.
    auto leavingRow = std::make_unique<Row>();
    auto waitingRow = std::make_unique<Row>();
    leavingRow->load(picture("u-dc-hugo", "pict-hugo"));  // under way when its row goes
    waitingRow->load(picture("u-dc-emma", "pict-emma"));  // still waiting when its row goes
    row.load(picture("u-dc-lucas", "pict-lucas"));
    leavingRow.reset();
    waitingRow.reset();
    ASSERT_TRUE(deliveredCount(1));
    step(500);
    EXPECT_EQ(row.tokens(), std::vector<std::string>{"pict-lucas"});
    // The two fetches are hugo's, which had already begun, and lucas's.
    EXPECT_EQ(fetches(), 2) << "the waiting picture of a row that has gone is not even asked for";
}

TEST_F(ImageLoaderTest, CleanDeletesThePictureCacheAndNothingElse)
{
    row.load(picture("u-dc-hugo", "pict-hugo"));
    ASSERT_TRUE(deliveredCount(1));
    ASSERT_TRUE(files().writeAtomic("notes.txt", "kept"));

    row.load(picture("u-dc-emma", "pict-emma"));  // under way during the logout
    ImageLoader::clean();
    EXPECT_FALSE(files().exists("pictures"));
    EXPECT_EQ(files().readAll("notes.txt"), "kept");
    EXPECT_EQ(User::USER_TOKEN(), "u-dc-julie") << "the store is not part of the cache";

    // The picture under way still reaches its row after the clean; only the writing of its file is
    // left out.
    ASSERT_TRUE(deliveredCount(2));
    EXPECT_FALSE(files().exists("pictures/u-dc-emma")) << "a picture fetched across the logout is not cached";

    row.load(picture("u-dc-hugo", "pict-hugo"));
    ASSERT_TRUE(deliveredCount(3));
    // Hugo, emma, and hugo once more, because the clean deleted the file that would have answered
    // the last load.
    EXPECT_EQ(fetches(), 3);
}

// A server whose every reply is canned: here, bytes that are no picture.
class ImageLoaderBrokenReplyTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The server is a member and so exists before SetUp runs, which is why its address can be
        // handed to the core here.
        core_ = std::make_unique<AppCoreState>(server.rootUrl());
    }
    void TearDown() override
    {
        core_.reset();
        RuntimeFixture::TearDown();
    }

    CannedHttpServer server;
    Row row;

private:
    std::unique_ptr<AppCoreState> core_;
};

// Bytes are cached only once they have decoded, and only that picture is dropped; a
// reply that is a record of any shape, or too deep to be one, is no picture either.
TEST_F(ImageLoaderBrokenReplyTest, ServerBytesThatDoNotDecodeAreNeitherShownNorCached)
{
    // They are all sent with status 200, so only the body can show that they are no picture. The
    // last one is properly nested, 100,000 levels deep, which tries a parser that recurses once
    // per level.
    const std::string replies[] = {
        kNotAPicture, "[]", "null", "5", R"("pict-hugo")", R"({"type":"error","success":false,"message":"no picture"})",
        std::string(100'000, '[') + std::string(100'000, ']'),
    };
    for (const std::string& reply : replies) {
        server.setReply({200, reply});
        const std::size_t asked = server.seen().size();
        row.load(picture("u-dc-hugo", "pict-hugo"));
        // A dropped picture makes no callback to wait for, so the wait is for the request to reach
        // the server.
        ASSERT_TRUE(stepUntil([&] { return server.seen().size() == asked + 1; }, 2000)) << reply.substr(0, 40);
        // Lets the reply be dealt with before the next round changes the canned answer and asks
        // again.
        step(100);
    }
    server.setReply({200, pngBytes()});
    row.load(picture("u-dc-emma", "pict-emma"));
    ASSERT_TRUE(stepUntil([&] { return !row.delivered.empty(); }, 2000));
    EXPECT_EQ(row.tokens(), std::vector<std::string>{"pict-emma"});
    EXPECT_FALSE(runtime().storage().exists("pictures/u-dc-hugo"));
    EXPECT_TRUE(runtime().storage().exists("pictures/u-dc-emma/pict-emma_small"));
}

}  // namespace
