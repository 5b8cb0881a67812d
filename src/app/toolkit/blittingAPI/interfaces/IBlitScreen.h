#pragma once

#include "runtime/display/BitmapData.h"

#include <memory>
#include <string>

class BlitShapeClip;

// What blit clips and the canvas manager know of a blit screen: a set of clips that
// draws into the canvas while it is renderable. The blit `Screen` is its only
// implementation; clips and the manager see it through this, so that neither needs
// the screen's own header.
class IBlitScreen {
public:
    virtual ~IBlitScreen() = default;

    // False when the clip is there already; else appends it and becomes its parent.
    virtual bool addBlitShapeClip(const std::shared_ptr<BlitShapeClip>& clip) = 0;
    // False when the clip is not there; else takes it out and clears its parent.
    virtual bool removeBlitShapeClip(const std::shared_ptr<BlitShapeClip>& clip) = 0;
    virtual const std::string& renderableStatus() const = 0;
    // Every clip draws, in order; nothing while the screen is not renderable.
    virtual void render(rt::BitmapData& canvas) = 0;
};

using IBlitScreenPtr = std::shared_ptr<IBlitScreen>;
