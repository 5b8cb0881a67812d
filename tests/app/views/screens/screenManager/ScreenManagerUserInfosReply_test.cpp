// What the screen manager makes of a `user_infos` reply, whatever JSON (or none)
// it holds: only an I/O error is retried; a reply that brings no usable user record
// (none, or one whose token, role or a field has the wrong type) builds the signed-in
// app on the stored one, as a server error does, also at the next start.

#include "harness/CannedServerApp.h"

#include "data/User.h"
#include "toolkit/blittingAPI/display/clipPooler/ClipPooler.h"
#include "views/alertBox/AlertBox.h"

#include "runtime/standins/PushService.h"

namespace {

struct InfosReply {
    const char* name;
    std::string body;
    // Whether the reply's user record replaces the one the sign-in stored.
    bool storesItsRecord = false;
};

rt::Record freshUser()
{
    rt::Record user = CannedServerApp::user("dc");
    user["firstname"] = "Fresh";
    return user;
}

// A fresh record, but with `key` holding `value`: the reply's record can't be used.
std::string replyWithUserField(const char* key, rt::Record value)
{
    rt::Record user = freshUser();
    user[key] = std::move(value);
    return CannedServerApp::response(user);
}

class UserInfosReply : public CannedServerApp, public testing::WithParamInterface<InfosReply> {
protected:
    // The state of a signed-in start: the app shown on `user`'s record, the push
    // tags set, the start-up background gone for the logo, no access screen and no
    // message, and one user_infos request per start (`starts`), never retried.
    void expectSignedInOn(const rt::Record& user, std::size_t starts)
    {
        ASSERT_TRUE(stepUntil(signedIn, 10'000));
        step(ScreenManager::USER_INFOS_RETRY * 1000 + 1000);
        EXPECT_EQ(ScreenManager::screenManager()->accessScreen(), nullptr);
        EXPECT_EQ(User::DATA(), user);
        EXPECT_EQ(runtime().push().tags().at("userAlias"), user["user_token"].get<std::string>());
        EXPECT_EQ(ClipPooler::clip(FenrowClipPooler::APP_BG)->renderedObjectClassName(), "LogoGraph");
        EXPECT_FALSE(AlertBox::isShowing());
        EXPECT_EQ(canned.seenOn(NetworkDataManager::USER_INFOS), starts);
    }
};

TEST_P(UserInfosReply, LeadsToTheSignedInAppAfterASignInAndAtTheNextStart)
{
    answerUserInfos(GetParam().body);
    launchCanned();
    signIn("AnyCode1");
    const rt::Record expected = GetParam().storesItsRecord ? freshUser() : user("dc");
    expectSignedInOn(expected, 1);

    relaunchCanned();  // a start with the stored token
    expectSignedInOn(expected, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, UserInfosReply,
    testing::Values(InfosReply{"aUserRecord", CannedServerApp::response(freshUser()), true},
                    InfosReply{"anEmptyList", "[]"}, InfosReply{"null", "null"}, InfosReply{"aNumber", "5"},
                    InfosReply{"aText", R"("user")"}, InfosReply{"aTypeThatIsNotText", R"({"type": 5})"},
                    InfosReply{"aResponseThatIsNotARecord", R"({"type": "response", "success": true, "response": []})"},
                    InfosReply{"aUserThatIsNotARecord",
                               R"({"type": "response", "success": true, "response": {"user": "u-canned-dc"}})"},
                    InfosReply{"aUserTokenThatIsNull", replyWithUserField("user_token", nullptr)},
                    InfosReply{"anEmptyUserToken", replyWithUserField("user_token", "")},
                    InfosReply{"aRoleThatIsANumber", replyWithUserField("role", 2)},
                    InfosReply{"aRoleThatIsNoRole", replyWithUserField("role", "boss")},
                    InfosReply{"aLanguageThatIsANumber", replyWithUserField("language", 1)},
                    InfosReply{"aNameThatIsARecord", replyWithUserField("firstname", rt::Record{{"x", 1}})},
                    InfosReply{"aFlagThatIsNoNumber", replyWithUserField("use_groseilles", "yes")},
                    InfosReply{"aServerError", R"({"type": "error", "success": false, "message": "no such user"})"},
                    InfosReply{"noJsonAtAll", "<html>busy</html>"}),
    [](const testing::TestParamInfo<InfosReply>& row) { return std::string(row.param.name); });

}  // namespace
