/*
 * Offers two numbered buttons and reports a tap on one of them, or on the header's back zone, to
 * the owner. The build passes make the header, the background and the buttons; once the screen is
 * in, their taps all go to onTap, which tells them apart by target. No choice is stored: the owner
 * decides what follows from the type it receives.
 */
#include "views/screens/objectifs/SelectObjectifType.h"

#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/TapTolerance.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/objectifs/ObjectifsChrome.h"

#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>

namespace {

// Design units: the buttons' area starts under the header.
constexpr double kButtonsTop = 100;

// labelKey is looked up in the labels and shown in capitals; number is shown as given.
ClipPtr numberedButton(const char* symbolName, const char* number, const char* labelKey)
{
    const auto symbol = rt::SymbolLibrary::instance().create(symbolName);
    symbol->text("nbr_txt")->setText(number);
    symbol->text("text_txt")->setText(rt::upperCase(Label::label(labelKey)));
    ClipPtr button = Clip::getClipFromSymbol(symbol);
    button->offsetX = 0;
    return button;
}

}  // namespace

SelectObjectifType::SelectObjectifType(int bgClip, ComponentCallback callback)
    : Screen(bgClip, callback), callback_(std::move(callback))
{
    scheduleReady();
}

SelectObjectifType::~SelectObjectifType() = default;

std::vector<ClipPtr> SelectObjectifType::parts() const
{
    // Parts not built yet are null in this list.
    return {background(), header_, general_, fonction_};
}

void SelectObjectifType::show(const std::string& from)
{
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

std::vector<Screen::BuildPass> SelectObjectifType::buildPasses()
{
    // general_ stands for both buttons, which are built and released together.
    return {{[this] { return !header_; }, [this] { header_ = ObjectifsChrome::header(false); }, SHORT_BUILD_STEP_DELAY},
            {[this] { return !background(); }, [this] { setBackground(ObjectifsChrome::background()); }, SHORT_BUILD_STEP_DELAY},
            {[this] { return !general_; }, [this] { buildButtons(); }, SHORT_BUILD_STEP_DELAY}};
}

// One gap apart: above button 1, and half of it between the two buttons.
void SelectObjectifType::buildButtons()
{
    general_ = numberedButton(GENERAL_SYMBOL, "1", "rankingtypev2-deleguesparequipe");
    fonction_ = numberedButton(FONCTION_SYMBOL, "2", "classement-par-fonction");
    const double top = kButtonsTop * AppStage::scale();
    // With a bottom of 960, a scale of 1 and buttons 280 high, the gap is (960 - 100 - 560) / 3 =
    // 100: the buttons start at 200 and 530, and 150 stays free below. The first button's height
    // counts for both.
    const double gap = std::trunc((BOTTOM() - top - 2 * general_->height()) / 3);
    general_->setY(top + gap);
    fonction_->setY(general_->y() + general_->height() + gap / 2);
}

void SelectObjectifType::showed()
{
    Screen::showed();  // taps of the header and buttons, status "visible"
    HomeButton::show(header_);
}

void SelectObjectifType::addTouchHandlers()
{
    listenToTaps({header_, general_, fonction_}, rt::bind(this, &SelectObjectifType::onTap));
}

void SelectObjectifType::onTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    const ComponentCallback callback = callback_;  // the owner may hide this screen meanwhile
    if (header_ && tap.target == header_.get()) {
        if (HeaderBackZone::WIDE.contains(tap, *header_))
            callback(CallbackData{CLICK_BACK});
    } else if (general_ && tap.target == general_.get()) {
        callback(CallbackData{CLICK_GENERAL, this});
    } else if (fonction_ && tap.target == fonction_.get()) {
        callback(CallbackData{CLICK_FONCTION, this});
    }
}

void SelectObjectifType::hide(const std::string& to)
{
    slideOut(to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void SelectObjectifType::releaseShowParts()
{
    // Leaves the pointers null, so that the passes build the parts again at the next show.
    Clip::destroyAll({&header_, &general_, &fonction_});
    if (const ClipPtr& bg = background())
        bg->destroy();
    setBackground(nullptr);
}

void SelectObjectifType::destroy()
{
    // Taps stop before their clips are destroyed, and the base goes last.
    stopTaps();
    releaseShowParts();
    callback_ = {};
    claim_.giveUp();
    Screen::destroy();
}
