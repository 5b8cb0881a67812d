#pragma once

#include "data/ServerReply.h"
#include "toolkit/net/DynamicLoader.h"

#include "runtime/core/Callback.h"
#include "runtime/core/Lifetime.h"

#include <optional>
#include <string>

// One user picture: from its cache file when there is one, else from the server
// ("image_small" whatever the size). A cached file that does not decode is deleted
// and the picture fetched instead; fetched bytes are cached (written to a temporary
// name, then renamed) only once they have decoded.
class PictureLoad : public rt::Trackable {
public:
    enum class Outcome {
        Decoded,          // loader().content() holds the picture, smoothing on
        TransferFailed,   // the server could not be reached
        Refused,          // the server answered something other than picture bytes
        Undecodable,      // the server's bytes are no picture
    };
    using Done = rt::Callback<PictureLoad&, Outcome>;

    // `cacheFile` (see PictureCache::fileOf): nothing keeps the picture out of the cache.
    PictureLoad(std::optional<std::string> cacheFile, std::string pictToken);

    // The loader that decodes the picture: callers hang their fields on it before `start`.
    DynamicLoader& loader() const { return *loader_; }
    const DynamicLoaderPtr& loaderPtr() const { return loader_; }

    // Starts the load; `done` hears once, later and never inside this call, how it ended.
    void start(Done done);
    // Keeps the picture out of the cache from now on (the cache was emptied meanwhile).
    void forgetCache() { cacheFile_.reset(); }

private:
    void fetch();
    void onReply(const ServerReply& reply);
    void onDecoded();
    void onUndecodable(const std::string& reason);
    void end(Outcome outcome);

    std::optional<std::string> cacheFile_;
    std::string pictToken_;
    DynamicLoaderPtr loader_;
    Done done_;
    bool readingCache_ = false;
    std::string fetched_;  // the server's bytes, cached once they decode
};
