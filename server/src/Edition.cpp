/*
 * Converts editions to their names and back, the second by trying each edition's name.
 */
#include "server/Edition.h"

namespace server {

QString editionName(Edition edition)
{
    switch (edition) {
    case Edition::Tolvane:
        return QStringLiteral("tolvane");
    case Edition::Revivizuze:
        return QStringLiteral("revivizuze");
    }
    return {};
}

std::optional<Edition> editionFromName(QStringView name)
{
    // A new edition must join this list too, or its name stays unknown.
    for (const Edition edition : {Edition::Tolvane, Edition::Revivizuze}) {
        if (name == editionName(edition))
            return edition;
    }
    return std::nullopt;
}

}  // namespace server
