/*
 * Lists, deletes and creates challenges for members of a circle. Each handler loads the caller's
 * record first, since his role, circle, team and group decide what is allowed. Creating one is a
 * chain of checks: kind and level, texts, objective, dates, products, then the people taking part,
 * whom the posted managers bring along with them. Nothing is written until all of these have
 * passed; then the challenge is stored, and an alert with its token is queued for each
 * participant.
 */
#include "actions/ChallengeActions.h"

#include "ActionRouter.h"
#include "AlertBook.h"
#include "ChallengeBook.h"
#include "SalesBook.h"
#include "UserDirectory.h"
#include "RecordFields.h"

#include <QDateTime>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace server {

namespace {

Json list(const ActionContext& context, const ChallengeBook& challenges, const ActionRequest& request)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    // The role asked for must equal the one in the record, letter for letter, so a caller cannot
    // ask for another role's list.
    if (queryText(request, "to").toStdString() != text(viewer, "role"))
        return errorReply("not the caller's role");
    // The book is given the current time in milliseconds, while the creation date in post() is in
    // seconds.
    return successReply(Json{{"challenges", challenges.listFor(viewer, QDateTime::currentMSecsSinceEpoch())}});
}

Json remove(const ActionContext& context, const ChallengeBook& challenges, const ActionRequest& request)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    const QString token = queryText(request, "challenge_token");
    // The book judges the right to delete from the token and the viewer's record. This has to come
    // first, as remove() is given only the token and cannot know who asks.
    if (!challenges.mayDelete(token, viewer))
        return errorReply("not allowed to delete this challenge");
    if (!challenges.remove(token))
        return errorReply("not deleted");
    return successReply(Json{{"challenge_token", token.toStdString()}});
}

// ---- challenge_post

const std::set<std::string> kContexts{"context_max_points",          "context_max_actions",
                                      "context_max_groseilles",      "context_first_to_points",
                                      "context_first_to_actions",    "context_first_to_groseilles",
                                      "context_score_to_points",     "context_score_to_actions",
                                      "context_score_to_groseilles"};

// The level each kind is posted with, and who may create it.
std::optional<qint64> levelOf(const std::string& teamType)
{
    if (teamType == "one_team")
        return 1;
    if (teamType == "inter_team")
        return 2;
    if (teamType == "inter_grp")
        return 3;
    if (teamType == "par_fonction")
        return -1;
    // An unknown kind gives nothing, which post() tests before it calls mayCreate().
    return std::nullopt;
}

bool mayCreate(const Json& viewer, const std::string& teamType)
{
    const std::string role = text(viewer, "role");
    if (teamType == "one_team" || teamType == "par_fonction")
        return role == "tl" || role == "grp" || role == "ceo";
    if (teamType == "inter_team")
        return role == "grp" || role == "ceo";
    // What is left here is the contest between groups, as unknown kinds were refused before the
    // call. It needs the head and a circle whose use_group setting is the number 1; a null setting
    // counts as off.
    const auto useGroup = viewer.find("use_group");
    return role == "ceo" && useGroup != viewer.end() && useGroup->is_number() && useGroup->get<int>() == 1;
}

// A whole number of the body that fits 32 bits and is not below 0.
std::optional<qint64> count(const Json& data, const char* key)
{
    const auto value = data.find(key);
    // Digits sent as text and fractions such as 2.5 are refused, and a missing key gives nothing
    // instead of 0.
    if (value == data.end() || !value->is_number_integer())
        return std::nullopt;
    const qint64 number = value->get<qint64>();
    return number >= 0 && number <= 2147483647 ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<QString> boundedText(const Json& data, const char* key, int longest)
{
    const auto value = data.find(key);
    if (value == data.end() || !value->is_string())
        return std::nullopt;
    // Trimmed first, then measured: a title of 40 characters with a blank on each side passes a
    // limit of 40, while one of blanks only counts as missing.
    const QString textValue = QString::fromStdString(value->get<std::string>()).trimmed();
    return textValue.isEmpty() || textValue.size() > longest ? std::nullopt : std::optional<QString>(textValue);
}

// The people the caller covers: a team leader his team, a group manager his group,
// the head the circle.
bool covers(const Json& viewer, const Json& member)
{
    const std::string role = text(viewer, "role");
    if (role == "ceo")
        return true;
    // The test for an empty token matters because members without a group carry empty text:
    // without it, a manager with no group would cover every one of them. The same holds for teams
    // below.
    if (role == "grp")
        return !text(viewer, "group_token").empty() && text(member, "group_token") == text(viewer, "group_token");
    return !text(viewer, "team_token").empty() && text(member, "team_token") == text(viewer, "team_token");
}

// The participants of every level from the posted ones, or an error.
std::variant<std::vector<QString>, std::string> participantsOf(const ActionContext& context, const ChallengeBook& challenges,
                                                                const Json& viewer, const std::string& teamType,
                                                                const Json& users, QString& teamToken)
{
    // Indexes the circle's members by token. Someone from another circle or a removed member is
    // not in this map, so posting his token fails the lookup below.
    std::map<std::string, Json> members;
    for (const Json& member : context.users.circleMembers(QString::fromStdString(text(viewer, "circle_token"))))
        members.emplace(text(member, "user_token"), member);
    std::vector<QString> chosen;
    if (teamType == "par_fonction") {
        std::vector<QString> fonctions;
        for (const Json& user : users)
            fonctions.push_back(QString::fromStdString(text(user, "fonction_token")));
        for (const QString& holder : challenges.holdersOf(QString::fromStdString(text(viewer, "circle_token")), fonctions))
            if (const auto member = members.find(holder.toStdString()); member != members.end() && covers(viewer, member->second))
                chosen.push_back(holder);
        if (chosen.empty())
            return std::string("no rep of the caller's holds these job functions");
        return chosen;
    }
    // Upper case, because circleMembers() upper-cases roles, while the viewer's own record has
    // them in lower case. Each kind accepts one role: reps, team leaders or group managers.
    const char* role = teamType == "one_team" ? "DC" : teamType == "inter_team" ? "TL" : "GRP";
    std::set<std::string> teams, groups;
    for (const Json& user : users) {
        const auto member = members.find(text(user, "user_token"));
        // One participant who is unknown, has the wrong role or is not covered by the viewer
        // refuses the whole post; none is skipped silently.
        if (member == members.end() || text(member->second, "role") != role || !covers(viewer, member->second))
            return std::string("participant out of the caller's scope");
        chosen.push_back(QString::fromStdString(member->first));
        teams.insert(text(member->second, "team_token"));
        groups.insert(text(member->second, "group_token"));
    }
    if (teamType == "one_team") {
        // A head or a group manager covers several teams, so reps of two teams can pass the loop
        // above and are stopped here.
        if (teams.size() != 1)
            return std::string("the reps of one team only");
        // The output parameter is set for this kind only; the other kinds leave it as it was.
        teamToken = QString::fromStdString(*teams.begin());
        return chosen;
    }
    // The reps (and team leaders) under the managers posted take part too.
    for (const auto& [token, member] : members) {
        const std::string memberRole = text(member, "role");
        // If the leaders of teams A and B are posted, the reps of A and B join; if a group manager
        // is posted, the reps and team leaders of his group join. The roles added differ from the
        // role posted, so this loop does not add a posted person again.
        const bool under = teamType == "inter_team" ? memberRole == "DC" && teams.count(text(member, "team_token"))
                                                    : (memberRole == "DC" || memberRole == "TL")
                                                          && groups.count(text(member, "group_token"));
        // People added here need an activated value of at least 2; a row without the key counts as
        // 2.
        if (under && static_cast<int>(member.value("activated", 2)) >= 2)
            chosen.push_back(QString::fromStdString(token));
    }
    return chosen;
}

Json post(const ActionContext& context, const ChallengeBook& challenges, const ActionRequest& request)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    const Json& data = request.data;
    if (!data.is_object())
        return errorReply("no challenge");
    const std::string teamType = text(data, "teamType");
    const std::optional<qint64> level = levelOf(teamType);
    // The order matters: an unknown kind must stop at the first test, because mayCreate() treats
    // whatever it does not recognise as a contest between groups.
    if (!level || !mayCreate(viewer, teamType))
        return errorReply("kind of challenge not allowed");
    // The level follows from the kind and is sent only to be compared: one_team with level 2, or
    // with no level, is refused.
    if (count(data, "level") != level)
        return errorReply("level does not match the kind");
    ChallengeBook::NewChallenge challenge;
    challenge.circleToken = QString::fromStdString(text(viewer, "circle_token"));
    // The circle and the creator come from the caller's record and the request, not from the
    // posted body.
    challenge.creatorUserToken = request.userToken;
    challenge.teamType = QString::fromStdString(teamType);
    challenge.level = *level;
    const auto title = boundedText(data, "title", 40);
    const auto infos = boundedText(data, "infos", 300);
    if (!title || !infos)
        return errorReply("title or infos missing or too long");
    challenge.title = *title;
    challenge.infos = *infos;
    const std::string objective = text(data, "context");
    const auto points = count(data, "points"), actions = count(data, "actions"), groseilles = count(data, "groseilles");
    // All three numbers must be present, even those that the objective does not use; 0 will do for
    // them.
    if (!kContexts.count(objective) || !points || !actions || !groseilles)
        return errorReply("bad objective");
    // The objective's name carries its meaning: the middle part says whether there is a value to
    // reach, the ending which number it is. context_first_to_points with points 0 is refused,
    // while context_max_points with points 0 passes, as it has no target.
    const bool reach = objective.find("_first_to_") != std::string::npos || objective.find("_score_to_") != std::string::npos;
    // The last case needs no test of its own, because the set of allowed names has only these
    // three endings.
    const qint64 target = objective.ends_with("_points") ? *points : objective.ends_with("_actions") ? *actions : *groseilles;
    if (reach && target <= 0)
        return errorReply("no target for the objective");
    challenge.context = QString::fromStdString(objective);
    challenge.points = *points;
    challenge.actions = *actions;
    challenge.groseilles = *groseilles;
    const auto debut = data.find("dateDebut"), fin = data.find("dateFin");
    // Both dates must be whole numbers and the end strictly later than the start; equal dates are
    // refused. Neither is compared with the current time.
    if (debut == data.end() || fin == data.end() || !debut->is_number_integer() || !fin->is_number_integer()
        || fin->get<qint64>() <= debut->get<qint64>())
        return errorReply("bad dates");
    challenge.dateDebut = debut->get<qint64>();
    challenge.dateFin = fin->get<qint64>();
    const auto products = data.find("products");
    if (products == data.end() || !products->is_array() || products->empty())
        return errorReply("no products");
    for (const Json& product : *products) {
        // Looking the product up within the caller's circle refuses tokens from elsewhere, and an
        // entry that is not a string becomes null and fails the same test. Products reserved to
        // team leaders are refused as well.
        const Json stored = product.is_string()
                                ? context.sales.product(challenge.circleToken, QString::fromStdString(product.get<std::string>()))
                                : Json();
        if (!stored.is_object() || stored.value("tl_only", 0) != 0)
            return errorReply("product not open to challenges");
        challenge.products.push_back(QString::fromStdString(product.get<std::string>()));
    }
    const auto users = data.find("users");
    if (users == data.end() || !users->is_array() || users->empty())
        return errorReply("no participants");
    // Checked before participantsOf(), which reads fields from each entry as an object.
    for (const Json& user : *users)
        if (!user.is_object())
            return errorReply("bad participant");
    // The call also fills in challenge.teamToken through its last argument.
    auto participants = participantsOf(context, challenges, viewer, teamType, *users, challenge.teamToken);
    if (const std::string* refusal = std::get_if<std::string>(&participants))
        return errorReply(*refusal);
    challenge.participants = std::get<std::vector<QString>>(participants);
    challenge.creationDate = QDateTime::currentSecsSinceEpoch();
    // Stored before the alerts are queued, because each alert carries the new token; if storing
    // fails, nobody is told of a challenge.
    const auto token = challenges.store(challenge);
    if (!token)
        return errorReply("not stored");
    // Each participant hears of the challenge at his next poll.
    for (const QString& participant : challenge.participants)
        context.alerts.queue(participant, QStringLiteral("open_challenge"), *token);
    return successReply(Json{{"challenge_token", token->toStdString()}});
}

}  // namespace

// The handlers copy the context but refer to the challenge book, which must therefore outlive the
// router.
void addChallengeActions(ActionRouter& router, const ActionContext& context, const ChallengeBook& challenges)
{
    router.add(QStringLiteral("challenge_listv2"), {.handle = [context, &challenges](const ActionRequest& request) {
                   return list(context, challenges, request);
               }});
    router.add(QStringLiteral("challenge_post"), {.handle = [context, &challenges](const ActionRequest& request) {
                   return post(context, challenges, request);
               }});
    router.add(QStringLiteral("challenge_delete"), {.handle = [context, &challenges](const ActionRequest& request) {
                   return remove(context, challenges, request);
               }});
}

}  // namespace server
