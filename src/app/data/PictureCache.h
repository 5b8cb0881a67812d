#pragma once

#include <optional>
#include <string>

// The picture cache in the app's private storage: under its own folder ROOT, one
// folder per owner (named by the owner's user token) and in it one file per picture
// and size (pict_token + "_" + size), holding the bytes as the server sent them.
//
// Only ROOT is ever emptied, so the key-value store and everything else in the
// storage stay out of reach. A token that is not a plain file name (empty, "." or
// "..", a '/', a '\', a control character, too long) has no place in the cache: its
// paths come back empty and nothing is read, written or deleted for it.
class PictureCache {
public:
    static constexpr const char* ROOT = "pictures";

    PictureCache() = delete;

    // The owner's folder, relative to the storage root; nothing for an unusable token.
    static std::optional<std::string> folderOf(const std::string& userToken);
    // The picture's file, relative to the storage root; nothing for an unusable name.
    static std::optional<std::string> fileOf(const std::string& userToken, const std::string& pictToken,
                                             const std::string& size);

    // Deletes everything in the owner's folder, making the folder when it is missing
    // (or replacing a file that stands in its place).
    static void emptyFolder(const std::string& userToken);
    // Deletes every owner's folder with its pictures.
    static void clear();
};
