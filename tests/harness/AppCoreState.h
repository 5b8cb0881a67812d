#pragma once

#include "Main.h"
#include "data/LocalDataManager.h"
#include "data/NetworkDataManager.h"
#include "models/Model.h"

#include <memory>
#include <string>

// The app core's class-wide state for one test: a store in the runtime's storage
// directory, the root address and the main edition whatever the build's, all put
// back when the test ends. Make it after the runtime.
class AppCoreState {
public:
    // A loopback port nobody listens on: a test without a server has its loads refused
    // at once, instead of waiting on a name lookup of the build's address.
    static inline const std::string NO_SERVER = "http://127.0.0.1:9/";
    // An empty `rootUrl` keeps the build's address.
    explicit AppCoreState(const std::string& rootUrl = NO_SERVER)
    {
        Main::overrideRootUrl(rootUrl);
        Main::CODE_NAME = Main::TOLVANE;
    }
    ~AppCoreState()
    {
        NetworkDataManager::dispose();
        Main::CODE_NAME = Main::TOLVANE;
        Main::DEBUG = false;
        Main::overrideRootUrl("");
        Main::setVersion("");
        Main::setLabels(rt::XmlElement("labels"));
    }

    // The authority tests present to write into the model.
    static inline const Namespace appNamespace{"application", Main::APPLICATION_NAMESPACE};

    std::unique_ptr<LocalDataManager> store = std::make_unique<LocalDataManager>();
};
