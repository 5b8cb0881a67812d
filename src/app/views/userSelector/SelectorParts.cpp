/*
 * Builds the selector's clips from library symbols and places them on the stage's scale. Each
 * maker fills in a symbol's texts and frame before turning it into a clip; a later frame change
 * needs `forceRender` to show. OK and the toggle take their height on screen from the list area,
 * so `makePanel` has to come first.
 */
#include "views/userSelector/SelectorParts.h"

#include "models/Label.h"
#include "toolkit/system/AppStage.h"

#include "runtime/app/Runtime.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>

namespace SelectorParts {

namespace {

constexpr double SHORT_SCREEN_PIXELS = 1130, SHORT_SCREEN_CORRECTION = 90;
constexpr double OK_GAP = 25, TOGGLE_ABOVE_BOTTOM = 70;
constexpr const char* TEXT = "texte_txt";

// Rounded down to a whole pixel: a clip 201 wide on a screen of 640 gets 219. A clip wider than
// the screen gets a negative x.
double centredX(const Clip& clip)
{
    return std::floor((AppStage::requireStage("SelectorParts").fullScreenWidth() - clip.width()) / 2);
}

}  // namespace

double correction(double fullScreenHeight)
{
    // The limit itself counts as tall: 1129 gives 90, 1130 gives 0.
    return fullScreenHeight < SHORT_SCREEN_PIXELS ? SHORT_SCREEN_CORRECTION : 0;
}

Panel makePanel(const std::string& title, const std::string& allLabel, double correction)
{
    const double scale = AppStage::scale();
    auto symbol = rt::SymbolLibrary::instance().create(PANEL_SYMBOL);
    symbol->clip(MAIN_TITLE)->text("mainTitle_txt")->setText(title);
    symbol->clip(ALL)->text("all_txt")->setText(allLabel);
    symbol->clip(SEARCH)->text("search_txt")->setText(rt::upperCase(Label::label("message-area-searchfield")));
    // Both children leave the symbol before it becomes a clip, so the panel is drawn without them.
    // The mask lives on through its own pointer and becomes the list area.
    symbol->removeChild(*symbol->clip("containerItems_mc"));
    const rt::MovieClipPtr mask = symbol->clip("masque_mc");
    symbol->removeChild(*mask);
    mask->setX(0);
    mask->setY(0);
    Panel parts{Clip::getClipFromSymbol(symbol), Clip::getClipFromSymbol(mask)};
    // At scale 0.5 with a correction of 90, the list area lands at y 106 and the panel at y 5.
    parts.listArea->setX(LIST_X * scale);
    parts.listArea->setY((LIST_Y - correction) * scale);
    parts.panel->setX(0);
    parts.panel->setY((PANEL_Y - correction) * scale);
    return parts;
}

void redrawPanel(Clip& panel, bool allTicked)
{
    if (!panel.mc())
        return;
    panel.mc()->clip(ALL)->gotoAndStop(allTicked ? 2 : 1);
    panel.forceRender();
}

ClipPtr makeOkButton(const Clip& listArea)
{
    auto symbol = rt::SymbolLibrary::instance().create(OK_SYMBOL);
    symbol->text(TEXT)->setText("OK");
    symbol->clip("background_mc")->gotoAndStop(1);
    ClipPtr ok = Clip::getClipFromSymbol(symbol);
    ok->setX(centredX(*ok));
    ok->setY(listArea.y() + listArea.height() + OK_GAP * AppStage::scale());
    return ok;
}

ClipPtr makeToggle(const Clip& listArea, bool on)
{
    auto symbol = rt::SymbolLibrary::instance().create(TOGGLE_SYMBOL);
    symbol->gotoAndStop(on ? 2 : 1);
    symbol->text(TEXT)->setText(Label::label("dissociate-users-btn"));
    ClipPtr toggle = Clip::getClipFromSymbol(symbol);
    toggle->setX(centredX(*toggle));
    // For a list area at y 100 and 400 high, at scale 1, the toggle's top is at 430, over the
    // rows, while OK's is at 525, below them.
    toggle->setY(listArea.y() + listArea.height() - TOGGLE_ABOVE_BOTTOM * AppStage::scale());
    return toggle;
}

void setToggle(Clip& toggle, bool on)
{
    if (!toggle.mc())
        return;
    toggle.mc()->gotoAndStop(on ? 2 : 1);
    toggle.forceRender();
}

// The caller owns the returned clip and must destroy it, as `SelectorList::closeInfos` does. The
// body is set as HTML, so its label may carry markup.
ClipPtr openInfos()
{
    auto symbol = rt::SymbolLibrary::instance().create(INFOS_SYMBOL);
    symbol->text("title_txt")->setText(rt::upperCase(Label::label("dissociate-users-title")));
    symbol->text("body_txt")->setHtmlText(Label::label("dissociate-users-body"));
    ClipPtr infos = Clip::getClipFromSymbol(symbol);
    infos->setX(0);
    infos->setY(0);
    infos->addToDisplayList(AppStage::requireStage("SelectorParts::openInfos"));
    return infos;
}

void fadeIn(Clip& clip)
{
    // A clip without a stage is left alone. The alpha is not reset here: the fade starts from the
    // 0 that `putUpParts` set.
    rt::Stage* stage = clip.stage();
    if (!stage)
        return;
    clip.addToDisplayList(*stage);
    rt::TweenOptions options;
    options.delay = FADE_DELAY;
    rt::juggler().tween(clip, FADE_TIME, {{"alpha", 1}}, std::move(options));
}

}  // namespace SelectorParts
