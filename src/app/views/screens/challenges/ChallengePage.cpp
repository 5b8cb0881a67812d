/*
 * Draws a background symbol at the factor that makes it as wide as Screen::RIGHT(), or at the app
 * scale if the symbol has no width to divide by.
 */
#include "views/screens/challenges/ChallengePage.h"

#include "toolkit/system/AppStage.h"
#include "views/screens/Screen.h"

#include "runtime/symbols/SymbolLibrary.h"

namespace ChallengePage {

ClipPtr background(const char* symbol)
{
    const auto art = rt::SymbolLibrary::instance().create(symbol);
    const double factor = art->width() > 0 ? Screen::RIGHT() / art->width() : AppStage::scale();
    auto clip = std::make_shared<Clip>(Clip::getBitmapData(*art, factor), AppStage::stage());
    clip->bmp()->setSmoothing(true);
    clip->offsetX = 0;
    return clip;
}

}  // namespace ChallengePage
