#pragma once

#include "Replies.h"

#include <QString>

#include <functional>
#include <optional>

namespace server {

class Database;

// A member to create, as the creation actions have checked it.
struct NewMember {
    QString circleToken;
    QString teamToken;   // empty for a group manager
    QString groupToken;  // empty where the circle has no groups
    QString fonctionToken;
    QString role;        // "dc", "tl", "grp"
    QString language;    // "fr", "nl", "en"
    QString firstname, lastname, email, tel, poste;
    QString period = QStringLiteral("s");
    QString objectif = QStringLiteral("0");
};

// A created member's token and the access code that signs him in.
struct CreatedMember {
    QString userToken;
    QString accessCode;
};

// The organisation's writes: members created and deleted, the placeholders that
// stand for vacant posts, new teams and groups. A deleted member is kept for the
// records that name him (sales, messages) but leaves every list and signs in no more.
class MemberBook {
public:
    explicit MemberBook(const Database& database);

    std::optional<CreatedMember> create(const NewMember& member) const;
    bool remove(const QString& userToken) const;
    // The vacancy (`activated` 3) that stands for a post nobody holds.
    std::optional<QString> addPlaceholder(const QString& role, const QString& circleToken, const QString& teamToken,
                                          const QString& groupToken) const;

    std::optional<QString> createTeam(const QString& circleToken, const QString& groupToken, const QString& name) const;
    std::optional<QString> createGroup(const QString& circleToken, const QString& name) const;
    // A team or group left with its placeholder only: the placeholder goes with it.
    bool removeTeam(const QString& teamToken, const QString& placeholder) const;
    bool removeGroup(const QString& groupToken, const QString& placeholder) const;
    // Members of the team or the group other than `except`, deleted ones left out,
    // and for a group its teams.
    int teamMembers(const QString& teamToken, const QString& except) const;
    int groupMembersAndTeams(const QString& groupToken, const QString& except) const;
    // The circle divides into groups.
    bool usesGroups(const QString& circleToken) const;
    bool groupInCircle(const QString& groupToken, const QString& circleToken) const;
    // The team's group, empty without one; nothing for a team outside the circle.
    std::optional<QString> groupOfTeam(const QString& teamToken, const QString& circleToken) const;

private:
    bool inTransaction(const std::function<bool()>& work) const;

    const Database& database_;
};

}  // namespace server
