/*
 * Sends one picture request whose callback, bound to the row, swaps the loaded bitmap into the
 * row's symbol and redraws it.
 */
#include "views/list/RowPicture.h"

#include "data/ImageLoader.h"

#include "runtime/core/Guard.h"

#include <memory>

void loadRowPicture(Clip& row, const std::string& userToken, const std::string& pictToken, double size,
                    std::function<void(Clip&)> onShown)
{
    auto request = std::make_shared<ImageRequest>();
    request->user_token = userToken;
    request->pict_token = pictToken;
    // The request is for SMALL whatever `size` is; `size` only scales the bitmap once it arrives.
    request->size = ImageRequest::SMALL;
    Clip* target = &row;  // the callback is the row's own: it never outlives it
    ImageLoader::loadImage(ImageCallback(row, "rowPicture", [target, size, onShown = std::move(onShown)](const ImageRequestPtr& loaded) {
                               // Without a symbol or a bitmap the row keeps what it shows, and
                               // onShown does not run.
                               if (!target->mc() || !loaded->bitmap)
                                   return;
                               rt::guarded("loadRowPicture", [&] {
                                   const auto holder = target->mc()->clip("container_mc");
                                   // Emptied first, so a second load replaces the earlier picture
                                   // instead of lying over it.
                                   holder->removeChildren();
                                   holder->addChild(loaded->bitmap);
                                   loaded->bitmap->setWidth(size);
                                   loaded->bitmap->setHeight(size);
                                   target->forceRender();
                                   if (onShown)
                                       onShown(*target);
                               });
                           }),
                           request);
}
