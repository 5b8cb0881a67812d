/*
 * Offers the pictures of one folder as a photo library. browse gives an item only while
 * permission_ is Granted, which requestPermission sets from a fixed answer. Both hand their result
 * to callLater instead of calling back directly.
 */
#include "runtime/standins/PhotoLibrary.h"

#include "files/FileBytes.h"

#include "runtime/core/Log.h"
#include "runtime/services/CallLater.h"
#include "runtime/standins/PictureFolder.h"

#include <QFile>

namespace rt {

FolderPhotoLibrary::FolderPhotoLibrary(std::string folder, bool permissionAnswer)
    : folder_(std::move(folder)), permissionAnswer_(permissionAnswer)
{
}

void FolderPhotoLibrary::requestPermission(Callback<bool> done)
{
    permission_ = permissionAnswer_ ? Permission::Granted : Permission::Denied;
    callLater([done = std::move(done), granted = permissionAnswer_] { done(granted); });
}

void FolderPhotoLibrary::browse(Callback<std::optional<MediaItem>> done)
{
    // Stays empty when permission is missing, when setChoice was given nothing, or when the folder
    // has no pictures; done gets it in each case.
    std::optional<MediaItem> picked;
    if (permission_ != Permission::Granted) {
        log::warn("FolderPhotoLibrary::browse", "photo library permission not granted");
    } else if (choiceSet_) {
        picked = choice_;
    } else if (const std::vector<MediaItem> all = items(); !all.empty()) {
        picked = all.front();
    }
    callLater([done = std::move(done), picked = std::move(picked)] { done(picked); });
}

std::optional<std::string> FolderPhotoLibrary::readBytes(const MediaItem& item) const
{
    return detail::readFileBytes(QString::fromStdString(item.path));
}

std::vector<MediaItem> FolderPhotoLibrary::items() const
{
    std::vector<MediaItem> out;
    for (std::string& path : pictureFiles(folder_))
        out.push_back({std::move(path)});
    return out;
}

void FolderPhotoLibrary::setChoice(std::optional<MediaItem> choice)
{
    // Kept apart from choice_ so that a set but empty choice means nothing was picked, not a fall
    // back to the first picture.
    choiceSet_ = true;
    choice_ = std::move(choice);
}

}  // namespace rt
