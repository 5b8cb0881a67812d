#pragma once

#include "ActionRouter.h"
#include "UserDirectory.h"

#include <QLoggingCategory>

#include <initializer_list>
#include <string>
#include <utility>

namespace server {

class MemberBook;

Q_DECLARE_LOGGING_CATEGORY(lcTeam)

// Who may act on whom in the organisation: the head in his circle, a group manager in
// his group, a team leader in his team. Members are person list rows of the caller's
// circle (upper-case roles, `activated`).
namespace TeamScope {

inline std::string text(const Json& record, const char* key)
{
    const auto value = record.find(key);
    return value != record.end() && value->is_string() ? value->get<std::string>() : std::string();
}

inline int activated(const Json& member)
{
    const auto value = member.find("activated");
    return value != member.end() && value->is_number() ? value->get<int>() : 0;
}

// The member of the caller's circle with this token, or null.
inline Json memberOf(const ActionContext& context, const Json& caller, const std::string& token)
{
    if (token.empty())
        return nullptr;
    for (const Json& member : context.users.circleMembers(QString::fromStdString(text(caller, "circle_token"))))
        if (text(member, "user_token") == token)
            return member;
    return nullptr;
}

// The caller covers the team or the group: the head his whole circle, a group manager
// his group, a team leader his team.
inline bool coversTeam(const Json& caller, const std::string& teamGroup, const std::string& team)
{
    const std::string role = text(caller, "role");
    if (role == "ceo")
        return true;
    if (role == "grp")
        return !teamGroup.empty() && teamGroup == text(caller, "group_token");
    return role == "tl" && !team.empty() && team == text(caller, "team_token");
}

// The body field as text; empty when missing or not a text.
inline QString field(const Json& data, const char* key)
{
    return QString::fromStdString(data.is_object() ? text(data, key) : std::string());
}

// One log line naming the action and the reason, no token.
inline Json refuse(const ActionRequest& request, const char* reason)
{
    qCInfo(lcTeam).noquote() << request.action << "refused:" << reason;
    return errorReply(reason);
}

using Handler = Json (*)(const ActionContext&, const MemberBook&, const ActionRequest&);

// Adds each action with its handler.
inline void addHandlers(ActionRouter& router, const ActionContext& context, const MemberBook& members,
                        std::initializer_list<std::pair<const char*, Handler>> actions)
{
    for (const auto& action : actions)
        router.add(QString::fromLatin1(action.first), {.handle = [context, &members, handle = action.second](const ActionRequest& request) {
                       return handle(context, members, request);
                   }});
}

}  // namespace TeamScope

}  // namespace server
