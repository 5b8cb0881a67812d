#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/core/Lifetime.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/xml/XmlElement.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class FenrowClipPooler;
class LocalDataManager;
class ScreenManager;
struct ScreenSpec;
namespace rt {
class XmlElement;
}

// The app's entry object and its static service point: every view reads the stage
// and the design scale here, and the request layer the edition, root address,
// version and debug flag.
//
// One Main runs the app: it sets the stage up, starts push registration and the
// gesture recogniser, builds the shared pool, loads the labels and hands over to
// the screen manager; it follows focus changes, and `reset` rebuilds the views.
class Main : public rt::Trackable {
public:
    // A second Main fails with this while one runs.
    static constexpr const char* SECOND_INSTANCE_ERROR = "Main: the app runs once";

    // Opens the local store, reads the version and starts the app on the runtime's
    // stage; `screens` are those of the signed-in app (the app's own by default),
    // kept as a copy.
    Main();
    explicit Main(const std::vector<ScreenSpec>& screens);
    ~Main() override;
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // Tears the views down and builds them again; a logout also clears the store,
    // the picture cache and the push tags.
    static void reset(bool logout = false);
    static Main* instance() { return SingleInstance<Main>::existing(); }

    static constexpr const char* TOLVANE = "tolvane";        // the main edition
    static constexpr const char* BRAMELOR = "revivizuze";    // the sibling edition
    static constexpr const char* APPLICATION_NAME = "Tolvane";
    static constexpr const char* APPLICATION_NAMESPACE = "http://www.tolvane.com/app";
    static constexpr int MAX_FPS = 60;
    static constexpr int MIN_FPS = 3;
    static constexpr double DESIGN_WIDTH = 640;
    static constexpr double DESIGN_HEIGHT = 1136;

    // The edition, set by the build (CIRCLE_EDITION).
    static std::string CODE_NAME;
    // Adds "debug=1" to every request when true.
    static bool DEBUG;

    // The root of the display list; nullptr before start-up.
    static rt::Stage* stage();
    // The stage for code that cannot work without one; fails naming `place` when
    // there is none.
    static rt::Stage& requireStage(const char* place);
    static void setStage(rt::Stage* stage) { stage_ = stage; }
    // Full-screen width / 640, read anew each time.
    static double scale();

    // The server root address of the edition (ending with "/"); the empty text for
    // an unknown code name. A run-time override, when set, wins.
    static std::string ROOT_URL();
    static void overrideRootUrl(std::string url) { rootUrlOverride_ = std::move(url); }

    // Whether the start-up opens the sign-up wizard in place of the access screen; it
    // does so once, and the access screen comes after it and after every logout.
    static void openSigninAtStart(bool open) { signinAtStart_ = open; }
    static bool takeSigninAtStart() { return std::exchange(signinAtStart_, false); }

    // The current labels tree: the built-in set until the labels file has loaded, then
    // the file's tree, patched in place by label patches.
    static rt::XmlElement& LABELS() { return labels_; }
    static void setLabels(rt::XmlElement labels) { labels_ = std::move(labels); }

    static const std::string& VERSION() { return version_; }
    static void setVersion(std::string version) { version_ = std::move(version); }
    static bool IN_FOCUS() { return inFocus_; }
    static void setInFocus(bool inFocus) { inFocus_ = inFocus; }

    // True puts the frame rate at MIN_FPS, false at MAX_FPS.
    static bool pause() { return pause_; }
    static void setPause(bool paused);

private:
    void start();
    void displayFullScreen();
    void makeViews();
    void onClipPoolerCallback(const CallbackData& data);
    void onLoadLabelsCompleteHandler(const rt::XmlElement& labels);
    void onScreenManagerCallback(const CallbackData& data);
    void applicationFocusOutHandler(rt::Event& event);
    void applicationFocusInHandler(rt::Event& event);
    void teardown(bool logout);

    std::vector<ScreenSpec> screens_;
    std::unique_ptr<LocalDataManager> localData_;
    std::shared_ptr<FenrowClipPooler> pool_;
    std::shared_ptr<ScreenManager> screenManager_;
    SingleInstance<Main>::Claim claim_{this};

    static rt::Stage* stage_;
    static std::string rootUrlOverride_;
    static inline bool signinAtStart_ = false;
    static rt::XmlElement labels_;
    static std::string version_;
    static bool inFocus_;
    static bool pause_;
};
