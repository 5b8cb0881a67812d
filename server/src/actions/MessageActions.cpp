/*
 * Posts, lists and deletes messages on behalf of the caller. Each handler confirms that the
 * caller's token belongs to a known user before it touches the message store, and hands that token
 * to the store with the call. Posting validates the whole request first, so a refused message
 * reaches no recipient.
 */
#include "actions/MessageActions.h"

#include "ActionRouter.h"
#include "MessageStore.h"
#include "RecordFields.h"
#include "UserDirectory.h"

namespace server {

namespace {

// {body, destList, client_message_id}: a body that is not only white space, and
// recipients who are all members of the caller's circle. A client message id the
// caller has posted before is answered as delivered and stored no second time.
Json postMessage(const ActionContext& context, const ActionRequest& request)
{
    const auto sender = context.users.byToken(request.userToken);
    if (!sender)
        return errorReply("unknown user");
    if (!request.data.is_object())
        return errorReply("no message given");
    // A missing body becomes an empty one and is refused like a blank one. Trimming serves only
    // the test; the body is stored with its spaces.
    const QString body = textOf(request.data, "body").value_or(QString());
    if (body.trimmed().isEmpty())
        return errorReply("empty message");
    const auto destList = request.data.find("destList");
    if (destList == request.data.end() || !destList->is_array() || destList->empty())
        return errorReply("no recipient");
    QStringList recipients;
    for (const Json& dest : *destList) {
        // An entry that is not a string is treated like an unknown user. One bad entry refuses the
        // whole message, not just that recipient.
        const auto member = dest.is_string() ? context.users.byToken(QString::fromStdString(dest.get<std::string>()))
                                             : std::nullopt;
        if (!member || member->circleToken != sender->circleToken)
            return errorReply("recipient outside the caller's circle");
        // Repeats are dropped and the order is kept: a, b, a becomes a, b.
        if (!recipients.contains(member->userToken))
            recipients.push_back(member->userToken);
    }
    const QString clientMessageId = textOf(request.data, "client_message_id").value_or(QString());
    // Only Failed is an error. Any other result, a repeated client message id included, gets the
    // same empty success, so a client can resend after a lost reply.
    if (context.messages.post(request.userToken, clientMessageId, body, recipients)
        == MessageStore::PostResult::Failed)
        return errorReply("message not stored");
    return successReply(Json::object());
}

Json listMessages(const ActionContext& context, const ActionRequest& request)
{
    if (!context.users.byToken(request.userToken))
        return errorReply("unknown user");
    return successReply(Json{{"messages", context.messages.inbox(request.userToken)}});
}

Json deleteMessage(const ActionContext& context, const ActionRequest& request)
{
    const QString messageToken = request.query.value(u"message_token").value_or(QString());
    // The caller is tested first, so remove does not run for an unknown user. Both failures give
    // the same answer.
    if (!context.users.byToken(request.userToken) || !context.messages.remove(request.userToken, messageToken))
        return errorReply("unknown message");
    return successReply(Json{{"message_token", messageToken.toStdString()}});
}

}  // namespace

void addMessageActions(ActionRouter& router, const ActionContext& context)
{
    router.add(QStringLiteral("message_post"),
               {.handle = [context](const ActionRequest& request) { return postMessage(context, request); }});
    router.add(QStringLiteral("message_list"),
               {.handle = [context](const ActionRequest& request) { return listMessages(context, request); }});
    router.add(QStringLiteral("message_delete"),
               {.handle = [context](const ActionRequest& request) { return deleteMessage(context, request); }});
}

}  // namespace server
