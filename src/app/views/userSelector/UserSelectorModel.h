#pragma once

#include "data/ServerReply.h"
#include "views/userSelector/RecordSelection.h"
#include "views/userSelector/UserBatch.h"
#include "views/userSelector/UserListRules.h"

#include <deque>
#include <string>
#include <vector>

// What the user selector knows apart from its clips: the host's configuration, the
// request it sends, what it retains of the reply, the records still to build after
// a role filter or a search, and the selection. The screen (UserSelectorList) asks
// it and draws.
class UserSelectorModel {
public:
    static constexpr const char* CONTEXT_MESSAGE = "context_message";
    static constexpr const char* CONTEXT_CATALOGUE = "context_catalogue";
    static constexpr const char* CONTEXT_CHALLENGE_ONE_TEAM = "context_challenge_one_team";
    static constexpr const char* CONTEXT_CHALLENGE_INTER_TEAM = "context_challenge_inter_team";
    static constexpr const char* CONTEXT_CHALLENGE_INTER_GROUP = "context_challenge_inter_group";
    static constexpr const char* USERS_CONTEXT_DC = "users_context_dc";
    static constexpr const char* USERS_CONTEXT_TL = "users_context_tl";
    static constexpr const char* USERS_CONTEXT_GRP = "users_context_grp";
    static constexpr const char* USERS_CONTEXT_CEO = "users_context_ceo";

    enum class Step { SelectUser = 1, SelectUserType = 2 };
    // What a reply left: a failed request (no list could be read), nobody to offer,
    // or people.
    enum class Outcome { Failed, Empty, Listed };

    // Configuration, set by the host before each show.
    std::string context;
    std::vector<std::string> usersContext;
    std::string teamToken, circleToken, groupToken, listTitle;
    int tlSelectable = 1;
    int allSelectable = 1;
    int ceoSelectable = 1;

    // The signed-in viewer, read at each show.
    void setViewer(UserListRules::Viewer viewer, std::string userToken);
    const UserListRules::Viewer& viewer() const { return viewer_; }

    // Merges the host's records into the selection, each under its `user_token`.
    void mergeSelected(const rt::Record& records);
    RecordSelection& selection() { return selection_; }
    const RecordSelection& selection() const { return selection_; }

    // Whether show opens at all: a context and one token at least.
    bool canShow() const { return !context.empty() && !(teamToken.empty() && circleToken.empty()); }
    // The step a show starts at: the role buttons for non-rep viewers of messages.
    Step startStep() const;
    // The challenge contexts show the separate-users toggle.
    bool isChallenge() const;
    // The query of `user_listv3` for the current configuration and viewer.
    rt::Record requestParams() const;
    // Reads the reply: retains, orders, and makes every record remaining.
    Outcome takeReply(const ServerReply& reply);

    // The role filter over the whole retained list; sets the grouping flags.
    void filterByRole(UserListRules::RoleButton button);
    // The search over the remaining records; false when nothing matched.
    bool search(const std::string& typed);
    // The back arrow: the whole retained list remains again.
    void restoreAll();
    // Forgets the retained list, not the records remaining.
    void forgetRetained() { retained_.clear(); }
    const UserListRules::Grouping& grouping() const { return grouping_; }

    // The next batch's rows, taken from the front of the remaining records.
    std::vector<UserBatch::Row> nextBatch();
    const std::deque<UserRowPtr>& remaining() const { return remaining_; }
    std::deque<UserRowPtr>& remaining() { return remaining_; }
    std::size_t retainedCount() const { return retained_.size(); }

    // Not the viewer's own record, and not a team leader while they are not choosable.
    bool choosable(const rt::Record& record) const;
    bool isOwn(const rt::Record& record) const;

    // OK's list: every selected record, shown or not, in the order chosen; the loaded
    // records are forgotten.
    rt::Record confirm();
    // Forgets the loaded records (and the selection unless told otherwise).
    void reset(bool resetSelection = true);
    // What hide clears of the configuration.
    void clearConfiguration();

private:
    UserListRules::Viewer viewer_;
    std::string userToken_;
    RecordSelection selection_;
    std::vector<UserRowPtr> retained_;
    std::deque<UserRowPtr> remaining_;
    UserListRules::Grouping grouping_;
};
