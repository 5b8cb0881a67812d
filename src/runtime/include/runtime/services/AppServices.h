#pragma once

#include "runtime/events/EventDispatcher.h"

#include <string>
#include <vector>

namespace rt {

// What the app asks of the device and its host: the app's version, the device's
// language and screen, the window's wake, orientation and full-screen state,
// running in the background, focus notices and links handed to the phone's
// dialler, messages and mail apps. A desktop host has no rotation and never stops
// a process in the background: those requests are recorded for the app and tests.
//
// Dispatches "activate" and "deactivate" (plain Events) when setActive changes the
// state. Safe inside a listener: every member.
class AppServices : public EventDispatcher {
public:
    // Reads the version from the app descriptor at `descriptorPath`
    // (<application><versionNumber>1.0.0</versionNumber>...). With
    // `handLinksToDesktop`, opened links also go to the desktop's own handlers.
    explicit AppServices(const std::string& descriptorPath, bool handLinksToDesktop = false);

    // The descriptor's version number; empty (after a log line) when the file is
    // missing, does not parse or has none.
    const std::string& version() const { return version_; }

    // A two-letter lower-case language code: the override when one is set, else the
    // system locale's, else "en".
    std::string deviceLanguage() const;
    // Sets the override ("fr"; any case); "" clears it. False, and nothing changes,
    // for anything but two letters.
    bool setLanguageOverride(const std::string& code);

    // Physical dots per inch of the primary screen; 96 when there is no screen.
    double screenDpi() const;

    // The host keeps the screen on by itself; the request is remembered for the app.
    void setKeepAwake(bool keepAwake) { keepAwake_ = keepAwake; }
    bool keepAwake() const { return keepAwake_; }
    // Remembered for the window, which reads it when it shows.
    void setFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
    bool fullScreen() const { return fullScreen_; }
    // The window is held in portrait: it takes "portrait" and refuses any other
    // orientation (false). Every request is recorded, refused ones included.
    bool setOrientation(const std::string& orientation);
    std::string orientation() const { return "portrait"; }
    const std::vector<std::string>& orientationRequests() const { return orientationRequests_; }
    // Turning with the device; remembered, since a desktop window does not turn.
    void setAutoOrients(bool autoOrients) { autoOrients_ = autoOrients; }
    bool autoOrients() const { return autoOrients_; }
    // Whether the app may go on running in the background; remembered, since a
    // desktop process always does.
    void setRunInBackground(bool run) { runInBackground_ = run; }
    bool runInBackground() const { return runInBackground_; }

    // Whether the app is in the foreground (true at start). The window, or a test,
    // reports focus changes here; a change dispatches "activate" or "deactivate".
    void setActive(bool active);
    bool active() const { return active_; }

    // Opens a "tel:", "sms:" or "mailto:" link (scheme in any case) and records it;
    // anything else is refused with a log line and gives false.
    bool openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // The platform layer's version, "Qt <version>".
    std::string runtimeVersion() const;
    std::string playerType() const { return "Desktop"; }
    // A hint that now is a good time to free memory. Memory here goes back as objects
    // die, so there is nothing to collect.
    void collectGarbage() {}

private:
    std::string version_;
    std::string languageOverride_;
    bool handLinksToDesktop_;
    bool keepAwake_ = false;
    bool fullScreen_ = false;
    bool autoOrients_ = false;
    bool runInBackground_ = false;
    bool active_ = true;
    std::vector<std::string> orientationRequests_;
    std::vector<std::string> openedUrls_;
};

}  // namespace rt
