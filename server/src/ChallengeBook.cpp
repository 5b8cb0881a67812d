/*
 * Reads challenges from the database and turns them into the JSON a given viewer gets, and also
 * stores and deletes them. listFor loads the circle's members, keeps the challenges that concerns
 * accepts and passes each to build; listed builds a single one by its token, without that test.
 * build takes the scores from SQL, sums them by team and group, ranks the rows and sets the
 * viewer's verdict. No results are kept between calls.
 */
#include "ChallengeBook.h"

#include "Database.h"
#include "UserDirectory.h"
#include "RecordFields.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace server {

namespace {

// The challenge token is bound twice, once for the test that lifts the filter and once for the
// match, so one statement serves both listFor and listed. The token as second sort key keeps
// challenges with the same creation date in a fixed order.
const QString kHeadsSql = QStringLiteral(R"(
    SELECT challenge_token, circle_token, title, context, points, actions, groseilles, level, team_type,
           coalesce(team_token, '') AS team_token, date_debut, date_fin, creation_date, infos,
           creator_user_token, closed
    FROM challenges WHERE circle_token = ? AND (? = '' OR challenge_token = ?)
    ORDER BY creation_date DESC, challenge_token)");

// What a participant's sales bring, by the measure the objective names.
QString scoresSql(const std::string& context)
{
    // Points are the default measure. The sizes are checked first because size() - 8 on a shorter
    // context would wrap round and make compare throw.
    const char* measure = "SUM(l.points_total)";
    if (context.size() >= 8 && context.compare(context.size() - 8, 8, "_actions") == 0)
        measure = "SUM(l.quantite)";
    else if (context.size() >= 11 && context.compare(context.size() - 11, 11, "_groseilles") == 0)
        measure = "SUM(l.quantite * p.groseilles)";
    // Only the fixed fragments above go into %1; the token stays bound. Sale dates are in seconds
    // and challenge dates in milliseconds, hence the * 1000, and BETWEEN includes both ends. Lines
    // count only for the challenge's own products: a base score of 10 with matching lines of 30
    // and 20 points gives 60, and with no matching line coalesce leaves 10.
    return QStringLiteral(R"(
        SELECT cp.user_token, cp.base_score + coalesce((
            SELECT %1 FROM ventes v
            JOIN vente_lines l ON l.vente_token = v.vente_token
            JOIN produits p ON p.produit_token = l.produit_token
            JOIN challenge_produits pr ON pr.challenge_token = c.challenge_token AND pr.produit_token = l.produit_token
            WHERE v.seller = cp.user_token AND v.creation_date * 1000 BETWEEN c.date_debut AND c.date_fin), 0)
        FROM challenge_participants cp JOIN challenges c ON c.challenge_token = cp.challenge_token
        WHERE cp.challenge_token = ?)").arg(QString::fromLatin1(measure));
}

const QString kProductsSql = QStringLiteral(R"(
    SELECT p.produit_token, p.label FROM challenge_produits cp JOIN produits p ON p.produit_token = cp.produit_token
    WHERE cp.challenge_token = ? ORDER BY p.label)");

// A missing, null or non-numeric field reads as 0, so callers need no test of their own.
qint64 whole(const Json& record, const char* key)
{
    const auto value = record.find(key);
    return value != record.end() && value->is_number() ? value->get<qint64>() : 0;
}

std::map<std::string, Json> byToken(const Json& members)
{
    std::map<std::string, Json> map;
    for (const Json& member : members)
        map.emplace(text(member, "user_token"), member);
    return map;
}

// "C. Martin".
std::string shortName(const Json& member)
{
    const std::string first = text(member, "firstname");
    return (first.empty() ? std::string() : first.substr(0, 1) + ". ") + text(member, "lastname");
}

// A key the member lacks is written as empty text, so every row has the same set of keys.
Json userRow(const Json& member, qint64 score)
{
    Json row = Json::object();
    for (const char* key : {"user_token", "pict_token", "firstname", "lastname", "role", "poste", "maxime", "team_token",
                            "team_name", "group_token", "group_name"})
        row[key] = member.contains(key) ? member[key] : Json("");
    row["score"] = score;
    return row;
}

void rankBestFirst(Json& users)
{
    std::stable_sort(users.begin(), users.end(), [](const Json& a, const Json& b) {
        return whole(a, "score") != whole(b, "score") ? whole(a, "score") > whole(b, "score")
                                                      : text(a, "lastname") < text(b, "lastname");
    });
}

// The role (as user records write it) of those ranked at the challenge's own level.
const char* countedRole(qint64 level)
{
    // Viewer records hold roles in lower case, while the member records that build reads use `DC`,
    // `TL` and `GRP`. A level other than 3 or 2 counts as the reps' level.
    return level == 3 ? "grp" : level == 2 ? "tl" : "dc";
}

}  // namespace

ChallengeBook::ChallengeBook(const Database& database, const UserDirectory& users) : database_(database), users_(users)
{
}

Json ChallengeBook::listFor(const Json& viewer, qint64 nowMs) const
{
    Json list = Json::array();
    const Json members = users_.circleMembers(qtext(viewer, "circle_token"));
    auto query = database_.run(kHeadsSql, {qtext(viewer, "circle_token"), QStringLiteral(""), QStringLiteral("")});
    while (query && query->next()) {
        const Json head = rowObject(query->record());
        if (concerns(qtext(head, "challenge_token"), viewer, members))
            list.push_back(build(head, viewer, members, nowMs));
    }
    return list;
}

Json ChallengeBook::listed(const QString& challengeToken, const Json& viewer, qint64 nowMs) const
{
    // An empty token would lift the filter of kHeadsSql, and the circle's newest challenge would
    // come back instead of null.
    if (challengeToken.isEmpty())
        return nullptr;
    auto query = database_.run(kHeadsSql, {qtext(viewer, "circle_token"), challengeToken, challengeToken});
    if (!query || !query->next())
        return nullptr;
    return build(rowObject(query->record()), viewer, users_.circleMembers(qtext(viewer, "circle_token")), nowMs);
}

bool ChallengeBook::concerns(const QString& challengeToken, const Json& viewer, const Json& members) const
{
    // The tests run from the cheapest to the widest: ceo, creator, then participants. A tl or grp
    // is also concerned when a participant belongs to their team or group.
    const std::string role = text(viewer, "role");
    if (role == "ceo")
        return true;
    auto creator = database_.run(QStringLiteral("SELECT 1 FROM challenges WHERE challenge_token = ? AND creator_user_token = ?"),
                                 {challengeToken, qtext(viewer, "user_token")});
    if (creator && creator->next())
        return true;
    const std::map<std::string, Json> people = byToken(members);
    auto participants =
        database_.run(QStringLiteral("SELECT user_token FROM challenge_participants WHERE challenge_token = ?"), {challengeToken});
    while (participants && participants->next()) {
        const std::string token = participants->value(0).toString().toStdString();
        if (token == text(viewer, "user_token"))
            return true;
        const auto person = people.find(token);
        if (person == people.end())
            continue;
        // The blank check matters: a viewer without a team would otherwise match a participant
        // without one.
        if (role == "tl" && !text(viewer, "team_token").empty() && text(person->second, "team_token") == text(viewer, "team_token"))
            return true;
        if (role == "grp" && !text(viewer, "group_token").empty()
            && text(person->second, "group_token") == text(viewer, "group_token"))
            return true;
    }
    return false;
}

Json ChallengeBook::build(const Json& head, const Json& viewer, const Json& members, qint64 nowMs) const
{
    const std::map<std::string, Json> people = byToken(members);
    const QString token = qtext(head, "challenge_token");
    const qint64 level = whole(head, "level");

    // The reps' scores first: the managers' add them up.
    Json reps = Json::array(), leaders = Json::array(), groups = Json::array();
    std::map<std::string, qint64> byTeam, byGroup;
    auto scores = database_.run(scoresSql(text(head, "context")), {token});
    std::vector<Json> managers;
    while (scores && scores->next()) {
        const auto person = people.find(scores->value(0).toString().toStdString());
        if (person == people.end())
            continue;  // a member who has left the circle's lists
        const qint64 score = scores->value(1).toLongLong();
        // Managers wait until the loop ends, because the query sets no order and a team's sum is
        // complete only then. With reps of 30 and 20 points in one team, its leader's row shows
        // 50; the manager's own score from the query is not used.
        if (text(person->second, "role") == "DC") {
            reps.push_back(userRow(person->second, score));
            byTeam[text(person->second, "team_token")] += score;
            byGroup[text(person->second, "group_token")] += score;
        } else {
            managers.push_back(person->second);
        }
    }
    for (const Json& manager : managers) {
        if (text(manager, "role") == "TL")
            leaders.push_back(userRow(manager, byTeam[text(manager, "team_token")]));
        else if (text(manager, "role") == "GRP")
            groups.push_back(userRow(manager, byGroup[text(manager, "group_token")]));
    }
    rankBestFirst(reps);
    rankBestFirst(leaders);
    rankBestFirst(groups);
    // Filled after the ranking, so that the tokens stand in the same order as the leaders' rows.
    Json leaderTokens = Json::array();
    for (const Json& leader : leaders)
        leaderTokens.push_back(leader["user_token"]);

    // Closed by its flag or by its date. When date_fin equals nowMs the date does not close it
    // yet, in line with the inclusive end of the score query.
    const bool closed = whole(head, "closed") != 0 || whole(head, "date_fin") < nowMs;
    // The viewer's verdict, for those ranked at the challenge's own level.
    int winStatus = 0;
    if (closed) {
        // The verdict stays 0 for a viewer outside the counted ranking. Otherwise the first row
        // gives 1 and a later one -1: a tl ranked second at level 2 gets -1.
        const Json& counted = level == 3 ? groups : level == 2 ? leaders : reps;
        for (std::size_t i = 0; i < counted.size(); ++i)
            if (text(counted[i], "user_token") == text(viewer, "user_token") && text(viewer, "role") == countedRole(level))
                winStatus = i == 0 ? 1 : -1;
    }

    Json produits = Json::array();
    auto products = database_.run(kProductsSql, {token});
    while (products && products->next())
        produits.push_back({{"produit_token", products->value(0).toString().toStdString()},
                            {"produit_label", products->value(1).toString().toStdString()}});

    // The creator may be absent from the members; the name and group are then read from an empty
    // record.
    const auto creator = people.find(text(head, "creator_user_token"));
    const Json creatorRecord = creator != people.end() ? creator->second : Json::object();
    // The arrays are moved out here, so this must stay after the verdict: `counted` refers to one
    // of them.
    return Json{{"challenge_token", head["challenge_token"]},
                {"title", head["title"]},
                {"context", head["context"]},
                {"points", whole(head, "points")},
                {"actions", whole(head, "actions")},
                {"groseilles", whole(head, "groseilles")},
                {"level", level},
                {"team_type", head["team_type"]},
                {"team_token", head["team_token"]},
                {"status", closed ? 1 : 0},
                {"win_status", winStatus},
                {"date_debut", whole(head, "date_debut")},
                {"date_fin", whole(head, "date_fin")},
                {"creation_date", whole(head, "creation_date")},
                {"infos", head["infos"]},
                {"creator_user_name", shortName(creatorRecord)},
                {"creator_user_token", head["creator_user_token"]},
                {"creator_group_token", text(creatorRecord, "group_token")},
                {"produits", std::move(produits)},
                {"users_GRP", {{"users", std::move(groups)}}},
                {"users_AATC", {{"users", std::move(leaders)}, {"users_tokens", std::move(leaderTokens)}}},
                {"users_ATC", {{"users", std::move(reps)}}}};
}

std::optional<QString> ChallengeBook::store(const NewChallenge& c) const
{
    const QString token = QStringLiteral("ch-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // An empty team is stored as NULL, which kHeadsSql turns back into empty text. `closed` is not
    // listed and takes the column's default.
    auto head = database_.run(
        QStringLiteral("INSERT INTO challenges (challenge_token, circle_token, title, context, points, actions, groseilles, "
                       "level, team_type, team_token, date_debut, date_fin, creation_date, infos, creator_user_token) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {token, c.circleToken, c.title, c.context, c.points, c.actions, c.groseilles, c.level, c.teamType,
         c.teamToken.isEmpty() ? QVariant() : QVariant(c.teamToken), c.dateDebut, c.dateFin, c.creationDate, c.infos,
         c.creatorUserToken});
    if (!head)
        return std::nullopt;
    // OR IGNORE passes over a row that would break a uniqueness constraint instead of failing the
    // whole store.
    for (const QString& user : c.participants)
        if (!database_.run(QStringLiteral("INSERT OR IGNORE INTO challenge_participants (challenge_token, user_token) VALUES (?, ?)"),
                           {token, user}))
            return std::nullopt;
    for (const QString& product : c.products)
        if (!database_.run(QStringLiteral("INSERT OR IGNORE INTO challenge_produits (challenge_token, produit_token) VALUES (?, ?)"),
                           {token, product}))
            return std::nullopt;
    return token;
}

std::vector<QString> ChallengeBook::holdersOf(const QString& circleToken, const std::vector<QString>& fonctionTokens) const
{
    std::vector<QString> holders;
    // Holders come grouped in the order of fonctionTokens, by user token within each. A fonction
    // listed twice gives its holders twice.
    for (const QString& fonction : fonctionTokens) {
        auto query = database_.run(QStringLiteral("SELECT user_token FROM users WHERE circle_token = ? AND role = 'dc' "
                                                  "AND fonction_token = ? AND user_token NOT IN "
                                                  "(SELECT user_token FROM removed_members) ORDER BY user_token"),
                                   {circleToken, fonction});
        while (query && query->next())
            holders.push_back(query->value(0).toString());
    }
    return holders;
}

bool ChallengeBook::mayDelete(const QString& challengeToken, const Json& viewer) const
{
    // The circle is part of the lookup, so even a ceo gets false for another circle's challenge. A
    // tl or grp may delete only what they created; the remaining roles get false.
    auto query = database_.run(QStringLiteral("SELECT creator_user_token FROM challenges WHERE challenge_token = ? AND circle_token = ?"),
                               {challengeToken, qtext(viewer, "circle_token")});
    if (!query || !query->next())
        return false;
    const std::string role = text(viewer, "role");
    if (role == "ceo")
        return true;
    return (role == "tl" || role == "grp") && query->value(0).toString() == qtext(viewer, "user_token");
}

bool ChallengeBook::remove(const QString& challengeToken) const
{
    // Asks nothing about rights; mayDelete answers that separately. An unknown token changes no
    // row and gives false.
    auto query = database_.run(QStringLiteral("DELETE FROM challenges WHERE challenge_token = ?"), {challengeToken});
    return query && query->numRowsAffected() == 1;
}

}  // namespace server
