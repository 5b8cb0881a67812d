/*
 * Runs queued downloads one at a time and stores each result with its loader under the file name.
 * startNext takes an entry, starts its loader and announces it; the loader's completion reaches
 * finished, which stores the result and calls startNext again. For files A and B the events are
 * LOADING, COMPLETE, LOADING, COMPLETE, ALL_COMPLETE. A failure breaks this chain, because failed
 * does not call startNext. underWay_ holds the loader of the current entry.
 */
#include "toolkit/net/FilesLoaderManager.h"

#include "toolkit/events/FilesLoaderManagerEvent.h"

#include "runtime/events/EventTypes.h"

#include <utility>

namespace {

std::string errorText(const rt::Event& event)
{
    const auto* error = dynamic_cast<const rt::ErrorEvent*>(&event);
    return error ? error->text : "the file could not be loaded";
}

}  // namespace

FilesLoaderManager::~FilesLoaderManager()
{
    closeUnderWay();
}

void FilesLoaderManager::addFile(const std::string& fileName, const rt::UrlRequest& request, const std::string& fileType)
{
    filesLoaderManager().queue_.push_back({fileName, request, fileType});
}

void FilesLoaderManager::startLoadingQueue()
{
    filesLoaderManager().startNext();
}

void FilesLoaderManager::reset()
{
    FilesLoaderManager& self = filesLoaderManager();
    // Closing comes first so that the abandoned load cannot add a file after the maps are emptied.
    // Listeners stay registered, and no event is sent.
    self.closeUnderWay();
    self.queue_.clear();
    self.files_ = {};
    self.loaders_.clear();
}

bool FilesLoaderManager::addEventListener(const std::string& type, rt::Listener listener)
{
    // The static function hides the inherited one of the same name, so the base version is named
    // in full; an unqualified call would find the static one again.
    return filesLoaderManager().rt::EventDispatcher::addEventListener(type, std::move(listener));
}

bool FilesLoaderManager::removeEventListener(const std::string& type, const rt::CallbackKey& listener)
{
    return filesLoaderManager().rt::EventDispatcher::removeEventListener(type, listener);
}

void FilesLoaderManager::startNext()
{
    if (queue_.empty()) {
        send(FilesLoaderManagerEvent::ALL_COMPLETE);
        return;
    }
    // The entry leaves the queue before its load starts, so a later failure does not put it back:
    // the next startLoadingQueue goes on with the entry after it.
    const Entry entry = std::move(queue_.front());
    queue_.pop_front();
    closeUnderWay();
    if (entry.fileType == TEXT)
        loadText(entry);
    else if (entry.fileType == DISPLAY_OBJECT)
        loadDisplayObject(entry);
    // The event's text depends on its type: the address for LOADING, the file name for COMPLETE,
    // the reason for ERROR and nothing for ALL_COMPLETE.
    send(FilesLoaderManagerEvent::LOADING, entry.request.url);
    // An entry of a type that loads nothing would never end: it fails at once, so
    // that the queue does not stall without a word.
    if (entry.fileType != TEXT && entry.fileType != DISPLAY_OBJECT)
        send(FilesLoaderManagerEvent::ERROR, "unknown file type \"" + entry.fileType + "\" of " + entry.fileName);
}

void FilesLoaderManager::loadText(const Entry& entry)
{
    auto loader = std::make_shared<FileTextLoader>();
    loader->filename = entry.fileName;
    loader->fileType = entry.fileType;
    loader->addEventListener(rt::events::COMPLETE, rt::Listener(*this, "text loaded", [this](rt::Event& event) {
                                 auto* current = std::get_if<std::shared_ptr<FileTextLoader>>(&underWay_);
                                 // Only the loader in underWay_ may finish an entry. The lambda
                                 // finds it there instead of capturing the shared pointer, which
                                 // would make the loader own itself through its own listener.
                                 if (current && event.target() == current->get())
                                     finished((*current)->filename, (*current)->data(), *current);
                             }));
    loader->addEventListener(rt::events::IO_ERROR, rt::Listener(*this, "text failed", [this](rt::Event& event) { failed(event); }));
    underWay_ = loader;
    loader->load(entry.request);
}

void FilesLoaderManager::loadDisplayObject(const Entry& entry)
{
    auto loader = std::make_shared<DynamicLoader>();
    loader->filename = entry.fileName;
    loader->fileType = entry.fileType;
    LoaderInfo& info = loader->contentLoaderInfo();
    info.addEventListener(rt::events::COMPLETE, rt::Listener(*this, "object loaded", [this](rt::Event& event) {
                              // The cast holds because this listener is added only to a
                              // LoaderInfo.
                              DynamicLoader& done = static_cast<LoaderInfo*>(event.target())->loader();
                              auto* current = std::get_if<DynamicLoaderPtr>(&underWay_);
                              // The stored content is the bitmap that is still a child of its
                              // DynamicLoader; finished keeps that loader too, under the same
                              // name.
                              if (current && &done == current->get())
                                  finished(done.filename, rt::DisplayObjectPtr(done.content()), *current);
                          }));
    info.addEventListener(rt::events::IO_ERROR, rt::Listener(*this, "object failed", [this](rt::Event& event) { failed(event); }));
    underWay_ = loader;
    loader->load(entry.request);
}

void FilesLoaderManager::finished(const std::string& fileName, Content content, Loader loader)
{
    // The by-value loader parameter keeps the loader alive once underWay_ is cleared, and with it
    // the file name, which is a reference into that loader.
    underWay_ = {};
    files_.names.push_back(fileName);
    files_.byName[fileName] = std::move(content);
    loaders_[fileName] = std::move(loader);
    // Sent after the result is stored, so a handler can read it from files(), and before
    // startNext, so a file the handler adds still joins this run.
    send(FilesLoaderManagerEvent::COMPLETE, fileName);
    startNext();
}

void FilesLoaderManager::failed(const rt::Event& event)
{
    underWay_ = {};
    send(FilesLoaderManagerEvent::ERROR, errorText(event));
}

void FilesLoaderManager::closeUnderWay()
{
    // The idle state is a variant holding a null pointer, hence the test before close.
    std::visit([](auto& loader) { if (loader) loader->close(); }, underWay_);
    underWay_ = {};
}

void FilesLoaderManager::send(const char* type, std::string file)
{
    FilesLoaderManagerEvent event(type, std::move(file));
    dispatchEvent(event);
}
