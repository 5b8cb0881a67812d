#include "data/LocalDataManager.h"

#include "models/AppEdition.h"
#include "models/Model.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/store/KeyValueStore.h"

#include <random>

namespace {

// This file's authority to write into the model registry.
struct SE {
    static inline const Namespace NAME_SPACE{"application", AppEdition::APPLICATION_NAMESPACE};
};

}  // namespace

LocalDataManager::LocalDataManager(rt::KeyValueStore::ReadCache readCache)
{
    store_ = std::make_unique<rt::KeyValueStore>(AppEdition::APPLICATION_NAME, rt::Runtime::current().storageDirectory(),
                                                 readCache);
    if (!store_->isOpen())
        rt::log::error("LocalDataManager", "no device store could be opened; nothing is kept after the app closes");
    fixDeviceIdentifier();
}

LocalDataManager::~LocalDataManager() = default;

void LocalDataManager::fixDeviceIdentifier()
{
    const auto stored = getLocalData(UNIQUE_ID);
    if (stored && stored->is_string() && !stored->get_ref<const std::string&>().empty()) {
        Model::setInfos(Model::UNIQUE_ID, *stored, SE::NAME_SPACE);
        return;
    }
    // The first read of the model makes its defaults, the fresh identifier among them.
    if (const auto fresh = Model::getInfos(Model::UNIQUE_ID))
        setLocalData(UNIQUE_ID, *fresh);
}

std::optional<rt::Record> LocalDataManager::getLocalData(const std::string& name)
{
    const LocalDataManager* self = Single::existing();
    if (!self)
        return std::nullopt;
    return self->store_->get(name);
}

bool LocalDataManager::setLocalData(const std::string& name, const rt::Record& value)
{
    // The store says itself why a write failed: one line per failed write.
    if (LocalDataManager* self = Single::existing())
        return self->store_->set(name, value);
    rt::log::warn("LocalDataManager::setLocalData", "no store exists; \"" + name + "\" is not kept");
    return false;
}

void LocalDataManager::reset()
{
    if (LocalDataManager* self = Single::existing(); self && !self->store_->clear())
        rt::log::warn("LocalDataManager::reset", "the store could not be cleared");
    static std::mt19937_64 random{std::random_device{}()};
    Model::setInfos(Model::LABELS_CHECKSUM, std::uniform_real_distribution<double>(0.0, 1.0)(random), SE::NAME_SPACE);
}
