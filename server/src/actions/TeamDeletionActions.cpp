/*
 * Removes members, teams and groups from a circle in steps. Deleting an active leader or group
 * manager leaves a placeholder in the post, and only a post in that vacant state lets the team or
 * group itself be deleted, once it is empty. Each handler first resolves caller and member through
 * target, then checks state and reach, and only then changes anything through MemberBook. A whole
 * group thus goes from the bottom up: reps, leaders, teams, manager, group.
 */
#include "actions/TeamActions.h"

#include "MemberBook.h"
#include "actions/TeamScope.h"

namespace server {

Q_LOGGING_CATEGORY(lcTeam, "circle.server.team")

namespace {

using namespace TeamScope;

// Values of a member's activated state. A member in kVacancy stands for an unfilled post, and its
// token is what deleteTeam and deleteGroup pass on as the placeholder.
constexpr int kActive = 2, kVacancy = 3;

// The caller, and the member the body names as `dest_user_token`, of the role asked.
struct Target {
    Json caller;
    Json member;
    // Null when both records can be used. Handlers test it before reading them, since after a
    // refusal either may be no object.
    const char* refusal = nullptr;
};

// The role is given in capitals, as member records write it, while the caller's own record has it
// in lower case: a group manager is "GRP" as member and "grp" as caller.
Target target(const ActionContext& context, const ActionRequest& request, const char* role)
{
    Target found{context.users.userRecord(request.userToken), nullptr};
    if (!found.caller.is_object()) {
        found.refusal = "unknown user";
        return found;
    }
    found.member = memberOf(context, found.caller, field(request.data, "dest_user_token").toStdString());
    // A token that finds nobody and a member of another role get the same refusal.
    if (!found.member.is_object() || text(found.member, "role") != role)
        found.refusal = "unknown member";
    return found;
}

bool isHead(const Json& caller)
{
    return text(caller, "role") == "ceo";
}

Json done()
{
    return successReply(Json::object());
}

// A rep: by his team leader, his group manager or the head.
Json deleteRep(const ActionContext& context, const MemberBook& members, const ActionRequest& request)
{
    const Target t = target(context, request, "DC");
    if (t.refusal)
        return refuse(request, t.refusal);
    // Only a vacancy is turned away here; a rep in any other state, active or not, can be deleted,
    // whereas deleteLeader insists on kActive.
    if (activated(t.member) == kVacancy)
        return refuse(request, "a vacancy is no rep");
    if (!coversTeam(t.caller, text(t.member, "group_token"), text(t.member, "team_token")))
        return refuse(request, "not the caller's rep");
    if (!members.remove(QString::fromStdString(text(t.member, "user_token"))))
        return refuse(request, "not stored");
    return done();
}

// An active team leader, by his group manager or the head: his team stays, its post
// vacant.
Json deleteLeader(const ActionContext& context, const MemberBook& members, const ActionRequest& request)
{
    const Target t = target(context, request, "TL");
    if (t.refusal)
        return refuse(request, t.refusal);
    const std::string role = text(t.caller, "role");
    // The role test is needed beside coversTeam, which in deleteRep is enough to let a team leader
    // act on his own team; here he must not delete a leader.
    if (activated(t.member) != kActive || (role != "grp" && role != "ceo")
        || !coversTeam(t.caller, text(t.member, "group_token"), text(t.member, "team_token")))
        return refuse(request, "not the caller's team leader");
    const QString team = QString::fromStdString(text(t.member, "team_token"));
    // The placeholder is added only after the removal succeeded, with the team and group read from
    // the record fetched beforehand. A leader without a team is just removed, as there is no post
    // to keep open.
    if (!members.remove(QString::fromStdString(text(t.member, "user_token")))
        || (!team.isEmpty()
            && !members.addPlaceholder(QStringLiteral("tl"), QString::fromStdString(text(t.caller, "circle_token")), team,
                                       QString::fromStdString(text(t.member, "group_token")))))
        return refuse(request, "not stored");
    return done();
}

// A vacant team, by its group's manager or the head, once nobody is left in it.
Json deleteTeam(const ActionContext& context, const MemberBook& members, const ActionRequest& request)
{
    const Target t = target(context, request, "TL");
    if (t.refusal)
        return refuse(request, t.refusal);
    const std::string team = text(t.member, "team_token");
    const std::string role = text(t.caller, "role");
    // The body must repeat the team of the vacant post, and an empty team is refused first so that
    // it cannot match an empty field.
    if (activated(t.member) != kVacancy || team.empty() || field(request.data, "team_token").toStdString() != team
        || (role != "grp" && role != "ceo") || !coversTeam(t.caller, text(t.member, "group_token"), team))
        return refuse(request, "not the caller's vacant team");
    const QString placeholder = QString::fromStdString(text(t.member, "user_token"));
    // The placeholder carries this team's token itself, so its own token goes along with the
    // count; any result but 0 refuses.
    if (members.teamMembers(QString::fromStdString(team), placeholder) != 0)
        return refuse(request, "the team still has members");
    if (!members.removeTeam(QString::fromStdString(team), placeholder))
        return refuse(request, "not stored");
    return done();
}

// An active group manager, by the head: his group stays, its post vacant.
Json deleteGroupManager(const ActionContext& context, const MemberBook& members, const ActionRequest& request)
{
    const Target t = target(context, request, "GRP");
    if (t.refusal)
        return refuse(request, t.refusal);
    const std::string group = text(t.member, "group_token");
    // The body names the group as well as the manager, so a request made before he changed groups
    // no longer matches and is refused.
    if (!isHead(t.caller) || activated(t.member) != kActive || field(request.data, "dest_group_token").toStdString() != group)
        return refuse(request, "not the head's group manager");
    // The manager's post belongs to the group alone, hence the empty team in the placeholder.
    if (!members.remove(QString::fromStdString(text(t.member, "user_token")))
        || !members.addPlaceholder(QStringLiteral("grp"), QString::fromStdString(text(t.caller, "circle_token")),
                                   QString(), QString::fromStdString(group)))
        return refuse(request, "not stored");
    return done();
}

// A vacant group, by the head, once it holds no team and nobody.
Json deleteGroup(const ActionContext& context, const MemberBook& members, const ActionRequest& request)
{
    const Target t = target(context, request, "GRP");
    if (t.refusal)
        return refuse(request, t.refusal);
    const std::string group = text(t.member, "group_token");
    if (!isHead(t.caller) || activated(t.member) != kVacancy || group.empty()
        || field(request.data, "dest_group_token").toStdString() != group)
        return refuse(request, "not the head's vacant group");
    const QString placeholder = QString::fromStdString(text(t.member, "user_token"));
    // Teams count as well as people: a group with one vacant team left is refused until
    // team_delete has removed that team.
    if (members.groupMembersAndTeams(QString::fromStdString(group), placeholder) != 0)
        return refuse(request, "the group still has teams or members");
    if (!members.removeGroup(QString::fromStdString(group), placeholder))
        return refuse(request, "not stored");
    return done();
}

}  // namespace

void addTeamDeletionActions(ActionRouter& router, const ActionContext& context, const MemberBook& members)
{
    // The five handlers share one signature, which lets a single table pair them with their action
    // names.
    addHandlers(router, context, members,
                {{"user_deleteatc", deleteRep},
                 {"user_deleteaatc", deleteLeader},
                 {"team_delete", deleteTeam},
                 {"user_deleterespgroup", deleteGroupManager},
                 {"group_delete", deleteGroup}});
}

}  // namespace server
