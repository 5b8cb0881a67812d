/*
 * Takes an object out of use by its runtime type, after cutting its event subscriptions in both
 * directions. Screens hand each of their clips back to Destroy::doIt(), and clips do the same with
 * their shapes, so one call clears a whole tree.
 */
#include "toolkit/blittingAPI/destroy/Destroy.h"

#include "toolkit/blittingAPI/blit/BlitShape.h"
#include "toolkit/blittingAPI/blit/BlitShapeClip.h"
#include "toolkit/blittingAPI/canvas/CanvasManager.h"
#include "toolkit/blittingAPI/screen/Screen.h"
#include "toolkit/eventManager/EventManager.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace {

void destroyBlitClip(BlitShapeClip& clip)
{
    clip.setParent(nullptr);
    clip.setPositionRenderPoint({});
    // A copy, because removeBlitShape() below erases from the clip's own group during the loop.
    const std::vector<BlitShapePtr> shapes = clip.group();
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        Destroy::doIt(**shape);
        clip.removeBlitShape(*shape);
    }
}

void destroyBlitScreen(blit::Screen& screen)
{
    CanvasManager::removeScreen(screen);
    // Also a copy: each clip destroyed here leaves its parent screen, which can change the
    // screen's list.
    const std::vector<BlitShapeClipPtr> clips = screen.blitShapeClips();
    for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip)
        Destroy::doIt(**clip);
}

}  // namespace

void Destroy::doIt(rt::Trackable& object)
{
    // Subscriptions go first, so listeners dropped here do not hear of the teardown that follows.
    EventManager::killAllFromSubscriber(object);
    if (auto* target = dynamic_cast<rt::EventDispatcher*>(&object))
        EventManager::killAllFromTarget(*target);
    if (auto* shape = dynamic_cast<BlitShape*>(&object))
        shape->dispose();
    else if (auto* clip = dynamic_cast<BlitShapeClip*>(&object))
        destroyBlitClip(*clip);
    else if (auto* screen = dynamic_cast<blit::Screen*>(&object))
        destroyBlitScreen(*screen);
    else if (auto* display = dynamic_cast<rt::DisplayObject*>(&object))
        if (auto* parent = display->parent())
            parent->removeChild(*display);
}
