/*
 * Draws a picture through one shared mask symbol into a fresh bitmap for each call. The symbol is
 * refitted every time, so the steps from emptying its container to `draw` belong together.
 */
#include "utils/Pastille.h"

#include "toolkit/system/AppStage.h"

#include "runtime/display/MovieClip.h"
#include "runtime/symbols/SymbolLibrary.h"

namespace {

// One mask symbol for every badge, made on first use.
rt::MovieClip& maskSymbol()
{
    static std::shared_ptr<rt::MovieClip> symbol = rt::SymbolLibrary::instance().create("AvatarMaskGraph");
    return *symbol;
}

}  // namespace

rt::BitmapPtr Pastille::getPastille(const rt::DisplayObjectPtr& picture, int w, int h, bool stageScale)
{
    const double k = stageScale ? AppStage::scale() : 1.0;
    const double width = w * k, height = h * k;
    // With w = 200 and a scale of 1.5 the picture is 300 pixels wide and the bitmap 302.
    auto buffer = rt::BitmapData::create(static_cast<int>(width + 2), static_cast<int>(height + 2));
    auto badge = std::make_shared<rt::Bitmap>(buffer, true);
    badge->setPixelSnapping(true);
    // Without a picture the caller still gets a bitmap, with nothing drawn in it.
    if (!buffer || !picture)
        return badge;

    rt::MovieClip& symbol = maskSymbol();
    auto container = symbol.clip("container_mc");
    auto mask = symbol.child("msk_mc");
    // The container still holds the picture of the call before, which would otherwise be drawn as
    // well.
    container->removeChildren();
    container->addChild(picture);
    mask->setWidth(width);
    mask->setHeight(height);
    container->setMask(mask);
    picture->setWidth(width);
    picture->setHeight(height);
    buffer->draw(symbol);
    return badge;
}
