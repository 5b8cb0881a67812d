#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/net/UrlRequest.h"

#include <memory>
#include <string>

namespace rt {

// Loads one HTTP(S) request at a time and reports how it ended. Events come later
// from the event loop, never inside `load`:
// - "httpStatus" (HttpStatusEvent) first, when the reply carries a status;
// - then "complete" for a 2xx status, or "ioError" (ErrorEvent with a short reason
//   that never names the address) for any other status, a network failure, a
//   time-out or an address that is not http/https;
// - or "ioError" alone, "reply too large", when the body passes the request's
//   maxBodyBytes: the transfer stops there and nothing of the body is kept.
// The reply's body stays readable through data() after the others.
//
// Safe inside a listener: close(), load() again and destroying the loader; no
// further event of the load that was under way follows.
class UrlLoader : public EventDispatcher {
public:
    UrlLoader();
    ~UrlLoader() override;

    // Starts `request`, first stopping a load under way (which then reports
    // nothing). Clears data() and status().
    void load(const UrlRequest& request);

    // Stops the load under way; no event of it follows. Harmless when idle.
    void close();

    // Body of the last reply that ended; empty while loading.
    const std::string& data() const;
    // Status of the last reply, 0 before one arrived or when there was none.
    int status() const;
    bool loading() const;

    // Loads under way across every loader; one ends when it has reported its
    // outcome or was closed. The test runtime lets them end before moving time.
    static int loadsUnderWay();

private:
    struct Impl;
    void start(const UrlRequest& request);
    void finish();
    void fail(const std::string& reason);
    void setLoading(bool loading);
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
