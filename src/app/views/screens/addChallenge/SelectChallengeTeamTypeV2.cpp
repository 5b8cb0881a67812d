/*
 * Offers the challenge kinds that the user's role may create, as numbered buttons, and reports the
 * tapped one to the owner. buildShowPart() makes the background and then the buttons, and
 * releaseShowParts() drops both, while the header lives from the constructor to destroy(). The
 * buttons keep fixed slots: buttons_[i] belongs to SLOTS[i], and a kind not offered holds an empty
 * clip of no height, which layout and taps pass over.
 */
#include "views/screens/addChallenge/SelectChallengeTeamTypeV2.h"

#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "data/User.h"
#include "toolkit/system/AppStage.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/TapTolerance.h"
#include "views/screens/challenges/ChallengePage.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"

#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>

SelectChallengeTeamTypeV2::SelectChallengeTeamTypeV2(int, ComponentCallback callback)
    : Screen(-1, callback), callback_(std::move(callback))
{
    header_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(HEADER_SYMBOL));
    header_->mc()->text("title_txt")->setText(rt::upperCase(Label::label("add-challenge-title")));
    header_->forceRender();
    scheduleReady();
}

SelectChallengeTeamTypeV2::~SelectChallengeTeamTypeV2() = default;

// Indexed like SLOTS. The role must be in lower case, and an unknown one is offered nothing.
std::array<bool, 4> SelectChallengeTeamTypeV2::slotsOf(const std::string& role, int useGroup)
{
    if (role == "tl")
        return {true, false, false, true};
    if (role == "grp" || (role == "ceo" && useGroup != 1))
        return {true, true, false, true};
    if (role == "ceo")
        return {true, true, true, true};
    return {false, false, false, false};
}

// Counts places for the layout, not buttons: "tl" has two buttons but three places, so its buttons
// sit where the first two of a "grp" user would.
int SelectChallengeTeamTypeV2::placesOf(const std::string& role, int useGroup)
{
    return role == "ceo" && useGroup == 1 ? 4 : 3;
}

std::vector<ClipPtr> SelectChallengeTeamTypeV2::parts() const
{
    std::vector<ClipPtr> clips;
    for (const ClipPtr& clip : {background(), header_})
        if (clip)
            clips.push_back(clip);
    for (const ClipPtr& button : buttons_)
        if (button)
            clips.push_back(button);
    return clips;
}

void SelectChallengeTeamTypeV2::show(const std::string& from)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

std::optional<double> SelectChallengeTeamTypeV2::buildShowPart()
{
    // One part is built per call: the background first, the buttons next, then nothing to end the
    // building.
    if (!background()) {
        setBackground(ChallengePage::background(BACKGROUND_SYMBOL));
        return SHORT_BUILD_STEP_DELAY;
    }
    // The first slot stands for all of them, since buildButtons() fills each slot, if only with an
    // empty clip.
    if (!buttons_[0]) {
        buildButtons();
        return SHORT_BUILD_STEP_DELAY;
    }
    return std::nullopt;
}

// The role's buttons numbered from 1, one gap apart, in a layout of the places the
// role counts (a team leader's two take the first two of three).
void SelectChallengeTeamTypeV2::buildButtons()
{
    const std::string role = rt::lowerCase(User::ROLE().value_or(""));
    const std::array<bool, 4> offered = slotsOf(role, User::USE_GROUP());
    const int places = placesOf(role, User::USE_GROUP());
    int number = 0;
    for (std::size_t i = 0; i < SLOTS.size(); ++i) {
        if (!offered[i]) {
            buttons_[i] = std::make_shared<Clip>(AppStage::stage());  // draws nothing, takes no tap
            continue;
        }
        const auto symbol = rt::SymbolLibrary::instance().create(SLOTS[i].symbol);
        // Counted apart from the slot index, so the numbers have no holes: for "tl", slots 0 and 3
        // show 1 and 2.
        symbol->text("nbr_txt")->setText(std::to_string(++number));
        symbol->text("text_txt")->setText(rt::upperCase(Label::label(SLOTS[i].label)));
        buttons_[i] = Clip::getClipFromSymbol(symbol);
        buttons_[i]->forceRender();
    }
    // Slot 0 is offered to each known role, so its height can stand for all the buttons.
    const double height = buttons_[0]->height();
    const double top = BUTTONS_TOP * AppStage::scale();
    // The free height is shared among the gaps above, between and below the places. With BOTTOM()
    // at 1000, top at 200, a height of 100 and 3 places, the gap is (1000 - 200 - 300) / 4 = 125,
    // and the buttons start at 325, 550 and 775.
    const double gap = std::trunc((BOTTOM() - top - places * height) / (places + 1));
    double y = top + gap;
    for (const ClipPtr& button : buttons_) {
        button->offsetX = 0;
        // An empty slot takes no space, so the next button moves up into its place.
        if (button->height() == 0)
            continue;
        button->setY(y);
        y += button->height() + gap;
    }
}

void SelectChallengeTeamTypeV2::showed()
{
    Screen::showed();  // the header's and the buttons' taps, status "visible", then "showed"
    HomeButton::show(header_);
}

void SelectChallengeTeamTypeV2::addTouchHandlers()
{
    const auto onTap = rt::bind(this, &SelectChallengeTeamTypeV2::onTap);
    listenToTaps({header_}, onTap);
    listenToTaps(buttons_, onTap);
}

void SelectChallengeTeamTypeV2::onTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    const ComponentCallback callback = callback_;  // the owner may hide this screen meanwhile
    if (tap.target == header_.get()) {
        if (HeaderBackZone::STANDARD.contains(tap, *header_))
            callback(CallbackData{CLICK_BACK, this});
        // A tap on the header outside the back zone is dropped.
        return;
    }
    // The slot index picks the report code, which is why empty slots keep their position in
    // buttons_.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i] && tap.target == buttons_[i].get() && buttons_[i]->height() > 0) {
            callback(CallbackData{SLOTS[i].report, this});
            return;
        }
}

void SelectChallengeTeamTypeV2::hide(const std::string& to)
{
    slideOut(to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void SelectChallengeTeamTypeV2::releaseShowParts()
{
    for (ClipPtr& button : buttons_) {
        if (button)
            button->destroy();
        // Emptying the slots and the background makes buildShowPart() build them again, with the
        // role read afresh.
        button.reset();
    }
    if (const ClipPtr& bg = background())
        bg->destroy();
    setBackground(nullptr);
}

void SelectChallengeTeamTypeV2::destroy()
{
    // Taps stop before their clips are destroyed. The header goes here because releaseShowParts()
    // leaves it alone.
    stopTaps();
    releaseShowParts();
    header_->destroy();
    callback_ = {};
    claim_.giveUp();
    Screen::destroy();
}
