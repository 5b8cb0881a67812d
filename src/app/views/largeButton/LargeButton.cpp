/*
 * Builds the button from its library symbol and later changes its look or label; the symbol is
 * dressed first and only then turned into a clip.
 */
#include "views/largeButton/LargeButton.h"

#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"

ClipPtr LargeButton::make(const std::string& label, bool withBody, Look look)
{
    auto symbol = rt::SymbolLibrary::instance().create(SYMBOL);
    symbol->gotoAndStop(1);
    const auto body = symbol->clip(BODY);
    setLook(*symbol, look);
    body->setAlpha(1);
    body->setVisible(withBody);
    symbol->text(TEXT)->setText(label);
    // Comes last so that the clip is made from the finished symbol; a later label needs
    // forceRender, as in relabel.
    return Clip::getClipFromSymbol(symbol);
}

void LargeButton::setLook(rt::MovieClip& symbol, Look look)
{
    const bool secondary = look == Look::Secondary;
    symbol.clip(BODY)->gotoAndStop(secondary ? SECONDARY_FRAME : PRIMARY_FRAME);
    symbol.text(TEXT)->setTextColor(secondary ? SECONDARY_TEXT : PRIMARY_TEXT);
}

void LargeButton::relabel(Clip& button, const std::string& label)
{
    if (!button.mc())
        return;
    button.mc()->text(TEXT)->setText(label);
    button.forceRender();
}
