/*
 * Gives access to files below one root directory. Paths are relative to that root and pass through
 * resolve() before the disk is read or changed; a refused path gives an empty result or false.
 * Writes fill a temporary file and rename it over the target, so a reader finds either the old
 * contents or the complete new ones. Directories made on the way are open to their owner only.
 */
#include "runtime/files/PrivateStorage.h"

#include "files/FileBytes.h"

#include "runtime/core/Log.h"
#include "runtime/services/CallLater.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace rt {
namespace {

// The execute bit is what lets the owner enter a directory; without it the files inside could not
// be opened.
constexpr auto kOwnerDirectory = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString qpath(const std::string& path) { return QString::fromStdString(path); }

// Makes `path` and its missing parents below `root`, each owner-only. `path` is a
// resolved path inside `root`.
bool makeDirectories(const QString& root, const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    // For root "/r" and path "/r/a/b" this gives "a" and "b"; the 1 skips the slash after the
    // root.
    const QStringList parts = path.mid(root.size() + 1).split(QLatin1Char('/'));
    QString at = root;
    for (const QString& part : parts) {
        at += QLatin1Char('/') + part;
        const QFileInfo info(at);
        if (info.isDir())
            continue;
        // A file in the way of a directory ends the walk. Directories made before a failure stay,
        // and those already there keep their permissions.
        if (info.exists() || !QDir().mkdir(at) || !QFile::setPermissions(at, kOwnerDirectory))
            return false;
    }
    return true;
}

}  // namespace

// The root is made absolute, so a later change of working directory does not move it. Failing to
// make it is only logged; the object exists all the same.
PrivateStorage::PrivateStorage(std::string rootDirectory)
    : root_(QDir::cleanPath(QDir(qpath(rootDirectory)).absolutePath()).toStdString())
{
    const QString root = qpath(root_);
    if (!QFileInfo(root).isDir() && !(QDir().mkpath(root) && QFile::setPermissions(root, kOwnerDirectory)))
        log::error("PrivateStorage", "cannot make the root directory");
}

// "a/./b//c" gives a/b/c below the root, "a/../b" gives b, and "" or "." gives the root itself.
// "a/../../b" gives nothing, as its second ".." has no part left to take away.
std::optional<std::string> PrivateStorage::resolve(std::string_view relative) const
{
    // The system ends a path at a NUL, so the name opened would not be the name checked here.
    if (relative.find('\0') != std::string_view::npos || (!relative.empty() && relative.front() == '/'))
        return std::nullopt;
    // Normalised by text alone, so the system never sees a ".." it could take out of
    // the root through a link.
    std::vector<std::string_view> parts;
    while (!relative.empty()) {
        const std::size_t slash = relative.find('/');
        const std::string_view part = relative.substr(0, slash);
        relative = slash == std::string_view::npos ? std::string_view{} : relative.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (parts.empty())
                return std::nullopt;
            parts.pop_back();
        } else {
            parts.push_back(part);
        }
    }
    std::string path = root_;
    // Each step of the path is looked at, not just the last: for "a/b", first a, then a/b. A name
    // that does not exist yet is no link and passes, as new files need.
    for (const std::string_view part : parts) {
        path.append("/").append(part);
        // A link could point anywhere; the area never holds one of its own.
        if (QFileInfo(qpath(path)).isSymLink())
            return std::nullopt;
    }
    return path;
}

bool PrivateStorage::exists(std::string_view path) const
{
    const auto resolved = resolve(path);
    return resolved && QFileInfo::exists(qpath(*resolved));
}

std::optional<std::string> PrivateStorage::readAll(std::string_view path) const
{
    const auto resolved = resolve(path);
    if (!resolved)
        return std::nullopt;
    return detail::readFileBytes(qpath(*resolved));
}

bool PrivateStorage::writeAtomic(std::string_view path, std::string_view bytes)
{
    const auto resolved = resolve(path);
    // An empty path resolves to the root, which is a directory and cannot be replaced by a file.
    if (!resolved || *resolved == root_)
        return false;
    const QString target = qpath(*resolved);
    const QFileInfo info(target);
    if (!makeDirectories(qpath(root_), info.absolutePath()))
        return false;

    // QTemporaryFile makes the file owner-only and with a name nobody else holds.
    QTemporaryFile temp(info.absolutePath() + QLatin1Char('/') + info.fileName() + QStringLiteral(".XXXXXX.tmp"));
    // The temporary file sits beside its target because rename() does not work across file
    // systems.
    if (!temp.open())
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    // flush() hands Qt's buffer to the system and fsync() sends it to the disk. Both come before
    // the rename, so the target's name is not given to contents still waiting to be written.
    const bool written = temp.write(bytes.data(), size) == size && temp.flush() && ::fsync(temp.handle()) == 0;
    temp.close();
    // rename() replaces the old file in one step, where QFile::rename refuses to.
    if (!written || std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;  // the temporary file goes with `temp`
    // After the rename the temporary name no longer exists, so the destructor has nothing to
    // remove.
    temp.setAutoRemove(false);
    return true;
}

// The write is finished before this returns, so both views need to last only for the call. Just
// the report to `done` is put off.
void PrivateStorage::writeAsync(std::string_view path, std::string_view bytes, Callback<bool> done)
{
    const bool ok = writeAtomic(path, bytes);
    if (!callLater([done = std::move(done), ok] { done(ok); }))
        log::error("PrivateStorage::writeAsync", "no application event loop; the result is not reported");
}

std::vector<std::string> PrivateStorage::list(std::string_view directory) const
{
    const auto resolved = resolve(directory);
    if (!resolved)
        return {};
    const QStringList names =
        QDir(qpath(*resolved)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names)
        out.push_back(name.toStdString());
    // The system lists names in no fixed order; sorting by bytes makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

bool PrivateStorage::removeFile(std::string_view path)
{
    const auto resolved = resolve(path);
    if (!resolved)
        return false;
    const QFileInfo info(qpath(*resolved));
    // Directories are refused here; removeDirectory() takes those.
    return info.exists() && !info.isDir() && QFile::remove(info.filePath());
}

bool PrivateStorage::removeDirectory(std::string_view path)
{
    const auto resolved = resolve(path);
    // Without the root test, "" or "a/.." would delete the whole area.
    if (!resolved || *resolved == root_)
        return false;
    QDir dir(qpath(*resolved));
    // removeRecursively() reports success for a missing directory, so exists() is needed to give
    // false for one.
    return dir.exists() && dir.removeRecursively();
}

bool PrivateStorage::makeDirectory(std::string_view path)
{
    const auto resolved = resolve(path);
    return resolved && makeDirectories(qpath(root_), qpath(*resolved));
}

}  // namespace rt
