/*
 * Stores, lists and deletes members' messages. post writes a separate row with its own token for
 * each recipient, so remove deletes one member's copy and leaves the others. inbox reads those
 * rows with the sender's name and picture and shapes the date and excerpt for display. Resends are
 * recognised through `message_posts`, where post claims the client's id before it stores anything.
 */
#include "MessageStore.h"

#include "Database.h"

#include <QDateTime>
#include <QUuid>

namespace server {

namespace {

// `sent_at` is ISO text, which sorts by time as it stands; it has whole seconds, so `rowid` puts
// the later of two messages from the same second first. The join leaves out messages whose sender
// has no `users` row.
const QString kInboxSql = QStringLiteral(R"(
    SELECT m.message_token, m.from_user, u.firstname, u.lastname, u.pict_token, m.sent_at, m.body
    FROM messages m JOIN users u ON u.user_token = m.from_user
    WHERE m.to_user = ?
    ORDER BY m.sent_at DESC, m.rowid DESC)");
// The id is claimed per sender, so two members may use the same one.
const QString kClaimIdSql =
    QStringLiteral("INSERT OR IGNORE INTO message_posts (from_user, client_message_id) VALUES (?, ?)");
const QString kInsertSql = QStringLiteral(
    "INSERT INTO messages (message_token, from_user, to_user, body, sent_at, is_read) VALUES (?, ?, ?, ?, ?, 0)");
// The recipient is part of the condition, so knowing another member's message token deletes
// nothing.
const QString kDeleteSql = QStringLiteral("DELETE FROM messages WHERE message_token = ? AND to_user = ?");

// "2026-01-06T17:30:00" as "06/01/2026 17:30".
std::string shownDate(const QString& sentAt)
{
    // Text that does not parse as a date is shown as stored.
    const QDateTime when = QDateTime::fromString(sentAt, Qt::ISODate);
    return (when.isValid() ? when.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : sentAt).toStdString();
}

// The body's first EXCERPT_LENGTH code points, with an ellipsis when there is more.
std::string excerpt(const QString& body)
{
    // Counted in code points because a QString holds an emoji as two units, and a cut between them
    // would leave half a character. A body of 60 is returned whole; one of 61 becomes its first
    // 60, trimmed, plus the ellipsis.
    const QList<uint> codePoints = body.toUcs4();
    if (codePoints.size() <= MessageStore::EXCERPT_LENGTH)
        return body.toStdString();
    const QString head =
        QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), MessageStore::EXCERPT_LENGTH);
    return (head.trimmed() + QStringLiteral("…")).toStdString();
}

}  // namespace

MessageStore::MessageStore(const Database& database) : database_(database) {}

Json MessageStore::inbox(const QString& userToken) const
{
    Json messages = Json::array();
    auto query = database_.run(kInboxSql, {userToken});
    while (query && query->next()) {
        const QString body = query->value(6).toString();
        messages.push_back(Json{{"message_token", query->value(0).toString().toStdString()},
                                {"from_token", query->value(1).toString().toStdString()},
                                {"firstname", query->value(2).toString().toStdString()},
                                {"lastname", query->value(3).toString().toStdString()},
                                {"pict_token", query->value(4).toString().toStdString()},
                                {"date", shownDate(query->value(5).toString())},
                                {"short", excerpt(body)},
                                {"body", body.toStdString()}});
    }
    return messages;
}

MessageStore::PostResult MessageStore::post(const QString& from, const QString& clientMessageId, const QString& body,
                                            const QStringList& recipients) const
{
    if (!clientMessageId.isEmpty()) {
        auto claim = database_.run(kClaimIdSql, {from, clientMessageId});
        if (!claim)
            return PostResult::Failed;
        // An ignored insert affects 0 rows, which marks the resend. Posts with an empty id skip
        // this check and are stored each time.
        if (claim->numRowsAffected() == 0)
            return PostResult::Repeat;
    }
    // Taken once, so all recipients see the same time; it is the server's local time.
    const QString sentAt = QDateTime::currentDateTime().toString(Qt::ISODate);
    for (const QString& recipient : recipients) {
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (!database_.run(kInsertSql, {token, from, recipient, body, sentAt}))
            return PostResult::Failed;
    }
    return PostResult::Stored;
}

bool MessageStore::remove(const QString& userToken, const QString& messageToken) const
{
    auto query = database_.run(kDeleteSql, {messageToken, userToken});
    return query && query->numRowsAffected() > 0;
}

}  // namespace server
