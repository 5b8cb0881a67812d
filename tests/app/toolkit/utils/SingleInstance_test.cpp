// The single-instance rule of every service, one row per class: each made its own
// way, a second construction refused with the class's own message, and a new one
// made once the first is let go the way the app lets it go.

#include "harness/RuntimeFixture.h"

#include "Main.h"
#include "data/ImageLoader.h"
#include "data/LocalDataManager.h"
#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "data/User.h"
#include "device/Notify.h"
#include "models/AppEdition.h"
#include "models/Label.h"
#include "toolkit/blittingAPI/display/clipPooler/ClassExtractor.h"
#include "toolkit/blittingAPI/display/clipPooler/ClipPooler.h"
#include "toolkit/eventManager/EventManager.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/utils/InstanceScope.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/alertBox/AlertBox.h"
#include "views/screens/screenManager/ScreenManager.h"
#include "views/textFieldTool/TextFieldTool.h"

#include "runtime/app/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What keeps an instance made by its owner (nullptr for one made on first use).
using Owner = std::shared_ptr<void>;

// A row: `make` makes the instance as the app does and gives back whatever owns it,
// `existing` reads the class's own accessor, `makeAnother` constructs a second one and
// `letGo` ends the first one's reign as the app does. Rows made on first use that live
// for the process in the app are let go through the helper. Every row but the stage's
// own runs on the test's AppStage.
template <class T>
struct Row {
    static constexpr bool onTheTestsStage = true;
    static T* existing() { return SingleInstance<T>::existing(); }
    static void makeAnother() { [[maybe_unused]] T another; }
    static void letGo(Owner&) { SingleInstance<T>::dispose(); }
};

struct MainRow : Row<Main> {
    static constexpr const char* name = "Main";
    static constexpr const char* message = "Main: the app runs once";
    static Owner make() { return std::make_shared<Main>(); }
    static Main* existing() { return Main::instance(); }
    static void letGo(Owner& app) { app.reset(); }
};

// The app's state holders, each made by its owner.
struct AppStageRow : Row<AppStage> {
    static constexpr const char* name = "AppStage";
    static constexpr const char* message = "AppStage: the app draws on one stage at a time";
    static constexpr bool onTheTestsStage = false;
    static Owner make() { return std::make_shared<AppStage>(rt::Runtime::current().stage()); }
    static AppStage* existing() { return AppStage::current(); }
    static void makeAnother() { AppStage another(rt::Runtime::current().stage()); }
    static void letGo(Owner& appStage) { appStage.reset(); }
};

struct AppEditionRow : Row<AppEdition> {
    static constexpr const char* name = "AppEdition";
    static constexpr const char* message = "AppEdition: the app serves one edition at a time";
    static Owner make() { return std::make_shared<AppEdition>(); }
    static AppEdition* existing() { return AppEdition::current(); }
    static void letGo(Owner& edition) { edition.reset(); }
};

struct LabelRow : Row<Label> {
    static constexpr const char* name = "Label";
    static constexpr const char* message = "Label: the app reads one labels tree at a time";
    static Owner make() { return std::make_shared<Label>(); }
    static Label* existing() { return Label::current(); }
    static void letGo(Owner& labels) { labels.reset(); }
};

struct UserRow : Row<User> {
    static constexpr const char* name = "User";
    static constexpr const char* message = "User already exists.";
    static Owner make()
    {
        auto store = std::make_shared<LocalDataManager>();
        User::init();
        return store;
    }
    static User* existing() { return User::user(); }
    static void letGo(Owner& store)
    {
        SingleInstance<User>::dispose();
        store.reset();
    }
};

struct ServerUpdateRow : Row<ServerUpdate> {
    static constexpr const char* name = "ServerUpdate";
    static constexpr const char* message = "ServerUpdate already exists. Try ServerUpdate.serverUpdate to get it";
    static Owner make()
    {
        ServerUpdate::setPause(false);
        return nullptr;
    }
    static ServerUpdate* existing() { return ServerUpdate::serverUpdate(); }
    static void letGo(Owner&) { ServerUpdate::dispose(); }
};

struct ImageLoaderRow : Row<ImageLoader> {
    static constexpr const char* name = "ImageLoader";
    static constexpr const char* message = "ImageLoader already exists.";
    static Owner make()
    {
        SingleInstance<ImageLoader>::instance();  // loadImage makes it so, and loads
        return nullptr;
    }
    static void letGo(Owner&) { ImageLoader::dispose(); }
};

struct NotifyRow : Row<Notify> {
    static constexpr const char* name = "Notify";
    static constexpr const char* message = "Notify already exists. Try Notify.notify to get it";
    static Owner make()
    {
        Notify::instance();
        return nullptr;
    }
};

struct TextFieldToolRow : Row<TextFieldTool> {
    static constexpr const char* name = "TextFieldTool";
    static constexpr const char* message = "TextFieldTool already exists!";
    static Owner make()
    {
        TextFieldTool::textField();
        return nullptr;
    }
};

// A pool with nothing in it.
struct EmptyPool : ClipPooler {
    void makePool() override {}
};

struct ClipPoolerRow : Row<ClipPooler> {
    static constexpr const char* name = "ClipPooler";
    static constexpr const char* message = "ClipPooler already exists. Use ClipPooler.clipPooler to get it !";
    static Owner make() { return ClipPooler::create<EmptyPool>(); }
    static ClipPooler* existing() { return ClipPooler::clipPooler(); }
    static void makeAnother() { ClipPooler::create<EmptyPool>(); }
    // The owner still holds the pool object.
    static void letGo(Owner&) { ClipPooler::destroy(); }
};

struct ClassExtractorRow : Row<ClassExtractor> {
    static constexpr const char* name = "ClassExtractor";
    static constexpr const char* message = "ClassExtractor already exists. Try ClassExtractor.classExtractor to get it";
    static Owner make() { return std::make_shared<ClassExtractor>(); }
    static ClassExtractor* existing() { return ClassExtractor::classExtractor(); }
    static void letGo(Owner& extractor) { extractor.reset(); }
};

struct AlertBoxRow : Row<AlertBox> {
    static constexpr const char* name = "AlertBox";
    static constexpr const char* message = "AlertBox already exists. Use AlertBox.alertBox to get it !";
    static Owner make()
    {
        AlertBox::isShowing();
        return nullptr;
    }
    // The box itself lives until the frame ends; the next call already makes a new one.
    static void letGo(Owner&) { AlertBox::destroy(); }
};

struct ScreenManagerRow : Row<ScreenManager> {
    static constexpr const char* name = "ScreenManager";
    static constexpr const char* message = "ScreenManager already exists. Try ScreenManager.screenManager to get it";
    static Owner make() { return ScreenManager::create({}); }
    static ScreenManager* existing() { return ScreenManager::screenManager(); }
    static void makeAnother() { ScreenManager another({}); }
    // Main keeps the manager until it has reported.
    static void letGo(Owner& manager) { static_cast<ScreenManager*>(manager.get())->destroy(); }
};

struct LocalDataManagerRow : Row<LocalDataManager> {
    static constexpr const char* name = "LocalDataManager";
    static constexpr const char* message = "LocalDataManager already exists. Try LocalDataManager.localDataManager to get it";
    static Owner make() { return std::make_shared<LocalDataManager>(); }
    static LocalDataManager* existing() { return LocalDataManager::localDataManager(); }
    static void letGo(Owner& store) { store.reset(); }
};

struct NetworkDataManagerRow : Row<NetworkDataManager> {
    static constexpr const char* name = "NetworkDataManager";
    static constexpr const char* message =
        "NetworkDataManager already exists. Try NetworkDataManager.networkDataManager to get it";
    static Owner make()
    {
        NetworkDataManager::networkDataManager();
        return nullptr;
    }
    static void letGo(Owner&) { NetworkDataManager::dispose(); }
};

struct EventManagerRow : Row<EventManager> {
    static constexpr const char* name = "EventManager";
    static constexpr const char* message =
        "Il y a déjà une occurence de EventManager. Utilisez EventManager.eventManager pour la récupérer";
    static Owner make()
    {
        EventManager::eventManager();
        return nullptr;
    }
};

struct GestureRow : Row<Gesture> {
    static constexpr const char* name = "Gesture";
    static constexpr const char* message =
        "Une occurence de varnock.gesture::Gesture existe déjà. Veuillez utiliser le méthodes statiques";
    static Owner make()
    {
        rt::Stage& stage = *AppStage::stage();
        Gesture::init(stage, stage.fullScreenWidth(), stage.fullScreenHeight());
        return nullptr;
    }
    static Gesture* existing() { return Gesture::gesture(); }
};

template <class R>
class SingleInstanceTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        if (R::onTheTestsStage)
            appStage.emplace(stage());
    }
    void TearDown() override
    {
        if (R::existing())
            R::letGo(next ? next : first);
        first.reset();
        next.reset();
        appStage.reset();
        RuntimeFixture::TearDown();
    }

    std::optional<AppStage> appStage;
    Owner first;
    Owner next;
};

using Rows = ::testing::Types<MainRow, AppStageRow, AppEditionRow, LabelRow, UserRow, ServerUpdateRow, ImageLoaderRow,
                              NotifyRow, TextFieldToolRow, ClipPoolerRow, ClassExtractorRow, AlertBoxRow,
                              ScreenManagerRow, LocalDataManagerRow, NetworkDataManagerRow, EventManagerRow,
                              GestureRow>;

struct RowName {
    template <class R>
    static std::string GetName(int)
    {
        return R::name;
    }
};

TYPED_TEST_SUITE(SingleInstanceTest, Rows, RowName);

TYPED_TEST(SingleInstanceTest, ASecondFailsWithTheClassMessageAndTheFirstStays)
{
    this->first = TypeParam::make();
    auto* const made = TypeParam::existing();
    ASSERT_NE(made, nullptr);
    try {
        TypeParam::makeAnother();
        FAIL() << "a second instance was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), TypeParam::message);
    }
    EXPECT_EQ(TypeParam::existing(), made);
}

TYPED_TEST(SingleInstanceTest, OnceLetGoANewOneIsMadeAtOnce)
{
    this->first = TypeParam::make();
    TypeParam::letGo(this->first);
    EXPECT_EQ(TypeParam::existing(), nullptr);
    this->next = TypeParam::make();
    EXPECT_NE(TypeParam::existing(), nullptr);
}

// A class whose statics act on the last one built.
struct Latest {
    SingleInstance<Latest>::LastBuilt claim{this};
};

TEST(LastBuiltClaim, ANewOneTakesOverAndOnlyTheCurrentOnesEndLeavesNone)
{
    auto first = std::make_unique<Latest>();
    EXPECT_EQ(SingleInstance<Latest>::existing(), first.get());
    auto second = std::make_unique<Latest>();
    EXPECT_EQ(SingleInstance<Latest>::existing(), second.get());
    first.reset();  // an older one's end leaves the newer one in place
    EXPECT_EQ(SingleInstance<Latest>::existing(), second.get());
    second->claim.giveUp();
    EXPECT_EQ(SingleInstance<Latest>::existing(), nullptr);
    auto third = std::make_unique<Latest>();
    second.reset();  // one that gave up already takes nothing with it
    EXPECT_EQ(SingleInstance<Latest>::existing(), third.get());
}

// A class whose statics act on the first one built, while it holds.
struct Earliest {
    SingleInstance<Earliest>::FirstHolds claim{this};
};

TEST(FirstHoldsClaim, OneBuiltWhileAnotherHoldsStaysOutEvenAfterTheHolderGoes)
{
    auto first = std::make_unique<Earliest>();
    auto second = std::make_unique<Earliest>();
    EXPECT_TRUE(first->claim.holds());
    EXPECT_FALSE(second->claim.holds());
    EXPECT_EQ(SingleInstance<Earliest>::existing(), first.get());
    second->claim.giveUp();  // one that does not hold gives up nothing
    EXPECT_EQ(SingleInstance<Earliest>::existing(), first.get());
    first.reset();
    EXPECT_EQ(SingleInstance<Earliest>::existing(), nullptr);
    EXPECT_FALSE(second->claim.holds());
    auto third = std::make_unique<Earliest>();  // built while none holds
    EXPECT_TRUE(third->claim.holds());
    second.reset();
    EXPECT_EQ(SingleInstance<Earliest>::existing(), third.get());
    third->claim.giveUp();
    EXPECT_EQ(SingleInstance<Earliest>::existing(), nullptr);
}

// Services made on first use that write down when they end; the second one has its
// own dispose, which the scope must run rather than drop the instance bare.
std::vector<std::string>* endings = nullptr;

template <char Name>
struct Service {
    Service() : claim(this) {}
    ~Service() { endings->push_back(std::string(1, Name)); }
    static constexpr const char* SECOND_INSTANCE_ERROR = "Service: one only";
    SingleInstance<Service>::Claim claim;
};

struct ServiceWithOwnDispose {
    ServiceWithOwnDispose() : claim(this) {}
    ~ServiceWithOwnDispose() { endings->push_back("own"); }
    static constexpr const char* SECOND_INSTANCE_ERROR = "ServiceWithOwnDispose: one only";
    static void dispose()
    {
        endings->push_back("own dispose");
        SingleInstance<ServiceWithOwnDispose>::dispose();
    }
    SingleInstance<ServiceWithOwnDispose>::Claim claim;
};

TEST(InstanceScopeTest, ItEndsWhatWasMadeWhileItLivedLastFirstWithTheirOwnDisposeAndLeavesTheRest)
{
    std::vector<std::string> ended;
    endings = &ended;
    SingleInstance<Service<'a'>>::instance();  // made before any scope: not its to end
    {
        InstanceScope outer;
        SingleInstance<Service<'b'>>::instance();
        SingleInstance<ServiceWithOwnDispose>::instance();
        {
            InstanceScope inner;
            SingleInstance<Service<'c'>>::instance();
        }
        EXPECT_EQ(ended, (std::vector<std::string>{"c"}));
        EXPECT_EQ(SingleInstance<Service<'c'>>::existing(), nullptr);
        SingleInstance<Service<'b'>>::dispose();  // let go by hand, then made again
        SingleInstance<Service<'b'>>::instance();
        ended.clear();
    }
    EXPECT_EQ(ended, (std::vector<std::string>{"b", "own dispose", "own"}));
    EXPECT_NE(SingleInstance<Service<'a'>>::existing(), nullptr);
    SingleInstance<Service<'a'>>::dispose();
    endings = nullptr;
}

}  // namespace
