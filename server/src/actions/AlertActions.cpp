/*
 * Answers two requests: closing one of the caller's alerts, and telling where a member stands in
 * the ranking of the caller's circle. For the ranking, both members are looked up, the ordered
 * list of tokens is built for the caller's circle and period, and the index found there gives the
 * position and the two neighbours. The handlers hold the alert book by reference.
 */
#include "actions/AlertActions.h"

#include "ActionRouter.h"
#include "AlertBook.h"
#include "PollFeeds.h"
#include "UserDirectory.h"
#include "RecordFields.h"

namespace server {

namespace {

// The caller's own alert only: another member's token closes nothing.
Json closeAlert(const AlertBook& alerts, const ActionRequest& request)
{
    if (!alerts.close(request.userToken, queryText(request, "notification_token")))
        return errorReply("unknown alert");
    return successReply(Json::object());
}

Json neighbour(const ActionContext& context, const QStringList& ranking, qsizetype index)
{
    // Callers pass index + 1 and index - 1 unchecked, so both ends of the ranking are caught here
    // and give null.
    if (index < 0 || index >= ranking.size())
        return nullptr;
    const Json user = context.users.userRecord(ranking.at(index));
    return Json{{"user_token", text(user, "user_token")}, {"pict_token", text(user, "pict_token")},
                {"firstname", text(user, "firstname")}, {"lastname", text(user, "lastname")}};
}

// The place of `user_token` (the later of the query's two: the envelope's comes
// first) among the reps of the caller's circle for the caller's period.
Json rankingPlace(const ActionContext& context, const ActionRequest& request)
{
    const auto caller = context.pollFeeds.member(request.userToken);
    const auto asked = context.pollFeeds.member(queryText(request, "user_token"));
    // Another circle's member gets the same answer as an unknown one, so the reply does not reveal
    // that the token exists.
    if (!caller || !asked || asked->circleToken != caller->circleToken)
        return errorReply("unknown user");
    const QStringList ranking = AlertBook::ranking(context.pollFeeds, caller->circleToken, caller->period);
    const qsizetype index = ranking.indexOf(asked->userToken);
    if (index < 0)
        return errorReply("not ranked");
    // Positions count from 1. With three people ranked and the asked one at index 0, position is
    // 1, next_user comes from index 1, and prev_user is left out because index -1 is null.
    Json response{{"position", index + 1}};
    if (Json next = neighbour(context, ranking, index + 1); !next.is_null())
        response["next_user"] = std::move(next);
    if (Json previous = neighbour(context, ranking, index - 1); !previous.is_null())
        response["prev_user"] = std::move(previous);
    return successReply(std::move(response));
}

}  // namespace

void addAlertActions(ActionRouter& router, const ActionContext& context, const AlertBook& alerts)
{
    // The alert book is captured by reference and must outlive the router.
    router.add(QStringLiteral("notifications_close"),
               {.handle = [&alerts](const ActionRequest& request) { return closeAlert(alerts, request); }});
    router.add(QStringLiteral("ranking_classement"),
               {.handle = [context](const ActionRequest& request) { return rankingPlace(context, request); }});
}

}  // namespace server
