#include "actions/SelectorActions.h"

#include "ActionRouter.h"
#include "UserDirectory.h"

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

std::string text(const Json& record, const char* key)
{
    const auto value = record.find(key);
    return value != record.end() && value->is_string() ? value->get<std::string>() : std::string();
}

// The caller's own circle: a circle token in the query must name it.
bool asksOwnCircle(const ActionRequest& request, const char* key, const Json& viewer)
{
    const auto asked = request.query.value(QString::fromLatin1(key));
    return !asked || asked->toStdString() == text(viewer, "circle_token");
}

Json userList(const ActionContext& context, const ActionRequest& request)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    if (!asksOwnCircle(request, "circleToken", viewer))
        return errorReply("not the caller's circle");
    const QString listContext = request.query.value(u"context").value_or(QString());
    if (!kListContexts.contains(listContext))
        return errorReply("unknown context");
    bool isNumber = false;
    const int level = request.query.value(u"level").value_or(QString()).toInt(&isNumber);
    if (!isNumber || level < 1 || level > highestLevel(text(viewer, "role")))
        return errorReply("level not allowed");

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
    const bool keyed = kKeyedContexts.contains(listContext);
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
