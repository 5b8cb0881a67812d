/*
 * Holds the picker's data apart from anything drawn. A reply fills `retained_`, the full ordered
 * list, and `remaining_`, the queue that batches take their rows from. A role filter rebuilds the
 * queue from the full list, a search narrows the queue itself, and `restoreAll` refills it. The
 * selection is separate from both, so loading, filtering and confirming leave it as it was.
 */
#include "views/userSelector/UserSelectorModel.h"

#include <algorithm>

namespace {

bool holds(const std::vector<std::string>& values, const char* value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

void UserSelectorModel::setViewer(UserListRules::Viewer viewer, std::string userToken)
{
    viewer_ = std::move(viewer);
    userToken_ = std::move(userToken);
}

void UserSelectorModel::mergeSelected(const rt::Record& records)
{
    if (!records.is_array())
        return;
    // Each record is copied, so the host's own may go afterwards. Entries that are not objects are
    // skipped.
    for (const auto& record : records)
        if (record.is_object())
            selection_.add(UserRow::text(record, UserRow::USER_TOKEN), std::make_shared<rt::Record>(record));
}

UserSelectorModel::Step UserSelectorModel::startStep() const
{
    return context == CONTEXT_MESSAGE && viewer_.role != "dc" ? Step::SelectUserType : Step::SelectUser;
}

bool UserSelectorModel::isChallenge() const
{
    return context == CONTEXT_CHALLENGE_ONE_TEAM || context == CONTEXT_CHALLENGE_INTER_TEAM ||
           context == CONTEXT_CHALLENGE_INTER_GROUP;
}

rt::Record UserSelectorModel::requestParams() const
{
    const auto flag = [this](const char* role) { return holds(usersContext, role) ? 1 : 0; };
    const std::string& role = viewer_.role;
    // "ceo" and "grp" give 3, "tl" gives 2, and any other role, an empty one included, gives 1.
    const int level = role == "ceo" || role == "grp" ? 3 : role == "tl" ? 2 : 1;
    return rt::Record{{"withCEO", flag(USERS_CONTEXT_CEO)},
                      {"withGRP", flag(USERS_CONTEXT_GRP)},
                      {"withTL", flag(USERS_CONTEXT_TL)},
                      {"withDC", flag(USERS_CONTEXT_DC)},
                      {"level", level},
                      {"context", context},
                      {"teamToken", teamToken},
                      {"circleToken", circleToken},
                      {"groupToken", groupToken}};
}

UserSelectorModel::Outcome UserSelectorModel::takeReply(const ServerReply& reply)
{
    // Emptied before the reply is read, so a failed load leaves nothing of the previous list.
    retained_.clear();
    remaining_.clear();
    const rt::Record* response = reply.response(rt::Shape::Object);
    if (!response)
        return Outcome::Failed;
    retained_ = UserListRules::retain(viewer_, UserListRules::listEntries(*response),
                                      [this](const std::string& token) { return selection_.contains(token); });
    if (retained_.empty())
        return Outcome::Empty;
    // Sorted before `restoreAll`, which copies this order into the queue.
    UserListRules::sort(retained_, UserListRules::orderFor(context));
    restoreAll();
    return Outcome::Listed;
}

void UserSelectorModel::filterByRole(UserListRules::RoleButton button)
{
    grouping_ = UserListRules::groupingFor(button, viewer_.role);
    // Starts from the full list, so a second role does not filter the result of the first. `kept`
    // is a separate list: sorting it by group leaves the order of `retained_` alone.
    auto kept = UserListRules::filterByRole(retained_, button, viewer_.role);
    if (grouping_.byGroups)
        UserListRules::sort(kept, UserListRules::Order::ByGroupThenRole);
    remaining_.assign(kept.begin(), kept.end());
}

bool UserSelectorModel::search(const std::string& typed)
{
    // Looks only at what still waits to be built. When nothing matches the queue is left empty,
    // until `restoreAll` refills it.
    const auto found =
        UserListRules::search(std::vector<UserRowPtr>(remaining_.begin(), remaining_.end()), typed);
    remaining_.assign(found.begin(), found.end());
    return !found.empty();
}

void UserSelectorModel::restoreAll()
{
    remaining_.assign(retained_.begin(), retained_.end());
}

std::vector<UserBatch::Row> UserSelectorModel::nextBatch()
{
    return UserBatch::take(remaining_, {context, viewer_.role, grouping_.byTeams, grouping_.byGroups});
}

bool UserSelectorModel::isOwn(const rt::Record& record) const
{
    // With no viewer token nobody is own; otherwise a record whose token reads as empty would
    // match.
    return !userToken_.empty() && UserRow::text(record, UserRow::USER_TOKEN) == userToken_;
}

bool UserSelectorModel::choosable(const rt::Record& record) const
{
    return !isOwn(record) && !(tlSelectable == 0 && UserRow::text(record, UserRow::ROLE) == "TL");
}

rt::Record UserSelectorModel::confirm()
{
    // Reads the selection without clearing it, so the same people are still selected at the next
    // show unless `reset` is called.
    rt::Record list = selection_.list();
    retained_.clear();
    remaining_.clear();
    return list;
}

void UserSelectorModel::reset(bool resetSelection)
{
    retained_.clear();
    remaining_.clear();
    if (resetSelection)
        selection_.clear();
}

void UserSelectorModel::clearConfiguration()
{
    context.clear();
    teamToken.clear();
    circleToken.clear();
    listTitle.clear();
    usersContext.clear();
    // `remaining_` is left alone, so a list hidden halfway can go on with the records not built
    // yet.
    forgetRetained();
}
