// Signing in with an access code, end to end against the stand-in server, which
// checks every request's signature itself.

#include "harness/AppFixture.h"
#include "harness/CannedServerApp.h"

#include "data/LocalDataManager.h"
#include "data/User.h"
#include "views/alertBox/AlertBox.h"
#include "views/textFieldTool/TextFieldTool.h"

#include "runtime/crypto/Digest.h"
#include "runtime/display/TextField.h"

namespace {

std::string storedSigningValue()
{
    const auto value = LocalDataManager::getLocalData(LocalDataManager::ACCESS_TOKEN);
    return value && value->is_string() ? value->get<std::string>() : "";
}

using SignIn = AppFixture;

TEST_F(SignIn, TheFieldTakesTwelveLettersAndDigitsOnly)
{
    launch();
    ASSERT_TRUE(waitForAccessField());
    runtime().typeText("ab c-é1234567890XYZ");
    EXPECT_EQ(access().codeField()->text(), "abc123456789");
    EXPECT_TRUE(access().codeField()->displayAsPassword());
}

TEST_F(SignIn, AcceptedCodeWithoutStrongHashSignsLaterRequestsWithItsSha1)
{
    launch();
    signIn("DemoRep00001");
    EXPECT_EQ(storedSigningValue(), rt::sha256Hex("DemoRep00001"));  // while the code is tried
    ASSERT_TRUE(stepUntil(signedIn, 10'000));
    EXPECT_EQ(storedSigningValue(), rt::sha1Hex("DemoRep00001"));
    // user_infos went through: the server accepted the SHA-1 signature.
    EXPECT_EQ(User::ROLE().value_or(""), "dc");
    EXPECT_FALSE(User::DATA()->contains("strong_hash"));
    step(1000);
    saveStage("signin-signed-in");
}

TEST_F(SignIn, AcceptedCodeWithStrongHashKeepsItOutOfTheRecord)
{
    launch();
    signIn("DemoLead0001");
    ASSERT_TRUE(stepUntil(signedIn, 10'000));
    EXPECT_NE(storedSigningValue(), rt::sha1Hex("DemoLead0001"));
    EXPECT_NE(storedSigningValue(), rt::sha256Hex("DemoLead0001"));
    EXPECT_FALSE(User::DATA()->contains("strong_hash"));
}

TEST_F(SignIn, WrongCodeShowsTheFrenchToastAndAnEmptyField)
{
    launch();
    signIn("WrongCode999");
    ASSERT_TRUE(stepUntil([] { return AlertBox::isShowing(); }, 10'000));
    step(400);
    EXPECT_NE(TextFieldTool::textField().text().find("Code d'accès"), std::string::npos);
    EXPECT_EQ(access().codeField()->text(), "");
    EXPECT_TRUE(access().codeField()->onStage());
    saveStage("signin-refused");
}

TEST_F(SignIn, NoConnectionGivesTheSameToast)
{
    launch();
    ASSERT_TRUE(waitForAccessField());
    stopServer();
    signIn("DemoRep00001");
    ASSERT_TRUE(stepUntil([] { return AlertBox::isShowing(); }, 10'000));
    step(400);
    EXPECT_NE(TextFieldTool::textField().text().find("Code d'accès"), std::string::npos);
}

TEST_F(SignIn, HideToTheRightStillLeavesToTheLeft)
{
    launch();
    ASSERT_TRUE(waitForAccessField());
    step(700);
    access().hide(Screen::DIRECTION_RIGHT);
    step(600);
    EXPECT_LT(access().button()->x(), 0);
}

TEST_F(SignIn, AStoredRoleTheAppDoesNotKnowLeadsBackToTheAccessScreen)
{
    {
        // A record left by another version of the server; its signing value is refused,
        // so the start builds on the stored record.
        LocalDataManager store;
        LocalDataManager::setLocalData(LocalDataManager::USER,
                                       rt::Record{{"user_token", "u-someone"}, {"role", "admin"}, {"language", "en"}});
        LocalDataManager::setLocalData(LocalDataManager::ACCESS_TOKEN, "not-a-signing-value");
    }
    launch();
    ASSERT_TRUE(waitForAccessField());
    EXPECT_TRUE(AlertBox::isShowing());
    EXPECT_FALSE(ScreenManager::screenManager()->allScreensReady());
}

using SignInOnAnotherServer = CannedServerApp;

// The server's labels file has no text for the refusal of a role: the app's own
// is shown, above the new access screen, whose clips are whole and whose button
// signs in.
// An accepted code whose user record has no usable token, or fields of the wrong type,
// is refused like a wrong code: nothing is stored and nobody is signed in.
TEST_F(SignInOnAnotherServer, AnAcceptedCodeWithAnUnusableRecordIsRefused)
{
    launchCanned();
    for (const auto& [key, value] : {std::pair<const char*, rt::Record>{"user_token", nullptr},
                                     {"user_token", 12}, {"language", rt::Record::array()}}) {
        SCOPED_TRACE(key);
        rt::Record record = user("dc");
        record[key] = value;
        acceptSignIn(record);
        signIn("AnyCode1");
        step(ScreenManager::USER_INFOS_DELAY * 1000 + 3000);
        EXPECT_EQ(User::USER_TOKEN(), "");
        EXPECT_EQ(canned.seenOn(NetworkDataManager::USER_INFOS), 0u);
        EXPECT_EQ(access().codeField()->text(), "");
        EXPECT_TRUE(access().codeField()->onStage());
    }
}

TEST_F(SignInOnAnotherServer, AnUnknownRoleAfterASignInGivesAWorkingAccessScreen)
{
    acceptSignIn(user("admin"));
    answerUserInfos("[]");
    launchCanned();
    signIn("AnyCode1");
    ASSERT_TRUE(stepUntil([] { return AlertBox::isShowing(); }, 10'000));
    AccessScreen& again = access();
    step(400);
    EXPECT_NE(TextFieldTool::textField().text().find("This account has no role"), std::string::npos);
    const auto& button = again.button();
    ASSERT_NE(button->mc(), nullptr);
    ASSERT_NE(button->bmp()->bitmapData(), nullptr);
    EXPECT_GT(stage().getChildIndex(TextFieldTool::textField()), stage().getChildIndex(*button->bmp()));
    saveStage("signin-unknown-role");

    ASSERT_TRUE(stepUntil([] { return !AlertBox::isShowing(); }, 10'000));
    acceptSignIn(user("dc"));
    signIn("AnyCode2");
    EXPECT_TRUE(stepUntil(signedIn, 10'000));
    EXPECT_EQ(User::ROLE().value_or(""), "dc");
}

// A signed-in start holds none of the access screen's pixels; a logout makes them again.
TEST_F(SignIn, RestartWithAStoredTokenSkipsTheAccessScreenAndItsClipsUntilALogout)
{
    launch();
    signIn("DemoRep00001");
    ASSERT_TRUE(stepUntil(signedIn, 10'000));
    User::setFIRSTNAME("Before");
    relaunch();
    ASSERT_TRUE(waitForScreenManager());
    EXPECT_EQ(ScreenManager::screenManager()->accessScreen(), nullptr);
    step(600);
    EXPECT_EQ(User::FIRSTNAME().value_or(""), "Before");  // no request yet
    step(150);                                            // the user's infos leave 0.7 s after start
    ASSERT_TRUE(stepUntil([] { return User::FIRSTNAME().value_or("") != "Before"; }, 10'000));
    EXPECT_TRUE(stepUntil(signedIn, 10'000));
    EXPECT_EQ(ClipPooler::clip(FenrowClipPooler::ACCESS_BG_SCREEN), nullptr);
    EXPECT_EQ(ClipPooler::clip(FenrowClipPooler::VALIDE_ACCESS_BUTTON), nullptr);

    Main::reset(true);
    ASSERT_TRUE(waitForAccessField());
    for (const int index : {FenrowClipPooler::ACCESS_BG_SCREEN, FenrowClipPooler::VALIDE_ACCESS_BUTTON}) {
        const ClipPtr clip = ClipPooler::clip(index);
        ASSERT_NE(clip, nullptr) << index;
        EXPECT_NE(clip->bmp()->bitmapData(), nullptr) << index;
        EXPECT_NE(clip->bmp()->stage(), nullptr) << index;
    }
}

}  // namespace
