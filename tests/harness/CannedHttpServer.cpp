/*
 * Answers loopback HTTP requests with canned replies, using a serving thread and the thread that
 * calls `heldAt`. The serving thread accepts a connection, reads the request, records it and picks
 * its reply by route, then sends it at once or parks it in `held_`. `heldAt` gives parked replies
 * their due time and moves the ripe ones to `due_`, which the serving thread empties on its next
 * round. `mutex_` guards the replies, the record and both queues, while a separate lock guards the
 * list of live servers.
 */
#include "harness/CannedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::int64_t kNotYetDue = -1;
// Later than any time `heldAt` is given in practice, so a HOLD connection stays in `held_` until
// its client leaves or the server ends.
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

// Every server alive, for the runtime's question before each frame.
std::mutex liveServersMutex;
std::vector<CannedHttpServer*> liveServers;

// Whether the client has closed its end: it no longer waits for the reply.
bool clientGone(int connection)
{
    // The zero timeout makes this a glance, since it runs under both locks on the thread that
    // drives the frames.
    pollfd state{connection, POLLRDHUP, 0};
    return ::poll(&state, 1, 0) > 0 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

}  // namespace

CannedHttpServer::CannedHttpServer()
{
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one and `getsockname` reads it back; several
    // servers can run side by side.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("CannedHttpServer: cannot listen on the loopback");
    port_ = ntohs(address.sin_port);
    // Started once the socket and port are set, because `serve` uses the listener right away.
    thread_ = std::thread([this] { serve(); });
    std::lock_guard lock(liveServersMutex);
    liveServers.push_back(this);
}

CannedHttpServer::~CannedHttpServer()
{
    {
        // Leaving the list comes first: the lock waits out a `heldAt` in progress, and later ones
        // no longer reach this server.
        std::lock_guard lock(liveServersMutex);
        std::erase(liveServers, this);
    }
    stopping_ = true;
    thread_.join();
    // With the thread joined and the server off the list, neither queue needs its lock.
    // Connections still parked are closed unanswered.
    for (const Held& held : held_)
        ::close(held.connection);
    for (const Held& held : due_)
        ::close(held.connection);
    ::close(listener_);
}

int CannedHttpServer::heldAt(std::int64_t nowMs)
{
    std::lock_guard lock(liveServersMutex);
    int held = 0;
    for (CannedHttpServer* server : liveServers)
        held += server->sendDueAndCountHeld(nowMs);
    return held;
}

int CannedHttpServer::sendDueAndCountHeld(std::int64_t nowMs)
{
    std::lock_guard lock(mutex_);
    int waiting = 0;
    // The predicate also does the work: it stamps, moves or closes an entry, and returns true once
    // the entry no longer owns its connection.
    std::erase_if(held_, [&](Held& held) {
        if (held.dueMs == kNotYetDue)
            held.dueMs = held.reply.status == HOLD ? kNever : nowMs + held.reply.delayMs;
        if (held.dueMs <= nowMs) {
            // The serving thread sends it: a long body must not block the app's thread,
            // which is the one that reads it.
            due_.push_back(std::move(held));
            return true;
        }
        if (clientGone(held.connection)) {
            ::close(held.connection);
            return true;
        }
        ++waiting;
        return false;
    });
    return waiting;
}

std::string CannedHttpServer::rootUrl() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void CannedHttpServer::setReply(Reply reply)
{
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
}

void CannedHttpServer::setReply(const std::string& route, Reply reply)
{
    std::lock_guard lock(mutex_);
    routes_[route] = std::move(reply);
}

std::vector<CannedHttpServer::Seen> CannedHttpServer::seen() const
{
    std::lock_guard lock(mutex_);
    return seen_;
}

std::size_t CannedHttpServer::seenOn(const std::string& route) const
{
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const Seen& request : seen_)
        count += routeOf(request.target) == route ? 1 : 0;
    return count;
}

std::string CannedHttpServer::routeOf(const std::string& target)
{
    // Without a query `find` gives npos, which `min` turns into the end of the target.
    // "/labels/labels.xml?v=2" gives "labels/labels.xml", and "/?v=2&action=user_infos" gives
    // "user_infos".
    const std::size_t queryStart = std::min(target.find('?'), target.size());
    const std::size_t pathStart = target.starts_with('/') ? 1 : 0;
    const std::string path = target.substr(pathStart, queryStart - pathStart);
    if (!path.empty())
        return path;
    // The app's query: "action" is one of its keys, and its value holds no "&".
    const std::string query = "&" + target.substr(std::min(queryStart + 1, target.size()));
    const std::string key = "&action=";
    const std::size_t action = query.find(key);
    if (action == std::string::npos)
        return path;
    const std::size_t valueStart = action + key.size();
    return query.substr(valueStart, query.find('&', valueStart) - valueStart);
}

void CannedHttpServer::serve()
{
    while (!stopping_) {
        sendDue();
        // A short wait: a reply falling due is sent within a few milliseconds.
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 5) <= 0)
            continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0)
            continue;
        Reply reply;
        if (!readRequest(connection, reply)) {
            ::close(connection);
            continue;
        }
        if (reply.status == HOLD || reply.delayMs > 0) {
            // The connection now belongs to `held_`, so this path must not close it.
            std::lock_guard lock(mutex_);
            held_.push_back({connection, std::move(reply), kNotYetDue});
            continue;
        }
        send(connection, reply);
        ::close(connection);
    }
}

bool CannedHttpServer::readRequest(int connection, Reply& reply)
{
    std::string buffer;
    std::size_t headerEnd = std::string::npos;
    std::size_t bodyLength = 0;
    Seen request;
    char chunk[4096];
    while (true) {
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 2000) <= 0)
            return false;
        const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
        if (got <= 0)
            return false;
        buffer.append(chunk, static_cast<std::size_t>(got));
        // The header may arrive in pieces, so the whole buffer is searched after each read, and
        // parsed once.
        if (headerEnd == std::string::npos && (headerEnd = buffer.find("\r\n\r\n")) != std::string::npos) {
            std::size_t lineStart = 0;
            // The last header line ends exactly at `headerEnd`, hence `<=`; the blank line after
            // it ends the loop.
            for (std::size_t lineEnd; (lineEnd = buffer.find("\r\n", lineStart)) <= headerEnd; lineStart = lineEnd + 2) {
                const std::string line = buffer.substr(lineStart, lineEnd - lineStart);
                if (lineStart == 0) {
                    request.method = line.substr(0, line.find(' '));
                    request.target = line.substr(line.find(' ') + 1, line.rfind(' ') - line.find(' ') - 1);
                } else if (const std::size_t colon = line.find(':'); colon != std::string::npos) {
                    std::string name = line.substr(0, colon);
                    for (char& c : name)
                        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    const std::size_t value = line.find_first_not_of(' ', colon + 1);
                    request.headers[name] = value == std::string::npos ? "" : line.substr(value);
                }
            }
            if (request.headers.count("content-length"))
                bodyLength = std::stoul(request.headers["content-length"]);
        }
        // The 4 is the blank line's "\r\n\r\n": a header ending at 100 with a 20-byte body needs
        // 124 bytes.
        if (headerEnd != std::string::npos && buffer.size() >= headerEnd + 4 + bodyLength)
            break;
    }
    request.body = buffer.substr(headerEnd + 4, bodyLength);

    std::lock_guard lock(mutex_);
    // Recorded before any answer goes out, so dropped and held requests count as seen too.
    seen_.push_back(request);
    const auto route = routes_.find(routeOf(request.target));
    reply = route == routes_.end() ? reply_ : route->second;
    return true;
}

void CannedHttpServer::sendDue()
{
    std::vector<Held> due;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that sending happens without the lock, which `heldAt` needs on the app's
        // thread.
        due.swap(due_);
    }
    for (const Held& held : due) {
        send(held.connection, held.reply);
        ::close(held.connection);
    }
}

void CannedHttpServer::send(int connection, const Reply& reply)
{
    if (reply.status == HOLD || reply.status == DROP)
        return;
    const std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " Canned\r\nContent-Length: " +
                                 std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
    ::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}
