/*
 * Writes members, teams and groups to the database and answers the questions asked before such
 * writes. Changes of several statements run as a callback inside inTransaction, so they are stored
 * whole or not at all; single statements go straight to the database. Removing a member adds his
 * token to `removed_members` and leaves his `users` row in place, which is why the member counts
 * filter on that table. Optional team, group and function tokens are empty strings in the code and
 * NULL in the tables.
 */
#include "MemberBook.h"

#include "Database.h"

#include <QRandomGenerator>
#include <QUuid>

namespace server {

namespace {

constexpr int kAccessCodeLength = 12;
const char* const kPeriods[] = {"j", "s", "m", "t", "q", "se", "a"};
const char* const kMeasures[] = {"actions", "points", "groseilles"};

QString newToken(const char* prefix)
{
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Letters and digits, as the access screen takes them.
QString newAccessCode()
{
    // I, O, l, 0 and 1, which are easily mistaken for one another, are left out. The characters
    // are drawn from the operating system's random source, not from a seeded generator.
    static const QString alphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    QString code;
    for (int i = 0; i < kAccessCodeLength; ++i)
        code += alphabet.at(QRandomGenerator::system()->bounded(alphabet.size()));
    return code;
}

// An absent team, group or function is stored as NULL, so it matches no token in a comparison;
// groupOfTeam turns NULL back into an empty string.
QVariant orNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The first column of the first row as a number, or -1 when the query fails or finds no row.
// Callers must keep -1 apart from a real 0.
int count(const Database& database, const QString& sql, const QVariantList& values)
{
    auto query = database.run(sql, values);
    return query && query->next() ? query->value(0).toInt() : -1;
}

}  // namespace

MemberBook::MemberBook(const Database& database) : database_(database) {}

// Runs `work` between BEGIN and COMMIT; a false from `work` or a failed COMMIT rolls everything
// back. SQLite refuses a BEGIN inside an open transaction, so `work` must not call a method that
// uses inTransaction itself. remove is a single statement and can be called there.
bool MemberBook::inTransaction(const std::function<bool()>& work) const
{
    if (!database_.run(QStringLiteral("BEGIN")))
        return false;
    if (work() && database_.run(QStringLiteral("COMMIT")))
        return true;
    database_.run(QStringLiteral("ROLLBACK"));
    return false;
}

// Stores the user, the portrait and, for a rep, the score rows in one transaction. The token and
// access code are made beforehand but returned only after the commit, so a caller never gets a
// code for a member who was not stored. The user goes in first without a picture token, which the
// UPDATE fills once the picture row exists.
std::optional<CreatedMember> MemberBook::create(const NewMember& member) const
{
    CreatedMember created{newToken("u-"), newAccessCode()};
    const QString pict = newToken("pict-");
    const bool stored = inTransaction([&] {
        if (!database_.run(QStringLiteral(R"(
                INSERT INTO users (user_token, circle_token, team_token, group_token, fonction_token, role, language,
                                   firstname, lastname, email, tel, poste, period, objectif, access_code)
                VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"),
                           {created.userToken, member.circleToken, orNull(member.teamToken), orNull(member.groupToken),
                            orNull(member.fonctionToken), member.role, member.language, member.firstname,
                            member.lastname, member.email, member.tel, member.poste, member.period, member.objectif,
                            created.accessCode}))
            return false;
        // Every member has a portrait, drawn from two colours of the app's palette.
        if (!database_.run(QStringLiteral("INSERT INTO pictures (pict_token, user_token, background, figure, format) "
                                          "VALUES (?, ?, '#3A4444', '#FC7727', 'png')"),
                           {pict, created.userToken})
            || !database_.run(QStringLiteral("UPDATE users SET pict_token = ? WHERE user_token = ?"),
                              {pict, created.userToken}))
            return false;
        // Only reps get score rows: 7 periods times 3 measures makes 21. The objective goes on the
        // 7 "points" rows, the others get 0, and an `objectif` that is not a whole number also
        // becomes 0 through toLongLong.
        if (member.role != QStringLiteral("dc"))
            return true;
        // A new rep starts every period at 0, with his objective on the points.
        for (const char* period : kPeriods)
            for (const char* measure : kMeasures)
                if (!database_.run(QStringLiteral("INSERT INTO scores (user_token, period, measure, current, previous, "
                                                  "record, average, objective) VALUES (?, ?, ?, 0, 0, 0, 0, ?)"),
                                   {created.userToken, QString::fromLatin1(period), QString::fromLatin1(measure),
                                    QString::fromLatin1(measure) == u"points" ? member.objectif.toLongLong() : 0}))
                    return false;
        return true;
    });
    return stored ? std::optional(created) : std::nullopt;
}

// True only when this call added the row. For a token already in `removed_members` the insert is
// ignored and affects 0 rows, so the answer is false, as it is on a database error.
bool MemberBook::remove(const QString& userToken) const
{
    auto query = database_.run(QStringLiteral("INSERT OR IGNORE INTO removed_members (user_token) VALUES (?)"), {userToken});
    return query && query->numRowsAffected() == 1;
}

// The placeholder is an ordinary `users` row plus a state row, stored together so that it never
// appears without its `activated` 3. It gets no access code, portrait or scores, unlike a member
// from create. Any role other than "grp" receives the sales manager's title.
std::optional<QString> MemberBook::addPlaceholder(const QString& role, const QString& circleToken,
                                                  const QString& teamToken, const QString& groupToken) const
{
    const QString token = newToken("u-vacancy-");
    const QString poste = role == u"grp" ? QStringLiteral("Responsable de groupe") : QStringLiteral("Chef des ventes");
    const bool stored = inTransaction([&] {
        return database_.run(QStringLiteral(R"(
                   INSERT INTO users (user_token, circle_token, team_token, group_token, role, language,
                                      firstname, lastname, email, poste)
                   VALUES (?, ?, ?, ?, ?, 'fr', 'Poste', 'Vacant', '', ?))"),
                             {token, circleToken, orNull(teamToken), orNull(groupToken), role, poste})
               && database_.run(QStringLiteral("INSERT INTO account_states (user_token, activated) VALUES (?, 3)"), {token});
    });
    return stored ? std::optional(token) : std::nullopt;
}

std::optional<QString> MemberBook::createTeam(const QString& circleToken, const QString& groupToken,
                                              const QString& name) const
{
    const QString token = newToken("team-");
    if (!database_.run(QStringLiteral("INSERT INTO teams (team_token, circle_token, group_token, name) VALUES (?, ?, ?, ?)"),
                       {token, circleToken, orNull(groupToken), name}))
        return std::nullopt;
    return token;
}

std::optional<QString> MemberBook::createGroup(const QString& circleToken, const QString& name) const
{
    const QString token = newToken("group-");
    if (!database_.run(QStringLiteral("INSERT INTO circle_groups (group_token, circle_token, name) VALUES (?, ?, ?)"),
                       {token, circleToken, name}))
        return std::nullopt;
    return token;
}

// The order matters: once the placeholder is in `removed_members`, the UPDATE takes it out of the
// team along with the members deleted earlier, and only then is the team row deleted. A
// placeholder that was already removed makes remove answer false, and the whole change is rolled
// back. Members still active are neither counted nor detached here; teamMembers is the way to find
// out about them beforehand.
bool MemberBook::removeTeam(const QString& teamToken, const QString& placeholder) const
{
    return inTransaction([&] {
        // Deleted members who were in the team keep their records, without the team.
        return remove(placeholder)
               && database_.run(QStringLiteral("UPDATE users SET team_token = NULL WHERE team_token = ? AND user_token IN "
                                               "(SELECT user_token FROM removed_members)"),
                                {teamToken})
               && database_.run(QStringLiteral("DELETE FROM teams WHERE team_token = ?"), {teamToken});
    });
}

// Follows the same steps as removeTeam, on `group_token`. Teams of the group are not detached
// either, which is why groupMembersAndTeams counts them as well.
bool MemberBook::removeGroup(const QString& groupToken, const QString& placeholder) const
{
    return inTransaction([&] {
        return remove(placeholder)
               && database_.run(QStringLiteral("UPDATE users SET group_token = NULL WHERE group_token = ? AND user_token IN "
                                               "(SELECT user_token FROM removed_members)"),
                                {groupToken})
               && database_.run(QStringLiteral("DELETE FROM circle_groups WHERE group_token = ?"), {groupToken});
    });
}

// Gives -1 on a database error, so a check for 0 does not take a failed query for an empty team.
int MemberBook::teamMembers(const QString& teamToken, const QString& except) const
{
    return count(database_,
                 QStringLiteral("SELECT count(*) FROM users WHERE team_token = ? AND user_token <> ? "
                                "AND user_token NOT IN (SELECT user_token FROM removed_members)"),
                 {teamToken, except});
}

int MemberBook::groupMembersAndTeams(const QString& groupToken, const QString& except) const
{
    const int members = count(database_,
                              QStringLiteral("SELECT count(*) FROM users WHERE group_token = ? AND user_token <> ? "
                                             "AND user_token NOT IN (SELECT user_token FROM removed_members)"),
                              {groupToken, except});
    const int teams = count(database_, QStringLiteral("SELECT count(*) FROM teams WHERE group_token = ?"), {groupToken});
    // Tested before adding: a failed count of -1 plus 1 team would give 0 and pass for an empty
    // group. With 2 members and 1 team the answer is 3.
    return members < 0 || teams < 0 ? -1 : members + teams;
}

// An unknown circle or a failed query counts as -1 and so reads as no groups.
bool MemberBook::usesGroups(const QString& circleToken) const
{
    return count(database_, QStringLiteral("SELECT use_group FROM circles WHERE circle_token = ?"), {circleToken}) == 1;
}

bool MemberBook::groupInCircle(const QString& groupToken, const QString& circleToken) const
{
    return count(database_, QStringLiteral("SELECT count(*) FROM circle_groups WHERE group_token = ? AND circle_token = ?"),
                 {groupToken, circleToken})
           == 1;
}

// Callers have to tell an empty string, a team without a group, from nothing, which also covers a
// failed query.
std::optional<QString> MemberBook::groupOfTeam(const QString& teamToken, const QString& circleToken) const
{
    auto query = database_.run(QStringLiteral("SELECT coalesce(group_token, '') FROM teams WHERE team_token = ? AND circle_token = ?"),
                               {teamToken, circleToken});
    if (!query || !query->next())
        return std::nullopt;
    return query->value(0).toString();
}

}  // namespace server
