/*
 * Draws each function name into a bitmap once and keeps those near the last one drawn, so that the
 * redraws of SelectedViewer during a scroll copy pixels instead of rendering text.
 */
#include "views/selectedViewer/FonctionSelectedViewer.h"

#include "models/FonctionRecord.h"
#include "models/UserRow.h"
#include "toolkit/system/AppStage.h"

#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

namespace {

// Names further than this from the one asked are let go.
constexpr std::size_t KEPT_AROUND = 12;

}  // namespace

FonctionSelectedViewer::~FonctionSelectedViewer()
{
    // The base destructor calls destroy again, which then returns at once.
    destroy();
}

rt::BitmapDataPtr FonctionSelectedViewer::itemBitmap(std::size_t index)
{
    if (const auto found = names_.find(index); found != names_.end())
        return found->second;
    // Both tests add to an index, because subtracting from an unsigned one near 0 would wrap. A
    // request for 20 keeps 8 to 32.
    std::erase_if(names_, [index](const auto& entry) {
        return entry.first + KEPT_AROUND < index || entry.first > index + KEPT_AROUND;
    });
    auto symbol = rt::SymbolLibrary::instance().create(ITEM_SYMBOL);
    symbol->text("texte_txt")->setText(rt::upperCase(UserRow::text(liste()[index], FonctionRecord::FONCTION_NAME)));
    const double scale = AppStage::scale();
    // The cast cuts the fraction, so one pixel is added: a height of 33.75 gives 34.
    auto name = rt::BitmapData::create(static_cast<int>(symbol->width() * scale) + 1,
                                       static_cast<int>(LINE_HEIGHT * scale) + 1);
    name->draw(*symbol, rt::Matrix::scaling(scale, scale));
    names_[index] = name;
    return name;
}
