/*
 * Runs the SQL that looks up members, their circle, team and group, and turns the rows into JSON
 * or small structs. The two credential lookups share one private helper, and the signing value is
 * built on the lookup by token. The JSON lists share another helper, so they behave alike when
 * there is no result. Nothing is cached: every call goes to the database object held by reference.
 * Values from callers are bound to placeholders; the one name put into the SQL text, the profile
 * column, is first checked against a fixed list.
 */
#include "UserDirectory.h"

#include "Database.h"
#include "RequestSignature.h"

#include <QStringList>

namespace server {

namespace {

// The inner join on circles means that a user without a circle row has no record at all, while the
// left joins keep a member without team or group, with null names. Unlike the credential queries,
// this one does not consult removed_members.
const QString kUserRecordSql = QStringLiteral(R"(
    SELECT u.user_token, u.role, u.language, u.firstname, u.lastname, u.email, u.tel,
           u.maxime, u.poste, u.agence, u.fenrow_token, u.fonction_token, u.pict_token,
           u.period, u.record, u.objectif, u.score, u.profile_updated, u.pellum_member,
           u.team_token, t.name AS team_name, u.group_token, g.name AS group_name,
           c.circle_token, c.name AS circle_name, c.use_groseilles, c.use_group,
           c.use_by_fonction, c.periods, c.ranking_type, c.current_version
    FROM users u
    JOIN circles c ON c.circle_token = u.circle_token
    LEFT JOIN teams t ON t.team_token = u.team_token
    LEFT JOIN circle_groups g ON g.group_token = u.group_token
    WHERE u.user_token = ?)");

// credentials() reads these four columns by position, so this query and the next must keep the
// same list in the same order. Both leave out removed members.
const QString kCredentialsByTokenSql =
    QStringLiteral("SELECT user_token, circle_token, access_code, strong_hash FROM users WHERE user_token = ? "
                   "AND user_token NOT IN (SELECT user_token FROM removed_members)");
const QString kCredentialsByCodeSql =
    QStringLiteral("SELECT user_token, circle_token, access_code, strong_hash FROM users WHERE access_code = ? "
                   "AND user_token NOT IN (SELECT user_token FROM removed_members)");

// Roles are upper-cased here but not in the user record: a team leader reads TL in these rows and
// tl there. A member without an account_states row counts as activated 2, and a missing team or
// group gives empty text, not null.
const QString kCircleMembersSql = QStringLiteral(R"(
    SELECT u.user_token, u.pict_token, u.firstname, u.lastname, upper(u.role) AS role, u.poste, u.maxime,
           coalesce(u.team_token, '') AS team_token, coalesce(t.name, '') AS team_name,
           coalesce(u.group_token, '') AS group_token, coalesce(g.name, '') AS group_name,
           c.circle_token, c.name AS circle_name, coalesce(a.activated, 2) AS activated,
           u.agence, u.fenrow_token
    FROM users u
    JOIN circles c ON c.circle_token = u.circle_token
    LEFT JOIN teams t ON t.team_token = u.team_token
    LEFT JOIN circle_groups g ON g.group_token = u.group_token
    LEFT JOIN account_states a ON a.user_token = u.user_token
    WHERE u.circle_token = ? AND u.user_token NOT IN (SELECT user_token FROM removed_members)
    ORDER BY u.user_token)");

// Counting in a subquery keeps a function that nobody holds in the list, with 0. A holder with
// activated 0 or 1 is not counted; one without a state row is taken as 2 and is.
const QString kCircleFonctionsSql = QStringLiteral(R"(
    SELECT f.fonction_token, f.name AS fonction_name,
           (SELECT COUNT(*) FROM users u LEFT JOIN account_states a ON a.user_token = u.user_token
            WHERE u.fonction_token = f.fonction_token AND coalesce(a.activated, 2) >= 2) AS users
    FROM fonctions f WHERE f.circle_token = ?
    ORDER BY f.name)");

// Takes the query by value because next() advances it. An absent query gives an empty array, so
// callers cannot tell it from a query without rows.
Json rows(std::optional<QSqlQuery> query)
{
    Json list = Json::array();
    while (query && query->next())
        list.push_back(rowObject(query->record()));
    return list;
}

}  // namespace

// Only a reference is kept, so the database must outlive this object.
UserDirectory::UserDirectory(const Database& database) : database_(database) {}

std::optional<MemberCredentials> UserDirectory::credentials(const QString& sql, const QString& value) const
{
    auto query = database_.run(sql, {value});
    if (!query || !query->next())
        return std::nullopt;
    // A null column becomes an empty string, which signingValue() relies on to spot a missing code
    // or hash.
    return MemberCredentials{query->value(0).toString(), query->value(1).toString(), query->value(2).toString(),
                             query->value(3).toString()};
}

std::optional<MemberCredentials> UserDirectory::byToken(const QString& userToken) const
{
    return credentials(kCredentialsByTokenSql, userToken);
}

std::optional<MemberCredentials> UserDirectory::byAccessCode(const QString& accessCode) const
{
    return credentials(kCredentialsByCodeSql, accessCode);
}

std::optional<QByteArray> UserDirectory::signingValue(const QString& userToken) const
{
    const auto member = byToken(userToken);
    // One of the two secrets is enough; a known member with neither gets no value, just like an
    // unknown token.
    if (!member || (member->accessCode.isEmpty() && member->strongHash.isEmpty()))
        return std::nullopt;
    return signedInSigningValue(member->accessCode, member->strongHash);
}

bool UserDirectory::setProfileField(const QString& userToken, const QString& column, const QVariant& value) const
{
    // The column names an SQL identifier: only these may be written.
    static const QStringList writable = {QStringLiteral("email"),  QStringLiteral("firstname"),
                                         QStringLiteral("lastname"), QStringLiteral("tel"),
                                         QStringLiteral("maxime"), QStringLiteral("objectif"),
                                         QStringLiteral("profile_updated")};
    if (!writable.contains(column))
        return false;
    // The column is pasted into the statement because a placeholder cannot stand for an
    // identifier, so the check above must stay ahead of this line.
    auto query = database_.run(QStringLiteral("UPDATE users SET %1 = ? WHERE user_token = ?").arg(column), {value, userToken});
    return query && query->numRowsAffected() == 1;
}

Json UserDirectory::userRecord(const QString& userToken) const
{
    auto query = database_.run(kUserRecordSql, {userToken});
    // The null record is what callers test with is_object() before reading any field.
    if (!query || !query->next())
        return nullptr;
    return rowObject(query->record());
}

}  // namespace server

namespace server {

Json UserDirectory::circleMembers(const QString& circleToken) const
{
    return rows(database_.run(kCircleMembersSql, {circleToken}));
}

Json UserDirectory::circleFonctions(const QString& circleToken) const
{
    return rows(database_.run(kCircleFonctionsSql, {circleToken}));
}

bool UserDirectory::teamInCircle(const QString& teamToken, const QString& circleToken) const
{
    // Asking for both tokens in one query makes a team of another circle look the same as one that
    // does not exist; a query that fails also answers no.
    auto query = database_.run(QStringLiteral("SELECT 1 FROM teams WHERE team_token = ? AND circle_token = ?"),
                               {teamToken, circleToken});
    return query && query->next();
}

bool UserDirectory::groupInCircle(const QString& groupToken, const QString& circleToken) const
{
    auto query = database_.run(QStringLiteral("SELECT 1 FROM circle_groups WHERE group_token = ? AND circle_token = ?"),
                               {groupToken, circleToken});
    return query && query->next();
}

}  // namespace server
