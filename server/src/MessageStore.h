#pragma once

#include "Replies.h"

#include <QString>
#include <QStringList>

namespace server {

class Database;

// The members' messages: one stored row per recipient. Every call names the member
// it acts for and touches only that member's own messages.
class MessageStore {
public:
    explicit MessageStore(const Database& database);

    // Characters of a message's beginning shown as its excerpt (`short`).
    static constexpr int EXCERPT_LENGTH = 60;

    // The member's inbox, newest first, as the inbox lists it: {message_token,
    // from_token, firstname, lastname, pict_token, date, short, body}.
    Json inbox(const QString& userToken) const;

    enum class PostResult { Stored, Repeat, Failed };
    // Stores `body` from `from` for each recipient. A non-empty `clientMessageId`
    // that `from` has already posted is a resend: nothing more is stored (Repeat).
    PostResult post(const QString& from, const QString& clientMessageId, const QString& body,
                    const QStringList& recipients) const;

    // Deletes the member's own message; false when the member has none of that token.
    bool remove(const QString& userToken, const QString& messageToken) const;

private:
    const Database& database_;
};

}  // namespace server
