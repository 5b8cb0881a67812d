// user_listv3 and fonction_list: who the selectors are offered, in which shape, for
// which callers.

#include "harness/ServerFixture.h"

#include <set>

namespace server_test {
namespace {

const QString kHeadToken = QStringLiteral("u-ceo-camille");
const QByteArray kHeadStrongHash =
    QByteArrayLiteral("4eab900780064370d5a563512e85cf8f759af5a22a5e92a9852f5d9da1c8e586");

Fields listParams(const QString& context, const QString& level, const QString& circle = QStringLiteral("circle-demo"))
{
    return {{QStringLiteral("withCEO"), QStringLiteral("1")}, {QStringLiteral("withGRP"), QStringLiteral("1")},
            {QStringLiteral("withTL"), QStringLiteral("1")},  {QStringLiteral("withDC"), QStringLiteral("1")},
            {QStringLiteral("level"), level},                  {QStringLiteral("context"), context},
            {QStringLiteral("teamToken"), QString()},          {QStringLiteral("circleToken"), circle},
            {QStringLiteral("groupToken"), QString()}};
}

// The entries of a list, whether it came as an array or keyed by token.
std::vector<Json> entries(const Json& list)
{
    std::vector<Json> out;
    for (const auto& entry : list)
        out.push_back(entry);
    return out;
}

std::set<std::string> tokens(const Json& list)
{
    std::set<std::string> out;
    for (const auto& entry : entries(list))
        out.insert(entry["user_token"].get<std::string>());
    return out;
}

class SelectorActionsTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        startServer();
    }
    Json headList(const Fields& params)
    {
        return postSignedIn(QStringLiteral("user_listv3"), kHeadToken, kHeadStrongHash, params).json();
    }
    Json leadList(const Fields& params)
    {
        return postSignedIn(QStringLiteral("user_listv3"), kLeadToken, kLeadStrongHash, params).json();
    }
};

TEST_F(SelectorActionsTest, EachContextAnswersItsShapeWithEveryMemberAndTheirState)
{
    const struct {
        const char* context;
        bool keyed;
    } cases[] = {{"context_message", false},
                 {"context_challenge_one_team", false},
                 {"context_catalogue", true},
                 {"context_challenge_inter_team", true},
                 {"context_challenge_inter_group", true}};
    for (const auto& c : cases) {
        const Json reply = headList(listParams(QString::fromLatin1(c.context), QStringLiteral("3")));
        ASSERT_EQ(reply.value("success", false), true) << c.context;
        const Json& list = reply["response"]["list"];
        EXPECT_EQ(list.is_object(), c.keyed) << c.context;
        EXPECT_EQ(tokens(list).size(), 14u) << c.context;
        for (const auto& entry : entries(list)) {
            const Json& activated = entry["activated"];
            const std::string token = entry["user_token"];
            const int value = activated.is_string() ? std::stoi(activated.get<std::string>()) : activated.get<int>();
            EXPECT_EQ(activated.is_string(), c.keyed) << c.context;
            EXPECT_EQ(value, token == "u-dc-paul" ? 1 : token == "u-tl-vacancy" ? 3 : 2) << token;
            EXPECT_TRUE(std::set<std::string>({"CEO", "GRP", "TL", "DC"}).contains(entry["role"].get<std::string>()));
        }
    }
}

TEST_F(SelectorActionsTest, RoleFlagsChooseTheRoles)
{
    Fields params = listParams(QStringLiteral("context_message"), QStringLiteral("3"));
    params[0].second = QStringLiteral("0");  // withCEO
    params[3].second = QStringLiteral("0");  // withDC
    for (const auto& entry : entries(headList(params)["response"]["list"]))
        EXPECT_TRUE(entry["role"] == "GRP" || entry["role"] == "TL") << entry["user_token"];
}

TEST_F(SelectorActionsTest, TeamLeaderLevelKeepsOnlyTheOwnTeamsReps)
{
    const Json list = leadList(listParams(QStringLiteral("context_message"), QStringLiteral("2")))["response"]["list"];
    std::set<std::string> reps;
    for (const auto& entry : entries(list))
        if (entry["role"] == "DC")
            reps.insert(entry["user_token"]);
    EXPECT_EQ(reps, (std::set<std::string>{"u-dc-julie", "u-dc-hugo"}));
    EXPECT_TRUE(tokens(list).contains("u-tl-sophie"));
}

TEST_F(SelectorActionsTest, RefusesAnotherCircleAHigherLevelOrAnUnknownContext)
{
    const Fields refused[] = {
        listParams(QStringLiteral("context_message"), QStringLiteral("2"), QStringLiteral("circle-other")),
        listParams(QStringLiteral("context_message"), QStringLiteral("3")),
        listParams(QStringLiteral("context_message"), QStringLiteral("x")),
        listParams(QStringLiteral("context_unknown"), QStringLiteral("2")),
    };
    for (const auto& params : refused) {
        const Json reply = leadList(params);
        EXPECT_EQ(reply["type"], "error");
        EXPECT_FALSE(reply.contains("response"));
    }
    const Json unsigned_ = postAction(QStringLiteral("user_listv3"), kLeadToken, "0",
                                      listParams(QStringLiteral("context_message"), QStringLiteral("2")))
                               .json();
    EXPECT_EQ(unsigned_["type"], "error");
}

TEST_F(SelectorActionsTest, FonctionListCountsActiveHoldersOfTheOwnCircleOnly)
{
    const Fields own = {{QStringLiteral("context"), QStringLiteral("context_challenge_par_fonction")},
                        {QStringLiteral("circle_token"), QStringLiteral("circle-demo")}};
    const Json reply = postSignedIn(QStringLiteral("fonction_list"), kHeadToken, kHeadStrongHash, own).json();
    ASSERT_EQ(reply.value("success", false), true);
    std::map<std::string, int> users;
    for (const auto& f : reply["response"]["fonctions"])
        users[f["fonction_token"]] = f["users"];
    EXPECT_EQ(users, (std::map<std::string, int>{{"fonction-field", 6}, {"fonction-phone", 3}, {"fonction-store", 0}}));

    const Fields other = {{QStringLiteral("circle_token"), QStringLiteral("circle-other")}};
    EXPECT_EQ(postSignedIn(QStringLiteral("fonction_list"), kHeadToken, kHeadStrongHash, other).json()["type"],
              "error");
}

}  // namespace
}  // namespace server_test
