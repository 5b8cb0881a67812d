#pragma once

#include "data/PictureLoad.h"
#include "data/ServerReply.h"
#include "models/UserRecord.h"
#include "toolkit/net/DynamicLoader.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/core/Callback.h"
#include "runtime/core/Record.h"
#include "runtime/events/EventDispatcher.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The app's view of the signed-in user. The user's record lives in the local store
// under "user"; every getter reads it afresh and every setter writes the whole record
// back, so nothing of the user is kept here.
//
// While no record is stored (between logout and the next start-up) the getters give
// their empty values (nothing, "", "undefined" for PERIODS, 0) and the setters write
// nothing and return false.
class User : public rt::EventDispatcher {
public:
    using InfosCallback = rt::Callback<const ServerReply&>;
    // Receives a loader showing the picture, or nullptr when there is none.
    using AvatarCallback = rt::Callback<const DynamicLoaderPtr&>;

    // Made by the first `init` or `setDatas`; a second one fails with this.
    static constexpr const char* SECOND_INSTANCE_ERROR = "User already exists.";

    // The singleton, or nullptr before the first `init` or `setDatas`.
    static User* user() { return Single::existing(); }

    // When no record is stored, stores one holding only the device's language ("fr",
    // "en" or "nl", else "en") and makes it the model's language.
    static void init();
    // Replaces the whole record with `userObject` and makes its language the model's;
    // false, and nothing changes, when `userObject` is not a record.
    static bool setDatas(const rt::Record& userObject);

    // The stored record itself, or nothing.
    static std::optional<rt::Record> DATA();

    // Texts of the record; nothing when the key is missing or null.
    static std::optional<std::string> LANGUAGE() { return text("language"); }
    static std::optional<std::string> TEAM_TOKEN() { return text("team_token"); }
    static std::optional<std::string> TEAM_NAME() { return text("team_name"); }
    static std::optional<std::string> GROUP_TOKEN() { return text("group_token"); }
    static std::optional<std::string> GROUP_NAME() { return text("group_name"); }
    static std::optional<std::string> CIRCLE_TOKEN() { return text("circle_token"); }
    static std::optional<std::string> CIRCLE_NAME() { return text("circle_name"); }
    // The role code as stored, in lower case ("dc", "tl", "grp", "ceo").
    static std::optional<std::string> ROLE() { return text("role"); }
    static std::optional<std::string> FIRSTNAME() { return text("firstname"); }
    static std::optional<std::string> LASTNAME() { return text("lastname"); }
    static std::optional<std::string> EMAIL() { return text("email"); }
    static std::optional<std::string> MAXIME() { return text("maxime"); }
    static std::optional<std::string> POSTE() { return text("poste"); }
    static std::optional<std::string> AGENCE() { return text("agence"); }
    static std::optional<std::string> FENROW_TOKEN() { return text("fenrow_token"); }
    static std::optional<std::string> FONCTION_TOKEN() { return text("fonction_token"); }
    static std::optional<std::string> PICT_TOKEN() { return text("pict_token"); }
    static std::optional<std::string> PERIOD() { return text("period"); }
    static std::optional<std::string> RECORD() { return text("record"); }
    static std::optional<std::string> OBJECTIF() { return text("objectif"); }
    static std::optional<std::string> SCORE() { return text("score"); }
    static std::optional<std::string> CURRENT_VERSION() { return text("current_version"); }

    // The user's token; the empty text when nobody is signed in.
    static std::string USER_TOKEN() { return text("user_token").value_or(""); }
    // "A. Lastname" (see UserRecord::name).
    static std::string NAME();
    // The circle's period codes, comma-separated; "undefined" when missing, "null" when null.
    static std::string PERIODS();
    // PERIODS split at its commas, in its order: {""} for an empty text.
    static std::vector<std::string> PERIOD_CODES();

    // Integers of the record; 0 when missing, null or not a number.
    static std::int32_t PROFILE_UPDATED() { return integer("profile_updated"); }
    static std::int32_t USE_GROSEILLES() { return integer("use_groseilles"); }
    static std::int32_t USE_GROUP() { return integer("use_group"); }
    static std::int32_t USE_BY_FONCTION() { return integer("use_by_fonction"); }
    static std::int32_t RANKING_TYPE() { return integer("ranking_type"); }
    static std::int32_t PELLUM_MEMBER() { return integer("pellum_member"); }

    // Setters: each replaces one key of the stored record and writes it back; false
    // when no record is stored or the store refused the write.
    // The language also becomes the model's.
    static bool setLANGUAGE(const std::string& language);
    static bool setFIRSTNAME(const std::string& firstname) { return write("firstname", firstname); }
    static bool setLASTNAME(const std::string& lastname) { return write("lastname", lastname); }
    static bool setEMAIL(const std::string& email) { return write("email", email); }
    // Kept as text, so a leading 0 or "+" survives.
    static bool setTEL(const std::string& tel) { return write("tel", tel); }
    static bool setMAXIME(const std::string& maxime) { return write("maxime", maxime); }
    static bool setPICT_TOKEN(const std::string& pictToken) { return write("pict_token", pictToken); }
    static bool setPERIODS(const std::string& periods) { return write("periods", periods); }
    static bool setCURRENT_VERSION(const std::string& version) { return write("current_version", version); }
    static bool setPROFILE_UPDATED(std::int32_t value) { return write("profile_updated", value); }
    static bool setUSE_GROSEILLES(std::int32_t value) { return write("use_groseilles", value); }
    static bool setUSE_GROUP(std::int32_t value) { return write("use_group", value); }
    static bool setUSE_BY_FONCTION(std::int32_t value) { return write("use_by_fonction", value); }
    static bool setRANKING_TYPE(std::int32_t value) { return write("ranking_type", value); }

    // Asks the server for the user's whole record again ("user_infos"); the callback
    // gets the reply unchanged, `response.user` being the record on success.
    static void getInfos(InfosCallback callbackFunction);
    // The user's own small picture, from the picture cache or else the server: the
    // callback hears once, later, with a loader that shows it (smoothing on), or with
    // nullptr before any record was read or stored (then at once), after a failed fetch
    // or when the picture does not decode. A miss first empties the user's folder.
    static void getAvatar(AvatarCallback callbackFunction);
    // Empties the user's picture folder, making it when it is missing; nothing for a
    // user token that names no folder (none signed in).
    static void deleteObsoleteAvatars();

private:
    using Single = SingleInstance<User>;

    void avatarEnded(std::uint64_t id, PictureLoad& load, PictureLoad::Outcome outcome);
    static UserRecord stored();
    static std::optional<std::string> text(const char* key) { return stored().text(key); }
    static std::int32_t integer(const char* key) { return stored().integer(key); }
    static bool write(const char* key, rt::Record value);

    std::map<std::uint64_t, std::shared_ptr<PictureLoad>> avatarLoads_;
    std::uint64_t lastAvatarLoad_ = 0;
    Single::Claim claim_{this};
};
