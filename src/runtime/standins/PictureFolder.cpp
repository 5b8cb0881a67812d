/*
 * Lists the picture files directly inside a folder as paths, sorted by name without regard to
 * case.
 */
#include "runtime/standins/PictureFolder.h"

#include <QDir>

namespace rt {

std::vector<std::string> pictureFiles(const std::string& folder)
{
    // QDir takes an empty path as the current directory, whose pictures would otherwise be listed.
    if (folder.empty())
        return {};
    const QDir dir(QString::fromStdString(folder));
    const QStringList names = dir.entryList({"*.png", "*.jpg", "*.jpeg", "*.webp", "*.gif", "*.bmp"}, QDir::Files,
                                            QDir::Name | QDir::IgnoreCase);
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names)
        out.push_back(dir.filePath(name).toStdString());
    return out;
}

}  // namespace rt
