#pragma once

#include "views/userSelector/SelectorList.h"
#include "views/userSelector/UserSelectorModel.h"
#include "views/userSelector/UserSelectorRow.h"

#include "runtime/input/NativeTextField.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The modal picker of several people of the circle, over the dim layer. Each show
// loads the people (`user_listv3`), keeps those the viewer may pick, orders them and
// builds their rows in batches of 15 as the list is slid down, at most 45 live; in
// messages a non-rep first picks a role or searches. OK is the only way out: it calls
// back {type "click_ok", list: the selection's records, shown or not}, and the host
// hides the selector from there. The selection survives hide until `reset`.
//
// Nothing scheduled outlives hide or OK: batches, role filters, fades and pictures
// asked for rows are dropped with them, so a closed selector stays inert.
class UserSelectorList : public SelectorList {
public:
    static constexpr const char* ROLE_BUTTON_SYMBOL = "BtnSelectorGenerique";
    static constexpr const char* NO_RESULT_LABEL = "search-no-response";
    static constexpr std::size_t LIVE_ROWS = 3 * UserBatch::MAX_ITEMS;
    // Seconds.
    static constexpr double FIRST_BATCH_DELAY = 0.2, ROLE_BATCH_DELAY = 0.3, SEARCH_BATCH_DELAY = 0.1;
    static constexpr double BACK_DELAY = 0.2, NEXT_BATCH_DELAY = 0.5, ROLE_FILTER_DELAY = 0.1;
    // A batch is drawn a few rows a frame.
    static constexpr std::size_t ROWS_PER_FRAME = 5;
    static constexpr double NEXT_FRAME = 0.016;
    // The native search field.
    static constexpr std::uint32_t SEARCH_COLOR = 0x666666;
    static constexpr const char* SEARCH_FONT = "Verdana";
    static constexpr double SEARCH_FONT_SIZE = 35;
    static constexpr int SEARCH_MAX_CHARS = 20;
    static constexpr const char* SEARCH_RESTRICT = "a-zA-Z0-9\\-";

    UserSelectorList(ComponentCallback callback, std::string title, std::string allLabel);
    ~UserSelectorList() override;

    // The host's configuration, read by the next show; hide clears the context, the
    // tokens, the list title and the roles asked.
    UserSelectorModel& config() { return model_; }
    // Merges the host's records into the selection, by `user_token`.
    void setSelectedUsers(const rt::Record& records) { model_.mergeSelected(records); }
    const RecordSelection& selectedUsers() const { return model_.selection(); }

    void show();
    void hide() override;
    void reset(bool resetSelectedUsers = true);

    // What tests and hosts may look at.
    UserSelectorModel::Step step() const { return step_; }
    const std::deque<UserSelectorRowPtr>& liveRows() const { return live_; }
    std::size_t storedRows() const { return trashTop_.size() + trashBottom_.size(); }
    std::size_t roleButtonCount() const { return roleButtons_.size(); }
    // The role buttons made, top first.
    std::vector<ClipPtr> roleButtons() const;
    rt::NativeTextField* searchField() const { return searchField_.get(); }

    // ScrollHost.
    std::optional<rt::Rect> scrollFrame() const override;
    // Rows whose top comes within this margin of the list area's bottom are not drawn.
    double cullingBottomMargin() const override;
    void putBack(Clip& row) override;
    void springsBack(Edge edge) override;

private:
    struct RoleButton {
        ClipPtr clip;
        UserListRules::RoleButton role;
    };

    void fadeIn(const ClipPtr& clip);
    void request();
    void onReply(const ServerReply& reply, std::uint64_t generation);
    void scheduleBatch(double seconds);
    void buildBatch();
    void drawPending();
    UserSelectorRow::Look lookOf(const UserBatch::Row& planned) const;
    void afterBatch();
    void restoreRows(bool down);
    void trimLiveRows(bool down);
    void showRoleButtons();
    void destroyRoleButtons();
    void roleTapped(UserListRules::RoleButton role);
    void runSearch();
    void back();
    void onTap(GestureData& tap) override;
    bool hasRows() const override { return !live_.empty(); }
    bool tapRows(GestureData& tap);
    void tapBand(rt::Point touch);
    void tickPerson(UserSelectorRow& row);
    void tickHeader(UserSelectorRow& header);
    void tickAll();
    // Ticks or unticks the records not built yet that `belongs` names, and the selection with them.
    void tickRemaining(const std::function<bool(const rt::Record&)>& belongs, bool on);
    void confirm();
    void putUpSearchField();
    void removeSearchField();
    void requestPicture(const UserSelectorRowPtr& row);
    void redrawPanel();
    void applyVisibility();
    void setAllTicked(bool on);
    // All choosable records (built or not) that `belongs` names are selected.
    bool allSelectedWhere(const std::function<bool(const rt::Record&)>& belongs) const;
    void forEachRow(const std::function<void(UserSelectorRow&)>& fn) const;
    void clearRows() override;
    void forgetRecords() override;
    void refreshScroller();

    UserSelectorModel model_;
    UserSelectorModel::Step step_ = UserSelectorModel::Step::SelectUser;

    std::vector<RoleButton> roleButtons_;
    std::unique_ptr<rt::NativeTextField> searchField_;

    // The batch being drawn: its planned rows with their first tick, and those made.
    struct Pending {
        UserBatch::Row planned;
        bool ticked = false;
    };
    std::vector<Pending> pending_;
    std::vector<UserSelectorRowPtr> made_;
    std::deque<UserSelectorRowPtr> live_;
    std::deque<UserSelectorRowPtr> trashTop_;
    std::deque<UserSelectorRowPtr> trashBottom_;
    bool backShown_ = false;
};
