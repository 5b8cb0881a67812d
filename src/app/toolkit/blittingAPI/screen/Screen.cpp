/*
 * Keeps clips in the order they were added and, while the status is renderable, has each one draw
 * into the canvas in that order, so a later clip paints after an earlier one.
 */
#include "toolkit/blittingAPI/screen/Screen.h"

#include "toolkit/blittingAPI/canvas/CanvasManager.h"

#include <algorithm>

namespace blit {

Screen::Screen(CanvasManager* canvasManager)
    : canvasManager_(canvasManager ? canvasManager : CanvasManager::canvasManager())
{
}

bool Screen::addBlitShapeClip(const BlitShapeClipPtr& clip)
{
    if (std::find(clips_.begin(), clips_.end(), clip) != clips_.end())
        return false;
    clips_.push_back(clip);
    // The clip is already in the list when `joined` runs, and already out of it when `left` does.
    clip->joined(*this);
    return true;
}

bool Screen::removeBlitShapeClip(const BlitShapeClipPtr& clip)
{
    const auto found = std::find(clips_.begin(), clips_.end(), clip);
    if (found == clips_.end())
        return false;
    clips_.erase(found);
    clip->left();
    return true;
}

void Screen::render(rt::BitmapData& canvas)
{
    if (status_ != ScreenStatus::RENDERABLE)
        return;
    for (const auto& clip : clips_)
        clip->render(canvas);
}

void Screen::setRenderableStatus(const std::string& status)
{
    if (status == ScreenStatus::RENDERABLE || status == ScreenStatus::NO_RENDERABLE)
        status_ = status;
}

}  // namespace blit
