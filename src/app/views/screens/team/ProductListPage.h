#pragma once

#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/system/AppStage.h"
#include "views/screens/Screen.h"

#include "runtime/symbols/SymbolLibrary.h"

// The page behind a product list: the symbol's art stretched to the screen's
// width, its height scaled alike, from `top` (design units) down; it slides
// with the list.
inline ClipPtr productListPage(const char *symbol, double top) {
  ClipPtr page =
      Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(symbol));
  page->setWidth(Screen::RIGHT());
  page->setScaleY(page->scaleX());
  page->offsetX = 0;
  page->setY(top * AppStage::scale());
  return page;
}
