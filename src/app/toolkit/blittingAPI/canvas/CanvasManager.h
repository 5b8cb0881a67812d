#pragma once

#include "toolkit/blittingAPI/interfaces/IBlitScreen.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/base/Geometry.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"

#include <cstdint>
#include <optional>
#include <vector>

// Where a perspective view of the canvas would converge. The runtime draws without
// depth, so the blit renderer only keeps it for its callers.
struct PerspectiveProjection {
    rt::Point projectionCenter;
};

// The blit renderer's one full-screen canvas: a bitmap on top of the stage into
// which, at every frame while rendering, each renderable blit screen draws its clips
// in order. In opaque mode each frame draws over the last; in transparent mode the
// canvas is filled with the background colour before each renderable screen draws,
// so that only the last one shows.
class CanvasManager : public rt::EventDispatcher {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "Il y a déjà un CanvasManager de référence...";

    // Made by `init`; a second construction fails with SECOND_INSTANCE_ERROR.
    CanvasManager() = default;
    ~CanvasManager() override;

    // Makes the manager when there is none (a later call keeps the first call's
    // transparency and colour) and takes the stage and the device's screen size:
    // off Android, a 480 x 800 screen at 96 dpi, turned when the stage is.
    static void init(rt::Stage& stage, bool transparent = false, std::uint32_t backgroundColor = 0);
    // The manager, or nullptr before `init`.
    static CanvasManager* canvasManager() { return Single::existing(); }

    // Draws at every frame of the stage from now on; nothing before `init`.
    static void startRendering();
    void stopRendering();

    // Appends the screen, or moves it to the end (drawn last) when it is there; true.
    static bool addScreen(const IBlitScreenPtr& screen);
    // True when the screen was there.
    static bool removeScreen(const IBlitScreen& screen);
    // A copy of the canvas; nullptr (after a log line) before the canvas exists.
    static rt::BitmapDataPtr getPrintScreen();

    bool visible() const { return visible_; }
    // The first time it turns true, the canvas and its bitmap are made; true puts the
    // bitmap on top of the stage, false takes it off.
    void setVisible(bool visible);

    rt::Stage* stage() const { return stage_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenWidth(int width) { screenWidth_ = width; }
    void setScreenHeight(int height) { screenHeight_ = height; }
    int screenDPI() const { return screenDPI_; }
    // These three keep the screen size of their first use.
    rt::Rect wholeScreen();
    rt::Point centerPoint();
    const PerspectiveProjection& perpsectiveProjection();
    void setPerpsectiveProjection(const PerspectiveProjection& projection) { projection_ = projection; }
    const rt::BitmapPtr& renderedBitmap() const { return renderedBitmap_; }
    const rt::BitmapDataPtr& canvas() const { return canvas_; }
    const std::vector<IBlitScreenPtr>& screens() const { return screens_; }

    // One frame of the render loop; nothing before the canvas exists.
    void renderFrame();

private:
    using Single = SingleInstance<CanvasManager>;

    rt::Stage* stage_ = nullptr;
    rt::BitmapDataPtr canvas_;
    rt::BitmapPtr renderedBitmap_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    int screenDPI_ = 0;
    std::uint32_t backgroundColor_ = 0;
    bool transparent_ = false;
    bool visible_ = false;
    std::optional<rt::Rect> wholeScreen_;
    std::optional<rt::Point> centerPoint_;
    std::optional<PerspectiveProjection> projection_;
    std::vector<IBlitScreenPtr> screens_;
    Single::Claim claim_{this};
};
