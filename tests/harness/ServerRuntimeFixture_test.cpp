// The runtime's HTTP client against the stand-in server, both in this process.

#include "harness/ServerRuntimeFixture.h"

#include "runtime/core/Record.h"
#include "runtime/events/EventTypes.h"
#include "runtime/net/UrlLoader.h"

namespace {

rt::UrlRequest get(const std::string& url)
{
    rt::UrlRequest request;
    request.url = url;
    return request;
}

class StandInServerTest : public ServerRuntimeFixture {
protected:
    // Loads `request` and waits for its end: "complete" or "ioError".
    std::string load(rt::UrlLoader& loader, const rt::UrlRequest& request)
    {
        std::string outcome;
        loader.addEventListener(rt::events::COMPLETE, rt::Listener(owner, "complete", [&](rt::Event&) { outcome = "complete"; }));
        loader.addEventListener(rt::events::IO_ERROR, rt::Listener(owner, "error", [&](rt::Event&) { outcome = "ioError"; }));
        loader.load(request);
        stepUntil([&] { return !outcome.empty(); }, 2000);
        return outcome;
    }
    rt::Trackable owner;
};

TEST_F(StandInServerTest, ConnectivityTestAndUnknownAction)
{
    rt::UrlLoader loader;
    EXPECT_EQ(load(loader, get(rootUrl() + "testConnection.php")), "complete");
    EXPECT_EQ(loader.status(), 200);

    rt::UrlRequest post;
    post.url = rootUrl() + "?action=no_such_action";
    post.method = rt::UrlRequest::Method::Post;
    rt::UrlLoader poster;
    EXPECT_EQ(load(poster, post), "complete");
    const auto reply = rt::Record::parse(poster.data());
    EXPECT_EQ(reply["type"], "error");
    EXPECT_EQ(reply["success"], false);
    EXPECT_NE(reply["message"].get<std::string>().find("no_such_action"), std::string::npos);
}

TEST_F(StandInServerTest, ServerDownIsAnIoErrorThenComesBack)
{
    stopServer();
    rt::UrlLoader loader;
    EXPECT_EQ(load(loader, get(rootUrl() + "testConnection.php")), "ioError");
    startServer();
    rt::UrlLoader again;
    EXPECT_EQ(load(again, get(rootUrl() + "testConnection.php")), "complete");
}

}  // namespace
