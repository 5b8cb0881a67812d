/*
 * Renders the symbol through a new parent sprite, then leaves the bitmap, the symbol and that
 * sprite on the row.
 */
#include "views/list/RowDrawing.h"

#include "runtime/display/DisplayObjectContainer.h"

#include <memory>

void drawRow(Clip& row, const rt::MovieClipPtr& symbol)
{
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(symbol);
    row.injectBitmapData(Clip::getBitmapData(*holder), 1);
    row.setMc(symbol);
    row.setSpr(holder);
}
