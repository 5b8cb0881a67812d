#pragma once

#include "toolkit/net/DynamicLoader.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/net/UrlLoader.h"
#include "runtime/net/UrlRequest.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// The text loader of a queue entry, carrying the entry's name and type so that its
// completion handler knows which file it fetched.
class FileTextLoader : public rt::UrlLoader {
public:
    std::string filename;
    std::string fileType;
};

// The app's one download queue: files fetched one after another, each as text or as a
// display object (through a DynamicLoader), kept under their names. It reports through
// FilesLoaderManagerEvent: "loading" when an entry starts, "complete" when it has
// finished (then the next one starts), "allComplete" once the queue is empty, and
// "error" when an entry fails, which stops the run until the next `startLoadingQueue`.
class FilesLoaderManager : public rt::EventDispatcher {
public:
    static constexpr const char* TEXT = "text";
    static constexpr const char* DISPLAY_OBJECT = "displayObject";

    static constexpr const char* SECOND_INSTANCE_ERROR =
        "Déjà une occurence. Récupérez la avec FilesLoaderManager.filesLoaderManager";

    using Content = std::variant<std::string, rt::DisplayObjectPtr>;
    using Loader = std::variant<std::shared_ptr<FileTextLoader>, DynamicLoaderPtr>;

    // The finished files: their names in the order they finished (a name loaded twice
    // is listed twice) and, under each name, the content of its latest load.
    struct Files {
        std::vector<std::string> names;
        std::map<std::string, Content> byName;
    };

    // The queue, made on first use.
    static FilesLoaderManager& filesLoaderManager() { return SingleInstance<FilesLoaderManager>::instance(); }
    static FilesLoaderManager& getOccurence() { return filesLoaderManager(); }

    // Appends an entry; nothing starts before `startLoadingQueue`.
    static void addFile(const std::string& fileName, const rt::UrlRequest& request, const std::string& fileType = TEXT);
    // Starts the next entry, abandoning the one under way; with none left, sends
    // "allComplete".
    static void startLoadingQueue();
    // Abandons the entry under way and forgets the queue, the files and their loaders.
    static void reset();

    static bool addEventListener(const std::string& type, rt::Listener listener);
    static bool removeEventListener(const std::string& type, const rt::CallbackKey& listener);

    static const Files& files() { return filesLoaderManager().files_; }
    static const std::map<std::string, Loader>& loaders() { return filesLoaderManager().loaders_; }

    ~FilesLoaderManager() override;

private:
    friend class SingleInstance<FilesLoaderManager>;
    FilesLoaderManager() = default;

    struct Entry {
        std::string fileName;
        rt::UrlRequest request;
        std::string fileType;
    };

    void startNext();
    void loadText(const Entry& entry);
    void loadDisplayObject(const Entry& entry);
    void finished(const std::string& fileName, Content content, Loader loader);
    void failed(const rt::Event& event);
    void closeUnderWay();
    void send(const char* type, std::string file = {});

    std::deque<Entry> queue_;
    Loader underWay_;
    Files files_;
    std::map<std::string, Loader> loaders_;
    SingleInstance<FilesLoaderManager>::Claim claim_{this};
};
