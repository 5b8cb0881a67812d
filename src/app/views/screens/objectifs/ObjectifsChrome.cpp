/*
 * Builds the header and the background from library symbols, new clips at each call. Nothing is
 * cached here, so the calling screen holds the clips and destroys them.
 */
#include "views/screens/objectifs/ObjectifsChrome.h"

#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/screens/Screen.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <memory>

namespace ObjectifsChrome {

ClipPtr header(bool withLine)
{
    auto& symbols = rt::SymbolLibrary::instance();
    const auto title = symbols.create(HEADER_SYMBOL);
    title->text("title_txt")->setText(rt::upperCase(Label::label(TITLE_LABEL)));
    if (!withLine)
        return Clip::getClipFromSymbol(title);
    auto both = std::make_shared<rt::Sprite>();
    both->addChild(title);
    const auto line = symbols.create(HEADER_LINE_SYMBOL);
    // Unscaled height, because the app scale is applied to title and line together below.
    line->setY(title->height());
    both->addChild(line);
    return std::make_shared<Clip>(both, AppStage::stage(), AppStage::scale());
}

ClipPtr background()
{
    const auto art = rt::SymbolLibrary::instance().create(BACKGROUND_SYMBOL);
    // Art 640 wide on a screen 960 wide gives 1.5; the width test avoids a division by zero.
    const double factor = art->width() > 0 ? Screen::RIGHT() / art->width() : AppStage::scale();
    auto clip = std::make_shared<Clip>(Clip::getBitmapData(*art, factor), AppStage::stage());
    clip->bmp()->setSmoothing(true);
    return clip;
}

}  // namespace ObjectifsChrome
