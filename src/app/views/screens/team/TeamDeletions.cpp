// The member list's deletions: a tap in a row's delete zone asks for confirmation,
// then one request goes; a rep or a vacancy leaves its gap closed, a team leader or a
// group manager takes the whole list with him until it reloads. The reply is read: a
// refusal or a lost request says so and reloads the list, which puts back what the
// server still lists.

#include "views/screens/team/Team.h"

#include "data/NetworkDataManager.h"
#include "models/Label.h"
#include "models/UserRecord.h"
#include "views/alertBox/AlertBox.h"
#include "views/preloader/Preloader.h"

#include "runtime/app/Runtime.h"
#include "runtime/text/TextCase.h"

#include <algorithm>

namespace {

constexpr const char* kFailedLabel = "error-send-data";

}  // namespace

void Team::confirmDeletion(const Clip& row, TeamRules::Deletion kind)
{
    const TeamRules::DeletionPlan plan = TeamRules::plan(kind, row.data);
    rt::Record confirmation{{"user_token", UserRecord(row.data).text("user_token").value_or("")},
                            {"kind", static_cast<int>(kind)}};
    AlertBox::alertTwoButtons(Label::label(plan.confirmLabel), rt::upperCase(Label::label("generic-button-delete")),
                              rt::upperCase(Label::label("generic-button-cancel")),
                              ComponentCallback(*this, "Team::delete", [this](const CallbackData& data) {
                                  runDeletion(data.fields);
                              }),
                              {}, std::move(confirmation));
}

void Team::runDeletion(const rt::Record& confirmation)
{
    const std::string user = UserRecord(confirmation).text("user_token").value_or("");
    const auto kind = static_cast<TeamRules::Deletion>(UserRecord(confirmation).integer("kind"));
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&user](const ClipPtr& clip) {
        return UserRecord(clip->data).text("user_token").value_or("") == user;
    });
    if (row == rows_.end())
        return;
    const TeamRules::DeletionPlan plan = TeamRules::plan(kind, (*row)->data);
    if (plan.reloads)
        dropList();
    else
        removeRow(**row);
    Preloader::show();
    NetworkDataManager::request(NetworkDataManager::DELETE, plan.action,
                                NetworkDataManager::ReplyCallback(*this, "Team::deleted", [this, plan](const ServerReply& reply) {
                                    onDeleted(reply, plan);
                                }),
                                std::nullopt, nullptr, plan.body);
}

void Team::onDeleted(const ServerReply& reply, const TeamRules::DeletionPlan& plan)
{
    Preloader::hide();
    if (!isShowed())
        return;
    const bool done = reply.succeeded();
    if (!done)
        AlertBox::toast(Label::label(kFailedLabel));
    else if (plan.toastLabel)
        AlertBox::toast(Label::label(*plan.toastLabel));
    if (done && !plan.reloads) {
        reposItems();
        return;
    }
    if (!plan.reloads)
        dropList();
    rt::juggler().delayedCall(RELOAD_DELAY, rt::Callback<>(*this, "Team::reload", [this] { load(); }));
}

// The row goes at once, before the request.
void Team::removeRow(const Clip& row)
{
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&row](const ClipPtr& clip) { return clip.get() == &row; });
    if (found == rows_.end())
        return;
    const ClipPtr gone = *found;
    rows_.erase(found);
    scroller_.setElements(rows_);
    rt::juggler().killTweensOf(*gone);
    lazyRows_.release(*gone);
}

// The rows left take positions 1, 2, 3 ... and glide to their new places; the list
// top stays.
void Team::reposItems()
{
    const double rowHeight = lazyRows_.rowHeight();
    const double top = scroller_.topOfListPosition();
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        Clip& row = *rows_[index];
        row.data["position"] = index + 1;
        row.offsetY = static_cast<double>(index) * rowHeight;
        if (row.displayListParent())
            rt::juggler().tween(row, REPOSITION_TIME, {{"y", top + row.offsetY}});
    }
    rt::juggler().delayedCall(REPOSITION_TIME, rt::Callback<>(*this, "Team::settled", [this] {
                                  if (inPlace())
                                      scroller_.doMooveItems();
                              }));
}

// What a hide does to the rows, the picture queue aside; the badge stays.
void Team::dropList()
{
    releaseRows();
    disableChromeTouch();
}
