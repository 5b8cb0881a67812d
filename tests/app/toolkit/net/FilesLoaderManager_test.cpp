/*
 * Drives the static file queue against a canned HTTP server and checks the events it sends and the
 * results it keeps. A test sets replies, adds named entries, starts the queue, then steps until
 * the expected number of events has come. Entries load one at a time: loading, then complete or
 * error, with allComplete once the queue has run out. An error ends the run, and the next start
 * goes on with the entries behind the failed one. The queue is a single instance, so the fixture
 * disposes of it after each test to keep entries and results apart.
 */
#include "harness/CannedHttpServer.h"
#include "harness/PictureBytes.h"
#include "harness/RuntimeFixture.h"

#include "toolkit/events/FilesLoaderManagerEvent.h"
#include "toolkit/net/FilesLoaderManager.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

// Only the queue's own file makes the queue.
static_assert(!std::is_default_constructible_v<FilesLoaderManager>);

// heard collects the four event types in order of arrival; tests that start the queue twice either
// clear it in between or count on from the old total.
class FilesLoaderManagerTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        for (const char* type : {FilesLoaderManagerEvent::LOADING, FilesLoaderManagerEvent::COMPLETE,
                                 FilesLoaderManagerEvent::ALL_COMPLETE, FilesLoaderManagerEvent::ERROR})
            FilesLoaderManager::addEventListener(type, rt::Listener(owner, type, [this](rt::Event& event) {
                                                     // Stored by value, so the event can be read after
                                                     // its dispatch has ended; the cast holds because
                                                     // only the queue's own event types are listened to
                                                     // here.
                                                     heard.push_back(static_cast<FilesLoaderManagerEvent&>(event));
                                                 }));
    }
    void TearDown() override
    {
        // Comes before the base teardown, so that the queue is gone before what the base class
        // takes down.
        SingleInstance<FilesLoaderManager>::dispose();
        RuntimeFixture::TearDown();
    }

    rt::UrlRequest requestOf(const std::string& path)
    {
        rt::UrlRequest request;
        request.url = server.rootUrl() + path;
        return request;
    }

    // Lets replies arrive until the queue has sent `count` events, then a little longer
    // so that an event too many would show.
    void waitForEvents(std::size_t count)
    {
        // Waits for at least count events, not exactly count; it is the later comparison with
        // types() that catches a surplus one.
        ASSERT_TRUE(stepUntil([&] { return heard.size() >= count; }, 5000));
        step(100);
    }

    std::vector<std::string> types() const
    {
        std::vector<std::string> out;
        // Cuts the common prefix, so FilesLoaderManagerEvent_loading becomes loading and the
        // expected lists stay short.
        for (const auto& event : heard)
            out.push_back(event.type().substr(std::string("FilesLoaderManagerEvent_").size()));
        return out;
    }

    static std::string textOf(const std::string& name)
    {
        // Throws when the name is absent or its result is not text, which fails the test.
        return std::get<std::string>(FilesLoaderManager::files().byName.at(name));
    }

    CannedHttpServer server;
    rt::Trackable owner;
    std::vector<FilesLoaderManagerEvent> heard;
};

TEST_F(FilesLoaderManagerTest, EmptyQueueSendsOnlyAllComplete)
{
    FilesLoaderManager::startLoadingQueue();
    // Nothing to load means no loading event, but allComplete still comes, so a caller waiting for
    // it is not left hanging.
    waitForEvents(1);
    EXPECT_EQ(types(), (std::vector<std::string>{"allComplete"}));
    EXPECT_TRUE(heard[0].file.empty());
}

TEST_F(FilesLoaderManagerTest, TwoTextEntriesLoadOneAfterTheOtherAndAreKeptByName)
{
    server.setReply("a.txt", {200, "first"});
    server.setReply("b.txt", {200, "second"});
    // No type is given here, and the entry is handled as text, like b.
    FilesLoaderManager::addFile("a", requestOf("a.txt"));
    FilesLoaderManager::addFile("b", requestOf("b.txt"), FilesLoaderManager::TEXT);
    FilesLoaderManager::startLoadingQueue();
    // Two events for each of two entries plus allComplete: 2 x 2 + 1 = 5.
    waitForEvents(5);

    EXPECT_EQ(types(), (std::vector<std::string>{"loading", "complete", "loading", "complete", "allComplete"}));
    // The meaning of file depends on the event: the address for loading, the entry's name for
    // complete and the error's text for error.
    EXPECT_EQ(heard[0].file, server.rootUrl() + "a.txt");
    EXPECT_EQ(heard[1].file, "a");
    EXPECT_EQ(heard[3].file, "b");
    EXPECT_EQ(FilesLoaderManager::files().names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(textOf("a"), "first");
    EXPECT_EQ(textOf("b"), "second");
    const auto& loader = std::get<std::shared_ptr<FileTextLoader>>(FilesLoaderManager::loaders().at("b"));
    EXPECT_EQ(loader->filename, "b");
    EXPECT_EQ(loader->fileType, "text");
}

TEST_F(FilesLoaderManagerTest, FailingEntryStopsTheRunUntilTheNextStart)
{
    server.setReply("gone.txt", {404, ""});
    server.setReply("b.txt", {200, "second"});
    FilesLoaderManager::addFile("gone", requestOf("gone.txt"));
    FilesLoaderManager::addFile("b", requestOf("b.txt"));
    FilesLoaderManager::startLoadingQueue();
    waitForEvents(2);
    EXPECT_EQ(types(), (std::vector<std::string>{"loading", "error"}));
    EXPECT_FALSE(heard[1].file.empty()) << "the error's text";
    // b was still queued when gone failed, and no request for it went out.
    EXPECT_EQ(server.seenOn("b.txt"), 0u);

    heard.clear();
    // The failed entry has left the queue, so this run holds b alone: 2 + 1 = 3 events.
    FilesLoaderManager::startLoadingQueue();
    waitForEvents(3);
    EXPECT_EQ(types(), (std::vector<std::string>{"loading", "complete", "allComplete"}));
    EXPECT_EQ(FilesLoaderManager::files().names, (std::vector<std::string>{"b"}));
}

TEST_F(FilesLoaderManagerTest, NameLoadedTwiceIsListedTwiceWithTheLaterResult)
{
    server.setReply("v1.txt", {200, "old"});
    server.setReply("v2.txt", {200, "new"});
    FilesLoaderManager::addFile("same", requestOf("v1.txt"));
    FilesLoaderManager::addFile("same", requestOf("v2.txt"));
    FilesLoaderManager::startLoadingQueue();
    waitForEvents(5);
    // names grows with each completed entry, while results and loaders are keyed by name, so the
    // second load replaces the first there: two names, one loader.
    EXPECT_EQ(FilesLoaderManager::files().names, (std::vector<std::string>{"same", "same"}));
    EXPECT_EQ(textOf("same"), "new");
    EXPECT_EQ(FilesLoaderManager::loaders().size(), 1u);
}

TEST_F(FilesLoaderManagerTest, UnknownTypeFailsInsteadOfStallingTheQueue)
{
    server.setReply("b.txt", {200, "second"});
    // An entry whose type has no loader must still end in an error, or the queue would wait for an
    // ending that never comes.
    FilesLoaderManager::addFile("sound", requestOf("a.mp3"), "sound");
    FilesLoaderManager::addFile("b", requestOf("b.txt"));
    FilesLoaderManager::startLoadingQueue();
    waitForEvents(2);
    EXPECT_EQ(types(), (std::vector<std::string>{"loading", "error"}));
    EXPECT_NE(heard[1].file.find("sound"), std::string::npos) << heard[1].toString();
    EXPECT_EQ(server.seen().size(), 0u) << "nothing is fetched for it";

    FilesLoaderManager::startLoadingQueue();
    // heard was not cleared, so the two events of the first run count too: 2 + 3 = 5.
    waitForEvents(5);
    EXPECT_EQ(FilesLoaderManager::files().names, (std::vector<std::string>{"b"}));
}

TEST_F(FilesLoaderManagerTest, DisplayObjectEntryIsKeptAsTheLoadedPicture)
{
    server.setReply("logo.png", {200, pngBytes(5, 3)});
    server.setReply("broken.png", {200, kNotAPicture});
    FilesLoaderManager::addFile("logo", requestOf("logo.png"), FilesLoaderManager::DISPLAY_OBJECT);
    FilesLoaderManager::addFile("broken", requestOf("broken.png"), FilesLoaderManager::DISPLAY_OBJECT);
    FilesLoaderManager::startLoadingQueue();
    // The broken entry is the last, yet its error takes the place of both complete and
    // allComplete: 2 + 2 = 4.
    waitForEvents(4);

    EXPECT_EQ(types(), (std::vector<std::string>{"loading", "complete", "loading", "error"}));
    const auto& picture = std::get<rt::DisplayObjectPtr>(FilesLoaderManager::files().byName.at("logo"));
    ASSERT_NE(picture, nullptr);
    EXPECT_DOUBLE_EQ(picture->width(), 5);
    const auto& loader = std::get<DynamicLoaderPtr>(FilesLoaderManager::loaders().at("logo"));
    // The kept result is the loader's own content, not a copy of it.
    EXPECT_EQ(loader->content(), picture);
    EXPECT_EQ(loader->fileType, "displayObject");
}

TEST_F(FilesLoaderManagerTest, ResetAbandonsTheLoadUnderWayAndForgetsEverything)
{
    server.setReply("a.txt", {200, "first"});
    // The server keeps this reply back, so the queue is sure to be in mid-load when reset is
    // called.
    server.setReply("slow.txt", {CannedHttpServer::HOLD, ""});
    FilesLoaderManager::addFile("a", requestOf("a.txt"));
    FilesLoaderManager::addFile("slow", requestOf("slow.txt"));
    // Stands behind the held entry, so it would load on the restart if reset left the queue
    // filled.
    FilesLoaderManager::addFile("never", requestOf("a.txt"));
    FilesLoaderManager::startLoadingQueue();
    ASSERT_TRUE(stepUntil([&] { return heard.size() >= 3; }, 5000));  // the held reply never ends
    ASSERT_EQ(types(), (std::vector<std::string>{"loading", "complete", "loading"}));

    FilesLoaderManager::reset();
    EXPECT_TRUE(FilesLoaderManager::files().names.empty());
    EXPECT_TRUE(FilesLoaderManager::loaders().empty());
    // Leaves only what comes after the reset, so a late event of the abandoned load would show up
    // in the list.
    heard.clear();
    FilesLoaderManager::startLoadingQueue();
    waitForEvents(1);
    EXPECT_EQ(types(), (std::vector<std::string>{"allComplete"})) << "the queue was emptied";
}

}  // namespace
