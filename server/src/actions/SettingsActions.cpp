/*
 * Lets the head of a circle store two 0/1 switches and a list of period codes for it. The handler
 * checks the caller's role, the circle named in the body and then the values, and the first check
 * that fails answers with its own error, before anything reaches the poll feeds.
 */
#include "actions/SettingsActions.h"

#include "ActionRouter.h"
#include "PollFeeds.h"
#include "Replies.h"
#include "UserDirectory.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace server {

namespace {

// A setting sent as the number 0 or 1.
std::optional<int> flagOf(const Json& data, const char* key)
{
    const auto value = data.find(key);
    // The type test refuses true, "1" and 1.0 as well as a missing key.
    if (value == data.end() || !value->is_number_integer())
        return std::nullopt;
    // Read wide, so that 4294967296 is compared as it is and not first cut down to 0.
    const auto flag = value->get<long long>();
    return flag == 0 || flag == 1 ? std::optional(static_cast<int>(flag)) : std::nullopt;
}

// Period codes separated by commas, each one the poll knows.
bool isPeriodList(const QString& periods)
{
    const QStringList codes = periods.split(u',');
    // Splitting keeps empty parts: "s," gives "s" and an empty code, and both are put to
    // isPeriodCode.
    return !periods.isEmpty() && std::all_of(codes.cbegin(), codes.cend(), PollFeeds::isPeriodCode);
}

// Only the head of the circle changes its settings, and only those of its own circle.
Json setParams(const ActionContext& context, const ActionRequest& request)
{
    const auto caller = context.users.byToken(request.userToken);
    if (!caller || context.users.userRecord(request.userToken).value("role", "") != "ceo")
        return errorReply("not the head of the circle");
    const Json& data = request.data;
    if (!data.is_object())
        return errorReply("no settings");
    const auto circle = data.find("circle_token");
    // The order matters: get on a value that is not a string would throw.
    if (circle == data.end() || !circle->is_string() ||
        QString::fromStdString(circle->get<std::string>()) != caller->circleToken)
        return errorReply("not the caller's circle");
    // Both switches and the periods must come together; one left out refuses the whole change.
    const auto useGroseilles = flagOf(data, "use_groseilles");
    const auto useByFonction = flagOf(data, "use_by_fonction");
    const auto periods = data.find("periods");
    if (!useGroseilles || !useByFonction || periods == data.end() || !periods->is_string())
        return errorReply("malformed settings");
    const QString periodList = QString::fromStdString(periods->get<std::string>());
    if (!isPeriodList(periodList))
        return errorReply("unknown period");
    if (!context.pollFeeds.storeCircleSettings(caller->circleToken, *useGroseilles, *useByFonction, periodList))
        return errorReply("settings not stored");
    return successReply(Json::object());
}

}  // namespace

void addSettingsActions(ActionRouter& router, const ActionContext& context)
{
    router.add(QStringLiteral("user_setparams"),
               {.handle = [context](const ActionRequest& request) { return setParams(context, request); }});
}

}  // namespace server
