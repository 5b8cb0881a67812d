#pragma once

#include "toolkit/blittingAPI/blit/BlitShapeClip.h"
#include "toolkit/blittingAPI/interfaces/IBlitScreen.h"
#include "toolkit/blittingAPI/status/ScreenStatus.h"

#include "runtime/display/DisplayObjectContainer.h"

#include <memory>
#include <string>
#include <vector>

class CanvasManager;

namespace blit {

// A blit screen: an ordered set of blit clips that draws into the canvas while it is
// "renderable" (it starts "noRenderable"). Make it with std::make_shared.
class Screen : public rt::Sprite, public IBlitScreen {
public:
    // Without a manager, the one made by CanvasManager::init (if any by then).
    explicit Screen(CanvasManager* canvasManager = nullptr);

    bool addBlitShapeClip(const BlitShapeClipPtr& clip) override;
    bool removeBlitShapeClip(const BlitShapeClipPtr& clip) override;
    void render(rt::BitmapData& canvas) override;

    const std::string& renderableStatus() const override { return status_; }
    // Takes "renderable" and "noRenderable"; any other value is ignored.
    void setRenderableStatus(const std::string& status);

    const std::vector<BlitShapeClipPtr>& blitShapeClips() const { return clips_; }
    CanvasManager* canvasManager() const { return canvasManager_; }
    void setCanvasManager(CanvasManager* manager) { canvasManager_ = manager; }

private:
    std::vector<BlitShapeClipPtr> clips_;
    std::string status_ = ScreenStatus::NO_RENDERABLE;
    CanvasManager* canvasManager_;
};

using ScreenPtr = std::shared_ptr<Screen>;

}  // namespace blit
