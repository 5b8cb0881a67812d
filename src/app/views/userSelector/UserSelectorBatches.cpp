#include "views/userSelector/UserSelectorList.h"

#include "data/ImageLoader.h"
#include "data/User.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/system/Garbage.h"
#include "views/userSelector/SelectorParts.h"

#include "runtime/app/Runtime.h"

// The rows: batches drawn a few a frame, the live window slid along the list, and the
// pictures asked for the rows put back on screen.

namespace {

using Kind = UserSelectorRow::Kind;
using Step = UserSelectorModel::Step;

using namespace SelectorParts;

std::string firstInitialAndLastname(const rt::Record& record)
{
    const std::string first = UserRow::text(record, UserRow::FIRSTNAME);
    return (first.empty() ? std::string() : first.substr(0, 1)) + ". " + UserRow::text(record, UserRow::LASTNAME);
}

}  // namespace

// ---- batches

UserSelectorRow::Look UserSelectorList::lookOf(const UserBatch::Row& planned) const
{
    const rt::Record& r = *planned.record;
    const std::string role = UserRow::text(r, UserRow::ROLE);
    UserSelectorRow::Look look;
    if (planned.kind == Kind::Person) {
        look.tickBox = model_.choosable(r);
        const std::string& viewer = model_.viewer().role;
        if (role == "TL")
            look.orangeLine = viewer == "dc" || model_.grouping().byTeams;
        else if (role == "GRP")
            look.orangeLine = model_.grouping().byGroups;
        return look;
    }
    const bool groups = User::USE_GROUP() != 0;
    if (planned.kind == Kind::TeamHeader) {
        look.title = UserRow::text(r, UserRow::TEAM_NAME);
        if (groups)
            look.title += " - " + UserRow::text(r, UserRow::GROUP_NAME);
        else if (model_.context == UserSelectorModel::CONTEXT_CHALLENGE_ONE_TEAM)
            look.title += " - " + firstInitialAndLastname(r);
    } else {
        look.title = UserRow::text(r, UserRow::GROUP_NAME);
        if (model_.context == UserSelectorModel::CONTEXT_CATALOGUE)
            look.title += " - " + firstInitialAndLastname(r);
    }
    return look;
}

void UserSelectorList::buildBatch()
{
    if (step_ == Step::SelectUserType) {
        showRoleButtons();
        return;
    }
    if (model_.remaining().empty()) {
        armTaps();
        return;
    }
    ensureRowsContainer();
    pending_.clear();
    for (auto& planned : model_.nextBatch())
        pending_.push_back({std::move(planned), false});
    // A header starts ticked when its whole team or group is, this batch's records included.
    for (auto& entry : pending_) {
        const UserBatch::Row& planned = entry.planned;
        if (planned.kind == Kind::Person) {
            entry.ticked = planned.record->value(UserRow::SELECTED, false);
            continue;
        }
        const char* key = planned.kind == Kind::TeamHeader ? UserRow::TEAM_TOKEN : UserRow::GROUP_TOKEN;
        const std::string value = UserRow::text(*planned.record, key);
        entry.ticked = allSelectedWhere([&](const rt::Record& r) { return UserRow::text(r, key) == value; });
    }
    made_.clear();
    drawPending();
}

void UserSelectorList::drawPending()
{
    const double scale = AppStage::scale();
    for (std::size_t n = 0; n < ROWS_PER_FRAME && made_.size() < pending_.size(); ++n) {
        const auto& [planned, ticked] = pending_[made_.size()];
        const double offset =
            live_.empty() ? (SelectorParts::LIST_Y - correction_) * scale : live_.back()->offsetY + live_.back()->clip->height();
        auto row = UserSelectorRow::make(planned.kind, planned.record, lookOf(planned), ticked);
        if (planned.teamHeader >= 0)
            row->teamHeader = made_[planned.teamHeader];
        if (planned.groupHeader >= 0)
            row->groupHeader = made_[planned.groupHeader];
        row->offsetY = offset;
        row->clip->offsetY = offset;
        made_.push_back(row);
        live_.push_back(row);
    }
    refreshScroller();
    if (made_.size() < pending_.size()) {
        // The rest of the batch on the next frames: drawing 15 rows at once would take
        // longer than a frame.
        rt::juggler().delayedCall(NEXT_FRAME, rt::Callback<>(*this, "UserSelectorList::batch", [this] {
            if (open_)
                drawPending();
        }));
        return;
    }
    pending_.clear();
    made_.clear();
    setAllTicked(allSelectedWhere([](const rt::Record&) { return true; }));
    afterBatch();
    Garbage::clean();
}

void UserSelectorList::afterBatch()
{
    // Rows left live by a hide without OK come back in a new container.
    if (!live_.empty())
        ensureRowsContainer();
    refreshScroller();
    raiseOkAndToggle();
    armTaps();
}

void UserSelectorList::refreshScroller()
{
    std::vector<ClipPtr> clips;
    clips.reserve(live_.size());
    for (const auto& row : live_)
        clips.push_back(row->clip);
    scroller_.setElements(std::move(clips));
    scroller_.doMooveItems();
}

void UserSelectorList::putBack(Clip& row)
{
    if (!rowsContainer_)
        return;
    row.addToDisplayList(*rowsContainer_);
    for (const auto& live : live_)
        if (live->clip.get() == &row && live->isPerson() && !live->pictureAsked)
            requestPicture(live);
}

void UserSelectorList::requestPicture(const UserSelectorRowPtr& row)
{
    row->pictureAsked = true;
    auto picture = std::make_shared<ImageRequest>();
    picture->user_token = row->token(UserRow::USER_TOKEN);
    picture->pict_token = row->token(UserRow::PICT_TOKEN);
    picture->size = ImageRequest::SMALL;
    picture->fields["row"] = std::weak_ptr<UserSelectorRow>(row);
    picture->fields["generation"] = generation_;
    ImageLoader::loadImage(ImageCallback(*this, "UserSelectorList::picture", [this](const ImageRequestPtr& loaded) {
                               const auto* generation = std::any_cast<std::uint64_t>(&loaded->fields["generation"]);
                               const auto* weak = std::any_cast<std::weak_ptr<UserSelectorRow>>(&loaded->fields["row"]);
                               const auto target = weak ? weak->lock() : nullptr;
                               // A picture for a list that was replaced, or a row freed, is dropped.
                               if (!open_ || !generation || *generation != generation_ || !target || !loaded->bitmap)
                                   return;
                               target->setPicture(loaded->bitmap);
                           }),
                           picture);
}

// ---- the live window

// Brings back up to a batch of stored rows, at the live window's bottom (`down`) or top.
void UserSelectorList::restoreRows(bool down)
{
    auto& store = down ? trashBottom_ : trashTop_;
    for (std::size_t n = 0; n < UserBatch::MAX_ITEMS && !store.empty(); ++n) {
        UserSelectorRowPtr row = down ? store.front() : store.back();
        down ? store.pop_front() : store.pop_back();
        row->redraw();
        down ? live_.push_back(row) : live_.push_front(row);
    }
}

// Stores the rows past LIVE_ROWS at the far end from the way the list slid (`down`).
void UserSelectorList::trimLiveRows(bool down)
{
    while (live_.size() > LIVE_ROWS) {
        UserSelectorRowPtr row = down ? live_.front() : live_.back();
        down ? live_.pop_front() : live_.pop_back();
        row->release();
        down ? trashTop_.push_back(row) : trashBottom_.push_front(row);
    }
}

void UserSelectorList::springsBack(Edge edge)
{
    if (!open_)
        return;
    const bool down = edge == Edge::Bottom;
    if (down) {
        Garbage::clean();
        // A batch still being drawn goes on; the next one waits for the next spring-back.
        if (pending_.empty() && trashBottom_.empty())
            scheduleBatch(NEXT_BATCH_DELAY);
        else if (pending_.empty())
            restoreRows(true);
    } else {
        restoreRows(false);
    }
    trimLiveRows(down);
    // The scroller's spring-back goes on with the new first and last rows.
    std::vector<ClipPtr> clips;
    for (const auto& row : live_)
        clips.push_back(row->clip);
    scroller_.setElements(std::move(clips));
}

void UserSelectorList::forEachRow(const std::function<void(UserSelectorRow&)>& fn) const
{
    for (const auto* rows : {&trashTop_, &live_, &trashBottom_})
        for (const auto& row : *rows)
            fn(*row);
}

void UserSelectorList::clearRows()
{
    forEachRow([](UserSelectorRow& row) { row.release(); });
    pending_.clear();
    made_.clear();
    live_.clear();
    trashTop_.clear();
    trashBottom_.clear();
    scroller_.setElements({});
}
