/*
 * Lets the head of a circle add, rename and delete that circle's job functions. Each handler
 * starts with headsCircle, then compares the circle it returns with the one the request or the
 * stored function names, and only then changes anything through context.fonctions. Refusals go
 * through refuse, so the logged reason and the replied reason are the same text.
 */
#include "actions/FonctionActions.h"

#include "ActionRouter.h"
#include "FonctionBook.h"
#include "UserDirectory.h"
#include "RecordFields.h"

#include <QLoggingCategory>

namespace server {

namespace {

Q_LOGGING_CATEGORY(lcFonctions, "circle.server.fonctions")

QString field(const Json& data, const char* key)
{
    // A body that is not an object reads as empty fields, so the handlers need no type check of
    // their own.
    return QString::fromStdString(data.is_object() ? text(data, key) : std::string());
}

// The caller's circle when the caller is its head, else nothing.
std::optional<QString> headsCircle(const ActionContext& context, const ActionRequest& request)
{
    const Json caller = context.users.userRecord(request.userToken);
    // The role comes from the stored user record, not from the request.
    if (!caller.is_object() || text(caller, "role") != "ceo")
        return std::nullopt;
    return QString::fromStdString(text(caller, "circle_token"));
}

Json refuse(const ActionRequest& request, const char* reason)
{
    qCInfo(lcFonctions).noquote() << request.action << "refused:" << reason;
    return errorReply(reason);
}

Json fonctionNew(const ActionContext& context, const ActionRequest& request)
{
    const auto circle = headsCircle(context, request);
    if (!circle)
        return refuse(request, "only the head edits job functions");
    if (field(request.data, "circle_token") != *circle)
        return refuse(request, "not the caller's circle");
    // Trimming comes before the test, so a name of spaces counts as empty, and " Nurse " is stored
    // as "Nurse".
    const QString name = field(request.data, "fonction_name").trimmed();
    if (name.isEmpty())
        return refuse(request, "empty name");
    const auto token = context.fonctions.add(*circle, name);
    if (!token)
        return refuse(request, "not stored");
    return successReply(Json{{"fonction_token", token->toStdString()}});
}

Json fonctionUpdate(const ActionContext& context, const ActionRequest& request)
{
    const auto circle = headsCircle(context, request);
    if (!circle)
        return refuse(request, "only the head edits job functions");
    const QString token = field(request.data, "fonction_token");
    // Both tests are needed: the request may name the caller's own circle and still carry the
    // token of another circle's function, which only circleOf reveals.
    if (field(request.data, "circle_token") != *circle || context.fonctions.circleOf(token) != *circle)
        return refuse(request, "not the caller's circle");
    const QString name = field(request.data, "fonction_name").trimmed();
    if (name.isEmpty())
        return refuse(request, "empty name");
    if (!context.fonctions.rename(token, name))
        return refuse(request, "not stored");
    return successReply(Json{{"fonction_token", token.toStdString()}});
}

Json fonctionDelete(const ActionContext& context, const ActionRequest& request)
{
    const auto circle = headsCircle(context, request);
    if (!circle)
        return refuse(request, "only the head edits job functions");
    const QString token = field(request.data, "fonction_token");
    // Deletion needs no circle_token in the request; the function's stored circle decides alone.
    // Testing it before the holders means a foreign function gets this refusal whether it is held
    // or not.
    if (context.fonctions.circleOf(token) != *circle)
        return refuse(request, "not the caller's circle");
    if (context.fonctions.holders(token) > 0)
        return refuse(request, "held by a member");
    if (!context.fonctions.remove(token))
        return refuse(request, "not stored");
    return successReply(Json{{"fonction_token", token.toStdString()}});
}

}  // namespace

void addFonctionActions(ActionRouter& router, const ActionContext& context)
{
    router.add(QStringLiteral("fonction_new"),
               {.handle = [context](const ActionRequest& request) { return fonctionNew(context, request); }});
    router.add(QStringLiteral("fonction_update"),
               {.handle = [context](const ActionRequest& request) { return fonctionUpdate(context, request); }});
    router.add(QStringLiteral("fonction_delete"),
               {.handle = [context](const ActionRequest& request) { return fonctionDelete(context, request); }});
}

}  // namespace server
