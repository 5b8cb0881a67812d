#include "actions/UserActions.h"

#include "ActionRouter.h"
#include "LabelPatches.h"
#include "LiveFigures.h"
#include "PollFeeds.h"
#include "RequestSignature.h"
#include "UserDirectory.h"

#include <algorithm>

namespace server {

namespace {

// The access screen takes 1 to 12 letters and digits.
bool isWellFormedAccessCode(const QString& code)
{
    if (code.isEmpty() || code.size() > 12)
        return false;
    return std::all_of(code.cbegin(), code.cend(), [](QChar ch) {
        return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9');
    });
}

// `tolvane` sends the code in the body's JSON, "revivizuze" in the query.
std::optional<QString> accessCodeOf(Edition edition, const ActionRequest& request)
{
    if (edition == Edition::Revivizuze)
        return request.query.value(u"access_token");
    if (!request.data.is_object())
        return std::nullopt;
    const auto code = request.data.find("access_token");
    if (code == request.data.end() || !code->is_string())
        return std::nullopt;
    return QString::fromStdString(code->get<std::string>());
}

// Adds the circle's label patches to a response, when the circle has any.
void addOptionalLabels(Json& response, const ActionContext& context, const QString& circleToken,
                       const ActionRequest& request)
{
    context.labelPatches.addOptionalLabels(response, circleToken, request.query.value(u"lcs").value_or(QString()));
}

Json signIn(const ActionContext& context, const ActionRequest& request)
{
    const QString code = accessCodeOf(context.edition, request).value_or(QString());
    const auto member = isWellFormedAccessCode(code) ? context.users.byAccessCode(code) : std::nullopt;
    if (!member)
        return errorReply("unknown access code");

    Json user = context.users.userRecord(member->userToken);
    // The app signs with the strong hash from now on, or with the SHA-1 digest of the
    // code when the member has none.
    if (!member->strongHash.isEmpty())
        user["strong_hash"] = member->strongHash.toStdString();
    Json response{{"user", std::move(user)}};
    addOptionalLabels(response, context, member->circleToken, request);
    return successReply(std::move(response));
}

// The record of `user_infos_token` (the caller's own when missing), for members of
// the caller's circle only; beside it the board of that member's role, for the
// member's own period, as the member's own poll would give it (the profile card
// shows its record).
Json userInfos(const ActionContext& context, const ActionRequest& request)
{
    const auto viewer = context.users.byToken(request.userToken);
    const QString askedToken = request.query.value(u"user_infos_token").value_or(request.userToken);
    const auto member = context.users.byToken(askedToken);
    if (!viewer || !member || member->circleToken != viewer->circleToken)
        return errorReply("unknown user");

    Json response{{"user", context.users.userRecord(askedToken)}};
    if (const auto shown = context.pollFeeds.member(askedToken)) {
        auto [boardKey, board] = context.liveFigures.board(context.pollFeeds, *shown, shown->period);
        response[boardKey] = std::move(board);
    }
    addOptionalLabels(response, context, viewer->circleToken, request);
    return successReply(std::move(response));
}

// The team leader of `team_token`, as a person list row; only a team of the caller's
// own circle is looked up.
Json teamLeader(const ActionContext& context, const ActionRequest& request)
{
    const auto viewer = context.users.byToken(request.userToken);
    const QString teamToken = request.query.value(u"team_token").value_or(QString());
    if (!viewer || teamToken.isEmpty())
        return errorReply("unknown team");
    const std::string team = teamToken.toStdString();
    for (const Json& row : context.users.circleMembers(viewer->circleToken))
        if (row.value("role", "") == "TL" && row.value("team_token", "") == team)
            return successReply(Json{{"user", row}});
    return errorReply("no team leader");
}

}  // namespace

void addUserActions(ActionRouter& router, const ActionContext& context)
{
    // The sign-in request is signed with the edition's digest of the code being tried.
    router.add(QStringLiteral("user_access"),
               {.handle = [context](const ActionRequest& request) { return signIn(context, request); },
                .signingValue = [edition = context.edition](const ActionRequest& request)
                    -> std::optional<QByteArray> {
                    const auto code = accessCodeOf(edition, request);
                    return code ? std::optional(accessCodeDigest(edition, *code)) : std::nullopt;
                }});
    router.add(QStringLiteral("user_infos"),
               {.handle = [context](const ActionRequest& request) { return userInfos(context, request); }});
    router.add(QStringLiteral("team_leader"),
               {.handle = [context](const ActionRequest& request) { return teamLeader(context, request); }});
}

}  // namespace server
