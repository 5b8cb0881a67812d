#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace server {

// The two editions of the app differ in how they sign requests and where they send
// the access code: `tolvane` signs with SHA-256 and sends the code in the body,
// "revivizuze" signs with SHA-1 and sends it in the query.
enum class Edition { Tolvane, Revivizuze };

// "tolvane" or "revivizuze", the code name the app sends as `as`.
QString editionName(Edition edition);

// The edition of a code name, nothing for an unknown one.
std::optional<Edition> editionFromName(QStringView name);

}  // namespace server
