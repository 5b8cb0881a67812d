#include "views/largeButton/LargeButton.h"

#include "runtime/symbols/SymbolLibrary.h"

ClipPtr LargeButton::make(const std::string& label, bool withBody)
{
    auto symbol = rt::SymbolLibrary::instance().create(SYMBOL);
    symbol->gotoAndStop(1);
    const auto body = symbol->clip(BODY);
    body->gotoAndStop(1);
    body->setAlpha(1);
    body->setVisible(withBody);
    symbol->text(TEXT)->setText(label);
    return Clip::getClipFromSymbol(symbol);
}

void LargeButton::relabel(Clip& button, const std::string& label)
{
    if (!button.mc())
        return;
    button.mc()->text(TEXT)->setText(label);
    button.forceRender();
}
