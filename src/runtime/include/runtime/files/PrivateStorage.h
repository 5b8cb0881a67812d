#pragma once

#include "runtime/core/Callback.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The app's private file area under one root directory. Every path argument is
// relative to the root, with '/' between parts; a path that is absolute, leaves the
// root ("a/../../b"), holds a NUL byte or passes through a symbolic link is refused:
// the call fails without touching the disk. Directories and files made here are
// readable by their owner only.
class PrivateStorage {
public:
    // Makes the root (owner-only) when it is missing; an existing root is left as it is.
    explicit PrivateStorage(std::string rootDirectory);

    const std::string& root() const { return root_; }

    // The absolute, normalised path of `relative`, or nothing when it is refused.
    // "" and "." name the root itself.
    std::optional<std::string> resolve(std::string_view relative) const;

    bool exists(std::string_view path) const;
    // The whole file, or nothing when it is missing, unreadable or refused.
    std::optional<std::string> readAll(std::string_view path) const;
    // Replaces the file in one step (a synced temporary file renamed over it), making
    // missing parent directories: a reader sees the old bytes or the new, never a
    // mix. False on failure, when the old file is left as it was.
    bool writeAtomic(std::string_view path, std::string_view bytes);
    // writeAtomic, with its result handed to `done` later from the event loop (never
    // inside this call). `done` is skipped when its owner has gone.
    void writeAsync(std::string_view path, std::string_view bytes, Callback<bool> done);

    // Names of the entries of a directory (files and directories), sorted; empty when
    // it is missing or refused.
    std::vector<std::string> list(std::string_view directory) const;
    // False when the file is missing, is a directory, or could not be removed.
    bool removeFile(std::string_view path);
    // Removes the directory and everything in it; false when it is missing, refused,
    // the root itself, or not wholly removed.
    bool removeDirectory(std::string_view path);
    // Makes the directory and its missing parents; true when it exists afterwards.
    bool makeDirectory(std::string_view path);

private:
    std::string root_;
};

}  // namespace rt
