/*
 * Feeds the crop window from the camera: connect starts the device and creates the bitmap, then
 * refresh repeats itself through one-shot delayed calls, drawing the live or frozen frame into it.
 * freeze breaks that chain and unfreeze resumes it. release undoes connect from any state, so the
 * destructor and the failure path share it.
 */
#include "views/screens/updatePhoto/CameraPreview.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/standins/Camera.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;

}  // namespace

CameraPreview::~CameraPreview()
{
    release();
}

std::string CameraPreview::pickCamera(const std::string& imageType, const std::vector<std::string>& names)
{
    const std::array<std::string, 4> fallbacks{"front", "back", "unknown", ""};
    std::vector<std::string> wanted{imageType == "avatar" ? "1" : "0"};
    wanted.insert(wanted.end(), fallbacks.begin(), fallbacks.end());
    // The empty last fallback ends the search. For "avatar" with "0" and "front" listed, "1" is
    // missing and "front" is returned.
    for (const std::string& name : wanted)
        if (name.empty() || std::find(names.begin(), names.end(), name) != names.end())
            return name;
    return {};
}

rt::Matrix CameraPreview::rotationTransform(int angle, double side)
{
    // A 90 degree turn about the corner sends x into -side..0, so moving by side brings it back to
    // 0..side.
    rt::Point move{0, 0};
    switch (angle) {
    case 90: move = {side, 0}; break;
    case 180: move = {side, side}; break;
    case 270: move = {0, side}; break;
    default: break;
    }
    return rt::Matrix::rotationDegrees(angle).followedBy(rt::Matrix::translation(move.x, move.y));
}

rt::BitmapDataPtr CameraPreview::connect(int side)
{
    if (preview_)
        return preview_;
    live_ = camera_.start();
    if (!live_) {
        rt::log::warn("CameraPreview::connect", "the camera gave no picture");
        return nullptr;
    }
    preview_ = rt::BitmapData::create(side, side, false, kBlack);
    if (!preview_) {
        rt::log::error("CameraPreview::connect", "preview size out of range");
        // The camera is already running here, so it has to be stopped again.
        release();
        return nullptr;
    }
    scheduleRefresh(FIRST_REFRESH_DELAY);
    return preview_;
}

void CameraPreview::release()
{
    stopRefresh();
    if (live_)
        camera_.stop();
    live_.reset();
    preview_.reset();
    frozen_.reset();
}

void CameraPreview::freeze()
{
    stopRefresh();
    frozen_ = camera_.captureFrame();
}

void CameraPreview::unfreeze()
{
    frozen_.reset();
    refresh();
}

void CameraPreview::rotate()
{
    angle_ = (angle_ + 90) % 360;
    refresh();
}

void CameraPreview::refresh()
{
    // Direct calls from rotate and unfreeze may find a refresh pending; killing it keeps a single
    // chain.
    stopRefresh();
    const rt::BitmapDataPtr& source = frozen_ ? frozen_ : live_;
    if (!preview_ || !source || source->disposed())
        return;
    const double side = preview_->width();
    preview_->fillRect(preview_->rect(), kBlack);
    const auto frame = std::make_shared<rt::Bitmap>(source, true);
    // Both axes are fitted separately: a 640 x 480 frame on a side of 640 scales by 1 and 1.333.
    const rt::Matrix fit = rt::Matrix::scaling(side / source->width(), side / source->height());
    preview_->draw(*frame, fit.followedBy(rotationTransform(angle_, side)), true);
    if (!frozen_)
        scheduleRefresh(REFRESH_DELAY);
}

void CameraPreview::stopRefresh()
{
    rt::juggler().killDelayedCallsTo(refreshKey());
}

void CameraPreview::scheduleRefresh(double delay)
{
    rt::juggler().delayedCall(delay, rt::Callback<>(*this, refreshKey().tag, [this] { refresh(); }));
}
