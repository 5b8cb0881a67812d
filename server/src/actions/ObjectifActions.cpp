/*
 * Lists reps with the percentage of their objective they have reached, by score, record or
 * average. One function serves the three actions, each registered with its own statistic. It
 * checks the request against the viewer's record, runs one query for the whole circle, then
 * filters the rows in code by the team or job function asked for and by the viewer's role.
 */
#include "actions/ObjectifActions.h"

#include "ActionRouter.h"
#include "Database.h"
#include "UserDirectory.h"
#include "RecordFields.h"

#include <cmath>

namespace server {

namespace {

// Active reps of the circle with their points of the caller's period; the statistic's
// column is picked by the caller from a fixed list, never from the request.
const char* kSharesSql =
    "SELECT u.user_token, u.firstname, u.lastname, u.pict_token, u.team_token, u.group_token, u.fonction_token,"
    " t.name, s.current, s.record, s.average, s.objective"
    " FROM users u JOIN scores s ON s.user_token = u.user_token AND s.period = ? AND s.measure = 'points'"
    " LEFT JOIN teams t ON t.team_token = u.team_token"
    " LEFT JOIN account_states a ON a.user_token = u.user_token"
    " WHERE u.circle_token = ? AND u.role = 'dc' AND COALESCE(a.activated, 2) = 2"
    " ORDER BY u.user_token";

Json objectifShares(const ActionContext& context, const Database& database, const ActionRequest& request,
                    const std::string& statistic)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    if (queryText(request, "circleToken").toStdString() != text(viewer, "circle_token"))
        return errorReply("not the caller's circle");
    // The request repeats the statistic its action already implies, and the two must agree.
    if (queryText(request, "type").toStdString() != statistic)
        return errorReply("type does not match the action");
    const std::string listContext = queryText(request, "context").toStdString();
    const bool byTeam = listContext == "by_team";
    if (!byTeam && listContext != "by_fonction")
        return errorReply("unknown context");
    // The context decides which parameter is read: teamToken for by_team, fonctionToken for
    // by_fonction.
    const std::string asked = queryText(request, byTeam ? "teamToken" : "fonctionToken").toStdString();
    const std::string role = text(viewer, "role");
    // A rep sees his own team or his own job function across the circle; a team
    // leader his team, a group manager his group, the head the circle.
    if (role == "dc" && asked != text(viewer, byTeam ? "team_token" : "fonction_token"))
        return errorReply("not allowed");
    // By job function a team leader is not refused here; the loop below cuts the list down to his
    // own team.
    if (role == "tl" && byTeam && asked != text(viewer, "team_token"))
        return errorReply("not allowed");

    // These are positions in the SELECT list of kSharesSql: 8 is current, 9 record, 10 average,
    // and 11, read below, the objective. Changing the order of the columns there means changing
    // the numbers here.
    const int column = statistic == "score" ? 8 : statistic == "record" ? 9 : 10;
    Json list = Json::array();
    // The values bind in the order of the question marks: period first, then circle. The inner
    // join on scores leaves out a rep who has no points row for that period.
    auto query = database.run(QString::fromLatin1(kSharesSql), {QString::fromStdString(text(viewer, "period")),
                                                                QString::fromStdString(text(viewer, "circle_token"))});
    while (query && query->next()) {
        const std::string team = query->value(4).toString().toStdString();
        // Column 4 is the team token and column 6 the job function token, matching the parameter
        // chosen above.
        if (query->value(byTeam ? 4 : 6).toString().toStdString() != asked)
            continue;
        if (role == "tl" && team != text(viewer, "team_token"))
            continue;
        // A group manager asking for a team outside his group gets an empty list, not an error.
        if (role == "grp" && query->value(5).toString().toStdString() != text(viewer, "group_token"))
            continue;
        const double objective = query->value(11).toDouble();
        // Rounds to two decimals of a percentage: 50 of 120 gives 4166.67, rounded to 4167, then
        // 41.67. A zero or missing objective gives 0 instead of a division by zero.
        const double share = objective > 0 ? std::round(query->value(column).toDouble() * 10000 / objective) / 100 : 0;
        list.push_back(Json{{"user_token", query->value(0).toString().toStdString()},
                            {"pict_token", query->value(3).toString().toStdString()},
                            {"firstname", query->value(1).toString().toStdString()},
                            {"lastname", query->value(2).toString().toStdString()},
                            {"team_name", query->value(7).toString().toStdString()},
                            {"pct_objectifs", share}});
    }
    return successReply(Json{{"list", std::move(list)}});
}

}  // namespace

void addObjectifActions(ActionRouter& router, const ActionContext& context, const Database& database)
{
    for (const char* statistic : {"score", "record", "moyenne"}) {
        const std::string kind = statistic;
        // Each handler owns its copy of the statistic's name, but holds the database by reference,
        // so the database must outlive the router's handlers.
        router.add(QStringLiteral("objectifs_") + QString::fromLatin1(statistic),
                   {.handle = [context, &database, kind](const ActionRequest& request) {
                        return objectifShares(context, database, request, kind);
                    }});
    }
}

}  // namespace server
