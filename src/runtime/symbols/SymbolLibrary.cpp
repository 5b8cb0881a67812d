/*
 * Builds movie clips from SVG files, one file per symbol class. The public create() starts an
 * empty chain of class names and passes it to the overload that takes one, which gets the parsed
 * definition and instantiates its children. A child that refers to another symbol goes back
 * through create(), so the recursion follows the symbol tree. Parsed definitions are kept by class
 * name and reused until the assets directory changes.
 */
#include "runtime/symbols/SymbolLibrary.h"

#include "runtime/symbols/SvgSymbolReader.h"
#include "runtime/symbols/SymbolDefinition.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rt {
namespace {

// Names only the last entry, the symbol that directly refers to the one in trouble.
std::string usedBy(const std::vector<std::string>& users)
{
    return users.empty() ? std::string() : " (used by " + users.back() + ")";
}

}  // namespace

std::string SymbolLibrary::defaultAssetsDirectory()
{
    const char* fromEnvironment = std::getenv("CIRCLE_ASSETS_DIR");
    // An empty variable counts as unset.
    return fromEnvironment && *fromEnvironment ? fromEnvironment : CIRCLE_DEFAULT_ASSETS_DIR;
}

SymbolLibrary::SymbolLibrary(std::string assetsDirectory) : directory_(std::move(assetsDirectory)) {}

void SymbolLibrary::setAssetsDirectory(std::string path)
{
    directory_ = std::move(path);
    // Cached definitions came from the old directory and would otherwise hide files of the same
    // name in the new one.
    definitions_.clear();
}

std::string SymbolLibrary::fileName(std::string_view className) const
{
    return (std::filesystem::path(directory_) / (std::string(className) + ".svg")).string();
}

bool SymbolLibrary::has(std::string_view className) const
{
    if (!isSymbolClassName(className))
        return false;
    // With the error code, a failed file system query answers false instead of throwing.
    std::error_code error;
    return definitions_.contains(className) || std::filesystem::is_regular_file(fileName(className), error);
}

MovieClipPtr SymbolLibrary::create(std::string_view className)
{
    std::vector<std::string> users;
    MovieClipPtr clip = create(std::string(className), users);
    // Only the outermost clip is marked here, once its whole tree has been built.
    clip->markPristine();
    return clip;
}

MovieClipPtr SymbolLibrary::create(const std::string& className, std::vector<std::string>& users)
{
    // The chain holds the symbols still being built, so a repeat means endless recursion: A using
    // B using A reports "A contains itself: A > B > A".
    if (std::find(users.begin(), users.end(), className) != users.end()) {
        std::string chain;
        for (const auto& user : users)
            chain += user + " > ";
        throw SymbolError("SymbolLibrary::create: " + className + " contains itself: " + chain + className);
    }
    const auto found = definition(className, users);
    users.push_back(className);
    MovieClipPtr clip = instantiate(*found, users);
    // Leaving the chain lets a sibling use the same symbol again.
    users.pop_back();
    return clip;
}

std::shared_ptr<const SymbolDefinition> SymbolLibrary::definition(const std::string& className,
                                                                  const std::vector<std::string>& users)
{
    // Checked before the name becomes part of a path, so slashes and dots never reach the file
    // system.
    if (!isSymbolClassName(className))
        throw SymbolError("SymbolLibrary::create: '" + className + "' is not a symbol class name" + usedBy(users));
    if (auto cached = definitions_.find(className); cached != definitions_.end())
        return cached->second;
    std::ifstream file(fileName(className), std::ios::binary);
    if (!file)
        throw SymbolError("SymbolLibrary::create: no symbol " + className + ": " + className + ".svg is not in " +
                          directory_ + usedBy(users));
    std::ostringstream document;
    document << file.rdbuf();
    auto read = std::make_shared<const SymbolDefinition>(readSvgSymbol(className, className + ".svg", document.str()));
    definitions_.emplace(className, read);
    return read;
}

MovieClipPtr SymbolLibrary::instantiate(const SymbolDefinition& definition, std::vector<std::string>& users)
{
    // Visitor with one overload per kind of child content. A group carries its own definition, so
    // it skips create() and adds no name to the chain.
    struct Maker {
        SymbolLibrary& library;
        std::vector<std::string>& users;
        DisplayObjectPtr operator()(const std::shared_ptr<const VectorArt>& art) const { return std::make_shared<Shape>(art); }
        DisplayObjectPtr operator()(const TextFieldDefinition& field) const { return field.make(); }
        DisplayObjectPtr operator()(const SymbolReference& symbol) const { return library.create(symbol.className, users); }
        DisplayObjectPtr operator()(const std::shared_ptr<const SymbolDefinition>& group) const
        {
            return library.instantiate(*group, users);
        }
    };
    std::vector<DisplayObjectPtr> instances;
    instances.reserve(definition.children.size());
    for (const auto& child : definition.children) {
        DisplayObjectPtr object = std::visit(Maker{*this, users}, child.content);
        object->setName(child.name);
        object->setAlpha(child.alpha);
        instances.push_back(std::move(object));
    }
    return std::make_shared<MovieClip>(definition.className, std::move(instances), definition.timeline);
}

}  // namespace rt
