/*
 * Answers the requests that change a member's stored record: his own profile fields, his motto,
 * and the objective a manager gives a rep. Each handler reads the request body, refuses what is
 * malformed or out of the caller's reach, and then calls setProfileField, whose result decides
 * between an empty success and "not saved". The caller is known by request.userToken; a token in
 * the body names a target and is checked against the caller before anything is written.
 */
#include "actions/ProfileActions.h"

#include "ActionRouter.h"
#include "UserDirectory.h"

#include <array>
#include <string>

namespace server {

namespace {

// Longest motto the app lets a member type, and most digits of an objective.
constexpr std::size_t kMaximeMaxChars = 100;
constexpr std::size_t kObjectifMaxDigits = 9;

const Json& body(const ActionRequest& request)
{
    // A body that is not an object reads as an empty one, so the lookups that follow find nothing
    // and the handler refuses. The empty object is static because a reference is returned, and a
    // local would be gone by then.
    static const Json none = Json::object();
    return request.data.is_object() ? request.data : none;
}

std::optional<std::string> textOf(const Json& record, const char* key)
{
    // Missing and non-text both give nothing, while an empty text comes back as such:
    // updateProfile needs the difference to let a phone be cleared.
    const auto found = record.find(key);
    if (found == record.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

std::string fieldOf(const Json& record, const char* key)
{
    // value() throws on anything but an object, so a record that is none reads here as having
    // empty fields, which managesRep then refuses.
    return record.is_object() ? record.value(key, std::string()) : std::string();
}

Json changed()
{
    return successReply(Json::object());
}

// A member changes only his own record: `dest_user_token` must be the caller. The body
// names exactly one of the four fields, as text, or `profileUpdated` 1.
Json updateProfile(const ActionContext& context, const ActionRequest& request)
{
    const Json& data = body(request);
    const auto dest = textOf(data, "dest_user_token");
    if (!dest || QString::fromStdString(*dest) != request.userToken)
        return errorReply("not your profile");
    // The token and one field make two keys. With a third, the loop below would save the first
    // match and silently drop the other.
    if (data.size() != 2)
        return errorReply("one field at a time");

    if (const auto flag = data.find("profileUpdated"); flag != data.end()) {
        if (!flag->is_number_integer() || flag->get<int>() != 1)
            return errorReply("bad profileUpdated");
        return context.users.setProfileField(request.userToken, QStringLiteral("profile_updated"), 1)
                   ? changed()
                   : errorReply("not saved");
    }
    // These names go to setProfileField as they are, so the list bounds what a member may change.
    // Another key, or a value that is not text, falls through to the last refusal.
    static constexpr std::array<const char*, 4> fields{"email", "firstname", "lastname", "tel"};
    for (const char* field : fields) {
        const auto value = textOf(data, field);
        if (!value)
            continue;
        // The record needs a name and an address; a phone may be cleared.
        if (value->empty() && std::string(field) != "tel")
            return errorReply(std::string("empty ") + field);
        return context.users.setProfileField(request.userToken, QString::fromLatin1(field),
                                             QString::fromStdString(*value))
                   ? changed()
                   : errorReply("not saved");
    }
    return errorReply("no profile field");
}

Json updateMaxime(const ActionContext& context, const ActionRequest& request)
{
    const auto maxime = textOf(body(request), "maxime");
    // QString counts UTF-16 units, so an emoji outside the basic plane takes two of the 100. An
    // empty motto passes and clears the stored one.
    if (!maxime || QString::fromStdString(*maxime).size() > static_cast<qsizetype>(kMaximeMaxChars))
        return errorReply("bad maxime");
    return context.users.setProfileField(request.userToken, QStringLiteral("maxime"), QString::fromStdString(*maxime))
               ? changed()
               : errorReply("not saved");
}

bool isObjectif(const std::string& text)
{
    // One to nine digits: "0" and "007" pass, "" and "-5" do not. The text is stored as typed,
    // leading zeros included.
    if (text.empty() || text.size() > kObjectifMaxDigits)
        return false;
    for (const char ch : text)
        if (ch < '0' || ch > '9')
            return false;
    return true;
}

// Whether `manager` sets objectives for `rep`: a team leader for his team, a group
// manager for his group, the head for the circle.
bool managesRep(const Json& manager, const Json& rep)
{
    if (fieldOf(rep, "role") != "dc" || fieldOf(manager, "circle_token") != fieldOf(rep, "circle_token"))
        return false;
    const std::string role = fieldOf(manager, "role");
    if (role == "ceo")
        return true;
    // A role without a scope gives nullptr and manages nobody. The empty test matters too: without
    // it, a leader and a rep who both lack a team would match each other.
    const char* scope = role == "tl" ? "team_token" : role == "grp" ? "group_token" : nullptr;
    return scope && !fieldOf(manager, scope).empty() && fieldOf(manager, scope) == fieldOf(rep, scope);
}

Json setObjectif(const ActionContext& context, const ActionRequest& request)
{
    const Json& data = body(request);
    const auto dest = textOf(data, "dest_user_token");
    const auto objectif = textOf(data, "objectif");
    if (!dest || !objectif || !isObjectif(*objectif))
        return errorReply("bad objectif");
    const QString repToken = QString::fromStdString(*dest);
    // Both roles and scopes come from stored records, so the body has no say in who manages whom.
    if (!managesRep(context.users.userRecord(request.userToken), context.users.userRecord(repToken)))
        return errorReply("not your rep");
    return context.users.setProfileField(repToken, QStringLiteral("objectif"), QString::fromStdString(*objectif))
               ? changed()
               : errorReply("not saved");
}

}  // namespace

void addProfileActions(ActionRouter& router, const ActionContext& context)
{
    router.add(QStringLiteral("user_update"),
               {.handle = [context](const ActionRequest& request) { return updateProfile(context, request); }});
    router.add(QStringLiteral("user_maxime"),
               {.handle = [context](const ActionRequest& request) { return updateMaxime(context, request); }});
    router.add(QStringLiteral("user_objectif"),
               {.handle = [context](const ActionRequest& request) { return setObjectif(context, request); }});
}

}  // namespace server
