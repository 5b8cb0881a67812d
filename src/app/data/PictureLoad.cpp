/*
 * Takes one picture from the cache or the server, passes its bytes through the loader and reports
 * a single Outcome. start picks the source and readingCache_ remembers it, because the same two
 * loader listeners serve both. A cached file that fails to decode leads back to fetch, while a
 * failure on the server's side leads to end, so a load makes at most one request.
 */
#include "data/PictureLoad.h"

#include "data/NetworkDataManager.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/events/EventTypes.h"
#include "runtime/files/PrivateStorage.h"

#include <utility>

namespace {

constexpr const char* kPlace = "PictureLoad";

rt::PrivateStorage& storage()
{
    return rt::Runtime::current().storage();
}

}  // namespace

PictureLoad::PictureLoad(std::optional<std::string> cacheFile, std::string pictToken)
    : cacheFile_(std::move(cacheFile)), pictToken_(std::move(pictToken)), loader_(std::make_shared<DynamicLoader>())
{
    LoaderInfo& info = loader_->contentLoaderInfo();
    info.addEventListener(rt::events::COMPLETE, rt::Listener(*this, "decoded", [this](rt::Event&) { onDecoded(); }));
    info.addEventListener(rt::events::IO_ERROR, rt::Listener(*this, "undecodable", [this](rt::Event& event) {
                              const auto* error = dynamic_cast<const rt::ErrorEvent*>(&event);
                              onUndecodable(error ? error->text : "");
                          }));
}

void PictureLoad::start(Done done)
{
    done_ = std::move(done);
    if (cacheFile_) {
        if (auto bytes = storage().readAll(*cacheFile_)) {
            // Set before loadBytes, since onDecoded and onUndecodable read it to tell where the
            // bytes came from.
            readingCache_ = true;
            loader_->loadBytes(std::move(*bytes));
            return;
        }
    }
    fetch();
}

void PictureLoad::fetch()
{
    // fetch also runs after a cached file failed to decode. Were the flag still true, an
    // undecodable server picture would be taken for a cached one and fetched again without end,
    // and a good one would not be cached.
    readingCache_ = false;
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::IMAGE_SMALL,
                                NetworkDataManager::ReplyCallback(*this, "picture reply",
                                                                  [this](const ServerReply& reply) { onReply(reply); }),
                                std::nullopt, {{"pict_token", pictToken_}});
}

void PictureLoad::onReply(const ServerReply& reply)
{
    if (reply.isBytes()) {
        // Kept until the loader's verdict, because onDecoded is the first place where the bytes
        // may go into the cache.
        fetched_ = reply.bytes;
        loader_->loadBytes(reply.bytes);
        return;
    }
    end(reply.isIOError() ? Outcome::TransferFailed : Outcome::Refused);
}

void PictureLoad::onDecoded()
{
    // A picture read from the cache is not written back. cacheFile_ is looked at only now, so a
    // forgetCache during the transfer or the decoding still prevents the write.
    if (!readingCache_ && cacheFile_) {
        storage().writeAsync(*cacheFile_, fetched_, rt::Callback<bool>("PictureLoad cache write", [](bool written) {
                                 if (!written)
                                     rt::log::warn(kPlace, "a picture could not be cached");
                             }));
    }
    fetched_.clear();
    loader_->content()->setSmoothing(true);
    end(Outcome::Decoded);
}

void PictureLoad::onUndecodable(const std::string& reason)
{
    if (readingCache_) {
        rt::log::warn(kPlace, "a cached picture does not decode (" + reason + "); it is deleted and fetched again");
        // forgetCache may have cleared the path since the read began; then there is nothing to
        // delete, but the fetch still follows.
        if (cacheFile_)
            storage().removeFile(*cacheFile_);
        fetch();
        return;
    }
    rt::log::warn(kPlace, "the server's picture does not decode (" + reason + ")");
    fetched_.clear();
    end(Outcome::Undecodable);
}

void PictureLoad::end(Outcome outcome)
{
    // The holder may let go of this load in `done`: nothing runs after it.
    const Done done = std::move(done_);
    // Emptied before the call, not after it, since this object and its members may be gone once
    // the callback returns.
    done_ = {};
    done(*this, outcome);
}
