#pragma once

#include "runtime/core/Callback.h"
#include "runtime/display/BitmapData.h"
#include "runtime/standins/Permission.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {

// A device camera with a live preview, used behind a permission request.
class Camera {
public:
    virtual ~Camera() = default;

    virtual bool isSupported() const = 0;
    // The devices' names ("0", "1", "front", "back" ... as the platform calls them);
    // empty when none is listed.
    virtual std::vector<std::string> names() const = 0;
    // Uses the named device from the next start; false (nothing changes) for a name
    // not listed.
    virtual bool select(const std::string& name) = 0;
    // The device in use: the one selected, else the first listed; empty without any.
    virtual std::string selected() const = 0;
    // Where the user's answer stands: Denied means refused before, not asked again.
    virtual Permission permission() const = 0;
    // Asks the user for the camera; `done` gets the answer later from the event loop.
    virtual void requestPermission(Callback<bool> done) = 0;
    // Starts the preview: a bitmap that the camera redraws in place while it runs,
    // so a Bitmap showing it stays live. Starting a running camera gives the same
    // bitmap. nullptr (after a log line) when unsupported or not permitted.
    virtual BitmapDataPtr start() = 0;
    // A still copy of the preview as it is now; nullptr when not running.
    virtual BitmapDataPtr captureFrame() const = 0;
    // Stops redrawing; the last preview bitmap stays as it was.
    virtual void stop() = 0;
    virtual bool running() const = 0;
};

// This machine's camera: the pictures of a folder shown in turn (scaled to fill the
// preview), or a moving test pattern when the folder holds none.
class FolderCamera final : public Camera {
public:
    struct Options {
        std::string folder;
        int width = 640;
        int height = 480;
        double frameSeconds = 1.0 / 15;
        bool permissionAnswer = true;  // what the "user" answers to a permission request
        std::vector<std::string> names{"0", "1"};  // back and front, as a phone lists them
    };

    explicit FolderCamera(Options options);
    ~FolderCamera() override;

    bool isSupported() const override { return true; }
    std::vector<std::string> names() const override;
    bool select(const std::string& name) override;
    std::string selected() const override;
    Permission permission() const override;
    void requestPermission(Callback<bool> done) override;
    BitmapDataPtr start() override;
    BitmapDataPtr captureFrame() const override;
    void stop() override;
    bool running() const override;

    // Test drivers: the answer to later permission requests, where the permission
    // stands now (Denied: refused before), and the devices listed.
    void setPermissionAnswer(bool granted);
    void setPermission(Permission permission);
    void setNames(std::vector<std::string> names);
    // Draws the next frame now, as the frame timer does while running.
    void advanceFrame();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
