#pragma once

#include "runtime/core/Callback.h"
#include "runtime/standins/Permission.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// One picture of the device's photo library.
struct MediaItem {
    std::string path;  // the picture's file

    bool operator==(const MediaItem&) const = default;
};

// The device's photo library, browsed behind a permission request.
class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;

    virtual bool isSupported() const = 0;
    virtual Permission permission() const = 0;
    // Asks the user for the library; `done` gets the answer later from the event loop.
    virtual void requestPermission(Callback<bool> done) = 0;
    // Lets the user pick one picture; `done` gets it later from the event loop, or
    // nothing when the user cancels or permission was not granted.
    virtual void browse(Callback<std::optional<MediaItem>> done) = 0;
    // The picture's file bytes; nothing when they cannot be read.
    virtual std::optional<std::string> readBytes(const MediaItem& item) const = 0;
};

// This machine's library: the pictures of one folder. Unless a test driver says
// otherwise, the "user" picks the first picture, or cancels when there is none.
class FolderPhotoLibrary final : public PhotoLibrary {
public:
    explicit FolderPhotoLibrary(std::string folder, bool permissionAnswer = true);

    bool isSupported() const override { return true; }
    Permission permission() const override { return permission_; }
    void requestPermission(Callback<bool> done) override;
    void browse(Callback<std::optional<MediaItem>> done) override;
    std::optional<std::string> readBytes(const MediaItem& item) const override;

    // The folder's pictures, by name (see pictureFiles).
    std::vector<MediaItem> items() const;

    // Test drivers: the answer to later permission requests, where the permission
    // stands now (Denied: refused before), and what later browses give (nothing: the
    // user cancels).
    void setPermissionAnswer(bool granted) { permissionAnswer_ = granted; }
    void setPermission(Permission permission) { permission_ = permission; }
    void setChoice(std::optional<MediaItem> choice);

private:
    std::string folder_;
    bool permissionAnswer_;
    Permission permission_ = Permission::Unknown;
    bool choiceSet_ = false;
    std::optional<MediaItem> choice_;
};

}  // namespace rt
