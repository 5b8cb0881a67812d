#pragma once

#include "Replies.h"

#include <QString>

#include <optional>
#include <vector>

namespace server {

class Database;
class UserDirectory;

// The circle's challenges as the challenge screens list them. Scores are worked out at
// each request: a participant's carried-in score plus what his sales recorded within
// the challenge's dates and products bring in the challenge's measure (points,
// actions or stars); a team leader's is his team's reps', a group manager's his group's.
class ChallengeBook {
public:
    ChallengeBook(const Database& database, const UserDirectory& users);

    // The challenges the viewer (a user record) takes part in or oversees, newest
    // first: the head sees the circle's; the others those they created, take part in,
    // or whose participants include people of their team (team leader) or group
    // (group manager). Each in its listed form with the viewer's verdict.
    Json listFor(const Json& viewer, qint64 nowMs) const;
    // One challenge of the viewer's circle in its listed form, or null.
    Json listed(const QString& challengeToken, const Json& viewer, qint64 nowMs) const;

    struct NewChallenge {
        QString circleToken, title, context, teamType, teamToken, infos, creatorUserToken;
        qint64 points = 0, actions = 0, groseilles = 0, level = 0, dateDebut = 0, dateFin = 0, creationDate = 0;
        std::vector<QString> participants;  // every level's
        std::vector<QString> products;
    };
    // Stores the challenge; its token, or nothing on an SQL error.
    std::optional<QString> store(const NewChallenge& challenge) const;
    // The reps of the circle who hold one of the job functions, ordered by token.
    std::vector<QString> holdersOf(const QString& circleToken, const std::vector<QString>& fonctionTokens) const;

    // Who may delete a challenge: the head of its circle, and the manager who created it.
    bool mayDelete(const QString& challengeToken, const Json& viewer) const;
    bool remove(const QString& challengeToken) const;

private:
    Json build(const Json& head, const Json& viewer, const Json& members, qint64 nowMs) const;
    bool concerns(const QString& challengeToken, const Json& viewer, const Json& members) const;

    const Database& database_;
    const UserDirectory& users_;
};

}  // namespace server
