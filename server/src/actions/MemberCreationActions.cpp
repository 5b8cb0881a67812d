/*
 * Creates the accounts of reps, team leaders and group managers. Each handler loads the caller,
 * lets readPerson fill a NewMember with the personal fields, then sets circle, group, team and
 * role itself after checking them against the caller's scope. Teams and groups are created only
 * once those checks have passed, because the new member needs their tokens. All paths that store a
 * member end in created, which builds the reply.
 */
#include "actions/TeamActions.h"

#include "FonctionBook.h"
#include "MemberBook.h"
#include "actions/TeamScope.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace server {

namespace {

Q_LOGGING_CATEGORY(lcAccounts, "circle.server.accounts")

using namespace TeamScope;

// The activated state that marks a record as the placeholder of an unfilled post; vacancyOf
// accepts no other state.
constexpr int kVacancy = 3;
// The phone minimum is inclusive, so 10 digits pass. The name limit applies to team and group
// names, not to a person's names: 35 characters pass, 36 are refused.
constexpr qsizetype kShortestPhone = 10, kLongestName = 35;

QString trimmedField(const Json& data, const char* key)
{
    return field(data, key).trimmed();
}

// The language box's numeric code: 1 fr, 2 en, 3 nl.
QString languageOf(const Json& data)
{
    const auto value = data.find("language");
    // Only a JSON integer counts. A missing value, the string "2" or the number 2.0 becomes 0,
    // which gives an empty language that readPerson refuses.
    const int code = value != data.end() && value->is_number_integer() ? value->get<int>() : 0;
    switch (code) {
    case 1: return QStringLiteral("fr");
    case 2: return QStringLiteral("en");
    case 3: return QStringLiteral("nl");
    default: return QString();
    }
}

// The person's part of every creation body, checked as the forms check it; the
// refusal's reason, or nothing.
const char* readPerson(const Json& data, NewMember& member)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression email(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[A-Za-z]{2,}$"));
    if (!data.is_object())
        return "no member";
    member.firstname = trimmedField(data, "firstname");
    member.lastname = trimmedField(data, "lastname");
    member.email = trimmedField(data, "email");
    member.tel = trimmedField(data, "tel");
    member.poste = trimmedField(data, "poste");
    member.language = languageOf(data);
    if (member.firstname.isEmpty() || member.lastname.isEmpty())
        return "a name is missing";
    if (!email.match(member.email).hasMatch())
        return "not an e-mail address";
    // Digits only: "0612345678" passes, while "+33612345678" and "06 12 34 56 78" are refused for
    // the plus sign and the spaces.
    if (member.tel.size() < kShortestPhone || !digits.match(member.tel).hasMatch())
        return "not a phone number";
    if (member.language.isEmpty())
        return "no language";
    if (member.poste.isEmpty())
        return "no job title";
    return nullptr;
}

// The new member's code is printed once, here, for whoever hands it over; the reply
// carries it to the creator too.
Json created(const ActionRequest& request, const std::optional<CreatedMember>& member)
{
    if (!member)
        return refuse(request, "not stored");
    qCInfo(lcAccounts).noquote() << "new member" << member->userToken << "signs in with the access code"
                                 << member->accessCode;
    return successReply(Json{{"user_token", member->userToken.toStdString()},
                             {"access_code", member->accessCode.toStdString()}});
}

QString circleOf(const Json& caller)
{
    return QString::fromStdString(text(caller, "circle_token"));
}

// A rep in a team the caller covers, with one of the circle's job functions.
Json newRep(const ActionContext& context, const MemberBook& members, const ActionRequest& request)
{
    const Json caller = context.users.userRecord(request.userToken);
    if (!caller.is_object())
        return refuse(request, "unknown user");
    NewMember member;
    if (const char* reason = readPerson(request.data, member))
        return refuse(request, reason);
    // toLongLong gives 0 for text that is not a number or does not fit, so "abc", "0" and "-5" are
    // all refused by the one comparison.
    const QString objectif = field(request.data, "objectif");
    if (field(request.data, "role") != u"dc" || objectif.isEmpty() || objectif.toLongLong() <= 0)
        return refuse(request, "not a rep's record");
    member.circleToken = circleOf(caller);
    member.teamToken = field(request.data, "team_token");
    // The group is looked up from the team and the caller's circle instead of being read from the
    // request. The lookup must succeed before coversTeam dereferences it, which the order of the
    // || tests guarantees.
    const auto group = members.groupOfTeam(member.teamToken, member.circleToken);
    if (field(request.data, "circle_token") != member.circleToken || !group
        || !coversTeam(caller, group->toStdString(), member.teamToken.toStdString()))
        return refuse(request, "not the caller's team");
    member.fonctionToken = field(request.data, "fonction_token");
    // Checked against the circle because the token comes straight from the request.
    if (context.fonctions.circleOf(member.fonctionToken) != member.circleToken)
        return refuse(request, "not a job function of the circle");
    member.groupToken = *group;
    member.role = QStringLiteral("dc");
    // Writing the parsed number back normalises it: "007" is stored as "7".
    member.objectif = QString::number(objectif.toLongLong());
    return created(request, members.create(member));
}

// The vacancy `dest_user_token` names, when it is one of `role` in the caller's circle.
Json vacancyOf(const ActionContext& context, const Json& caller, const Json& data, const char* role)
{
    // The record must be found, hold the wanted role and be a vacancy; otherwise a null Json comes
    // back, which callers detect with is_object. The role is compared exactly, and the callers
    // pass it in capitals.
    const Json placeholder = memberOf(context, caller, field(data, "dest_user_token").toStdString());
    if (!placeholder.is_object() || text(placeholder, "role") != role || activated(placeholder) != kVacancy)
        return nullptr;
    return placeholder;
}

// Stores a new manager and, when he fills a vacancy (`placeholder` is its record),
// takes the vacancy's placeholder away.
Json createInPlaceOf(const MemberBook& members, NewMember member, const QString& role, const Json& placeholder,
                     const ActionRequest& request)
{
    member.role = role;
    // The new member is stored before the placeholder goes, so a failed creation leaves the
    // vacancy in place to be filled later. A null placeholder means there was no vacancy and
    // nothing is removed.
    const auto stored = members.create(member);
    if (stored && placeholder.is_object())
        members.remove(QString::fromStdString(text(placeholder, "user_token")));
    return created(request, stored);
}

// A team leader with a new team, or in the vacant team he fills; by a group manager
// in his group or by the head.
Json newLeader(const ActionContext& context, const MemberBook& members, const ActionRequest& request)
{
    const Json caller = context.users.userRecord(request.userToken);
    const std::string role = caller.is_object() ? text(caller, "role") : std::string();
    if (role != "grp" && role != "ceo")
        return refuse(request, "only managers create team leaders");
    NewMember member;
    if (const char* reason = readPerson(request.data, member))
        return refuse(request, reason);
    member.circleToken = circleOf(caller);
    member.period = field(request.data, "delay");
    // The period must be a whole entry of the caller's comma-separated list: with "a,b" the value
    // "b" passes and "a,b" does not. The isEmpty test is needed because splitting an empty string
    // yields one empty entry, which an empty period would match.
    if (field(request.data, "role") != u"tl" || field(request.data, "circle_token") != member.circleToken
        || !QString::fromStdString(text(caller, "periods")).split(u',').contains(member.period) || member.period.isEmpty())
        return refuse(request, "not a team leader's record");
    const QString teamName = trimmedField(request.data, "team_name");
    const bool fillsVacancy = !field(request.data, "dest_user_token").isEmpty();
    Json placeholder;
    if (fillsVacancy) {
        placeholder = vacancyOf(context, caller, request.data, "TL");
        if (!placeholder.is_object())
            return refuse(request, "not a vacant team");
        // Group and team come from the placeholder, so the new leader takes over exactly the
        // vacant post. A placeholder without a team leaves teamToken empty, and a team is then
        // created further down.
        member.groupToken = QString::fromStdString(text(placeholder, "group_token"));
        member.teamToken = QString::fromStdString(text(placeholder, "team_token"));
        if (!member.teamToken.isEmpty() && field(request.data, "team_token") != member.teamToken)
            return refuse(request, "not that vacancy's team");
    } else {
        // A group manager's own group is used whatever the request says; only the head chooses
        // one.
        member.groupToken = role == "grp" ? QString::fromStdString(text(caller, "group_token"))
                                          : field(request.data, "group_token");
    }
    const bool groups = members.usesGroups(member.circleToken);
    // In a circle with groups the token must name one of them; in a circle without groups it must
    // be empty.
    if (groups ? !members.groupInCircle(member.groupToken, member.circleToken) : !member.groupToken.isEmpty())
        return refuse(request, "not a group of the circle");
    // The team argument is empty because the team may not exist yet, so coverage is asked for the
    // group alone.
    if (!coversTeam(caller, member.groupToken.toStdString(), std::string()))
        return refuse(request, "not the caller's group");
    // The team name matters only here; a vacancy that already has a team keeps it and the name
    // sent is ignored.
    if (member.teamToken.isEmpty()) {
        if (teamName.isEmpty() || teamName.size() > kLongestName)
            return refuse(request, "no team name");
        const auto team = members.createTeam(member.circleToken, member.groupToken, teamName);
        if (!team)
            return refuse(request, "not stored");
        member.teamToken = *team;
    }
    return createInPlaceOf(members, member, QStringLiteral("tl"), placeholder, request);
}

// A group manager with a new group, or in the vacant group he fills; by the head.
Json newGroupManager(const ActionContext& context, const MemberBook& members, const ActionRequest& request)
{
    const Json caller = context.users.userRecord(request.userToken);
    if (!caller.is_object() || text(caller, "role") != "ceo")
        return refuse(request, "only the head creates group managers");
    NewMember member;
    if (const char* reason = readPerson(request.data, member))
        return refuse(request, reason);
    member.circleToken = circleOf(caller);
    if (field(request.data, "role") != u"grp" || field(request.data, "circle_token") != member.circleToken
        || !members.usesGroups(member.circleToken))
        return refuse(request, "not a group manager's record");
    const bool fillsVacancy = !field(request.data, "dest_user_token").isEmpty();
    Json placeholder;
    if (fillsVacancy) {
        placeholder = vacancyOf(context, caller, request.data, "GRP");
        // The request must name both the placeholder and its group, and the two must agree, or the
        // vacancy is refused.
        if (!placeholder.is_object() || text(placeholder, "group_token") != text(request.data, "dest_group_token"))
            return refuse(request, "not a vacant group");
        member.groupToken = QString::fromStdString(text(placeholder, "group_token"));
    } else {
        const QString name = trimmedField(request.data, "group_name");
        if (name.isEmpty() || name.size() > kLongestName)
            return refuse(request, "no group name");
        // Created last, after all the refusals above, since the member can only be stored with its
        // token.
        const auto group = members.createGroup(member.circleToken, name);
        if (!group)
            return refuse(request, "not stored");
        member.groupToken = *group;
    }
    return createInPlaceOf(members, member, QStringLiteral("grp"), placeholder, request);
}

}  // namespace

void addMemberCreationActions(ActionRouter& router, const ActionContext& context, const MemberBook& members)
{
    // The handlers share one signature, so a table of action names and functions registers them
    // all.
    addHandlers(router, context, members,
                {{"user_newatc", newRep}, {"user_newaatc", newLeader}, {"user_newgrp", newGroupManager}});
}

}  // namespace server
