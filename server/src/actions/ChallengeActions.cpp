#include "actions/ChallengeActions.h"

#include "ActionRouter.h"
#include "ChallengeBook.h"
#include "UserDirectory.h"

#include <QDateTime>

namespace server {

namespace {

QString param(const ActionRequest& request, const char* key)
{
    return request.query.value(QString::fromLatin1(key)).value_or(QString());
}

std::string text(const Json& record, const char* key)
{
    const auto value = record.find(key);
    return value != record.end() && value->is_string() ? value->get<std::string>() : std::string();
}

Json list(const ActionContext& context, const ChallengeBook& challenges, const ActionRequest& request)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    if (param(request, "to").toStdString() != text(viewer, "role"))
        return errorReply("not the caller's role");
    return successReply(Json{{"challenges", challenges.listFor(viewer, QDateTime::currentMSecsSinceEpoch())}});
}

Json remove(const ActionContext& context, const ChallengeBook& challenges, const ActionRequest& request)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    const QString token = param(request, "challenge_token");
    if (!challenges.mayDelete(token, viewer))
        return errorReply("not allowed to delete this challenge");
    if (!challenges.remove(token))
        return errorReply("not deleted");
    return successReply(Json{{"challenge_token", token.toStdString()}});
}

}  // namespace

void addChallengeActions(ActionRouter& router, const ActionContext& context, const ChallengeBook& challenges)
{
    router.add(QStringLiteral("challenge_listv2"), {.handle = [context, &challenges](const ActionRequest& request) {
                   return list(context, challenges, request);
               }});
    router.add(QStringLiteral("challenge_delete"), {.handle = [context, &challenges](const ActionRequest& request) {
                   return remove(context, challenges, request);
               }});
}

}  // namespace server
