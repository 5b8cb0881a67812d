/*
 * Paints a list row in two passes: what lies below the first text comes from a cached buffer, and
 * the rest is drawn over a copy of it. Both passes draw the same holder while ShownRange hides the
 * children of the other pass. The cache is rebuilt only when the row's size changes.
 */
#include "toolkit/blittingAPI/display/RowArt.h"

#include "toolkit/blittingAPI/display/Clip.h"

#include "runtime/display/TextField.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Looks at direct children only. Without a text it returns the child count, so the whole symbol
// counts as shared art.
std::size_t firstTextOf(const rt::MovieClip& symbol)
{
    const auto& children = symbol.children();
    const auto text = std::find_if(children.begin(), children.end(), [](const rt::DisplayObjectPtr& child) {
        return dynamic_cast<const rt::TextField*>(child.get()) != nullptr;
    });
    return static_cast<std::size_t>(text - children.begin());
}

// Hides the symbol's shown children outside [from, to) while it lives.
class ShownRange {
public:
    ShownRange(rt::MovieClip& symbol, std::size_t from, std::size_t to)
    {
        const auto& children = symbol.children();
        for (std::size_t i = 0; i < children.size(); ++i)
            if ((i < from || i >= to) && children[i]->visible()) {
                // Only children that were visible are noted, so the destructor does not reveal one
                // the caller had hidden. The pointers are plain: the children must outlive this
                // object.
                children[i]->setVisible(false);
                hidden_.push_back(children[i].get());
            }
    }
    ~ShownRange()
    {
        for (rt::DisplayObject* child : hidden_)
            child->setVisible(true);
    }
    ShownRange(const ShownRange&) = delete;
    ShownRange& operator=(const ShownRange&) = delete;

private:
    std::vector<rt::DisplayObject*> hidden_;
};

}  // namespace

rt::BitmapDataPtr RowArt::paint(rt::DisplayObjectContainer& holder, rt::MovieClip& symbol)
{
    if (symbol.mask() || !symbol.filters().empty())
        return Clip::getBitmapData(holder);
    const int width = static_cast<int>(holder.width());
    const int height = static_cast<int>(holder.height());
    const std::size_t firstText = firstTextOf(symbol);
    if (!art_ || art_->width() != width || art_->height() != height) {
        art_ = rt::BitmapData::create(width, height);
        if (!art_)
            return Clip::getBitmapData(holder);  // a size getBitmapData has its own answer for
        // Lives only to the end of this block, so the texts are visible again for the second pass.
        // With a background, an icon, a text and a line, firstText is 2: the art gets children 0
        // and 1, the row adds 2 and 3.
        const ShownRange below(symbol, 0, firstText);
        art_->draw(holder);
    }
    auto row = art_->clone();
    const ShownRange above(symbol, firstText, symbol.children().size());
    row->draw(holder);
    return row;
}
