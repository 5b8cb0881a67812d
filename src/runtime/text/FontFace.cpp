/*
 * Maps a requested font family to an installed one, plus a bold flag. A name that is not installed
 * is retried without a trailing " Bold", then Verdana is swapped for DejaVu Sans if that is
 * present, and the default family is the last resort. Answers are remembered per family.
 */
#include "runtime/text/FontFace.h"

#include "base/QtApplication.h"
#include "runtime/core/Log.h"

#include <QFontDatabase>

#include <map>

namespace rt {
namespace {

constexpr std::string_view kBoldSuffix = " Bold";
constexpr const char* kDefaultFamily = "Open Sans";

bool installed(const std::string& family)
{
    return QFontDatabase::hasFamily(QString::fromStdString(family));
}

bool endsWithBold(std::string_view name)
{
    // A name that is nothing but the suffix does not count, so stripping it never leaves an empty
    // family.
    if (name.size() <= kBoldSuffix.size())
        return false;
    const std::string_view tail = name.substr(name.size() - kBoldSuffix.size());
    return QString::fromUtf8(tail.data(), static_cast<qsizetype>(tail.size()))
               .compare(QLatin1String(kBoldSuffix.data(), kBoldSuffix.size()), Qt::CaseInsensitive) == 0;
}

FontFace lookUp(const std::string& family)
{
    if (installed(family))
        return {family, false};
    if (endsWithBold(family)) {
        FontFace face = lookUp(family.substr(0, family.size() - kBoldSuffix.size()));
        face.bold = true;
        return face;
    }
    if (QString::fromStdString(family).compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0 && installed("DejaVu Sans"))
        return {"DejaVu Sans", false};
    log::warn("resolveFontFace", "font family '" + family + "' is not installed; " + kDefaultFamily + " stands in");
    return {kDefaultFamily, false};
}

}  // namespace

FontFace resolveFontFace(std::string_view family, bool bold)
{
    // The installed fonts do not change while the app runs; the runtime has one thread.
    static std::map<std::string, FontFace, std::less<>> known;
    auto found = known.find(family);
    if (found == known.end()) {
        detail::ensureQtApplication(false);
        found = known.emplace(std::string(family), lookUp(std::string(family))).first;
    }
    // Works on a copy: the cache is keyed by family alone, so the caller's bold must not be stored
    // in it.
    FontFace face = found->second;
    face.bold = face.bold || bold;
    return face;
}

}  // namespace rt
