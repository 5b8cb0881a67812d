#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP server on 127.0.0.1 that answers every request with one canned reply
// and keeps what it was sent. It runs on a thread of its own, so the app's event
// loop needs no part in it.
class CannedHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        int delayMs = 0;  // wall time the server takes before answering: a slow network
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
    void setReply(Reply reply);
    std::vector<Seen> seen() const;

private:
    void serve();
    void answer(int connection);

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    Reply reply_;
    std::vector<Seen> seen_;
    std::thread thread_;
};
