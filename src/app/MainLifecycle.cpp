// Main's life cycle: construction, start, building the views, focus and reset.

#include "Main.h"

#include "data/ImageLoader.h"
#include "data/LocalDataManager.h"
#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "data/User.h"
#include "device/Notify.h"
#include "display/clipPooler/FenrowClipPooler.h"
#include "models/AppEdition.h"
#include "models/Label.h"
#include "toolkit/eventManager/EventManager.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/screens/screenManager/ScreenCatalogue.h"
#include "views/screens/screenManager/ScreenManager.h"

#include "runtime/app/Runtime.h"
#include "runtime/events/EventTypes.h"
#include "runtime/services/AppServices.h"

namespace {

constexpr std::uint32_t kBackgroundColour = 0x272C28;
constexpr const char* kPortrait = "portrait";
constexpr double kFullScreenDelay = 2.0;
constexpr double kRebuildDelay = 1.0;

rt::Runtime& runtime()
{
    return rt::Runtime::current();
}

// The loaded labels, with the built-in ones for the keys the file lacks: a server
// whose file has no such key still gives the app's own texts a wording.
rt::XmlElement withBuiltInDefaults(rt::XmlElement labels)
{
    rt::XmlElement builtIns = Label::builtInLabels();
    for (rt::XmlElement& builtIn : builtIns.children())
        if (labels.children(builtIn.name()).empty())
            labels.appendChild(std::move(builtIn));
    return labels;
}

}  // namespace

Main::Main() : Main(signedInScreens()) {}

Main::Main(const std::vector<ScreenSpec>& screens) : screens_(screens)
{
    localData_ = std::make_unique<LocalDataManager>();
    labels_ = std::make_unique<Label>();
    if (AppEdition* edition = AppEdition::current())
        edition->setVersion(runtime().services().version());
    start();
}

// The process ends, or a test's app does: everything Main started stops at once.
Main::~Main()
{
    EventManager::killAllFromSubscriber(*this);
    if (screenManager_)
        screenManager_->destroy();
    FenrowClipPooler::dispose();
    pool_.reset();
    ServerUpdate::dispose();
    ImageLoader::dispose();
    NetworkDataManager::dispose();
}

void Main::start()
{
    Notify::initPush();
    Notify::instance().setInFocusNotice(
        rt::Callback<const std::string&>(*this, "Main::notice", [](const std::string& text) { AlertBox::toast(text); }));
    rt::Stage& stage = AppStage::requireStage("Main");
    stage.setFrameRate(AppStage::MAX_FPS);
    stage.setColor(kBackgroundColour);
    auto& services = runtime().services();
    services.setAutoOrients(true);
    services.setOrientation(kPortrait);  // a refusal by the device is ignored
    services.setKeepAwake(true);
    runtime().juggler().delayedCall(kFullScreenDelay, rt::bind(this, &Main::displayFullScreen));

    FilterEvents filter;
    filter.removeTypeEvent(GestureEvent::TAP);
    filter.removeTypeEvent(GestureEvent::TAP_TAP);
    filter.removeTypeEvent(GestureEvent::LONG_PUSH);
    Gesture::init(stage, stage.fullScreenWidth(), stage.fullScreenHeight(), filter);
    makeViews();
}

void Main::displayFullScreen()
{
    auto& services = runtime().services();
    services.setOrientation(kPortrait);  // a refusal by the device is ignored
    services.setFullScreen(true);
}

void Main::makeViews()
{
    if (!User::DATA() || !User::LANGUAGE())
        User::init();
    else
        User::setLANGUAGE(*User::LANGUAGE());
    labels_->setLabels(Label::builtInLabels());
    pool_ = FenrowClipPooler::create(rt::bind(this, &Main::onClipPoolerCallback));
}

void Main::onClipPoolerCallback(const CallbackData& data)
{
    if (data.type == "build") {
        Label::loadLabels(rt::bind(this, &Main::onLoadLabelsCompleteHandler));
    } else if (data.type == "destroyed") {
        // The pool is still inside its own call: let it go at the end of the frame.
        runtime().releaseLater(std::move(pool_));
        if (screenManager_)
            screenManager_->destroy();
    }
}

void Main::onLoadLabelsCompleteHandler(const rt::XmlElement& labels)
{
    labels_->setLabels(withBuiltInDefaults(labels));
    LocalDataManager::setLocalData(LocalDataManager::VERSION, AppEdition::VERSION());
    screenManager_ = ScreenManager::create(rt::bind(this, &Main::onScreenManagerCallback), screens_);
    screenManager_->start();
    // The registry refuses these as duplicates at a rebuild: one handler each.
    auto& services = runtime().services();
    EventManager::addEvent(*this, services, rt::events::DEACTIVATE, rt::bind(this, &Main::applicationFocusOutHandler));
    EventManager::addEvent(*this, services, rt::events::ACTIVATE, rt::bind(this, &Main::applicationFocusInHandler));
}

void Main::onScreenManagerCallback(const CallbackData&)
{
    // The manager is still inside its own call: let it go at the end of the frame.
    runtime().releaseLater(std::move(screenManager_));
    runtime().juggler().delayedCall(kRebuildDelay, rt::bind(this, &Main::makeViews));
}

void Main::applicationFocusOutHandler(rt::Event&)
{
    AppStage::require("Main").setInFocus(false);
    AppStage::requireStage("Main").setFrameRate(AppStage::MIN_FPS);
    runtime().services().setRunInBackground(true);
    ServerUpdate::setPause(true);
}

void Main::applicationFocusInHandler(rt::Event&)
{
    AppStage::require("Main").setInFocus(true);
    // The app's own pause keeps the low rate in the foreground too.
    AppStage::requireStage("Main").setFrameRate(AppStage::pause() ? AppStage::MIN_FPS : AppStage::MAX_FPS);
    runtime().services().setRunInBackground(false);
    ServerUpdate::setPause(false);
}

void Main::reset(bool logout)
{
    if (Main* app = instance())
        app->teardown(logout);
}

void Main::teardown(bool logout)
{
    if (logout) {
        LocalDataManager::reset();
        ImageLoader::clean();
        Notify::destroyAlias();
    }
    FenrowClipPooler::destroy();
}
