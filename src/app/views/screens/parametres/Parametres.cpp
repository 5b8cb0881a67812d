/*
 * Builds a settings screen in passes and carries one on/off setting from a tap to the server and
 * back. A tap on the switch flips and repaints it at once, then a delayed step stores the value in
 * User and posts it together with the other settings. The reply either confirms the sent value or,
 * for the newest request only, puts the last accepted one back. Request numbers and a count of
 * unanswered requests keep quick successive flips apart. The other taps only notify the owner.
 */
#include "views/screens/parametres/Parametres.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "data/User.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>
#include <cctype>

namespace {

ClipPtr renderedSymbol(const char* symbol)
{
    return Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(symbol));
}

// The stars' name as the circle calls them, or the fallback when the circle gave none.
std::string unitName()
{
    const std::string name = Label::label("stars_tmpl");
    // An empty name counts as blank too, since all_of is true for an empty range. The parameter is
    // unsigned char because isspace is undefined for negative char values.
    const bool blank = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    return blank ? rt::upperCase(Label::label("parametres-groseilles-empty")) : name;
}

}  // namespace

Parametres::Parametres(int bgClip, ComponentCallback callback) : Screen(bgClip, std::move(callback))
{
    scheduleReady();
}

std::vector<ClipPtr> Parametres::parts() const
{
    std::vector<ClipPtr> clips;
    // Parts not built yet or already released are null and left out, so the list is valid at each
    // stage of the build.
    for (const ClipPtr& clip : {background(), header_, switchRow_, fonctionButton_})
        if (clip)
            clips.push_back(clip);
    return clips;
}

void Parametres::show(const std::string& from)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void Parametres::hide(const std::string& to)
{
    slideOut(to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

std::vector<Screen::BuildPass> Parametres::buildPasses()
{
    // Each pass pairs a test for a missing part with its builder, so parts that still exist are
    // not built twice. The button's pass must stay after the switch row's, because the button is
    // placed from the row's bottom.
    return {{[this] { return !background(); }, [this] { buildBackground(); }, BUILD_STEP_DELAY},
            {[this] { return !header_; }, [this] { buildHeader(); }, 0},
            {[this] { return !switchRow_; }, [this] { buildSwitchRow(); }, SHORT_BUILD_STEP_DELAY},
            {[this] { return !fonctionButton_; }, [this] { buildFonctionButton(); }, SHORT_BUILD_STEP_DELAY}};
}

void Parametres::buildBackground()
{
    // Rendered at the app scale, it spans the screen's width.
    ClipPtr bg = renderedSymbol(BACKGROUND_SYMBOL);
    bg->offsetX = 0;
    bg->setY(TOP());
    setBackground(std::move(bg));
}

void Parametres::buildHeader()
{
    header_ = renderedSymbol(HEADER_SYMBOL);
    header_->mc()->text("title_txt")->setText(rt::upperCase(Label::label("parametres-title")));
    header_->forceRender();
    header_->offsetX = 0;
    header_->setY(TOP());
}

void Parametres::buildSwitchRow()
{
    switchRow_ = renderedSymbol(SWITCH_ROW_SYMBOL);
    switchRow_->mc()->text("groseilles_title_txt")->setText(rt::upperCase(Label::label("parametres-groseilles")));
    switchRow_->mc()->text("groseilles_value_txt")->setText(unitName());
    // The state is read from the stored setting at each build, so a row rebuilt after a release
    // shows what User holds now. paintSwitch() also does the forced render that the texts set
    // above need.
    selected_ = User::USE_GROSEILLES() != 0;
    paintSwitch();
    // Centred on the screen: with a right edge of 640 and a row 540 wide, the offset is 50.
    switchRow_->offsetX = (RIGHT() - switchRow_->width()) / 2;
    switchRow_->setY(SWITCH_ROW_TOP * AppStage::scale());
}

void Parametres::buildFonctionButton()
{
    fonctionButton_ = renderedSymbol(BUTTON_SYMBOL);
    fonctionButton_->mc()->text("texte_txt")->setText(rt::upperCase(Label::label("parametres-fonction-add-modify")));
    fonctionButton_->forceRender();
    fonctionButton_->offsetX = (RIGHT() - fonctionButton_->width()) / 2;
    fonctionButton_->setY(switchRow_->bottom() + BUTTON_GAP * AppStage::scale());
}

void Parametres::paintSwitch()
{
    // The row may be gone when a late reply calls restore(); the setting is then put back without
    // any drawing.
    if (!switchRow_)
        return;
    switchRow_->mc()->clip("selector_mc")->gotoAndStop(selected_ ? 2 : 1);
    switchRow_->mc()->text("groseilles_value_txt")->setAlpha(selected_ ? 1 : VALUE_ALPHA_OFF);
    switchRow_->forceRender();
}

void Parametres::releaseShowParts()
{
    // The background is not in this list, so its build pass finds it still there on the next show;
    // destroy() frees it.
    Clip::destroyAll({&header_, &switchRow_, &fonctionButton_});
}

void Parametres::addTouchHandlers()
{
    listenToTaps({header_}, rt::bind(this, &Parametres::onHeaderTap));
    listenToTaps({switchRow_}, rt::bind(this, &Parametres::onSwitchRowTap));
    listenToTaps({fonctionButton_}, rt::bind(this, &Parametres::onFonctionButtonTap));
}

void Parametres::showed()
{
    HomeButton::show(header_);
    Screen::showed();
}

void Parametres::onHeaderTap(GestureData& tap)
{
    if (TapTolerance::STANDARD.accepts(tap) && HeaderBackZone::STANDARD.contains(tap, *header_))
        notifyOwner(CLICK_BACK);
}

void Parametres::onSwitchRowTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap) || !switchRow_)
        return;
    // Only the right end of the row flips the switch. At scale 0.5 with the row's right edge at
    // 600, the zone starts at 600 - 100 * 0.5 = 550.
    if (tap.actualTouchPositionX >= switchRow_->right() - SWITCH_ZONE_WIDTH * AppStage::scale())
        setUseGroseilles();
}

void Parametres::onFonctionButtonTap(GestureData& tap)
{
    if (TapTolerance::STANDARD.accepts(tap))
        notifyOwner(ADD_FONCTION);
}

void Parametres::setUseGroseilles()
{
    selected_ = !selected_;
    paintSwitch();
    // Each flip sends its own request, with the state at the time of sending; a hide
    // does not cancel it.
    rt::juggler().delayedCall(SEND_DELAY, rt::bind(this, &Parametres::valideParams));
}

void Parametres::valideParams()
{
    const std::int32_t sent = selected_ ? 1 : 0;
    // Read before the new value is stored, and only with no request pending; otherwise User
    // already holds a value the server has not confirmed, and a refusal would restore that.
    if (unanswered_ == 0)
        accepted_ = User::USE_GROSEILLES();
    User::setUSE_GROSEILLES(sent);
    Preloader::show();
    const std::uint64_t request = ++lastRequest_;
    ++unanswered_;
    const rt::Record body{{"use_groseilles", sent},
                          {"circle_token", User::CIRCLE_TOKEN().value_or("")},
                          {"use_by_fonction", User::USE_BY_FONCTION()},
                          {"periods", User::PERIODS()}};
    // The lambda keeps its own request number and sent value, so a reply is judged by what it
    // carried and not by the switch's present state.
    NetworkDataManager::request(NetworkDataManager::POST, NetworkDataManager::USER_SETPARAMS,
                                NetworkDataManager::ReplyCallback(*this, "Parametres::onParamsReply#" + std::to_string(request),
                                                                  [this, request, sent](const ServerReply& reply) {
                                                                      onParamsReply(reply, request, sent);
                                                                  }),
                                std::nullopt, nullptr, body);
}

void Parametres::onParamsReply(const ServerReply& reply, std::uint64_t request, std::int32_t sent)
{
    --unanswered_;
    Preloader::hide();
    if (reply.succeeded()) {
        // The sent value is kept, not selected_, which a newer flip may have changed. Example:
        // from 0, request 1 sends 1 and request 2 sends 0; if 1 is accepted and 2 refused, the
        // switch returns to 1.
        accepted_ = sent;
        return;
    }
    rt::log::warn("Parametres::onParamsReply", "settings change refused or failed: the last accepted value is restored");
    AlertBox::toast(Label::label("error-send-data"));
    // A later change still unanswered decides the value on its own reply.
    if (request == lastRequest_)
        restore(accepted_);
}

void Parametres::restore(std::int32_t value)
{
    // Changes only the local setting and the switch; nothing is sent, so a refusal cannot start
    // another request.
    User::setUSE_GROSEILLES(value);
    selected_ = value != 0;
    paintSwitch();
}

void Parametres::destroy()
{
    // Taps stop before the clips they listen on are freed.
    stopTaps();
    releaseShowParts();
    if (background())
        background()->destroy();
    Screen::destroy();
}
