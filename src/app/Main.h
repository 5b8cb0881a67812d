#pragma once

#include "interfaces/AppReset.h"
#include "interfaces/CallbackData.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/core/Lifetime.h"
#include "runtime/events/Event.h"

#include <memory>
#include <string>
#include <vector>

class FenrowClipPooler;
class Label;
class LocalDataManager;
class ScreenManager;
struct ScreenSpec;
namespace rt {
class XmlElement;
}

// One Main runs the app on the stage of the AppStage that lives: it sets the stage
// up, starts push registration and the gesture recogniser, builds the shared pool,
// loads the labels (it holds the app's Label) and hands over to the screen manager;
// it follows focus changes, and `reset` rebuilds the views.
class Main : public rt::Trackable, private AppReset {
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
    void resetApp(bool logout) override { teardown(logout); }

    std::vector<ScreenSpec> screens_;
    std::unique_ptr<Label> labels_;
    std::unique_ptr<LocalDataManager> localData_;
    std::shared_ptr<FenrowClipPooler> pool_;
    std::shared_ptr<ScreenManager> screenManager_;
    SingleInstance<Main>::Claim claim_{this};
    SingleInstance<AppReset>::Claim resetClaim_{this};
};
