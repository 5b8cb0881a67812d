#pragma once

#include <cstdint>
#include <string>

namespace rt {

// How the runtime runs: in a window or offscreen, on the wall clock or on a
// virtual clock that only tests move.
struct RuntimeOptions {
    bool window = false;
    bool virtualClock = true;
    // The stage in device pixels (a phone held in portrait).
    int stageWidth = 640;
    int stageHeight = 1136;
    // Window pixels per stage pixel.
    double windowScale = 0.5625;
    // The editor-drawn symbols; empty: the build's assets folder.
    std::string assetsDirectory;
    // The app's name, which names its folder in the per-user data folder.
    std::string appName;
    // The window's title.
    std::string windowTitle;
    // The app's private storage; empty: the app's folder in the per-user data folder
    // (then `appName` is required).
    std::string storageDirectory;
    // The app descriptor (version and name); empty: the one in the assets folder.
    std::string appDescriptor;
    // The device language ("fr", "nl", "en" ...); empty: the system's.
    std::string language;
    // Offscreen runs on the wall clock save the stage there every few seconds.
    std::string screenshotDirectory;
    double screenshotEverySeconds = 2;
    // Windowed runs on the wall clock log the frame meter's last second once a second.
    bool printFrameMeter = false;
};

}  // namespace rt
