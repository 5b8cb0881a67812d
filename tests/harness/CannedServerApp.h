#pragma once

#include "harness/AppFixture.h"

#include "harness/CannedHttpServer.h"

#include "data/NetworkDataManager.h"
#include "models/Label.h"

#include "runtime/core/Record.h"

#include <string>

// The whole app against a server whose replies a test chooses: a labels file that
// has the validate button's text and none of the app's built-in ones, a
// connectivity test that passes, a sign-in that accepts any code as the user that
// `acceptSignIn` names, and the `user_infos` reply that `answerUserInfos` gives.
class CannedServerApp : public AppFixture {
public:
    // A user record of the canned circle with `role`, whose profile is complete.
    static rt::Record user(const std::string& role)
    {
        return {{"user_token", "u-canned-" + role}, {"team_token", "t-canned"}, {"circle_token", "c-canned"},
                {"role", role}, {"language", "en"}, {"firstname", "Ann"}, {"lastname", "Canned"}, {"profile_updated", 1}};
    }
    // The reply of an action that went well with `user`.
    static std::string response(const rt::Record& user)
    {
        return rt::Record{{"type", "response"}, {"success", true}, {"response", {{"user", user}}}}.dump();
    }

protected:
    static constexpr const char* LABELS = R"(<labels><generic-button-valide>)"
                                          R"(<fr>Valider</fr><nl>Bevestigen</nl><en>Validate</en>)"
                                          R"(</generic-button-valide></labels>)";

    void SetUp() override
    {
        AppFixture::SetUp();
        canned.setReply(Label::LABELS_FILE, {200, LABELS});
        canned.setReply(NetworkDataManager::TEST_FILE, {200, "OK"});
        acceptSignIn(user("dc"));
        answerUserInfos(response(user("dc")));
    }

    void acceptSignIn(const rt::Record& user) { canned.setReply(NetworkDataManager::USER_ACCESS, {200, response(user)}); }
    void answerUserInfos(const std::string& body) { canned.setReply(NetworkDataManager::USER_INFOS, {200, body}); }

    void launchCanned() { launch(canned.rootUrl()); }
    void relaunchCanned() { relaunch(canned.rootUrl()); }

    CannedHttpServer canned;
};
