// What one client may ask of the server's connections: bodies over the limit refused
// (413) without being read, connections that send no complete request in time closed,
// and a bound on the connections of one address, while the others are served.

#include "harness/ServerFixture.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace server_test {
namespace {

constexpr qint64 kLimit = 64 * 1024;
constexpr int kPerClient = 4;
constexpr int kIoWaitMs = 5000;

// A raw client, for what no well-behaved HTTP client would send.
class RawClient {
public:
    explicit RawClient(quint16 port, const QString& from = QStringLiteral("127.0.0.1"))
    {
        socket_.bind(QHostAddress(from), 0);
        socket_.connectToHost(QHostAddress::LocalHost, port);
        connected_ = socket_.waitForConnected(kIoWaitMs);
    }
    bool connected() const { return connected_; }
    void send(const QByteArray& bytes)
    {
        socket_.write(bytes);
        socket_.flush();
    }
    // Everything the server sends until it closes the connection (or the wait ends).
    QByteArray untilClosed()
    {
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&socket_, &QAbstractSocket::disconnected, &loop, &QEventLoop::quit);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        guard.start(kIoWaitMs);
        if (socket_.state() != QAbstractSocket::UnconnectedState)
            loop.exec();
        closed_ = socket_.state() == QAbstractSocket::UnconnectedState;
        return socket_.readAll();
    }
    bool closed() const { return closed_; }
    // The bytes the server has sent once a whole head has come (or the wait ends).
    QByteArray answerHead()
    {
        QByteArray answer;
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&socket_, &QIODevice::readyRead, &loop, [&] {
            answer += socket_.readAll();
            if (answer.contains("\r\n\r\n"))
                loop.quit();
        });
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        guard.start(kIoWaitMs);
        loop.exec();
        return answer;
    }
    // Whether the server has closed the connection, once the events so far are in.
    bool closedByNow()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        socket_.waitForReadyRead(0);
        return socket_.state() == QAbstractSocket::UnconnectedState;
    }

private:
    QTcpSocket socket_;
    bool connected_ = false;
    bool closed_ = false;
};

QByteArray headOfPost(const QByteArray& fields)
{
    return "POST /?action=user_access HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           fields + "\r\n";
}

class StandInServerLimitsTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        server::ConnectionLimits limits;
        limits.maxBodyBytes = kLimit;
        limits.maxConnectionsPerClient = kPerClient;
        limits.clock = [this] { return now; };
        server_ = std::make_unique<server::StandInServer>(
            server::StandInServerOptions{.dataDirectory = dataDirectory(), .port = 0, .limits = limits});
        ASSERT_NE(server_->start(), 0) << server_->errorString().toStdString();
    }
    quint16 port() const { return server_->port(); }
    // A signed request as the app sends it, from 127.0.0.1.
    bool signedRequestServed()
    {
        const Json reply = postSignedIn(QStringLiteral("user_infos"), kRepToken,
                                        hexDigest(QCryptographicHash::Sha1, kRepCode.toUtf8()))
                               .json();
        return reply.value("success", false);
    }

    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
};

TEST_F(StandInServerLimitsTest, ABodyAnnouncedOverTheLimitIsRefusedBeforeItIsSent)
{
    for (const QByteArray& length : {QByteArray::number(kLimit + 1), QByteArrayLiteral("1073741824")}) {
        SCOPED_TRACE(length.toStdString());
        RawClient client(port());
        ASSERT_TRUE(client.connected());
        client.send(headOfPost("Content-Length: " + length + "\r\n"));
        const QByteArray answer = client.untilClosed();
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 413")) << answer.toStdString();
        EXPECT_TRUE(client.closed());
    }
    EXPECT_TRUE(signedRequestServed());
}

TEST_F(StandInServerLimitsTest, AChunkedBodyIsCutOffAtTheLimit)
{
    RawClient client(port());
    ASSERT_TRUE(client.connected());
    client.send(headOfPost("Transfer-Encoding: chunked\r\n"));
    const QByteArray chunk = QByteArray::number(16 * 1024, 16) + "\r\n" + QByteArray(16 * 1024, 'd') + "\r\n";
    for (int i = 0; i < 5 && !client.closedByNow(); ++i)
        client.send(chunk);
    const QByteArray answer = client.untilClosed();
    EXPECT_TRUE(client.closed());
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 413")) << answer.toStdString();
    EXPECT_TRUE(signedRequestServed());
}

// A body at the limit, head and body in pieces, is served like any other.
TEST_F(StandInServerLimitsTest, ARequestInPiecesUpToTheLimitIsServed)
{
    const QByteArray body = "data=" + QByteArray(kLimit - 5, 'x');
    RawClient client(port());
    ASSERT_TRUE(client.connected());
    const QByteArray request = headOfPost("Content-Length: " + QByteArray::number(body.size()) + "\r\n") + body;
    for (qsizetype at = 0; at < request.size(); at += 7000) {
        client.send(request.mid(at, 7000));
        client.closedByNow();
    }
    const QByteArray answer = client.answerHead();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(200).toStdString();
}

// One address holding connections that never finish a request: past the bound they
// are turned away, and once the time-out has passed they are closed; another client
// is served all along.
TEST_F(StandInServerLimitsTest, HalfOpenConnectionsAreBoundedAndClosedWhileASignedRequestIsServed)
{
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < kPerClient + 2; ++i) {
        idle.push_back(std::make_unique<RawClient>(port(), QStringLiteral("127.0.0.2")));
        ASSERT_TRUE(idle.back()->connected());
        idle.back()->send("POST /?action=user_infos HTTP/1.1\r\nHost: 127");  // and never more
    }
    for (int i = 0; i < kPerClient; ++i)
        EXPECT_FALSE(idle[static_cast<std::size_t>(i)]->closedByNow()) << i;
    for (int i = kPerClient; i < kPerClient + 2; ++i) {
        const QByteArray answer = idle[static_cast<std::size_t>(i)]->untilClosed();
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 429")) << i << ": " << answer.toStdString();
    }
    EXPECT_TRUE(signedRequestServed());

    // Once the default time-out has passed, the next connection to come finds them closed.
    now += server::ConnectionLimits{}.requestTimeout;
    RawClient next(port(), QStringLiteral("127.0.0.3"));
    ASSERT_TRUE(next.connected());
    EXPECT_TRUE(signedRequestServed());
    for (int i = 0; i < kPerClient; ++i) {
        idle[static_cast<std::size_t>(i)]->untilClosed();
        EXPECT_TRUE(idle[static_cast<std::size_t>(i)]->closed()) << i;
    }
    RawClient again(port(), QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(again.connected());
    EXPECT_FALSE(again.closedByNow());
}

}  // namespace
}  // namespace server_test
