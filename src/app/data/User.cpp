/*
 * Reads and writes the signed-in user's record through LocalDataManager and fetches the user's
 * picture through PictureLoad. The single-key setters go through write, which reads the whole
 * record, changes one key and stores it all again. Where this code sets a language, it also passes
 * it to Model, so that the two agree. The instance itself holds only the picture loads under way:
 * getAvatar enters each under a new id, and avatarEnded takes it out and answers the caller.
 */
#include "data/User.h"

#include "data/ImageRequest.h"
#include "data/LocalDataManager.h"
#include "data/NetworkDataManager.h"
#include "data/PictureCache.h"
#include "models/AppEdition.h"
#include "models/Model.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Guard.h"
#include "runtime/core/Log.h"
#include "runtime/files/PrivateStorage.h"
#include "runtime/services/AppServices.h"

#include <memory>

namespace {

// This file's authority to write into the model registry.
struct SE {
    static inline const Namespace NAME_SPACE{"application", AppEdition::APPLICATION_NAMESPACE};
};

std::string supportedLanguage(const std::string& deviceLanguage)
{
    // The whole code has to match: "nl" is kept, while "de" falls back to Model::EN.
    for (const char* code : {Model::FR, Model::EN, Model::NL})
        if (deviceLanguage == code)
            return code;
    return Model::EN;
}

}  // namespace

void User::init()
{
    // Comes before the early return, because getAvatar answers nullptr at once as long as there is
    // no instance.
    Single::instance();
    const auto record = LocalDataManager::getLocalData(LocalDataManager::USER);
    // A usable record ends the start-up here; its language is not passed to Model by this method.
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
    Single::instance();
    if (!userObject.is_object()) {
        rt::log::warn("User::setDatas", "the user data is not a record; the stored record is kept");
        return false;
    }
    const bool stored = LocalDataManager::setLocalData(LocalDataManager::USER, userObject);
    // Model takes the language whatever the store answered, since the result speaks only of the
    // write. A missing or empty language leaves Model as it was.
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
    const auto periods = rt::field(stored().data(), "periods");
    if (!periods)
        return "undefined";
    return periods->is_null() ? "null" : rt::toText(*periods);
}

std::vector<std::string> User::PERIOD_CODES()
{
    // A missing list arrives as the text "undefined" and becomes the single code {"undefined"}.
    // That equals none of the codes ServerUpdate compares with, so no podium is requested.
    const std::string periods = PERIODS();
    std::vector<std::string> codes;
    std::size_t from = 0;
    // Each pass takes the text up to the next comma and continues behind it; the last code is
    // added after the loop. "s,m,se" gives "s" from position 0, "m" from 2 and "se" from 4. A
    // trailing comma gives a last empty code, and spaces are not trimmed.
    for (std::size_t comma; (comma = periods.find(',', from)) != std::string::npos; from = comma + 1)
        codes.push_back(periods.substr(from, comma - from));
    codes.push_back(periods.substr(from));
    return codes;
}

bool User::setLANGUAGE(const std::string& language)
{
    Model::setInfos(Model::LANGUAGE, language, SE::NAME_SPACE);
    return write("language", language);
}

bool User::write(const char* key, rt::Record value)
{
    UserRecord record = stored();
    // Writing a lone key without this test would store a record that init takes for a complete
    // one, and init would then no longer add the device's language.
    if (!record.exists()) {
        rt::log::warn("User", std::string("no user record is stored; ") + key + " is not written");
        return false;
    }
    rt::Record data = record.data();
    data[key] = std::move(value);
    return LocalDataManager::setLocalData(LocalDataManager::USER, data);
}

void User::getInfos(InfosCallback callbackFunction)
{
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::USER_INFOS, std::move(callbackFunction),
                                std::nullopt, {{"user_infos_token", USER_TOKEN()}, {"force", "true"}});
}

void User::getAvatar(AvatarCallback callbackFunction)
{
    User* existing = Single::existing();
    if (!existing) {
        rt::guarded("User::getAvatar callback", [&] { callbackFunction(nullptr); });
        return;
    }
    const std::string pictToken = PICT_TOKEN().value_or("");
    // With no picture token, or a user token that names no folder, this is empty: the load then
    // skips the cache and asks the server.
    auto file = PictureCache::fileOf(USER_TOKEN(), pictToken, ImageRequest::SMALL);
    // Done before the load starts, so the clearing cannot take away the file that this load writes
    // once its picture has decoded.
    if (!file || !rt::Runtime::current().storage().exists(*file))
        deleteObsoleteAvatars();  // a new picture: the old ones go

    User& self = *existing;
    // A fresh id for each call keeps several loads apart when they are under way together.
    const std::uint64_t id = ++self.lastAvatarLoad_;
    auto load = std::make_shared<PictureLoad>(std::move(file), pictToken);
    // avatarEnded casts this back to AvatarCallback, so exactly that type has to be stored; any
    // other would make the cast throw.
    load->loader().callbackFunction = std::move(callbackFunction);
    // The map keeps the load alive after this method returns and the local pointer is gone.
    self.avatarLoads_.emplace(id, load);
    load->start(PictureLoad::Done(self, "avatar ended", [&self, id](PictureLoad& ended, PictureLoad::Outcome outcome) {
        self.avatarEnded(id, ended, outcome);
    }));
}

void User::avatarEnded(std::uint64_t id, PictureLoad& load, PictureLoad::Outcome outcome)
{
    const auto found = avatarLoads_.find(id);
    if (found == avatarLoads_.end())
        return;
    // `load` is in the middle of its loader's dispatch: it goes at the end of the frame.
    rt::Runtime::current().releaseLater(found->second);
    // The erase makes `found` invalid, so releaseLater had to read it first. The entry is gone
    // before the callback runs, which may itself call getAvatar again.
    avatarLoads_.erase(found);
    const auto callback = std::any_cast<AvatarCallback>(load.loader().callbackFunction);
    // Every outcome but Decoded reaches the caller as nullptr, without telling a failed transfer
    // from a refusal or an undecodable picture.
    const DynamicLoaderPtr picture = outcome == PictureLoad::Outcome::Decoded ? load.loaderPtr() : nullptr;
    rt::guarded("User::getAvatar callback", [&] { callback(picture); });
}

void User::deleteObsoleteAvatars()
{
    PictureCache::emptyFolder(USER_TOKEN());
}
