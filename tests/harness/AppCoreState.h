#pragma once

#include "data/LocalDataManager.h"
#include "data/NetworkDataManager.h"
#include "models/AppEdition.h"
#include "models/Label.h"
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
        AppEdition::overrideRootUrl(rootUrl);
        AppEdition::CODE_NAME = AppEdition::TOLVANE;
    }
    ~AppCoreState()
    {
        NetworkDataManager::dispose();
        AppEdition::CODE_NAME = AppEdition::TOLVANE;
        AppEdition::DEBUG = false;
        AppEdition::overrideRootUrl("");
        AppEdition::setVersion("");
        Label::setLabels(rt::XmlElement("labels"));
    }

    // The authority tests present to write into the model.
    static inline const Namespace appNamespace{"application", AppEdition::APPLICATION_NAMESPACE};

    std::unique_ptr<LocalDataManager> store = std::make_unique<LocalDataManager>();
};
