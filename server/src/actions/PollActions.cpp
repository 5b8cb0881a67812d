#include "actions/PollActions.h"

#include "ActionRouter.h"
#include "LabelPatches.h"
#include "LiveFigures.h"
#include "PollFeeds.h"

namespace server {

namespace {

// One member per feed the caller's dashboard listens to: the board of the caller's
// role (for `period`, the caller's own period when the poll names none), the unread
// messages and alerts, and the circle's settings; and the label patches. A board
// always covers the caller's own team, group or circle, whatever tokens the query names.
// The board carries the gains of the caller's polls so far (LiveFigures).
Json poll(const ActionContext& context, const ActionRequest& request)
{
    const auto member = context.pollFeeds.member(request.userToken);
    if (!member)
        return errorReply("unknown user");
    const QString period = request.query.value(u"period").value_or(member->period);
    if (!PollFeeds::isPeriodCode(period))
        return errorReply("unknown period");

    context.liveFigures.polled(member->userToken);
    auto [boardKey, board] = context.liveFigures.board(context.pollFeeds, *member, period);
    Json response = Json::object();
    response[boardKey] = std::move(board);
    response["unread_messages"] = context.pollFeeds.unreadMessages(member->userToken);
    response["unread_alerts"] = context.pollFeeds.unreadAlerts(member->userToken);
    response["parametres"] = context.pollFeeds.circleSettings(member->circleToken);
    context.labelPatches.addOptionalLabels(response, member->circleToken,
                                           request.query.value(u"lcs").value_or(QString()));
    return successReply(std::move(response));
}

// The podium of a period that has just ended, for the caller's own circle. The app's
// `today` is not read: the podium is that of the period's current figures.
Json podium(const ActionContext& context, const ActionRequest& request)
{
    const auto member = context.pollFeeds.member(request.userToken);
    const QString circleToken = request.query.value(u"circle_token").value_or(QString());
    if (!member || circleToken != member->circleToken)
        return errorReply("unknown circle");
    const QString period = request.query.value(u"period").value_or(QString());
    if (!PollFeeds::isPeriodCode(period))
        return errorReply("unknown period");
    return successReply(
        Json{{"period", period.toStdString()}, {"podium", context.pollFeeds.podium(circleToken, period)}});
}

}  // namespace

void addPollActions(ActionRouter& router, const ActionContext& context)
{
    router.add(QStringLiteral("server_updated"),
               {.handle = [context](const ActionRequest& request) { return poll(context, request); }});
    router.add(QStringLiteral("podium_get"),
               {.handle = [context](const ActionRequest& request) { return podium(context, request); }});
}

}  // namespace server
