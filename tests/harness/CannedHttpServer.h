#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP server on 127.0.0.1 that answers with canned replies and keeps what
// it was sent: one reply for everything, or one per route. It runs on a thread of
// its own, so the app's event loop needs no part in it.
//
// Replies it keeps back (a delay, or HOLD) go by the test runtime's virtual clock:
// the runtime asks `heldAt` before each frame, which sends the replies due and
// tells how many are still held, and waits only for the other loads. A slow
// transfer thus lands on the same frame on any machine.
class CannedHttpServer {
public:
    // Statuses that send nothing: DROP closes the connection unanswered (a transfer
    // that fails), HOLD keeps it open unanswered until the server ends or the app
    // gives up on it (a transfer under way for the whole test).
    static constexpr int DROP = 0;
    static constexpr int HOLD = -1;
    struct Reply {
        int status = 200;
        std::string body;
        int delayMs = 0;  // virtual time from the request's arrival to the reply: a slow network
    };
    struct Seen {
        std::string method;
        std::string target;  // path and query, as sent
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };

    CannedHttpServer();
    ~CannedHttpServer();
    CannedHttpServer(const CannedHttpServer&) = delete;
    CannedHttpServer& operator=(const CannedHttpServer&) = delete;

    // "http://127.0.0.1:PORT/".
    std::string rootUrl() const;
    // The reply to every request without a route of its own.
    void setReply(Reply reply);
    // The reply to one route: a file's path under the root ("labels/labels.xml"), or
    // for requests to the root itself the value of their `action` ("user_infos").
    void setReply(const std::string& route, Reply reply);
    std::vector<Seen> seen() const;
    // The requests seen on one route.
    std::size_t seenOn(const std::string& route) const;
    static std::string routeOf(const std::string& target);

    // Over every server alive: sends the replies due at `nowMs` of virtual time and
    // gives how many connections are still held whose client still waits. A load the
    // app gives up on stops counting once its client's end has closed, a moment later,
    // when the network layer has handled the abort.
    static int heldAt(std::int64_t nowMs);

private:
    struct Held {
        int connection;
        Reply reply;
        std::int64_t dueMs;  // kNotYetDue until the next heldAt sees it
    };
    void serve();
    // Reads one request; gives the reply it gets, or nothing when it never came whole.
    bool readRequest(int connection, Reply& reply);
    static void send(int connection, const Reply& reply);
    // On the runtime's thread: moves the replies due to `due_` and counts the rest.
    int sendDueAndCountHeld(std::int64_t nowMs);
    // On the serving thread: sends the replies due.
    void sendDue();

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    Reply reply_;
    std::map<std::string, Reply> routes_;
    std::vector<Seen> seen_;
    std::vector<Held> held_;
    std::vector<Held> due_;
    std::thread thread_;
};
