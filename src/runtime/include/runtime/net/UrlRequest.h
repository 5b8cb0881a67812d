#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace rt {

// One HTTP request as a UrlLoader sends it.
struct UrlRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    // Sent as the Content-Type header of a request with a body.
    std::string contentType = "application/x-www-form-urlencoded";
    std::string body;  // raw bytes, sent with Post only
    std::vector<std::pair<std::string, std::string>> headers;
    // Longest wait with no bytes moving before the load fails; 0 waits for ever.
    double timeoutSeconds = 30;
    // Longest reply body: a longer one stops the transfer as soon as its size shows and
    // the load fails. The default leaves room for the largest picture of a server.
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
};

}  // namespace rt
