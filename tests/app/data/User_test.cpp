/*
 * Checks how User reads and writes the one user record kept in local storage. Tests plant a record
 * with store(), which goes straight to LocalDataManager, then read it through User's getters or
 * change it through its setters. A language set through User, or chosen by init, must also show up
 * in Model, so several tests check both places.
 */
#include "harness/AppCoreState.h"

#include "data/User.h"

#include "harness/RuntimeFixture.h"
#include "runtime/services/AppServices.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class UserTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        // The core is made once the base fixture is up and dropped before the base goes down, so
        // it lives wholly within the runtime's lifetime.
        RuntimeFixture::SetUp();
        core_ = std::make_unique<AppCoreState>();
    }
    void TearDown() override
    {
        core_.reset();
        RuntimeFixture::TearDown();
    }
    // Bypasses User's own setters, so a test can plant values they would refuse, such as a bare
    // string.
    void store(const rt::Record& user) { LocalDataManager::setLocalData(LocalDataManager::USER, user); }

private:
    std::unique_ptr<AppCoreState> core_;
};

// A language reported by the device and the one the first record should hold.
struct DeviceLanguage {
    const char* device;
    const char* chosen;
};

class UserInit : public UserTest, public ::testing::WithParamInterface<DeviceLanguage> {};

TEST_P(UserInit, FirstRecordHoldsTheDeviceLanguageWhenTheAppHasIt)
{
    // The override has to be in place before init, which picks the language from it: "de" falls
    // back to "en", and "FR" is stored in lower case as "fr".
    runtime().services().setLanguageOverride(GetParam().device);
    User::init();
    // Comparing the whole record also proves that init writes no other key.
    EXPECT_EQ(User::DATA(), rt::Record({{"language", GetParam().chosen}}));
    EXPECT_EQ(Model::getText(Model::LANGUAGE), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Devices, UserInit,
                         ::testing::Values(DeviceLanguage{"de", "en"}, DeviceLanguage{"nl", "nl"},
                                           DeviceLanguage{"FR", "fr"}, DeviceLanguage{"en", "en"}),
                         [](const auto& test) { return std::string(test.param.device); });

TEST_F(UserTest, InitLeavesAStoredRecordAlone)
{
    store({{"language", "nl"}, {"user_token", "u-1"}});
    runtime().services().setLanguageOverride("fr");
    User::init();
    EXPECT_EQ(User::USER_TOKEN(), "u-1");
    EXPECT_EQ(User::LANGUAGE(), "nl");
}

TEST_F(UserTest, ReadingConvertsTheStoredValues)
{
    // Numbers are cut toward zero (1.9 gives 1, -7.5 gives -7), numeric text is parsed, other text
    // gives 0, true gives 1, and 5e12 is held at the largest 32-bit value.
    store({{"record", 120},
           {"team_token", nullptr},
           {"profile_updated", "1"},
           {"use_groseilles", 1.9},
           {"use_group", "yes"},
           {"ranking_type", true},
           {"use_by_fonction", 5e12},
           {"pellum_member", -7.5}});
    EXPECT_EQ(User::RECORD(), "120");
    EXPECT_EQ(User::TEAM_TOKEN(), std::nullopt);   // null
    EXPECT_EQ(User::GROUP_TOKEN(), std::nullopt);  // missing
    // Missing values differ by getter: the token reads as empty text, the optional ones as
    // nullopt, and PERIODS as the word "undefined", or "null" when null is stored.
    EXPECT_EQ(User::USER_TOKEN(), "");
    EXPECT_EQ(User::PERIODS(), "undefined");
    EXPECT_EQ(User::PROFILE_UPDATED(), 1);
    EXPECT_EQ(User::USE_GROSEILLES(), 1);
    EXPECT_EQ(User::USE_GROUP(), 0);
    EXPECT_EQ(User::RANKING_TYPE(), 1);
    EXPECT_EQ(User::USE_BY_FONCTION(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(User::PELLUM_MEMBER(), -7);
    store({{"periods", nullptr}});
    EXPECT_EQ(User::PERIODS(), "null");
}

struct Names {
    const char* label;
    rt::Record record;
    const char* name;
};

class UserName : public UserTest, public ::testing::WithParamInterface<Names> {};

TEST_P(UserName, InitialDotAndLastName)
{
    store(GetParam().record);
    EXPECT_EQ(User::NAME(), GetParam().name);
}

// "É" takes two bytes in UTF-8, so the initial must be cut by character and not by byte. With an
// empty first name the dot and space go too.
INSTANTIATE_TEST_SUITE_P(
    Names, UserName,
    ::testing::Values(Names{"plain", {{"firstname", "Julie"}, {"lastname", "Petit"}}, "J. Petit"},
                      Names{"accentedInitial", {{"firstname", "Émilie"}, {"lastname", "Roux"}}, "É. Roux"},
                      Names{"emptyFirstName", {{"firstname", ""}, {"lastname", "Roux"}}, "Roux"},
                      Names{"noNames", rt::Record::object(), ""}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(UserTest, NothingStoredGivesEmptyValuesAndWritesNothing)
{
    EXPECT_EQ(User::DATA(), std::nullopt);
    EXPECT_EQ(User::USER_TOKEN(), "");
    EXPECT_EQ(User::ROLE(), std::nullopt);
    EXPECT_EQ(User::NAME(), "");
    EXPECT_EQ(User::PERIODS(), "undefined");
    EXPECT_EQ(User::PROFILE_UPDATED(), 0);
    // A setter needs a record to change; without one it returns false and creates nothing, as the
    // next line confirms.
    EXPECT_FALSE(User::setFIRSTNAME("Anna"));
    EXPECT_EQ(User::DATA(), std::nullopt);
}

TEST_F(UserTest, DamagedRecordReadsEmptyAndInitReplacesIt)
{
    // A string stands where a record belongs: getters treat it as nothing stored, setters refuse,
    // and init overwrites it, unlike a proper record, which it leaves alone.
    store("not a record");
    EXPECT_EQ(User::USER_TOKEN(), "");
    EXPECT_FALSE(User::setMAXIME("Allez"));
    runtime().services().setLanguageOverride("nl");
    User::init();
    EXPECT_EQ(User::LANGUAGE(), "nl");
}

TEST_F(UserTest, SettersReplaceOneKeyAndKeepTheRest)
{
    store({{"user_token", "u-1"}, {"language", "fr"}});
    // The key is not in the record yet, so the setter adds it; the second setTEL below replaces
    // it.
    EXPECT_TRUE(User::setTEL("0612345678"));
    EXPECT_TRUE(User::setPROFILE_UPDATED(2));
    EXPECT_TRUE(User::setLANGUAGE("nl"));
    EXPECT_EQ(User::DATA(),
              rt::Record({{"user_token", "u-1"}, {"language", "nl"}, {"tel", "0612345678"}, {"profile_updated", 2}}));
    EXPECT_EQ(Model::getText(Model::LANGUAGE), "nl");
    EXPECT_TRUE(User::setTEL("+32 470 12 34 56"));
    EXPECT_EQ(User::DATA()->at("tel"), "+32 470 12 34 56");
}

TEST_F(UserTest, SetDatasReplacesTheWholeRecord)
{
    store({{"user_token", "u-1"}, {"maxime", "local edit"}, {"profile_updated", 1}});
    // Keys absent from the new record are lost, not merged: "maxime" becomes nullopt and
    // "profile_updated" falls back to 0.
    EXPECT_TRUE(User::setDatas({{"user_token", "u-2"}, {"language", "en"}}));
    EXPECT_EQ(User::MAXIME(), std::nullopt);
    EXPECT_EQ(User::PROFILE_UPDATED(), 0);
    EXPECT_EQ(Model::getText(Model::LANGUAGE), "en");

    // Null is refused and the record of the call before stays.
    EXPECT_FALSE(User::setDatas(nullptr));
    EXPECT_EQ(User::USER_TOKEN(), "u-2");
}

}  // namespace
