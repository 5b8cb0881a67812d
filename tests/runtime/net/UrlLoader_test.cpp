/*
 * Drives rt::UrlLoader over real sockets against a small server on the loopback and checks which
 * events arrive, in what order and with what data. A typical test routes a path to a reply,
 * records the loader's events as lines of text, calls load() and then runs the event loop until
 * the last line is an ending. The server answers from that same loop, so no reply can arrive
 * before the test runs it. Some tests keep the loop running for a while longer, to catch events
 * that must not come.
 */
#include "runtime/net/UrlLoader.h"

#include "runtime/events/EventTypes.h"
#include "harness/TestApplication.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A minimal HTTP/1.1 server on the loopback: answers each path with its configured
// reply, or holds the connection open without a word.
class TestServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        // When false the request is still recorded, but nothing is written and the socket stays
        // open, so the client is left waiting.
        bool answer = true;
        bool sayLength = true;  // false: no Content-Length, the body ends with the connection
    };
    struct Seen {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };

    TestServer()
    {
        // No port is given, so the system picks a free one; url() has to ask serverPort() for it.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied. The
            // socket is also the context object of the inner connection, which therefore ends with
            // the socket.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
    }

    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
    void route(const std::string& path, Reply reply) { routes_[path] = std::move(reply); }
    const std::vector<Seen>& seen() const { return seen_; }

private:
    // Runs whenever bytes arrive, which may be any slice of a request. It gathers them per socket
    // and returns early until the blank line after the headers, and then the announced body, have
    // come in; after that the request is recorded and answered.
    void read(QTcpSocket* socket)
    {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        Seen request;
        // Splitting at the line feed leaves a carriage return at the end of a line, which
        // trimmed() takes off.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> start = lines.front().trimmed().split(' ');
        request.method = start.value(0).toStdString();
        request.path = start.value(1).toStdString();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower().toStdString()] =
                    lines[i].mid(colon + 1).trimmed().toStdString();
        }
        const auto length = std::stoul(request.headers.count("content-length") ? request.headers["content-length"] : "0");
        // The 4 is the length of the blank-line marker: with headerEnd at 50 and 60 bytes
        // buffered, 6 body bytes are in. The marker was found, so the difference cannot be
        // negative when it is cast.
        if (static_cast<std::size_t>(buffer.size() - headerEnd - 4) < length)
            return;
        request.body = buffer.mid(headerEnd + 4, static_cast<qsizetype>(length)).toStdString();
        // Recorded before a reply is chosen, so unrouted and silent requests show up in seen()
        // too.
        seen_.push_back(request);

        const Reply reply = routes_.count(request.path) ? routes_[request.path] : Reply{404, "no route"};
        if (!reply.answer)
            return;
        const std::string lengthLine =
            reply.sayLength ? "Content-Length: " + std::to_string(reply.body.size()) + "\r\n" : "";
        const std::string head =
            "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\n" + lengthLine + "Connection: close\r\n\r\n";
        socket->write(QByteArray::fromStdString(head + reply.body));
        // Qt closes the socket after the pending bytes are written. For a reply without
        // Content-Length this close is what marks the end of the body.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    std::map<std::string, Reply> routes_;
    std::map<QTcpSocket*, QByteArray> buffers_;
    std::vector<Seen> seen_;
};

// The status of 0 is never sent, since read() returns before it builds the reply.
const TestServer::Reply kSilent{0, "", false};

// Every event of the loader as a line: "httpStatus 200", "complete", "ioError <reason>".
std::vector<std::string>& recordEvents(rt::UrlLoader& loader, std::vector<std::string>& lines)
{
    // The cast is unchecked and relies on HTTP_STATUS being dispatched with an HttpStatusEvent.
    // The vector is captured by reference, so it must still exist whenever an event is delivered.
    loader.addEventListener(rt::events::HTTP_STATUS, rt::Listener("status", [&lines](rt::Event& e) {
        lines.push_back("httpStatus " + std::to_string(static_cast<rt::HttpStatusEvent&>(e).status));
    }));
    loader.addEventListener(rt::events::COMPLETE, rt::Listener("complete", [&lines](rt::Event&) { lines.push_back("complete"); }));
    loader.addEventListener(rt::events::IO_ERROR, rt::Listener("error", [&lines](rt::Event& e) {
        lines.push_back("ioError " + static_cast<rt::ErrorEvent&>(e).text);
    }));
    return lines;
}

// Looks at the last line alone: "httpStatus 404" is not an end, the ioError line after it is. The
// test for an empty list comes first because back() needs an element.
bool ended(const std::vector<std::string>& lines)
{
    return !lines.empty() && (lines.back() == "complete" || lines.back().starts_with("ioError"));
}

rt::UrlRequest requestTo(std::string url)
{
    rt::UrlRequest request;
    request.url = std::move(url);
    return request;
}

class UrlLoaderTest : public testing::Test {
protected:
    // GoogleTest calls this before it builds the suite's first fixture, so the application is set
    // up before the server and loader members are constructed.
    static void SetUpTestSuite() { rt::test::ensureApplication(); }

    rt::UrlRequest get(const std::string& path) const { return requestTo(server.url(path)); }

    TestServer server;
    rt::UrlLoader loader;
    std::vector<std::string> events;
};

struct StatusCase {
    int status;
    std::string body;
    std::vector<std::string> events;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from UrlLoaderTest.
class UrlLoaderStatusTest : public UrlLoaderTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(UrlLoaderStatusTest, StatusComesFirstThenTheOutcomeWithTheBodyReadable)
{
    const StatusCase& row = GetParam();
    server.route("/r", {row.status, row.body});
    recordEvents(loader, events);

    loader.load(get("/r"));
    EXPECT_TRUE(events.empty()) << "delivered inside load()";
    EXPECT_TRUE(loader.loading());

    ASSERT_TRUE(rt::test::runUntil([&] { return ended(events); }));
    EXPECT_EQ(events, row.events);
    // A failure by status still keeps the reply: after the ioError for 404, data() holds "not
    // here" and status() holds 404.
    EXPECT_EQ(loader.data(), row.body);
    EXPECT_EQ(loader.status(), row.status);
    EXPECT_FALSE(loader.loading());
}

INSTANTIATE_TEST_SUITE_P(Statuses, UrlLoaderStatusTest,
                         testing::Values(StatusCase{200, "hello", {"httpStatus 200", "complete"}},
                                         StatusCase{204, "", {"httpStatus 204", "complete"}},
                                         StatusCase{404, "not here", {"httpStatus 404", "ioError HTTP status 404"}},
                                         StatusCase{500, "{\"error\":1}", {"httpStatus 500", "ioError HTTP status 500"}},
                                         StatusCase{503, "", {"httpStatus 503", "ioError HTTP status 503"}}));

// The limit holds whether the header tells the size or the body only shows it as it comes.
TEST_F(UrlLoaderTest, BodyOverTheLimitStopsTheLoadAndKeepsNothing)
{
    constexpr std::size_t kLimit = 64 * 1024;
    struct Row {
        const char* path;
        TestServer::Reply reply;
        std::vector<std::string> events;
    };
    // The limit is inclusive: 65536 bytes pass, 65537 do not. Neither oversized reply yields an
    // httpStatus line, not even the one without a length, whose size shows only while the body is
    // arriving.
    const Row rows[] = {
        {"/told", {200, std::string(kLimit + 1, 'x')}, {"ioError reply too large"}},
        {"/untold", {200, std::string(4 * kLimit, 'x'), true, false}, {"ioError reply too large"}},
        {"/atLimit", {200, std::string(kLimit, 'x'), true, false}, {"httpStatus 200", "complete"}},
    };
    for (const Row& row : rows) {
        server.route(row.path, row.reply);
        rt::UrlLoader one;
        std::vector<std::string> heard;
        recordEvents(one, heard);
        rt::UrlRequest request = get(row.path);
        request.maxBodyBytes = kLimit;
        one.load(request);
        ASSERT_TRUE(rt::test::runUntil([&] { return ended(heard); })) << row.path;
        rt::test::runFor(100ms);  // nothing more may follow
        EXPECT_EQ(heard, row.events) << row.path;
        EXPECT_EQ(one.data(), heard.back() == "complete" ? row.reply.body : "") << row.path;
        EXPECT_FALSE(one.loading()) << row.path;
    }
}

TEST_F(UrlLoaderTest, PostSendsBodyContentTypeAndHeaders)
{
    server.route("/post", {200, "ok"});
    recordEvents(loader, events);
    rt::UrlRequest request = get("/post");
    request.method = rt::UrlRequest::Method::Post;
    request.contentType = "application/json";
    // The explicit length of 10 keeps the zero byte and what follows it; without it the string
    // would stop after six bytes.
    request.body = std::string("{\"a\":\"\0\xFF\"}", 10);
    request.headers = {{"X-Circle", "yes"}};

    loader.load(request);
    ASSERT_TRUE(rt::test::runUntil([&] { return ended(events); }));
    ASSERT_EQ(server.seen().size(), 1u);
    const TestServer::Seen& seen = server.seen().front();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, request.body);
    EXPECT_EQ(seen.headers.at("content-type"), "application/json");
    EXPECT_EQ(seen.headers.at("x-circle"), "yes");
}

TEST_F(UrlLoaderTest, RefusedConnectionFailsWithoutStatusOrAddress)
{
    quint16 port = 0;
    {
        // Listening once and letting the server go out of scope yields a port number that was just
        // free and that this test no longer listens on.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        port = closed.serverPort();
    }
    recordEvents(loader, events);
    loader.load(requestTo("http://127.0.0.1:" + std::to_string(port) + "/x?token=secret"));

    ASSERT_TRUE(rt::test::runUntil([&] { return ended(events); }));
    ASSERT_EQ(events.size(), 1u);
    // The exact match also shows that no part of the address, its query included, gets into the
    // event text.
    EXPECT_EQ(events.front(), "ioError connection refused");
    EXPECT_EQ(loader.status(), 0);
}

TEST_F(UrlLoaderTest, SilentServerTimesOut)
{
    server.route("/silent", kSilent);
    recordEvents(loader, events);
    rt::UrlRequest request = get("/silent");
    request.timeoutSeconds = 0.2;

    QElapsedTimer clock;
    clock.start();
    loader.load(request);
    ASSERT_TRUE(rt::test::runUntil([&] { return ended(events); }, 5s));
    // The lower bound shows that the error comes from the 0.2 second timeout and not from an
    // earlier failure; it leaves 50 ms of slack for timers.
    EXPECT_GE(clock.elapsed(), 150);
    EXPECT_EQ(events, std::vector<std::string>{"ioError timed out"});
}

TEST_F(UrlLoaderTest, AddressThatIsNotHttpFailsLater)
{
    for (const std::string url : {"ftp://127.0.0.1/file", "file:///etc/hostname", "no address at all", ""}) {
        events.clear();
        rt::UrlLoader one;
        recordEvents(one, events);
        one.load(requestTo(url));
        // An address that cannot be loaded is reported like other failures, through the event
        // loop, so load() must return without an event.
        EXPECT_TRUE(events.empty()) << url;
        ASSERT_TRUE(rt::test::runUntil([&] { return ended(events); })) << url;
        EXPECT_EQ(events, std::vector<std::string>{"ioError unsupported address"}) << url;
    }
}

TEST_F(UrlLoaderTest, CloseAndLoadAgainSilenceTheLoadUnderWay)
{
    server.route("/a", {200, "first"});
    server.route("/b", {200, "second"});
    recordEvents(loader, events);

    loader.load(get("/a"));
    loader.close();
    EXPECT_FALSE(loader.loading());
    rt::test::runFor(300ms);
    EXPECT_TRUE(events.empty());

    loader.load(get("/a"));
    loader.load(get("/b"));
    ASSERT_TRUE(rt::test::runUntil([&] { return ended(events); }));
    rt::test::runFor(200ms);  // the replaced load must not report late either
    // Had the replaced load of /a reported as well, there would be more than these two lines.
    EXPECT_EQ(events, (std::vector<std::string>{"httpStatus 200", "complete"}));
    EXPECT_EQ(loader.data(), "second");
}

TEST_F(UrlLoaderTest, ListenersMayReloadOrDestroyTheLoader)
{
    server.route("/a", {200, "first"});
    server.route("/b", {200, "second"});

    // Reload from "complete": the second load runs in full.
    int completes = 0;
    loader.addEventListener(rt::events::COMPLETE, rt::Listener("reload", [&](rt::Event&) {
        // Only the first completion reloads; without the count each completion would start another
        // load and the test could not settle at two.
        if (++completes == 1)
            loader.load(get("/b"));
    }));
    loader.load(get("/a"));
    ASSERT_TRUE(rt::test::runUntil([&] { return completes == 2; }));
    EXPECT_EQ(loader.data(), "second");

    // Destroy from "httpStatus": nothing follows, nothing breaks.
    auto doomed = std::make_unique<rt::UrlLoader>();
    recordEvents(*doomed, events);
    // This listener has to run after the recording one, or the loader would be gone before
    // "httpStatus 200" is written down. It destroys the loader in the middle of that loader's own
    // dispatch.
    doomed->addEventListener(rt::events::HTTP_STATUS, rt::Listener("destroy", [&](rt::Event&) { doomed.reset(); }), false, -1);
    doomed->load(get("/a"));
    ASSERT_TRUE(rt::test::runUntil([&] { return doomed == nullptr; }));
    rt::test::runFor(100ms);
    EXPECT_EQ(events, std::vector<std::string>{"httpStatus 200"});
}

TEST_F(UrlLoaderTest, DestroyedWhileLoadingReportsNothing)
{
    server.route("/silent", kSilent);
    server.route("/a", {200, "first"});
    for (const std::string path : {"/silent", "/a"}) {
        auto gone = std::make_unique<rt::UrlLoader>();
        recordEvents(*gone, events);
        gone->load(get(path));
        // The loader goes before the event loop has run again, so in both cases the reply is still
        // outstanding, whether the server would answer or stay silent.
        gone.reset();
    }
    rt::test::runFor(300ms);
    EXPECT_TRUE(events.empty());
}

}  // namespace
