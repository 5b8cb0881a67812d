#pragma once

#include "runtime/events/Event.h"

#include <string>

// The download queue's event: which entry started, which file finished, the end of
// the queue, or why a file failed.
class FilesLoaderManagerEvent : public rt::Event {
public:
    // `file`: the URL of the entry just started.
    static constexpr const char* LOADING = "FilesLoaderManagerEvent_loading";
    // `file`: the name of the file just finished.
    static constexpr const char* COMPLETE = "FilesLoaderManagerEvent_complete";
    // `file`: empty.
    static constexpr const char* ALL_COMPLETE = "FilesLoaderManagerEvent_allComplete";
    // `file`: the text of the error.
    static constexpr const char* ERROR = "FilesLoaderManagerEvent_error";

    explicit FilesLoaderManagerEvent(std::string type, std::string file = {})
        : rt::Event(std::move(type)), file(std::move(file))
    {
    }

    std::string toString() const { return "[FilesLoaderManagerEvent type=\"" + type() + "\" file=\"" + file + "\"]"; }

    std::string file;
};
