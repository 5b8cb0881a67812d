// fonction_new, fonction_update and fonction_delete: only the head edits, only his
// own circle, names trimmed and never empty, a held function never deleted.

#include "harness/ServerFixture.h"

#include <map>

namespace server_test {
namespace {

// Sends the head's and a team leader's requests to add, rename and delete a fonction, then reads
// the list back to see what really changed. send makes the signed post and names turns the list
// reply into a map from token to name, so the tests compare stored state as well as replies. One
// test follows a single fonction through its whole life, carrying the token from the first reply
// into the later calls. The other runs a table of requests that must be refused.
const QString kHeadToken = QStringLiteral("u-ceo-camille");
const QByteArray kHeadStrongHash =
    QByteArrayLiteral("4eab900780064370d5a563512e85cf8f759af5a22a5e92a9852f5d9da1c8e586");

class FonctionActionsTest : public ServerFixture {
protected:
    void SetUp() override
    {
        // gtest calls only this override, so the base set-up has to be called by hand, before the
        // server starts.
        ServerFixture::SetUp();
        startServer();
    }
    // The hash covers the action and the user but not the data. A caller that passes another user
    // must pass that user's signing value too, since the default belongs to the head.
    Json send(const QString& action, const Json& data, const QString& user = kHeadToken,
              const QByteArray& signingValue = kHeadStrongHash)
    {
        return postAction(action, user, requestHash(server::Edition::Tolvane, action, user, signingValue), {}, data)
            .json();
    }
    // Name by token, as the head's list shows them.
    std::map<std::string, std::string> names()
    {
        const Json reply = postSignedIn(QStringLiteral("fonction_list"), kHeadToken, kHeadStrongHash).json();
        std::map<std::string, std::string> out;
        for (const auto& f : reply["response"]["fonctions"])
            out[f["fonction_token"]] = f["fonction_name"];
        return out;
    }
};

TEST_F(FonctionActionsTest, TheHeadAddsRenamesAndDeletesWithTrimmedNames)
{
    const Json added = send(QStringLiteral("fonction_new"), {{"fonction_name", "  Atelier "}, {"circle_token", "circle-demo"}});
    // The token is read from the reply next, and that conversion throws when there is no string,
    // so a refused add has to stop the test here.
    ASSERT_EQ(added.value("success", false), true) << added.dump();
    const std::string token = added["response"]["fonction_token"];
    // names() asks the server again on each call. A token absent from the map gives an empty
    // string, so the comparison fails instead of throwing.
    EXPECT_EQ(names()[token], "Atelier");

    const Json renamed = send(QStringLiteral("fonction_update"),
                              {{"fonction_name", " Usine  "}, {"fonction_token", token}, {"circle_token", "circle-demo"}});
    EXPECT_EQ(renamed.value("success", false), true) << renamed.dump();
    EXPECT_EQ(names()[token], "Usine");

    const Json deleted = send(QStringLiteral("fonction_delete"), {{"fonction_token", token}});
    EXPECT_EQ(deleted.value("success", false), true) << deleted.dump();
    EXPECT_FALSE(names().contains(token));
}

TEST_F(FonctionActionsTest, RefusalsAnswerAnErrorAndChangeNothing)
{
    const struct {
        const char* name;
        QString action;
        Json data;
        // True signs the request as the team leader; false leaves send's defaults, the head.
        bool asLead;
    } cases[] = {
        {"empty new name", QStringLiteral("fonction_new"), {{"fonction_name", "   "}, {"circle_token", "circle-demo"}}, false},
        {"missing new name", QStringLiteral("fonction_new"), {{"circle_token", "circle-demo"}}, false},
        {"another circle", QStringLiteral("fonction_new"), {{"fonction_name", "X"}, {"circle_token", "circle-other"}}, false},
        {"a team leader adds", QStringLiteral("fonction_new"), {{"fonction_name", "X"}, {"circle_token", "circle-demo"}}, true},
        {"empty rename", QStringLiteral("fonction_update"),
         {{"fonction_name", ""}, {"fonction_token", "fonction-store"}, {"circle_token", "circle-demo"}}, false},
        {"unknown function renamed", QStringLiteral("fonction_update"),
         {{"fonction_name", "X"}, {"fonction_token", "fonction-none"}, {"circle_token", "circle-demo"}}, false},
        {"a team leader renames", QStringLiteral("fonction_update"),
         {{"fonction_name", "X"}, {"fonction_token", "fonction-store"}, {"circle_token", "circle-demo"}}, true},
        {"held function deleted", QStringLiteral("fonction_delete"), {{"fonction_token", "fonction-field"}}, false},
        {"unknown function deleted", QStringLiteral("fonction_delete"), {{"fonction_token", "fonction-none"}}, false},
        {"a team leader deletes", QStringLiteral("fonction_delete"), {{"fonction_token", "fonction-store"}}, true},
        {"no data", QStringLiteral("fonction_delete"), nullptr, false},
    };
    const auto before = names();
    for (const auto& c : cases) {
        const Json reply = c.asLead ? send(c.action, c.data, kLeadToken, kLeadStrongHash) : send(c.action, c.data);
        // Both defaults are the wrong answer, so a reply that lacks type or success fails as well.
        EXPECT_EQ(reply.value("type", ""), "error") << c.name;
        EXPECT_EQ(reply.value("success", true), false) << c.name;
    }
    // Comparing whole maps catches an added, renamed or deleted entry alike. It runs once after
    // all the cases, so a difference does not tell which case caused it.
    EXPECT_EQ(names(), before);
}

}  // namespace
}  // namespace server_test
