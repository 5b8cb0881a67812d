#pragma once

#include "data/LocalDataManager.h"
#include "data/NetworkDataManager.h"
#include "models/AppEdition.h"
#include "models/Label.h"
#include "models/Model.h"
#include "toolkit/utils/InstanceScope.h"

#include <memory>
#include <string>

// The app core's state for one test: a store in the runtime's storage directory, the
// edition (the main one at the test's root address, whatever the build's), the labels
// and the services made on first use meanwhile, all gone with it (the services first).
// Make it after the runtime.
class AppCoreState {
public:
    // A loopback port nobody listens on: a test without a server has its loads refused
    // at once, instead of waiting on a name lookup of the build's address.
    static inline const std::string NO_SERVER = "http://127.0.0.1:9/";
    // An empty `rootUrl` keeps the build's address.
    explicit AppCoreState(const std::string& rootUrl = NO_SERVER)
    {
        edition.overrideRootUrl(rootUrl);
        edition.setCodeName(AppEdition::TOLVANE);
    }
    // The authority tests present to write into the model.
    static inline const Namespace appNamespace{"application", AppEdition::APPLICATION_NAMESPACE};

    AppEdition edition;
    Label labels;
    std::unique_ptr<LocalDataManager> store = std::make_unique<LocalDataManager>();
    InstanceScope services;
};
