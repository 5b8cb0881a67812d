#pragma once

#include "Replies.h"

#include <QString>

namespace server {

class Database;

// The label patches a circle sends its members inside replies (`optional_labels`).
// The app keeps the patch set's checksum and sends it back as `lcs`, so a patch set
// the app already holds is not sent again.
class LabelPatches {
public:
    explicit LabelPatches(const Database& database);

    // {checksum, labels: [{xml_id, xml_node}]} for the circle; `labels` is empty when
    // `appChecksum` already names this set. Null when the circle patches nothing.
    Json optionalLabels(const QString& circleToken, const QString& appChecksum) const;
    // Puts optionalLabels into `response` under "optional_labels" when it is not null.
    void addOptionalLabels(Json& response, const QString& circleToken, const QString& appChecksum) const;

private:
    const Database& database_;
};

}  // namespace server
