/*
 * Runs one showing of the picker, from the configuration check to the list handed back on OK, and
 * decides where each tap goes. A showing sends a request, lets the model turn the reply into
 * records, then schedules a batch that builds rows on a delayed call. The model holds records and
 * selection; `step_`, `backShown_` and `allTicked_` hold what the panel shows, so a change to them
 * has to be followed by `redrawPanel`. Batches test `open_` and replies carry a load number, so
 * work arriving late is dropped.
 */
#include "views/userSelector/UserSelectorList.h"

#include "data/ImageLoader.h"
#include "data/NetworkDataManager.h"
#include "data/User.h"
#include "toolkit/system/AppStage.h"
#include "views/userSelector/SelectorParts.h"

#include "runtime/app/Runtime.h"
#include "runtime/text/TextCase.h"

namespace {

using Step = UserSelectorModel::Step;

using namespace SelectorParts;

// Design units.
constexpr double SEARCH_ZONE_X = 544, SEARCH_ZONE_Y = 132, SEARCH_ZONE_SIZE = 65;
// Pixels: a row this close to the list area's bottom is not drawn.
constexpr double BAND_BOTTOM_MARGIN = 50;

}  // namespace

UserSelectorList::UserSelectorList(ComponentCallback callback, std::string title, std::string allLabel)
    : SelectorList(std::move(callback), title, allLabel)
{
}

UserSelectorList::~UserSelectorList()
{
    // Called while this class is still whole: once the base destructor runs, virtual calls no
    // longer reach the overrides here.
    destroy();
}

std::optional<rt::Rect> UserSelectorList::scrollFrame() const
{
    return listArea();
}

double UserSelectorList::cullingBottomMargin() const
{
    return BAND_BOTTOM_MARGIN;
}

// ---- show and hide

void UserSelectorList::show()
{
    if (destroyed_ || model_.context.empty())
        return;
    // Cleared even when the token check below refuses the show, but not when the context is empty.
    doDissociateUsers_ = false;
    if (!model_.canShow())
        return;
    stopPending();
    // The viewer has to be set before `startStep`, which reads the role to choose between the role
    // buttons and the list.
    model_.setViewer({User::ROLE().value_or(""), User::TEAM_TOKEN().value_or(""), User::GROUP_TOKEN().value_or("")},
                     User::USER_TOKEN());
    step_ = model_.startStep();
    // Only the back arrow's copy goes: the records not built yet stay for the rows
    // that a hide without OK left.
    model_.forgetRetained();
    scroller_.setTopLimit(0);
    scroller_.setTopOfListPosition(0);

    putUpParts(model_.isChallenge());
    backShown_ = false;
    allTicked_ = false;
    panel_->mc()->clip(MAIN_TITLE)->setVisible(true);
    panel_->mc()->clip(LIST_TITLE)->text(LIST_TITLE_TEXT)->setText(rt::upperCase(model_.listTitle));
    redrawPanel();
    open_ = true;

    fadePanelIn("UserSelectorList::opened", [this] {
        if (!pending_.empty()) {
            // A hide in the middle of a batch: the batch goes on where it stopped.
            ensureRowsContainer();
            drawPending();
        } else if (live_.empty()) {
            // Only a selector with no rows loads. Rows left by a hide are used again without a new
            // request.
            request();
        } else {
            afterBatch();
        }
    });
}

void UserSelectorList::fadeIn(const ClipPtr& clip)
{
    if (clip)
        SelectorParts::fadeIn(*clip);
}

// Detaches the rows instead of clearing them, so the next show can resume. The context is emptied,
// so that show returns at once unless the host has set one again.
void UserSelectorList::hide()
{
    takeDownParts();
    removeSearchField();
    destroyRoleButtons();
    forEachRow([](UserSelectorRow& row) {
        if (row.clip)
            row.clip->removeFromDisplayList();
    });
    removeRowsContainer();
    model_.clearConfiguration();
}

// With `resetSelectedUsers` false only the selection is kept; the loaded records and the rows go
// either way.
void UserSelectorList::reset(bool resetSelectedUsers)
{
    setAllTicked(false);
    model_.reset(resetSelectedUsers);
    clearRows();
    scroller_.setTopOfListPosition(0);
    redrawPanel();
}

void UserSelectorList::forgetRecords()
{
    // The selection goes too, not just the loaded records.
    model_.reset(true);
}

// ---- loading

void UserSelectorList::request()
{
    // The reply callback captures this number. `back` and `confirm` raise `generation_`, so a
    // reply to an earlier load is ignored.
    const std::uint64_t generation = startLoad();
    NetworkDataManager::request(
        NetworkDataManager::GET, NetworkDataManager::USER_LISTV3,
        NetworkDataManager::ReplyCallback(*this, "UserSelectorList::onReply",
                                          [this, generation](const ServerReply& reply) { onReply(reply, generation); }),
        std::nullopt, model_.requestParams());
    if (step_ == Step::SelectUserType && model_.viewer().role != "dc")
        putUpSearchField();
}

void UserSelectorList::onReply(const ServerReply& reply, std::uint64_t generation)
{
    if (!isCurrentReply(generation))
        return;
    switch (model_.takeReply(reply)) {
    case UserSelectorModel::Outcome::Failed:
        reportLoadFailure("UserSelectorList::onReply", "the list of people");
        [[fallthrough]];
    case UserSelectorModel::Outcome::Empty:
        // Shared by failed and empty replies: no rows will come, but OK must still appear and take
        // taps, being the way out.
        armTaps();
        fadeIn(ok_);
        return;
    case UserSelectorModel::Outcome::Listed:
        scheduleBatch(FIRST_BATCH_DELAY);
        return;
    }
}

void UserSelectorList::scheduleBatch(double seconds)
{
    // At most one batch waits: a new one replaces it. The name must match the callback's below and
    // the one `back` kills.
    rt::juggler().killDelayedCallsTo({lifeId(), "UserSelectorList::batch"});
    rt::juggler().delayedCall(seconds, rt::Callback<>(*this, "UserSelectorList::batch", [this] {
        if (open_)
            buildBatch();
    }));
}

// ---- the panel

void UserSelectorList::applyVisibility()
{
    const rt::MovieClipPtr& mc = panel_->mc();
    const bool rep = model_.viewer().role == "dc";
    const bool roleStep = step_ == Step::SelectUserType;
    const auto& grouping = model_.grouping();
    mc->clip(ARROW_BACK)->setVisible(backShown_);
    mc->clip(MAIN_TITLE)->setVisible(!backShown_);
    // `tapBand` tests the same two conditions before ticking all; keep them in step, or a hidden
    // box would answer taps.
    mc->clip(ALL)->setVisible(model_.allSelectable != 0 && !roleStep);
    mc->clip(SEARCH)->setVisible(!rep && roleStep);
    mc->clip(LIST_TITLE)->setVisible(!rep && !roleStep && model_.context == UserSelectorModel::CONTEXT_MESSAGE &&
                                     !grouping.byTeams && !grouping.byGroups);
}

void UserSelectorList::redrawPanel()
{
    if (!panel_ || !panel_->mc())
        return;
    applyVisibility();
    SelectorParts::redrawPanel(*panel_, allTicked_);
}

void UserSelectorList::setAllTicked(bool on)
{
    if (allTicked_ == on)
        return;
    allTicked_ = on;
    redrawPanel();
}

// ---- taps

void UserSelectorList::onTap(GestureData& tap)
{
    if (!open_)
        return;
    if (!tapAccepted(tap))
        return;
    const rt::Point touch = tap.actualTouchPosition;
    const double scale = AppStage::scale();
    // At scale 0.5 with the panel's top at 100, the zone spans x 272 to 304.5 and y 166 to 198.5.
    // With an empty field the tap falls through to the tests below.
    const rt::Rect searchZone{SEARCH_ZONE_X * scale, panel_->y() + SEARCH_ZONE_Y * scale, SEARCH_ZONE_SIZE * scale,
                              SEARCH_ZONE_SIZE * scale};
    if (searchField_ && !searchField_->text().empty() && searchZone.contains(touch)) {
        runSearch();
        return;
    }
    if (tapToggle(touch))
        return;
    for (const auto& button : roleButtons_)
        if (button.clip->mouseHit()) {
            // Must be followed by the return: `roleTapped` empties `roleButtons_`, which this loop
            // is walking. The role is passed by value, so it outlives its button.
            roleTapped(button.role);
            return;
        }
    if (ok_ && ok_->mouseHit()) {
        confirm();
        return;
    }
    const rt::Rect area = listArea();
    if (touch.y > area.y && touch.y < area.y + area.height) {
        tapRows(tap);
        return;
    }
    if (touch.y > panel_->y() && touch.y < panel_->y() + BAND_HEIGHT * scale)
        tapBand(touch);
}

bool UserSelectorList::tapRows(GestureData&)
{
    for (const auto& row : live_) {
        // A live row can be off the stage, kept but not drawn, and must not take the tap.
        if (!row->clip->onStage() || !row->clip->mouseHit())
            continue;
        if (row->isPerson())
            tickPerson(*row);
        else
            tickHeader(*row);
        return true;
    }
    return false;
}

void UserSelectorList::tapBand(rt::Point touch)
{
    const double scale = AppStage::scale();
    if (touch.x > panel_->x() + panel_->width() - BAND_CORNER * scale) {
        if (model_.allSelectable != 0 && step_ != Step::SelectUserType)
            tickAll();
    } else if (touch.x > panel_->x() && touch.x < panel_->x() + BAND_CORNER * scale && backShown_) {
        back();
    }
}

void UserSelectorList::confirm()
{
    ImageLoader::reset();
    ++generation_;
    stopPending();
    stopPending();
    destroyRoleButtons();
    const rt::Record list = model_.confirm();
    clearRows();
    handBack(list);
    // Does nothing if the host has already hidden the selector from within `handBack`, since hide
    // removes the field too.
    removeSearchField();
}
