/*
 * Follows picture loads from bytes, a photo library item or an address to their ending, complete
 * or ioError. The fixture's handlers sit on the loader's contentLoaderInfo and write each ending
 * into one field, which the tests wait on with ended(). Endings arrive while the runtime steps,
 * not inside the load call, so a test must step before it looks and clear the field before it
 * waits for another load. The last tests check that a closed, replaced or dropped load stays
 * silent.
 */
#include "harness/CannedHttpServer.h"
#include "harness/PictureBytes.h"

#include "toolkit/net/DynamicLoader.h"

#include "harness/RuntimeFixture.h"
#include "runtime/events/EventTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// How a load ended, as its handlers saw it.
struct Ending {
    std::string type;    // "complete" or "ioError"; empty while none came
    std::string reason;  // the ioError's text
    std::string filename;  // read back from the loader through the event's target
};

class DynamicLoaderTest : public RuntimeFixture {
protected:
    // Both handlers overwrite the same field, so ending shows the latest event; the filename set
    // here lets a test check that a handler reached the right loader.
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        loader = std::make_shared<DynamicLoader>();
        loader->filename = "avatar";
        LoaderInfo& info = loader->contentLoaderInfo();
        for (const char* type : {rt::events::COMPLETE, rt::events::IO_ERROR})
            info.addEventListener(type, rt::Listener(owner, type, [this](rt::Event& event) {
                                      // Null for COMPLETE, which is no ErrorEvent; the reason then
                                      // stays empty.
                                      const auto* error = dynamic_cast<const rt::ErrorEvent*>(&event);
                                      // The listeners are added to the LoaderInfo alone, so the
                                      // event's target is one and the static cast holds.
                                      auto* target = static_cast<LoaderInfo*>(event.target());
                                      ending = {event.type(), error ? error->text : "", target->loader().filename};
                                  }));
    }

    // Waits for the end of the load; false when none came.
    bool ended() { return stepUntil([&] { return !ending.type.empty(); }, 2000); }

    std::string writeFile(const std::string& name, const std::string& bytes)
    {
        const std::string path = storageDirectory() + "/" + name;
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    rt::Trackable owner;
    // Held by pointer so that a test can drop it with reset() while a load is under way.
    std::shared_ptr<DynamicLoader> loader;
    Ending ending;
};

TEST_F(DynamicLoaderTest, DecodedPictureBecomesTheLoadersShownChild)
{
    loader->loadBytes(pngBytes(6, 4));
    EXPECT_TRUE(ending.type.empty()) << "reported inside the call";
    ASSERT_TRUE(ended());
    EXPECT_EQ(ending.type, rt::events::COMPLETE);
    EXPECT_EQ(ending.filename, "avatar");  // the caller's field, found from the handler
    ASSERT_NE(loader->content(), nullptr);
    EXPECT_EQ(loader->content()->parent(), loader.get());
    EXPECT_EQ(loader->content()->bitmapData()->width(), 6);

    loader->setWidth(12);  // callers size the loader, which scales its picture
    // The picture is 6 wide, so a width of 12 is a scale of 2; its bitmap data keeps 6 pixels.
    EXPECT_DOUBLE_EQ(loader->width(), 12);
    EXPECT_DOUBLE_EQ(loader->content()->bitmapData()->width(), 6);
}

TEST_F(DynamicLoaderTest, BytesThatAreNoPictureEndInAnIoErrorWithItsReason)
{
    for (const std::string& bytes : {kNotAPicture, std::string()}) {
        // Without this, ended() would be true at once on the ending of the round before.
        ending = {};
        loader->loadBytes(bytes);
        ASSERT_TRUE(ended());
        EXPECT_EQ(ending.type, rt::events::IO_ERROR);
        EXPECT_FALSE(ending.reason.empty());
        EXPECT_EQ(loader->content(), nullptr);
    }
}

TEST_F(DynamicLoaderTest, PhotoLibraryItemIsDecodedOrReportedUnreadable)
{
    const rt::MediaItem picked{writeFile("picked.png", pngBytes())};
    loader->imagePromise = picked;
    loader->loadFilePromise(*loader->imagePromise);
    ASSERT_TRUE(ended());
    EXPECT_EQ(ending.type, rt::events::COMPLETE);

    ending = {};
    // No file of this name was written, so the read fails while the first load's picture is still
    // shown.
    loader->loadFilePromise({storageDirectory() + "/gone.png"});
    ASSERT_TRUE(ended());
    EXPECT_EQ(ending.type, rt::events::IO_ERROR);
    EXPECT_NE(loader->content(), nullptr) << "a failed load keeps the picture shown";
}

TEST_F(DynamicLoaderTest, AddressIsFetchedThenDecoded)
{
    CannedHttpServer server;
    rt::UrlRequest request;
    request.url = server.rootUrl() + "pictures/a.png";

    server.setReply({200, pngBytes()});
    loader->load(request);
    ASSERT_TRUE(ended());
    EXPECT_EQ(ending.type, rt::events::COMPLETE);

    // Two separate causes: 404 fails though its body is a valid picture, and 200 fails because its
    // body is none.
    for (const CannedHttpServer::Reply& reply : {CannedHttpServer::Reply{404, pngBytes()}, CannedHttpServer::Reply{200, "<html/>"}}) {
        ending = {};
        server.setReply(reply);
        loader->load(request);
        ASSERT_TRUE(ended()) << reply.status;
        EXPECT_EQ(ending.type, rt::events::IO_ERROR) << reply.status;
    }
}

TEST_F(DynamicLoaderTest, ClosedOrReplacedLoadReportsNothing)
{
    loader->loadBytes(pngBytes());
    loader->close();
    // Gives a late event 100 ms to show itself before silence is asserted.
    step(100);
    EXPECT_TRUE(ending.type.empty());

    int endings = 0;
    // Counts completions, which ending cannot do because each event overwrites the last.
    loader->contentLoaderInfo().addEventListener(rt::events::COMPLETE,
                                                 rt::Listener(owner, "count", [&](rt::Event&) { ++endings; }));
    loader->loadBytes(kNotAPicture);
    loader->loadBytes(pngBytes(3, 3));  // abandons the first
    ASSERT_TRUE(ended());
    step(100);
    EXPECT_EQ(ending.type, rt::events::COMPLETE);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(loader->content()->bitmapData()->width(), 3);
}

TEST_F(DynamicLoaderTest, LoaderDroppedBeforeTheEndReportsNothing)
{
    loader->loadBytes(pngBytes());
    // The handlers' owner lives on in the fixture, so the silence is not that of listeners whose
    // owner has died.
    loader.reset();
    step(100);
    EXPECT_TRUE(ending.type.empty());
}

}  // namespace
