#include "actions/SelectorActions.h"

#include "ActionRouter.h"
#include "PollFeeds.h"
#include "UserDirectory.h"
#include "RecordFields.h"

#include <QSet>

namespace server {

namespace {

const QSet<QString> kListContexts = {
    QStringLiteral("context_message"), QStringLiteral("context_catalogue"),
    QStringLiteral("context_challenge_one_team"), QStringLiteral("context_challenge_inter_team"),
    QStringLiteral("context_challenge_inter_group")};

// The contexts whose list comes keyed by user token, as the older list did; the
// others come as an array.
const QSet<QString> kKeyedContexts = {QStringLiteral("context_catalogue"),
                                      QStringLiteral("context_challenge_inter_team"),
                                      QStringLiteral("context_challenge_inter_group")};

// The deepest list level a role may ask: 3 the whole circle, 2 a team leader's, 1 a rep's.
int highestLevel(const std::string& role)
{
    if (role == "ceo" || role == "grp")
        return 3;
    return role == "tl" ? 2 : 1;
}

// The caller's own circle: a circle token in the query must name it.
bool asksOwnCircle(const ActionRequest& request, const char* key, const Json& viewer)
{
    const auto asked = request.query.value(QString::fromLatin1(key));
    return !asked || asked->toStdString() == text(viewer, "circle_token");
}

// Whether the member belongs to what the viewer may walk down to: the head the whole
// circle, a group manager the group, a team leader and a rep the own team.
bool inViewersScope(const Json& viewer, const Json& member)
{
    const std::string role = text(viewer, "role");
    if (role == "ceo")
        return true;
    if (role == "grp")
        return text(member, "group_token") == text(viewer, "group_token");
    return text(member, "team_token") == text(viewer, "team_token");
}

// The drill-down list (no `context`): at level 1 the members of `teamToken`, at level 2
// the team leaders (of `groupToken` when one is given), at level 3 the group managers,
// each with `score`, the points of the period of the reps under the member.
Json drillDownList(const ActionContext& context, const ActionRequest& request, const Json& viewer, int level)
{
    const QString circle = QString::fromStdString(text(viewer, "circle_token"));
    const std::string team = request.query.value(u"teamToken").value_or(QString()).toStdString();
    const std::string group = request.query.value(u"groupToken").value_or(QString()).toStdString();
    QString period = request.query.value(u"period").value_or(QStringLiteral("s"));
    if (!PollFeeds::isPeriodCode(period))
        period = QStringLiteral("s");
    const auto asked = [&](const char* key) { return request.query.value(QString::fromLatin1(key)) == u"1"; };
    const Json members = context.users.circleMembers(circle);
    const QHash<QString, qint64> points = context.pollFeeds.repPoints(circle, period);

    Json list = Json::array();
    Json teamLeader;
    for (Json member : members) {
        const std::string role = text(member, "role");
        if (level == 1 && role == "TL" && text(member, "team_token") == team && member.value("activated", 2) == 2
            && inViewersScope(viewer, member))
            teamLeader = member;
        const bool wanted = (role == "DC" && asked("withDC")) || (role == "TL" && asked("withTL"))
                            || (role == "GRP" && asked("withGRP")) || (role == "CEO" && asked("withCEO"));
        if (!wanted || !inViewersScope(viewer, member))
            continue;
        if (level == 1 && text(member, "team_token") != team)
            continue;
        if (level == 2 && !group.empty() && text(member, "group_token") != group)
            continue;
        qint64 score = 0;
        for (const Json& rep : members) {
            if (text(rep, "role") != "DC")
                continue;
            const bool under = role == "CEO" || (role == "GRP" && text(rep, "group_token") == text(member, "group_token"))
                               || (role == "TL" && text(rep, "team_token") == text(member, "team_token"))
                               || text(rep, "user_token") == text(member, "user_token");
            if (under)
                score += points.value(QString::fromStdString(text(rep, "user_token")));
        }
        member["score"] = score;
        list.push_back(std::move(member));
    }
    Json response{{"list", std::move(list)}};
    if (teamLeader.is_object())
        response["team_leader"] = std::move(teamLeader);
    return successReply(std::move(response));
}

Json userList(const ActionContext& context, const ActionRequest& request)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    if (!asksOwnCircle(request, "circleToken", viewer))
        return errorReply("not the caller's circle");
    bool isNumber = false;
    const int level = request.query.value(u"level").value_or(QString()).toInt(&isNumber);
    if (!isNumber || level < 1 || level > highestLevel(text(viewer, "role")))
        return errorReply("level not allowed");
    const std::optional<QString> listContext = request.query.value(u"context");
    if (!listContext)
        return drillDownList(context, request, viewer, level);
    if (!kListContexts.contains(*listContext))
        return errorReply("unknown context");

    const auto asked = [&](const char* key) { return request.query.value(QString::fromLatin1(key)) == u"1"; };
    const QSet<QString> roles = [&] {
        QSet<QString> wanted;
        if (asked("withCEO"))
            wanted.insert(QStringLiteral("CEO"));
        if (asked("withGRP"))
            wanted.insert(QStringLiteral("GRP"));
        if (asked("withTL"))
            wanted.insert(QStringLiteral("TL"));
        if (asked("withDC"))
            wanted.insert(QStringLiteral("DC"));
        return wanted;
    }();
    const bool keyed = kKeyedContexts.contains(*listContext);
    const std::string ownTeam = text(viewer, "team_token");

    Json list = keyed ? Json::object() : Json::array();
    for (Json member : context.users.circleMembers(QString::fromStdString(text(viewer, "circle_token")))) {
        const std::string role = text(member, "role");
        if (!roles.contains(QString::fromStdString(role)))
            continue;
        // Below the whole circle's level, the reps are those of the caller's team.
        if (level < 3 && role == "DC" && text(member, "team_token") != ownTeam)
            continue;
        if (keyed) {
            // The keyed list writes its numbers as text.
            member["activated"] = std::to_string(member.value("activated", 2));
            const std::string token = text(member, "user_token");
            list[token] = std::move(member);
        } else {
            list.push_back(std::move(member));
        }
    }
    return successReply(Json{{"list", std::move(list)}});
}

Json fonctionList(const ActionContext& context, const ActionRequest& request)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    if (!asksOwnCircle(request, "circle_token", viewer))
        return errorReply("not the caller's circle");
    return successReply(
        Json{{"fonctions", context.users.circleFonctions(QString::fromStdString(text(viewer, "circle_token")))}});
}

}  // namespace

void addSelectorActions(ActionRouter& router, const ActionContext& context)
{
    router.add(QStringLiteral("user_listv3"),
               {.handle = [context](const ActionRequest& request) { return userList(context, request); }});
    router.add(QStringLiteral("fonction_list"),
               {.handle = [context](const ActionRequest& request) { return fonctionList(context, request); }});
}

}  // namespace server
