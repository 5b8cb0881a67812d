#pragma once

#include "Replies.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

namespace server {

class Database;

// Who a member is and what the member signs in and signs requests with.
struct MemberCredentials {
    QString userToken;
    QString circleToken;
    QString accessCode;
    QString strongHash;  // empty when the server gave the member none
};

// The circle's members as the user actions and the signature check read them.
class UserDirectory {
public:
    explicit UserDirectory(const Database& database);

    std::optional<MemberCredentials> byToken(const QString& userToken) const;
    std::optional<MemberCredentials> byAccessCode(const QString& accessCode) const;

    // The value the member's requests are signed with once signed in; nothing for an
    // unknown token.
    std::optional<QByteArray> signingValue(const QString& userToken) const;

    // The member's user record with the circle's settings, as the sign-in and the
    // user-infos replies carry it. Never holds the access code or the strong hash.
    // Null for an unknown token.
    Json userRecord(const QString& userToken) const;

    // Writes one of the member's own profile fields (email, firstname, lastname, tel,
    // maxime, objectif, profile_updated); false for another column, an unknown
    // member or an SQL error.
    bool setProfileField(const QString& userToken, const QString& column, const QVariant& value) const;

    // Every member of the circle as a person list row (upper-case role, team, group
    // and circle names, `activated`), ordered by user token.
    Json circleMembers(const QString& circleToken) const;
    // Whether the team, or the group, belongs to the circle.
    bool teamInCircle(const QString& teamToken, const QString& circleToken) const;
    bool groupInCircle(const QString& groupToken, const QString& circleToken) const;
    // The circle's job functions with `users`, how many members hold each, by name.
    Json circleFonctions(const QString& circleToken) const;

private:
    std::optional<MemberCredentials> credentials(const QString& sql, const QString& value) const;

    const Database& database_;
};

}  // namespace server
