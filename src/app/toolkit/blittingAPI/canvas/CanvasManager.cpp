/*
 * Draws the registered blit screens into one shared bitmap on each enter-frame event of the stage.
 * init() must come first, since both startRendering() and setVisible(true) refuse to work without
 * a stage. Visibility and rendering are separate switches: setVisible() makes the canvas and
 * attaches it to the stage, while startRendering() only subscribes renderFrame(), which does
 * nothing until a canvas exists. The static methods reach the one instance through Single.
 */
#include "toolkit/blittingAPI/canvas/CanvasManager.h"

#include "toolkit/blittingAPI/status/ScreenStatus.h"
#include "toolkit/eventManager/EventManager.h"
#include "toolkit/system/Platform.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/events/EventTypes.h"
#include "runtime/services/AppServices.h"

#include <algorithm>
#include <utility>

namespace {

// Together with the manager's life id this names the frame listener, so stopRendering() can remove
// it without holding the listener.
constexpr const char* kRenderTag = "CanvasManager render loop";

}  // namespace

CanvasManager::~CanvasManager()
{
    // The stage shares ownership of the bitmap, so it would go on showing it after the manager is
    // gone.
    if (renderedBitmap_ && renderedBitmap_->parent())
        renderedBitmap_->parent()->removeChild(*renderedBitmap_);
}

void CanvasManager::init(rt::Stage& stage, bool transparent, std::uint32_t backgroundColor)
{
    if (!Single::existing()) {
        CanvasManager& made = Single::instance();
        made.transparent_ = transparent;
        made.backgroundColor_ = backgroundColor;
    }
    CanvasManager& self = *Single::existing();
    // Unlike transparency and colour, the stage and the screen size are taken again on each call.
    self.stage_ = &stage;
    if (Platform::isAndroid()) {
        self.screenWidth_ = stage.fullScreenWidth();
        self.screenHeight_ = stage.fullScreenHeight();
        self.screenDPI_ = static_cast<int>(rt::Runtime::current().services().screenDpi());
        return;
    }
    self.screenWidth_ = 480;
    self.screenHeight_ = 800;
    self.screenDPI_ = 96;
    // A stage in this orientation gives 800 x 480.
    if (rt::Runtime::current().services().orientation() == "rotatedRight")
        std::swap(self.screenWidth_, self.screenHeight_);
}

void CanvasManager::startRendering()
{
    CanvasManager* self = canvasManager();
    if (!self || !self->stage_) {
        rt::log::warn("CanvasManager::startRendering", "init has not been called; nothing is drawn");
        return;
    }
    EventManager::addEvent(*self, *self->stage_, rt::events::ENTER_FRAME, rt::Listener(*self, kRenderTag, [self](rt::Event&) {
                               self->renderFrame();
                           }));
}

void CanvasManager::stopRendering()
{
    if (stage_)
        EventManager::removeEvent(*this, *stage_, rt::events::ENTER_FRAME, {lifeId(), kRenderTag});
}

bool CanvasManager::addScreen(const IBlitScreenPtr& screen)
{
    CanvasManager& self = Single::instance();
    // Removing first prevents duplicates and gives the move to the end: adding A to A, B, C leaves
    // B, C, A.
    removeScreen(*screen);
    self.screens_.push_back(screen);
    return true;
}

bool CanvasManager::removeScreen(const IBlitScreen& screen)
{
    CanvasManager* self = canvasManager();
    if (!self)
        return false;
    auto& screens = self->screens_;
    const auto found = std::find_if(screens.begin(), screens.end(), [&](const auto& s) { return s.get() == &screen; });
    if (found == screens.end())
        return false;
    screens.erase(found);
    return true;
}

rt::BitmapDataPtr CanvasManager::getPrintScreen()
{
    CanvasManager* self = canvasManager();
    if (!self || !self->canvas_) {
        rt::log::warn("CanvasManager::getPrintScreen", "no canvas yet: it is made when the manager first turns visible");
        return nullptr;
    }
    return self->canvas_->clone();
}

void CanvasManager::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    // Refused before visible_ changes, so a later call, made once init() has run, still takes
    // effect.
    if (visible && !stage_) {
        rt::log::warn("CanvasManager::visible", "init has not been called; nothing is shown");
        return;
    }
    visible_ = visible;
    // Made once, from the screen size of that moment; setting another width or height later does
    // not resize the canvas.
    if (visible && !canvas_) {
        canvas_ = rt::BitmapData::create(screenWidth_, screenHeight_, transparent_, backgroundColor_);
        renderedBitmap_ = std::make_shared<rt::Bitmap>(canvas_, true);
    }
    if (!renderedBitmap_)
        return;
    // Hiding only detaches the bitmap. The canvas stays, so a running render loop keeps drawing
    // into it and showing it again needs no new one.
    if (!visible) {
        if (renderedBitmap_->parent())
            renderedBitmap_->parent()->removeChild(*renderedBitmap_);
        return;
    }
    stage_->addChild(renderedBitmap_);
}

rt::Rect CanvasManager::wholeScreen()
{
    if (!wholeScreen_)
        wholeScreen_ = rt::Rect{0, 0, static_cast<double>(screenWidth_), static_cast<double>(screenHeight_)};
    return *wholeScreen_;
}

rt::Point CanvasManager::centerPoint()
{
    // Dividing by 2.0 keeps half pixels: 480 x 800 gives (240, 400), a width of 481 gives 240.5.
    if (!centerPoint_)
        centerPoint_ = rt::Point{screenWidth_ / 2.0, screenHeight_ / 2.0};
    return *centerPoint_;
}

const PerspectiveProjection& CanvasManager::perpsectiveProjection()
{
    // Built only when empty, so a projection set by a caller stays.
    if (!projection_)
        projection_ = PerspectiveProjection{{screenWidth_ / 2.0, screenHeight_ / 2.0}};
    return *projection_;
}

void CanvasManager::renderFrame()
{
    if (!canvas_)
        return;  // not visible yet: there is nothing to draw into
    const rt::Rect whole = canvas_->rect();
    const std::size_t count = screens_.size();
    // A screen's render may change the list. The count taken beforehand leaves screens added now
    // for the next frame, and the second test guards against a list that has shrunk.
    for (std::size_t i = 0; i < count && i < screens_.size(); ++i) {
        // A copy of the pointer, which keeps the screen alive even if it is removed from the list
        // while it draws.
        const IBlitScreenPtr screen = screens_[i];
        if (screen->renderableStatus() != ScreenStatus::RENDERABLE)
            continue;
        if (transparent_)
            canvas_->fillRect(whole, backgroundColor_);
        screen->render(*canvas_);
    }
}
