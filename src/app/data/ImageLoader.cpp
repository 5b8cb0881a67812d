#include "data/ImageLoader.h"

#include "data/PictureCache.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Guard.h"
#include "runtime/core/Log.h"

#include <utility>

namespace {

constexpr const char* kPlace = "ImageLoader";

}  // namespace

void ImageLoader::loadImage(ImageCallback callbackFunction, ImageRequestPtr params)
{
    if (!params) {
        rt::log::warn(kPlace, "loadImage without a request; nothing is loaded");
        return;
    }
    ImageLoader& self = Single::instance();
    params->callbackFunction = std::move(callbackFunction);
    if (self.isLoading_) {
        self.queue_.push_back(std::move(params));
        return;
    }
    self.start(params);
}

void ImageLoader::reset()
{
    ImageLoader* self = Single::existing();
    if (!self)
        return;
    self->queue_.clear();
    self->isLoading_ = false;
    self->current_ = 0;
}

void ImageLoader::clean()
{
    reset();
    if (ImageLoader* self = Single::existing())
        for (auto& [id, load] : self->loads_)
            load->forgetCache();
    PictureCache::clear();
}

void ImageLoader::start(const ImageRequestPtr& request)
{
    if (!request->callbackFunction.callable())
        return;  // its requester has gone
    isLoading_ = true;
    const std::uint64_t id = ++lastId_;
    current_ = id;
    auto load = std::make_shared<PictureLoad>(
        PictureCache::fileOf(request->user_token, request->pict_token, request->size), request->pict_token);
    load->loader().params = request;
    loads_.emplace(id, load);
    load->start(PictureLoad::Done(*this, "picture ended", [this, id](PictureLoad& ended, PictureLoad::Outcome outcome) {
        finished(id, ended, outcome);
    }));
}

void ImageLoader::startNext()
{
    while (!isLoading_ && !queue_.empty()) {
        const ImageRequestPtr next = std::move(queue_.front());
        queue_.pop_front();
        start(next);
    }
}

void ImageLoader::finished(std::uint64_t id, PictureLoad& load, PictureLoad::Outcome outcome)
{
    const auto found = loads_.find(id);
    if (found == loads_.end())
        return;
    // `load` is in the middle of its loader's dispatch: it goes at the end of the frame.
    rt::Runtime::current().releaseLater(found->second);
    loads_.erase(found);

    switch (outcome) {
    case PictureLoad::Outcome::Decoded: {
        const ImageRequestPtr request = std::any_cast<ImageRequestPtr>(load.loader().params);
        request->bitmap = load.loader().content();
        rt::guarded("ImageLoader callback", [&] { request->callbackFunction(request); });
        break;
    }
    case PictureLoad::Outcome::TransferFailed:
        rt::log::warn(kPlace, "the server cannot be reached; the waiting pictures are dropped");
        if (id == current_)
            queue_.clear();
        break;
    case PictureLoad::Outcome::Refused:
        rt::log::warn(kPlace, "the server gave no picture; the request is dropped");
        break;
    case PictureLoad::Outcome::Undecodable:
        break;  // PictureLoad has said why
    }

    // A load that a reset left running frees nothing: the flag belongs to a later one.
    if (id != current_)
        return;
    isLoading_ = false;
    current_ = 0;
    startNext();
}
