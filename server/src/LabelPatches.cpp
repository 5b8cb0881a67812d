/*
 * Builds the `optional_labels` part of a reply from a circle's rows in `label_patches`.
 * addOptionalLabels calls optionalLabels, which reads the rows in `position` order, hashes them
 * while collecting them, and compares the hash with the one the app sent. A failed query and an
 * empty set both end as null, and the response then stays as it was.
 */
#include "LabelPatches.h"

#include "Database.h"

#include <QCryptographicHash>

namespace server {

LabelPatches::LabelPatches(const Database& database) : database_(database) {}

Json LabelPatches::optionalLabels(const QString& circleToken, const QString& appChecksum) const
{
    auto query = database_.run(
        QStringLiteral("SELECT xml_id, xml_node FROM label_patches WHERE circle_token = ? ORDER BY position"),
        {circleToken});
    if (!query)
        return nullptr;

    Json labels = Json::array();
    QCryptographicHash checksum(QCryptographicHash::Sha1);
    while (query->next()) {
        const QByteArray id = query->value(0).toString().toUtf8();
        const QByteArray node = query->value(1).toString().toUtf8();
        // The line breaks keep neighbouring fields apart: "ab" + "c" and "a" + "bc" hash
        // differently. Row order counts too, so changing `position` alone gives a new checksum.
        checksum.addData(id + '\n' + node + '\n');
        labels.push_back(Json{{"xml_id", id.toStdString()}, {"xml_node", node.toStdString()}});
    }
    if (labels.empty())
        return nullptr;

    const QString setChecksum = QString::fromLatin1(checksum.result().toHex());
    // A matching app still gets the checksum, only with an empty list.
    if (appChecksum == setChecksum)
        labels = Json::array();
    return Json{{"checksum", setChecksum.toStdString()}, {"labels", std::move(labels)}};
}

void LabelPatches::addOptionalLabels(Json& response, const QString& circleToken, const QString& appChecksum) const
{
    Json patches = optionalLabels(circleToken, appChecksum);
    if (!patches.is_null())
        response["optional_labels"] = std::move(patches);
}

}  // namespace server
