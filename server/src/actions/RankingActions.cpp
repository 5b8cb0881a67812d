/*
 * Ranks the people of the caller's circle on stored figures, and searches its reps by name. A
 * ranking request runs through one path: the viewer's record, the scope check, the measure and
 * mode, then rankedPeople picks the rows and sums their figures, and rankingList sorts, numbers
 * and trims them. The member rows, figures and job functions are read afresh for each request and
 * handed down as arguments, so nothing has to be kept in step between requests. Roles in the
 * member rows are compared in upper case ("DC", "TL", "GRP").
 */
#include "actions/RankingActions.h"

#include "ActionRouter.h"
#include "Database.h"
#include "UserDirectory.h"
#include "RecordFields.h"

#include <QHash>

#include <algorithm>
#include <variant>
#include <cmath>
#include <vector>

namespace server {

namespace {

// The part of a ranking around a searched person: this many places on each side.
constexpr int kSearchWindow = 5;

// The circle is taken from the member's row in users, as the join shows, so figures follow a
// person who changes circle. figuresOf reads the columns by position, so their order here must not
// change alone.
const QString kFiguresSql = QStringLiteral(R"(
    SELECT s.user_token, s.measure, s.current, s.record, s.average
    FROM scores s JOIN users u ON u.user_token = s.user_token
    WHERE u.circle_token = ? AND s.period = ?)");

// Members without a job function are left out, so looking one up in the resulting hash gives an
// empty text.
const QString kFonctionsSql = QStringLiteral(
    "SELECT user_token, fonction_token FROM users WHERE circle_token = ? AND fonction_token IS NOT NULL");

// One figure per person: the current figure, the record or the average of a measure.
struct Figure {
    qint64 value = 0;
    int reps = 0;  // how many reps it sums
};

// The stored figures of the circle's reps for one period, by user token, then by
// "measure/column".
using Figures = QHash<QString, QHash<QString, qint64>>;

// The job function of each member of the circle who holds one.
QHash<QString, QString> fonctionHolders(const Database& database, const QString& circleToken)
{
    QHash<QString, QString> holders;
    auto query = database.run(kFonctionsSql, {circleToken});
    // A query that did not run gives an empty hash, the same as a circle where nobody holds a
    // function.
    while (query && query->next())
        holders.insert(query->value(0).toString(), query->value(1).toString());
    return holders;
}

Figures figuresOf(const Database& database, const QString& circleToken, const QString& period)
{
    Figures figures;
    auto query = database.run(kFiguresSql, {circleToken, period});
    while (query && query->next()) {
        auto& person = figures[query->value(0).toString()];
        const QString measure = query->value(1).toString();
        // One row becomes three entries whose suffixes are the rankingMode values, so a row for
        // points fills "points/score", "points/record" and "points/moyenne". scopeFigure builds
        // the same keys; a suffix changed on one side alone would make the figures read as 0
        // without any error.
        person[measure + QStringLiteral("/score")] = query->value(2).toLongLong();
        person[measure + QStringLiteral("/record")] = query->value(3).toLongLong();
        person[measure + QStringLiteral("/moyenne")] = query->value(4).toLongLong();
    }
    return figures;
}

// What a ranking asks: the figure of which measure, in which mode.
struct Ask {
    QString measure;  // "actions", "points" or "groseilles"
    bool perRep = false;
    QString mode;     // "score", "record" or "moyenne"
};

std::optional<Ask> askOf(const ActionRequest& request)
{
    Ask ask;
    QString type = queryText(request, "type");
    // "pointsbyrep" sets perRep and loses its last five characters, leaving "points", the name
    // under which the measure is stored.
    if (type.endsWith(u"byrep")) {
        ask.perRep = true;
        type.chop(5);
    }
    if (type != u"actions" && type != u"points" && type != u"groseilles")
        return std::nullopt;
    ask.measure = type;
    ask.mode = queryText(request, "rankingMode");
    // Measure and mode are checked against fixed lists because they are joined into a hash key,
    // where an unknown one would quietly rank everybody on 0.
    if (ask.mode != u"score" && ask.mode != u"record" && ask.mode != u"moyenne")
        return std::nullopt;
    return ask;
}

// A ranked person: the member's row and the figure it is ranked on.
struct Ranked {
    Json user;
    Figure figure;
};

// The figure of a scope: the sum over the reps that `inScope` keeps, or its mean per
// rep for a per-rep measure.
template <class Keep>
Figure scopeFigure(const Json& members, const Figures& figures, const Ask& ask, Keep inScope)
{
    Figure figure;
    const QString column = ask.measure + QLatin1Char('/') + ask.mode;
    // A rep with no stored figure adds 0 but still counts in reps, which lowers the mean: figures
    // of 10 and 5 beside a rep with none give 15 over 3 reps, so 5. The active test is made on the
    // person who gets a row, not on the reps summed here.
    for (const auto& member : members)
        if (text(member, "role") == "DC" && inScope(member)) {
            figure.value += figures.value(QString::fromStdString(text(member, "user_token"))).value(column);
            ++figure.reps;
        }
    // The reps test avoids a division by zero for a leader without reps, whose figure stays 0.
    // Halves round away from zero: 25 over 2 reps is 12.5 and becomes 13.
    if (ask.perRep && figure.reps > 0)
        figure.value = static_cast<qint64>(std::llround(static_cast<double>(figure.value) / figure.reps));
    return figure;
}

bool isActive(const Json& member)
{
    // A row without the field counts as active, since the default is the value tested for.
    return member.value("activated", 2) == 2;
}

// The people the request ranks, each with its figure, or the refusal's message.
std::variant<std::vector<Ranked>, std::string> rankedPeople(const ActionRequest& request, const Json& members,
                                                            const Figures& figures,
                                                            const QHash<QString, QString>& fonctions, const Ask& ask,
                                                            bool allReps)
{
    const std::string context = queryText(request, "context").toStdString();
    const std::string team = queryText(request, "teamToken").toStdString();
    const std::string group = queryText(request, "groupToken").toStdString();
    const std::string fonction = queryText(request, "fonctionToken").toStdString();
    const int level = queryText(request, "level").toInt();
    // An unset group may arrive as the text "null", which must not be taken for a token.
    const bool groupAsked = !group.empty() && group != "null";

    std::vector<Ranked> people;
    // Each row kept scans the members again through scopeFigure, so the work grows with the number
    // of rows times the size of the circle.
    for (const auto& member : members) {
        if (!isActive(member))
            continue;
        const std::string role = text(member, "role");
        // These filters capture the current member by reference, so they are valid for this turn
        // of the loop only. With `itself` one rep is summed, and a per-rep measure then equals the
        // plain one.
        const auto sameTeam = [&](const Json& rep) { return text(rep, "team_token") == text(member, "team_token"); };
        const auto sameGroup = [&](const Json& rep) { return text(rep, "group_token") == text(member, "group_token"); };
        const auto itself = [&](const Json& rep) { return text(rep, "user_token") == text(member, "user_token"); };
        // The order of the branches is the rule: allReps wins over the context, and the context
        // over the level. A missing level reads as 0, which means the team in the first branch and
        // in the third.
        if (allReps) {
            // Every rep of the circle (level 4), of the group (3) or of the team (2 and 1).
            if (role != "DC" || (level == 3 && groupAsked && text(member, "group_token") != group) ||
                (level < 3 && text(member, "team_token") != team))
                continue;
            people.push_back({member, scopeFigure(members, figures, ask, itself)});
        } else if (context == "by_fonction") {
            if (role != "DC" || fonctions.value(QString::fromStdString(text(member, "user_token"))).toStdString() != fonction)
                continue;
            people.push_back({member, scopeFigure(members, figures, ask, itself)});
        } else if (level <= 1) {
            if (role != "DC" || text(member, "team_token") != team)
                continue;
            people.push_back({member, scopeFigure(members, figures, ask, itself)});
        } else if (level == 2) {
            // One row per team, under its leader; within a group when one is asked.
            if (role != "TL" || text(member, "team_token").empty() ||
                (groupAsked && context != "by_all_delegues_by_team" && text(member, "group_token") != group))
                continue;
            people.push_back({member, scopeFigure(members, figures, ask, sameTeam)});
        } else {
            if (role != "GRP")
                continue;
            people.push_back({member, scopeFigure(members, figures, ask, sameGroup)});
        }
    }
    // An empty function would have matched the reps who hold none, so the list built above is
    // thrown away here. The test looks at the context alone and therefore applies to allReps as
    // well.
    if (context == "by_fonction" && fonction.empty())
        return std::string("no job function given");
    return people;
}

// Ranks best first; equal figures share a rank, and keep the order of their tokens.
Json rankingList(std::vector<Ranked> people, const Ask& ask, const QString& searched)
{
    // The sort is stable, so people with equal figures stay in the order in which the members were
    // listed.
    std::stable_sort(people.begin(), people.end(),
                     [](const Ranked& a, const Ranked& b) { return a.figure.value > b.figure.value; });
    std::size_t first = 0;
    std::size_t end = people.size();
    if (!searched.isEmpty() && searched != u"none") {
        const auto found = std::find_if(people.begin(), people.end(), [&](const Ranked& person) {
            return text(person.user, "user_token") == searched.toStdString();
        });
        // The window is cut at both ends of the list. With 20 people, someone at index 7 gives
        // indexes 2 to 12, and someone at index 3 gives 0 to 8. The comparison before the
        // subtraction keeps the unsigned index from wrapping below zero. A person who is not
        // ranked leaves the whole list.
        if (found != people.end()) {
            const auto at = static_cast<std::size_t>(found - people.begin());
            first = at > kSearchWindow ? at - kSearchWindow : 0;
            end = std::min(people.size(), at + kSearchWindow + 1);
        }
    }
    const char* figureKey = ask.mode == u"score" ? "value" : ask.mode == u"record" ? "record" : "moyenne";
    Json list = Json::object();
    int rank = 0;
    // The loop starts at 0 even when a window is shown, because ranks depend on everybody ahead.
    // Figures 90, 80, 80, 70 get ranks 1, 2, 2, 4.
    for (std::size_t i = 0; i < people.size(); ++i) {
        if (i == 0 || people[i].figure.value != people[i - 1].figure.value)
            rank = static_cast<int>(i) + 1;
        if (i < first || i >= end)
            continue;
        const Json& user = people[i].user;
        // `position` counts rows within the window and `real_position` is the rank in the full
        // ranking: with a window starting at index 2, index 7 has position 6 and, without ties,
        // rank 8.
        Json entry{{"position", static_cast<int>(i - first) + 1},
                   {"real_position", rank},
                   {figureKey, people[i].figure.value},
                   {"team_name", text(user, "team_name")},
                   {"group_name", text(user, "group_name")},
                   {"user", user}};
        // The list is an object keyed by token, so the order must be read from the positions and
        // not from the keys.
        list[text(user, "user_token")] = std::move(entry);
    }
    return list;
}

// The pointer leads into `members` and is good only as long as that array lives unchanged; it is
// null when nobody has the token.
const Json* memberOf(const Json& members, const std::string& userToken)
{
    for (const auto& member : members)
        if (text(member, "user_token") == userToken)
            return &member;
    return nullptr;
}

// The scope tokens of a request must name the caller's circle, and a team, a group or
// a person of it.
std::optional<std::string> scopeRefusal(const ActionRequest& request, const Json& viewer, const Json& members,
                                        const char* circleKey, const char* teamKey, const char* groupKey)
{
    if (queryText(request, circleKey).toStdString() != text(viewer, "circle_token"))
        return "not the caller's circle";
    // An empty or "null" token passes as not asked; any other must appear on at least one member's
    // row. The circle above gets no such exception.
    const auto known = [&](const char* key, const char* field) {
        const std::string asked = queryText(request, key).toStdString();
        if (asked.empty() || asked == "null")
            return true;
        return std::any_of(members.begin(), members.end(),
                           [&](const Json& member) { return text(member, field) == asked; });
    };
    if (!known(teamKey, "team_token") || !known(groupKey, "group_token"))
        return "not a team or group of the caller's circle";
    return std::nullopt;
}

Json ranking(const ActionContext& context, const ActionRequest& request, bool allReps)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    const QString circle = QString::fromStdString(text(viewer, "circle_token"));
    const Json members = context.users.circleMembers(circle);
    // The scope is settled before the figures are read, so a refused request costs no query on the
    // scores.
    if (auto refusal = scopeRefusal(request, viewer, members, "circleToken", "teamToken", "groupToken"))
        return errorReply(*refusal);
    const auto ask = askOf(request);
    if (!ask)
        return errorReply("unknown measure or mode");
    const QString period = queryText(request, "period");
    // A period without stored rows is no error: everyone gets 0 and shares rank 1.
    auto people = rankedPeople(request, members, figuresOf(context.database, circle, period), fonctionHolders(context.database, circle), *ask, allReps);
    if (const auto* refusal = std::get_if<std::string>(&people))
        return errorReply(*refusal);

    Json response{{"rankingList", rankingList(std::get<std::vector<Ranked>>(std::move(people)), *ask,
                                              queryText(request, "search_criteria"))}};
    // The key is left out when destUserToken names nobody in the circle; the ranking is still
    // sent.
    if (const Json* head = memberOf(members, queryText(request, "destUserToken").toStdString()))
        response["head_user"] = *head;
    return successReply(std::move(response));
}

// The circle's people whose first or last name holds the text, within the search's
// scope: the circle (level 4), the group (3), the team (2 and 1); by job function the
// holders of that function. Each carries its `position` in the answer.
Json search(const ActionContext& context, const ActionRequest& request, bool byFonction)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    const Json members = context.users.circleMembers(QString::fromStdString(text(viewer, "circle_token")));
    if (auto refusal = scopeRefusal(request, viewer, members, "search_circle_token", "search_team_token",
                                    "search_group_token"))
        return errorReply(*refusal);
    // Both the text and the names are lowered, so case does not matter. An empty text is refused
    // since every name contains it.
    const QString value = queryText(request, "search_value").toLower();
    if (value.isEmpty())
        return errorReply("no search text");
    const int level = queryText(request, "search_level").toInt();
    const std::string team = queryText(request, "search_team_token").toStdString();
    const std::string group = queryText(request, "search_group_token").toStdString();
    const std::string fonction = queryText(request, "search_fonction_token").toStdString();
    const auto fonctions = fonctionHolders(context.database, QString::fromStdString(text(viewer, "circle_token")));

    Json users = Json::array();
    // The member is copied because a `position` is added to it, while the array itself stays as
    // read.
    for (Json member : members) {
        if (!isActive(member) || text(member, "role") != "DC")
            continue;
        const QString token = QString::fromStdString(text(member, "user_token"));
        // By job function the level is ignored. Otherwise level 3 compares the group, lower levels
        // the team, and 4 or more lets the whole circle through.
        if (byFonction ? fonctions.value(token).toStdString() != fonction
                       : (level == 3 && text(member, "group_token") != group) ||
                             (level < 3 && text(member, "team_token") != team))
            continue;
        // First and last name are joined by a space, so "marie d" finds Marie Dupont, but "dupont
        // marie" does not.
        const QString name = QString::fromStdString(text(member, "firstname") + " " + text(member, "lastname"));
        if (!name.toLower().contains(value))
            continue;
        member["position"] = static_cast<int>(users.size()) + 1;
        users.push_back(std::move(member));
    }
    return successReply(Json{{"users", std::move(users)}});
}

}  // namespace

void addRankingActions(ActionRouter& router, const ActionContext& context)
{
    // ranking_list2 and ranking_list3 share one handler and differ by the allReps flag; the two
    // searches differ by byFonction in the same way. Each lambda keeps its own copy of the
    // context.
    router.add(QStringLiteral("ranking_list2"), {.handle = [context](const ActionRequest& request) {
                   return ranking(context, request, false);
               }});
    router.add(QStringLiteral("ranking_list3"), {.handle = [context](const ActionRequest& request) {
                   return ranking(context, request, true);
               }});
    router.add(QStringLiteral("user_searchuser"),
               {.handle = [context](const ActionRequest& request) { return search(context, request, false); }});
    router.add(QStringLiteral("user_searchuserbyfonction"),
               {.handle = [context](const ActionRequest& request) { return search(context, request, true); }});
}

}  // namespace server
