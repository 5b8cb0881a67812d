#pragma once

#include "data/ImageRequest.h"
#include "data/PictureLoad.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/core/Lifetime.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

// The loader of user pictures: one at a time, in the order asked, from the picture
// cache (PictureCache) or, on a miss, from the server; each decoded picture goes back
// to its caller's callback with the caller's own request.
//
// A request whose requester has gone (its callback's owner) is dropped, not loaded
// or delivered. A picture the server refuses or that does not decode is dropped
// without a callback and the next one loads; when the server cannot be reached, the
// waiting requests are dropped with it.
class ImageLoader : public rt::Trackable {
public:
    // Made on first use by loadImage; a second one fails with this.
    static constexpr const char* SECOND_INSTANCE_ERROR = "ImageLoader already exists.";

    // Forgets the instance and every load under way, without calling back: for the
    // end of the runtime they run on.
    static void dispose() { Single::dispose(); }

    // Loads the picture of `params` and later hands `params` back to `callbackFunction`
    // with `bitmap` set; waits behind the loads asked before, those asked from within a
    // callback included.
    static void loadImage(ImageCallback callbackFunction, ImageRequestPtr params);
    // Drops every waiting request; the load under way still calls back, and the next
    // request starts at once.
    static void reset();
    // reset(), then deletes the whole picture cache; pictures under way are no longer
    // cached. Logout calls it.
    static void clean();

private:
    using Single = SingleInstance<ImageLoader>;

    void start(const ImageRequestPtr& request);
    void startNext();
    void finished(std::uint64_t id, PictureLoad& load, PictureLoad::Outcome outcome);

    bool isLoading_ = false;
    std::uint64_t current_ = 0;  // the load that holds isLoading_, 0 for none
    std::uint64_t lastId_ = 0;
    std::deque<ImageRequestPtr> queue_;
    // Loads under way: the current one, and any that a reset left running.
    std::map<std::uint64_t, std::shared_ptr<PictureLoad>> loads_;
    Single::Claim claim_{this};
};
