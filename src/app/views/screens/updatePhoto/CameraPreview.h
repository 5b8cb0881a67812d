#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/BitmapData.h"

#include <string>
#include <vector>

namespace rt {
class Camera;
}

// The camera's picture in the crop window: a square, opaque preview bitmap as wide
// as the screen, redrawn 25 times a second through the rotation transform from the
// camera's live frame, or from a frozen copy of it. The angle outlives every
// capture: it starts at 90 degrees and keeps the user's last choice.
class CameraPreview : public rt::Trackable {
public:
    static constexpr int START_ANGLE = 90;
    static constexpr double FIRST_REFRESH_DELAY = 0.1;
    static constexpr double REFRESH_DELAY = 0.04;

    // The device for a use: "1" for "avatar", "0" for "photo", then "front", "back"
    // and "unknown"; empty (the platform's default) when none of them is listed.
    static std::string pickCamera(const std::string& imageType, const std::vector<std::string>& names);
    // Turns by `angle` about the top-left corner, then moves so that the turned
    // square of side `side` covers the same square again.
    static rt::Matrix rotationTransform(int angle, double side);

    explicit CameraPreview(rt::Camera& camera) : camera_(camera) {}
    ~CameraPreview() override;

    // Starts the camera and makes the black preview of side `side` pixels, with its
    // first refresh FIRST_REFRESH_DELAY later; does nothing while connected. The
    // preview, or nullptr when the camera gives no picture.
    rt::BitmapDataPtr connect(int side);
    // Stops the refresh and the camera and drops the preview and any frozen frame.
    void release();
    const rt::BitmapDataPtr& preview() const { return preview_; }

    // Freezing keeps a still copy of the live frame (unturned) and stops the refresh;
    // unfreezing drops it and refreshes at once and then live again.
    void freeze();
    void unfreeze();
    bool frozen() const { return frozen_ != nullptr; }
    // Drops the frozen frame alone (its memory is large).
    void dropFrozen() { frozen_.reset(); }

    // The next quarter turn, shown at once (a frozen frame turns too).
    void rotate();
    int angle() const { return angle_; }

    // Redraws the preview; while live, the next refresh follows REFRESH_DELAY later.
    void refresh();
    void stopRefresh();

private:
    rt::CallbackKey refreshKey() const { return {lifeId(), "CameraPreview::refresh"}; }
    void scheduleRefresh(double delay);

    rt::Camera& camera_;
    int angle_ = START_ANGLE;
    rt::BitmapDataPtr live_;     // the camera's own bitmap, redrawn in place while it runs
    rt::BitmapDataPtr preview_;  // what the window shows
    rt::BitmapDataPtr frozen_;
};
