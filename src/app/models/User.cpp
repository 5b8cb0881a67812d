/*
 * Joins two places that hold the user's data: the record stored under LocalDataManager::USER and
 * the language in the model registry. Reads fetch the record again on each call, so no copy here
 * can go stale. Changes store the whole record, and those that bring a language pass it to the
 * model too. One User exists at a time; `init` and `setDatas` make it when there is none.
 */
#include "models/User.h"

#include "Main.h"
#include "data/LocalDataManager.h"
#include "models/Model.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/services/AppServices.h"

#include <memory>
#include <stdexcept>

namespace {

// This file's authority to write into the model registry.
struct SE {
    static inline const Namespace NAME_SPACE{"application", Main::APPLICATION_NAMESPACE};
};

// Set by the constructor and cleared by the destructor, so it also finds a User that `owned` does
// not hold.
User* singleton = nullptr;

std::unique_ptr<User>& owned()
{
    static std::unique_ptr<User> user;
    return user;
}

// Exact matches only: "nl" stays "nl", while "de" or "fr-FR" becomes "en".
std::string supportedLanguage(const std::string& deviceLanguage)
{
    for (const char* code : {Model::FR, Model::EN, Model::NL})
        if (deviceLanguage == code)
            return code;
    return Model::EN;
}

}  // namespace

User::User()
{
    // A constructor that throws runs no destructor, so the pointer to the first User stays in
    // place.
    if (singleton)
        throw std::logic_error(SECOND_INSTANCE_ERROR);
    singleton = this;
}

User::~User()
{
    if (singleton == this)
        singleton = nullptr;
}

User* User::user()
{
    return singleton;
}

User& User::instance()
{
    // The constructor sets `singleton` itself, so the pointer is valid at the return.
    if (!singleton)
        owned() = std::make_unique<User>();
    return *singleton;
}

void User::init()
{
    instance();
    const auto record = LocalDataManager::getLocalData(LocalDataManager::USER);
    if (record && record->is_object())
        return;
    if (record)
        rt::log::warn("User::init", "stored user record is damaged; starting a new one");
    // AppServices gives the code in lower case already.
    const std::string language = supportedLanguage(rt::Runtime::current().services().deviceLanguage());
    LocalDataManager::setLocalData(LocalDataManager::USER, rt::Record{{"language", language}});
    Model::setInfos(Model::LANGUAGE, language, SE::NAME_SPACE);
}

bool User::setDatas(const rt::Record& userObject)
{
    instance();
    if (!userObject.is_object()) {
        rt::log::warn("User::setDatas", "the user data is not a record; the stored record is kept");
        return false;
    }
    const bool stored = LocalDataManager::setLocalData(LocalDataManager::USER, userObject);
    // The model takes the language even when storing returned false; a missing, null or empty
    // language leaves the model as it was.
    if (const auto language = UserRecord(userObject).text("language"); language && !language->empty())
        Model::setInfos(Model::LANGUAGE, *language, SE::NAME_SPACE);
    return stored;
}

std::optional<rt::Record> User::DATA()
{
    return LocalDataManager::getLocalData(LocalDataManager::USER);
}

UserRecord User::stored()
{
    return UserRecord(DATA());
}

std::string User::NAME()
{
    return stored().name();
}

std::string User::PERIODS()
{
    // Read from the raw record because `UserRecord::text` gives the same answer for a missing
    // field and a null one, which need different words here.
    const auto periods = rt::field(stored().data(), "periods");
    if (!periods)
        return "undefined";
    return periods->is_null() ? "null" : rt::toText(*periods);
}

bool User::setLANGUAGE(const std::string& language)
{
    // The model changes first, so the new language applies even when no record is stored and
    // `write` returns false.
    Model::setInfos(Model::LANGUAGE, language, SE::NAME_SPACE);
    return write("language", language);
}

bool User::write(const char* key, rt::Record value)
{
    UserRecord record = stored();
    if (!record.exists()) {
        rt::log::warn("User", std::string("no user record is stored; ") + key + " is not written");
        return false;
    }
    // A copy is changed and stored whole, so the other fields keep their values.
    rt::Record data = record.data();
    data[key] = std::move(value);
    return LocalDataManager::setLocalData(LocalDataManager::USER, data);
}
