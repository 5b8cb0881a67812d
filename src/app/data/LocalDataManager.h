#pragma once

#include "toolkit/utils/SingleInstance.h"

#include "runtime/core/Record.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/store/KeyValueStore.h"

#include <memory>
#include <optional>
#include <string>

// The device's persistent key-value store, named after the app and kept in the
// runtime's storage directory. Every write reaches the disk before it returns; reads
// after the first of a key come from memory.
//
// A store file that is missing, empty or damaged gives a fresh, empty store; when
// not even that can be made, the app runs on without one: reads give nothing and
// writes return false, each failure with a log line.
class LocalDataManager : public rt::EventDispatcher {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR =
        "LocalDataManager already exists. Try LocalDataManager.localDataManager to get it";

    // The keys of the store.
    static constexpr const char* USER = "user";
    static constexpr const char* ACCESS_TOKEN = "access_token";
    static constexpr const char* UNIQUE_ID = "uniqueID";
    static constexpr const char* VERSION = "version";
    static constexpr const char* LAST_DAY_OF_WEEK = "lastDayOfWeek";
    static constexpr const char* LAST_DAY_OF_MONTH = "lastDayOfMonth";
    static constexpr const char* LAST_DAY_OF_TRIMESTRE = "lastDayOfTrimestre";
    static constexpr const char* LAST_DAY_OF_QUADRIMESTRE = "lastDayOfQuadrimestre";
    static constexpr const char* LAST_DAY_OF_SEMESTRE = "lastDayOfSemestre";
    static constexpr const char* LAST_DAY_OF_YEAR = "lastDayOfYear";
    static constexpr const char* LAST_OBSOLETE_NOTIFIED = "last_obsolete_notified";

    // Opens the store and fixes the device identifier: the stored "uniqueID" goes into
    // the model, or the model's fresh one is stored. Fails with SECOND_INSTANCE_ERROR
    // while an instance exists; needs a runtime.
    LocalDataManager() : LocalDataManager(rt::KeyValueStore::ReadCache::On) {}
    // For benchmarks that measure the store's read cache: Bypass reads the file each time.
    explicit LocalDataManager(rt::KeyValueStore::ReadCache readCache);
    ~LocalDataManager() override;

    // The instance, or nullptr.
    static LocalDataManager* localDataManager() { return Single::existing(); }

    // The value stored under `name`, or nothing.
    static std::optional<rt::Record> getLocalData(const std::string& name);
    // Stores `value` under `name` on disk; false when it could not be written.
    static bool setLocalData(const std::string& name, const rt::Record& value);
    // Removes every key, then gives the model a random labels checksum so that the
    // last label patch's checksum is no longer sent.
    static void reset();

private:
    using Single = SingleInstance<LocalDataManager>;

    void fixDeviceIdentifier();

    std::unique_ptr<rt::KeyValueStore> store_;
    Single::Claim claim_{this};
};
