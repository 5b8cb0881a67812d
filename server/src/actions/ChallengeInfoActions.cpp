/*
 * Answers the challenge_infos action with one challenge and the people who won it. The handler
 * resolves the caller first, because the caller's circle is part of the lookup, then reads the
 * challenge row and last the winners.
 */
#include "actions/ChallengeInfoActions.h"

#include "ActionRouter.h"
#include "Database.h"
#include "PollFeeds.h"
#include "RecordFields.h"

namespace server {

namespace {

// The circle is a condition of the query, so a token from another circle yields no row, just like
// an unknown token. The inner join also drops a challenge whose creator has no users row.
const QString kChallengeSql = QStringLiteral(
    "SELECT c.challenge_token, c.title, c.title AS subtitle, c.date_debut, c.date_fin, c.creator_user_token, "
    "u.pict_token AS creator_pict_token, u.firstname AS creator_firstname, u.lastname AS creator_lastname "
    "FROM challenges c JOIN users u ON u.user_token = c.creator_user_token "
    "WHERE c.challenge_token = ? AND c.circle_token = ?");
const QString kWinnersSql = QStringLiteral(
    "SELECT u.user_token, u.firstname || ' ' || u.lastname AS user_name "
    "FROM challenge_winners w JOIN users u ON u.user_token = w.user_token "
    "WHERE w.challenge_token = ? ORDER BY u.lastname, u.firstname");

// A challenge of the caller's circle: {challenge, winners}. Its announcements quote the
// title as the subtitle.
Json challengeInfos(const ActionContext& context, const ActionRequest& request)
{
    const auto caller = context.pollFeeds.member(request.userToken);
    if (!caller)
        return errorReply("unknown user");
    const QString token = queryText(request, "challenge_token");
    auto query = context.database.run(kChallengeSql, {token, caller->circleToken});
    if (!query || !query->next())
        return errorReply("unknown challenge");
    Json challenge = rowObject(query->record());
    Json winners = Json::array();
    auto rows = context.database.run(kWinnersSql, {token});
    // No winners, or a failed query, leaves an empty array and the reply still succeeds.
    while (rows && rows->next())
        winners.push_back(rowObject(rows->record()));
    return successReply(Json{{"challenge", std::move(challenge)}, {"winners", std::move(winners)}});
}

}  // namespace

void addChallengeInfoActions(ActionRouter& router, const ActionContext& context)
{
    // The handler holds its own copy of the context, since it runs after this function has
    // returned.
    router.add(QStringLiteral("challenge_infos"),
               {.handle = [context](const ActionRequest& request) { return challengeInfos(context, request); }});
}

}  // namespace server
