/*
 * Narrows the loaded people by a tapped role or a typed search, then shows them through the same
 * batches as other lists. Both ways take down the buttons and the field, move `step_` to the list,
 * show the back arrow and schedule a batch. `back` reverses this from the list already loaded,
 * without a new request. `step_`, `backShown_` and the model's grouping must be set before
 * `redrawPanel`, which reads them.
 */
#include "views/userSelector/UserSelectorList.h"

#include "data/User.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/system/Garbage.h"
#include "views/alertBox/AlertBox.h"
#include "views/userSelector/SelectorParts.h"

#include "runtime/app/Runtime.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

// The role step of messages (role buttons and the search field), and back from a role
// or a search to it.

namespace {

using RoleButtonKind = UserListRules::RoleButton;
using Step = UserSelectorModel::Step;

using namespace SelectorParts;

constexpr const char* TEXT = "texte_txt";

// Design units.
constexpr double BUTTON_GAP = 10;
constexpr double SEARCH_X = 220, SEARCH_Y = 140, SEARCH_W = 315, SEARCH_H = 50;

std::string upperLabel(const char* key)
{
    return rt::upperCase(Label::label(key));
}

struct RoleButtonSpec {
    RoleButtonKind role;
    const char* label;
};

// The order returned is the order on screen, top first. With groups in use a "tl" gets managers,
// leaders and reps, and a "ceo" gets all four; without groups both get head, leaders and reps. Any
// other role gets all four either way.
std::vector<RoleButtonSpec> roleButtonsFor(const std::string& viewer)
{
    const bool groups = User::USE_GROUP() != 0;
    const RoleButtonSpec head{RoleButtonKind::Head, "message-btn-selector-ceo"};
    const RoleButtonSpec managers{RoleButtonKind::GroupManagers, "respgrps_tmpl"};
    const RoleButtonSpec leaders{RoleButtonKind::TeamLeaders, "message-btn-selector-tl"};
    if (viewer == "tl") {
        const RoleButtonSpec reps{RoleButtonKind::Reps, "users-list-delegues"};
        return groups ? std::vector{managers, leaders, reps} : std::vector{head, leaders, reps};
    }
    const RoleButtonSpec reps{RoleButtonKind::Reps, "message-btn-selector-dc"};
    if (viewer == "ceo" && !groups)
        return {head, leaders, reps};
    return {head, managers, leaders, reps};
}

// The list title after a role button; nothing leaves the title as it was.
std::optional<std::string> roleListTitle(const std::string& viewer, RoleButtonKind role)
{
    // Group managers retitle the list for every viewer; the other roles depend on who looks. A
    // "tl" tapping reps gets a new title, while a "ceo" tapping reps keeps the one already there.
    switch (role) {
    case RoleButtonKind::Reps:
        return viewer == "tl" ? std::optional(upperLabel("users-list-delegues")) : std::nullopt;
    case RoleButtonKind::TeamLeaders:
        return viewer == "tl" ? std::optional(upperLabel("message-btn-selector-tl")) : std::nullopt;
    case RoleButtonKind::GroupManagers:
        return upperLabel("groupsgenericname_tmpl");
    case RoleButtonKind::Head:
        return viewer == "tl" ? std::nullopt : std::optional(upperLabel("users-list-directeurs"));
    }
    return std::nullopt;
}

}  // namespace

// ---- role step, search and back

void UserSelectorList::showRoleButtons()
{
    rt::Stage& stage = AppStage::requireStage("UserSelectorList::showRoleButtons");
    const double scale = AppStage::scale();
    // Buttons already made are only put back on the stage. New ones stack by their real height:
    // with the list area at y 200, scale 1 and buttons 80 high, they start at 210, 300 and 390.
    if (roleButtons_.empty()) {
        double y = listArea_->y() + BUTTON_GAP * scale;
        for (const auto& spec : roleButtonsFor(model_.viewer().role)) {
            auto symbol = rt::SymbolLibrary::instance().create(ROLE_BUTTON_SYMBOL);
            symbol->text(TEXT)->setText(upperLabel(spec.label));
            auto clip = Clip::getClipFromSymbol(symbol);
            clip->setX(LIST_X * scale);
            clip->setY(y);
            y += clip->height() + BUTTON_GAP * scale;
            roleButtons_.push_back({clip, spec.role});
        }
    }
    for (const auto& button : roleButtons_)
        button.clip->addToDisplayList(stage);
    // A reply that lists people leaves taps and OK alone, so at the role step they are armed here.
    armTaps();
    fadeIn(ok_);
    Garbage::clean();
}

std::vector<ClipPtr> UserSelectorList::roleButtons() const
{
    std::vector<ClipPtr> clips;
    for (const auto& button : roleButtons_)
        clips.push_back(button.clip);
    return clips;
}

void UserSelectorList::destroyRoleButtons()
{
    for (const auto& button : roleButtons_)
        button.clip->destroy();
    // Has to be emptied along with the clips: `showRoleButtons` builds new buttons only when it
    // finds none.
    roleButtons_.clear();
}

void UserSelectorList::roleTapped(RoleButtonKind role)
{
    // Gone at once, so a second tap cannot choose another role during the delay. The first batch
    // is due about 0.4 seconds after the tap: 0.1 for the filter, then 0.3.
    destroyRoleButtons();
    rt::juggler().delayedCall(ROLE_FILTER_DELAY, rt::Callback<>(*this, "UserSelectorList::roleFilter", [this, role] {
        // The selector may have closed during the delay.
        if (!open_)
            return;
        // Comes before the redraw, which hides the list title when the filter groups by teams or
        // groups.
        model_.filterByRole(role);
        step_ = Step::SelectUser;
        removeSearchField();
        if (const auto title = roleListTitle(model_.viewer().role, role))
            panel_->mc()->clip(LIST_TITLE)->text(LIST_TITLE_TEXT)->setText(*title);
        backShown_ = true;
        redrawPanel();
        Garbage::clean();
        scheduleBatch(ROLE_BATCH_DELAY);
    }));
}

void UserSelectorList::runSearch()
{
    // Read first, because removing the field below destroys it with its text.
    const std::string typed = searchField_ ? searchField_->text() : std::string();
    const bool found = model_.search(typed);
    step_ = Step::SelectUser;
    destroyRoleButtons();
    removeSearchField();
    panel_->mc()->clip(LIST_TITLE)->text(LIST_TITLE_TEXT)->setText("");
    backShown_ = true;
    redrawPanel();
    if (found) {
        scheduleBatch(SEARCH_BATCH_DELAY);
        return;
    }
    // No batch is scheduled, as nothing remains to build. The toast's callback goes back to the
    // role step, unless the selector has closed meanwhile.
    AlertBox::toast(Label::label(NO_RESULT_LABEL), false,
                    ComponentCallback(*this, "UserSelectorList::noResult", [this](const CallbackData&) {
                        if (open_)
                            back();
                    }));
}

void UserSelectorList::back()
{
    rt::juggler().killDelayedCallsTo({lifeId(), "UserSelectorList::batch"});
    clearRows();
    ++generation_;
    step_ = Step::SelectUserType;
    setAllTicked(false);
    scroller_.setTopOfListPosition(0);
    // Refills the queue from the whole loaded list, undoing the role filter or the search.
    model_.restoreAll();
    backShown_ = false;
    redrawPanel();
    putUpSearchField();
    scheduleBatch(BACK_DELAY);
}

// ---- the native search field

void UserSelectorList::putUpSearchField()
{
    // Any earlier field goes first, so two are never on the stage together and the new one starts
    // empty.
    removeSearchField();
    const double scale = AppStage::scale();
    searchField_ = std::make_unique<rt::NativeTextField>();
    searchField_->setColor(SEARCH_COLOR);
    searchField_->setFontFamily(SEARCH_FONT);
    searchField_->setFontSize(SEARCH_FONT_SIZE * scale);
    // Typing stops at 20 characters, and the restriction below admits only unaccented letters,
    // digits and hyphens, so a space cannot be entered.
    searchField_->setMaxChars(SEARCH_MAX_CHARS);
    searchField_->setRestrict(SEARCH_RESTRICT);
    searchField_->setAutoCapitalize(rt::AutoCapitalize::None);
    searchField_->setAutoCorrect(false);
    // Placed from the panel's position at this moment. At scale 0.5 with the panel at x 0 and y
    // 100, the field is at x 110, y 170, and measures 157.5 by 25.
    searchField_->setViewPort({panel_->x() + SEARCH_X * scale, panel_->y() + SEARCH_Y * scale, SEARCH_W * scale,
                               SEARCH_H * scale});
    searchField_->assignToStage(true);
}

void UserSelectorList::removeSearchField()
{
    if (!searchField_)
        return;
    searchField_->assignToStage(false);
    // The null pointer is also how `onTap` knows there is no search to run.
    searchField_.reset();
}
