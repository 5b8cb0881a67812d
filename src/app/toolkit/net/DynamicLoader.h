#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/net/UrlLoader.h"
#include "runtime/net/UrlRequest.h"
#include "runtime/standins/PhotoLibrary.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class DynamicLoader;

// Where a DynamicLoader reports how its load ended: "complete" (a plain event) or
// "ioError" (an ErrorEvent whose text says why). The event's target is this notifier,
// and through it a handler reaches the loader and its caller fields.
class LoaderInfo : public rt::EventDispatcher {
public:
    explicit LoaderInfo(DynamicLoader& loader) : loader_(loader) {}
    DynamicLoader& loader() const { return loader_; }

private:
    DynamicLoader& loader_;
};

// A display object that loads a picture (from bytes, an address or a photo-library
// item) and shows it as its one child, the content. It also carries whatever fields
// its caller hangs on it, so that a completion handler finds the caller's data on the
// loader itself.
//
// Every load ends later, from the event loop, never inside the call that starts it.
// A new load or `close` abandons the one under way, which then reports nothing; a
// loader that is destroyed reports nothing either. Make it with std::make_shared.
class DynamicLoader : public rt::Sprite {
public:
    DynamicLoader();
    ~DynamicLoader() override;

    // Caller fields: set before a load, read back when it ends. The loader never reads them.
    std::any callbackFunction;
    std::any params;
    std::string filename;
    std::string fileType;
    std::optional<rt::MediaItem> imagePromise;

    // The notifier of "complete" and "ioError".
    LoaderInfo& contentLoaderInfo() { return info_; }
    // The decoded picture, a child of this loader with smoothing off; nullptr until a
    // load has completed.
    const rt::BitmapPtr& content() const { return content_; }

    // Decodes a picture held in memory (a cached file, a server reply).
    void loadBytes(std::string bytes);
    // Fetches the address and decodes what it answers.
    void load(const rt::UrlRequest& request);
    // Decodes a picture of the runtime's photo library.
    void loadFilePromise(const rt::MediaItem& item);
    // Stops the load under way; nothing of it is reported. Harmless when idle.
    void close();

private:
    // Begins a new load, abandoning the one under way; gives the new load's number.
    std::uint64_t begin();
    void decode(std::uint64_t load, const std::string& bytes);
    void fail(std::uint64_t load, const std::string& reason);
    // True, and the loader idle again, when `load` is the one under way.
    bool finish(std::uint64_t load);
    void report(rt::Event&& event);

    LoaderInfo info_{*this};
    rt::BitmapPtr content_;
    rt::UrlLoader urlLoader_;
    std::uint64_t load_ = 0;  // number of the load under way, 0 when idle
    std::uint64_t lastLoad_ = 0;
};

using DynamicLoaderPtr = std::shared_ptr<DynamicLoader>;
