/*
 * Turns owner and picture tokens into paths below ROOT and deletes at two levels, one owner's
 * folder or the whole tree. Both path builders test their parts with isPlainName, so a token can
 * only name an entry directly inside its parent folder. Neither deletion returns a result to its
 * caller.
 */
#include "data/PictureCache.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/files/PrivateStorage.h"

#include <algorithm>

namespace {

// Leaves room for the storage's temporary suffix within a file name's 255 bytes.
constexpr std::size_t kMaxNameLength = 200;

bool isPlainName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char ch) {
        // Without the cast, bytes from 0x80 up, as in UTF-8 names, would be negative where char is
        // signed and count as control characters.
        const auto byte = static_cast<unsigned char>(ch);
        return ch == '/' || ch == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

rt::PrivateStorage& storage()
{
    return rt::Runtime::current().storage();
}

}  // namespace

std::optional<std::string> PictureCache::folderOf(const std::string& userToken)
{
    if (!isPlainName(userToken))
        return std::nullopt;
    return std::string(ROOT) + "/" + userToken;
}

std::optional<std::string> PictureCache::fileOf(const std::string& userToken, const std::string& pictToken,
                                                const std::string& size)
{
    const auto folder = folderOf(userToken);
    const std::string name = pictToken + "_" + size;
    // The joined name is tested, so the length limit covers the token, the underscore and the size
    // together. An empty token needs its own test, because "_" plus a size would pass as a plain
    // name.
    if (!folder || pictToken.empty() || !isPlainName(name))
        return std::nullopt;
    return *folder + "/" + name;
}

void PictureCache::emptyFolder(const std::string& userToken)
{
    const auto folder = folderOf(userToken);
    if (!folder) {
        rt::log::warn("PictureCache::emptyFolder", "the user token is no folder name; nothing is deleted");
        return;
    }
    rt::PrivateStorage& files = storage();
    // When the path cannot be removed as a folder, a file may stand in its place, so it is removed
    // as a file before the folder is made.
    if (files.exists(*folder) && !files.removeDirectory(*folder))
        files.removeFile(*folder);
    if (!files.makeDirectory(*folder))
        rt::log::warn("PictureCache::emptyFolder", "the user's picture folder could not be made again");
}

void PictureCache::clear()
{
    rt::PrivateStorage& files = storage();
    if (files.exists(ROOT) && !files.removeDirectory(ROOT))
        rt::log::warn("PictureCache::clear", "the picture cache could not be wholly deleted");
}
