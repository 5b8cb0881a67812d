#pragma once

#include "runtime/base/SymbolError.h"
#include "runtime/display/MovieClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct SymbolDefinition;

// The editor-drawn symbols of the app, one SVG file per class in the assets
// directory (<directory>/<ClassName>.svg; the convention is in assets/README.md).
// A file is read once, at the first instance of its class. Each runtime has its
// own, so what one read is not seen by the next.
class SymbolLibrary {
public:
    // The environment's CIRCLE_ASSETS_DIR, else the build's assets folder.
    static std::string defaultAssetsDirectory();
    // The running runtime's; fails when none runs. The runtime, which owns it,
    // defines it.
    static SymbolLibrary& instance();

    explicit SymbolLibrary(std::string assetsDirectory = defaultAssetsDirectory());
    SymbolLibrary(const SymbolLibrary&) = delete;
    SymbolLibrary& operator=(const SymbolLibrary&) = delete;

    const std::string& assetsDirectory() const { return directory_; }
    // Reads symbols from `path` from now on; the symbols read so far are forgotten.
    void setAssetsDirectory(std::string path);

    // True when the directory holds the class's file.
    bool has(std::string_view className) const;
    // A new instance of the class on frame 1, its sub-symbols made too. Throws
    // SymbolError naming the class when there is no such symbol, and naming the
    // file and the reason when the file is malformed.
    MovieClipPtr create(std::string_view className);

private:
    std::string fileName(std::string_view className) const;
    std::shared_ptr<const SymbolDefinition> definition(const std::string& className, const std::vector<std::string>& users);
    MovieClipPtr instantiate(const SymbolDefinition& definition, std::vector<std::string>& users);
    MovieClipPtr create(const std::string& className, std::vector<std::string>& users);

    std::string directory_;
    std::map<std::string, std::shared_ptr<const SymbolDefinition>, std::less<>> definitions_;
};

}  // namespace rt
