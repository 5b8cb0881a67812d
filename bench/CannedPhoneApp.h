#pragma once

#include "data/LocalDataManager.h"
#include "data/NetworkDataManager.h"
#include "data/User.h"
#include "harness/CannedHttpServer.h"
#include "models/AppEdition.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/system/AppStage.h"

#include "runtime/app/Runtime.h"

#include <filesystem>
#include <memory>
#include <string>

namespace bench {

// The app on a 1080 x 1920 phone against a canned server, for one benchmark run: its
// own runtime on a virtual clock with storage in the temporary folder `storageName`,
// gestures on and a rep signed in. Its end lets the app's shared state go.
class CannedPhoneApp {
public:
    CannedPhoneApp(const CannedHttpServer& server, const std::string& storageName)
    {
        const auto storage = std::filesystem::temp_directory_path() / storageName;
        std::filesystem::create_directories(storage);
        rt::RuntimeOptions options;
        options.stageWidth = 1080;
        options.stageHeight = 1920;
        options.virtualClock = true;
        options.window = false;
        options.storageDirectory = storage.string();
        runtime_ = std::make_unique<rt::Runtime>(options);
        appStage_ = std::make_unique<AppStage>(runtime_->stage());
        edition_.overrideRootUrl(server.rootUrl());
        Gesture::init(runtime_->stage(), 1080, 1920);
        Gesture::activate();
        store_ = std::make_unique<LocalDataManager>();
        User::setDatas({{"user_token", "me"}, {"role", "dc"}, {"team_token", "t0"}, {"circle_token", "c"}});
    }
    ~CannedPhoneApp()
    {
        store_.reset();
        NetworkDataManager::dispose();
    }
    CannedPhoneApp(const CannedPhoneApp&) = delete;
    CannedPhoneApp& operator=(const CannedPhoneApp&) = delete;

    rt::Runtime& runtime() { return *runtime_; }

private:
    std::unique_ptr<rt::Runtime> runtime_;
    std::unique_ptr<AppStage> appStage_;
    AppEdition edition_;
    std::unique_ptr<LocalDataManager> store_;
};

}  // namespace bench
