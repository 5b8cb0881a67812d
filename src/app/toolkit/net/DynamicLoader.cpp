/*
 * Turns bytes, an address or a photo-library item into a bitmap child and reports the outcome
 * through the notifier. Each start calls begin, which gives the load a number; all three paths
 * then meet in decode or fail. Both pass through finish, which lets only the current number go on,
 * so an abandoned load ends in silence.
 */
#include "toolkit/net/DynamicLoader.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/events/EventTypes.h"
#include "runtime/image/ImageCodec.h"
#include "runtime/services/CallLater.h"

#include <utility>

namespace {

constexpr const char* kPlace = "DynamicLoader";

std::string reasonOf(const rt::Event& event)
{
    const auto* error = dynamic_cast<const rt::ErrorEvent*>(&event);
    return error ? error->text : "the address could not be loaded";
}

// Runs `fn` from the event loop while `owner` lives.
void later(const rt::Trackable& owner, const char* tag, std::function<void()> fn)
{
    if (!rt::callLater([callback = rt::Callback<>(owner, tag, std::move(fn))] { callback(); }))
        rt::log::error(kPlace, "no application event loop; the load never ends");
}

}  // namespace

DynamicLoader::DynamicLoader()
{
    // These two listeners serve every address load. They read load_ when the event arrives, which
    // is the current load because begin and close both close urlLoader_ first.
    urlLoader_.addEventListener(rt::events::COMPLETE,
                                rt::Listener(*this, "address loaded", [this](rt::Event&) { decode(load_, urlLoader_.data()); }));
    urlLoader_.addEventListener(rt::events::IO_ERROR,
                                rt::Listener(*this, "address failed", [this](rt::Event& event) { fail(load_, reasonOf(event)); }));
}

DynamicLoader::~DynamicLoader() = default;

void DynamicLoader::loadBytes(std::string bytes)
{
    // The number travels with the queued callback. Two calls in a row queue loads 1 and 2 while
    // load_ is 2, so the first callback is dropped by finish and only the second decodes.
    const std::uint64_t load = begin();
    later(*this, "decode bytes", [this, load, bytes = std::move(bytes)] { decode(load, bytes); });
}

void DynamicLoader::load(const rt::UrlRequest& request)
{
    begin();
    urlLoader_.load(request);
}

void DynamicLoader::loadFilePromise(const rt::MediaItem& item)
{
    const std::uint64_t load = begin();
    auto bytes = rt::Runtime::current().photoLibrary().readBytes(item);
    if (!bytes) {
        // The read itself happens inside this call, but its failure is still queued, so that a
        // caller can add its listeners after starting the load.
        later(*this, "unreadable item", [this, load] { fail(load, "the photo library item cannot be read"); });
        return;
    }
    later(*this, "decode item", [this, load, bytes = std::move(*bytes)] { decode(load, bytes); });
}

void DynamicLoader::close()
{
    urlLoader_.close();
    // lastLoad_ is left alone so that numbers are not reused: after load 3 is closed the next is
    // 4, and a callback still queued for 3 cannot match it.
    load_ = 0;
}

std::uint64_t DynamicLoader::begin()
{
    urlLoader_.close();
    load_ = ++lastLoad_;
    return load_;
}

void DynamicLoader::decode(std::uint64_t load, const std::string& bytes)
{
    // The loader becomes idle before anything is reported, so a handler can start another load on
    // it at once.
    if (!finish(load))
        return;
    rt::DecodedImage decoded = rt::decodeImage(bytes);
    // A failed decode returns before the swap below, so the previous picture stays in place.
    if (!decoded.bitmap) {
        report(rt::ErrorEvent(rt::events::IO_ERROR, decoded.error));
        return;
    }
    if (content_)
        removeChild(*content_);
    content_ = std::make_shared<rt::Bitmap>(std::move(decoded.bitmap));
    addChild(content_);
    report(rt::Event(rt::events::COMPLETE));
}

void DynamicLoader::fail(std::uint64_t load, const std::string& reason)
{
    if (finish(load))
        report(rt::ErrorEvent(rt::events::IO_ERROR, reason));
}

bool DynamicLoader::finish(std::uint64_t load)
{
    if (load == 0 || load != load_)
        return false;  // abandoned by close or by a later load
    load_ = 0;
    return true;
}

void DynamicLoader::report(rt::Event&& event)
{
    // A handler may let go of the loader; it lives to the end of the dispatch.
    const auto keep = weak_from_this().lock();
    info_.dispatchEvent(event);
}
