// The core against the stand-in server: the labels file, signed requests, label
// patches and the connectivity test.
#include "harness/AppCoreState.h"
#include "harness/LogCapture.h"

#include "data/NetworkDataManager.h"
#include "data/User.h"
#include "models/Label.h"

#include "harness/ServerRuntimeFixture.h"
#include "models/AppEdition.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// Julie's signing value: the SHA-1 digest of her access code "DemoRep00001".
constexpr const char* kJulieAccessToken = "f3ab6e3df1b5397cc26d7babf6998aa80a601cf9";

class CoreAgainstServer : public ServerRuntimeFixture {
protected:
    void SetUp() override
    {
        ServerRuntimeFixture::SetUp();
        core_ = std::make_unique<AppCoreState>(rootUrl());
    }
    void TearDown() override
    {
        core_.reset();
        ServerRuntimeFixture::TearDown();
    }

    static void signInAsJulie()
    {
        // No sign-in request is sent. This puts in place the state that signed requests draw on:
        // the user's record in User and the access token in the local store.
        User::setDatas({{"user_token", "u-dc-julie"}, {"language", "fr"}});
        LocalDataManager::setLocalData(LocalDataManager::ACCESS_TOKEN, kJulieAccessToken);
    }

    // Makes a blocking call out of an asynchronous request by stepping the runtime until the
    // callback has filled the local reply. If none comes within the limit, the expectation fails
    // without leaving the function, and an empty ServerReply is returned.
    ServerReply userInfos()
    {
        std::optional<ServerReply> reply;
        NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::USER_INFOS,
                                    NetworkDataManager::ReplyCallback("user infos", [&](const ServerReply& r) { reply = r; }),
                                    std::nullopt, {{"user_infos_token", User::USER_TOKEN()}, {"force", "true"}});
        EXPECT_TRUE(stepUntil([&] { return reply.has_value(); }, 2000));
        return reply.value_or(ServerReply{});
    }

    std::unique_ptr<AppCoreState> core_;
};

TEST_F(CoreAgainstServer, LabelsRefusedByTheCallbackLoadAgain)
{
    int offers = 0;
    Label::loadLabels(Label::LabelsCallback("labels", [&](const rt::XmlElement& labels) {
        // A callback that throws counts as a failed load, so the labels are offered again and the
        // second offer is accepted.
        if (++offers == 1)
            throw std::runtime_error("not now");
        core_->labels.setLabels(labels);
    }));
    ASSERT_TRUE(stepUntil([&] { return offers == 2; }, 10'000));
    // The clock shows that the second offer came after the retry delay of 3 s, not at once.
    EXPECT_GE(runtime().getTimer(), 3000);
    EXPECT_EQ(Label::label("access-btn-txt1", "nl"), "Bevestigen");
}

class SignedRequest : public CoreAgainstServer, public ::testing::WithParamInterface<const char*> {
protected:
    // Set in the constructor, because GoogleTest runs SetUp, where the base fixture prepares the
    // server, only after it.
    SignedRequest() { siblingEdition = std::string(GetParam()) == AppEdition::BRAMELOR; }
};

TEST_P(SignedRequest, StoredTokenGetsTheUsersInfosBack)
{
    // The code name decides how requests are signed, so it is set before the first one. The stored
    // token is the same for both editions.
    core_->edition.setCodeName(GetParam());
    signInAsJulie();
    const ServerReply reply = userInfos();
    ASSERT_TRUE(reply.succeeded()) << reply.record.dump();
    ASSERT_TRUE(User::setDatas(reply.response()->at("user")));
    EXPECT_EQ(User::NAME(), "J. Petit");
    EXPECT_EQ(User::GROUP_TOKEN(), "group-north");
    EXPECT_EQ(User::PROFILE_UPDATED(), 0);

    // Only the stored token changes between the two requests, so the refusal comes from the
    // signature made with it.
    LocalDataManager::setLocalData(LocalDataManager::ACCESS_TOKEN, "not-her-token");
    const ServerReply refused = userInfos();
    EXPECT_TRUE(refused.isJson());  // the server's refusal comes back as it is
    EXPECT_FALSE(refused.succeeded());
}

INSTANTIATE_TEST_SUITE_P(Editions, SignedRequest, ::testing::Values(AppEdition::TOLVANE, AppEdition::BRAMELOR),
                         [](const auto& test) { return std::string(test.param); });

class CoreWithLateServer : public CoreAgainstServer {
protected:
    // Set before SetUp runs, so that the core starts with nothing listening; the test brings the
    // server up when it wants to.
    CoreWithLateServer() { startServerLate = true; }
};

TEST_F(CoreWithLateServer, LabelsLoadOnceTheServerIsUpAndTakePatches)
{
    LogCapture log;
    int loads = 0;
    Label::loadLabels(Label::LabelsCallback("labels", [&](const rt::XmlElement& labels) {
        ++loads;
        core_->labels.setLabels(labels);
    }));
    // Each message marks one failed attempt, so two of them mean that a retry has also failed.
    ASSERT_TRUE(stepUntil([&] { return log.count("trying again in 3 s") >= 2; }, 10'000));
    EXPECT_GE(runtime().getTimer(), 3000);  // the second attempt came after the delay
    // Failed attempts stay inside the loader, and the callback hears of a load only when there are
    // labels.
    EXPECT_EQ(loads, 0);

    startServer();
    ASSERT_TRUE(stepUntil([&] { return loads == 1; }, 10'000));
    EXPECT_EQ(Label::label("menu-accueil", "fr"), "Accueil");

    signInAsJulie();
    const ServerReply reply = userInfos();
    ASSERT_TRUE(reply.succeeded()) << reply.record.dump();
    const rt::Record patch = reply.response()->at("optional_labels");
    Label::computeOptionalLabels(patch);
    EXPECT_EQ(Label::label("groupgenericname_tmpl", "fr"), "Région");
    // Applying a patch also stores its checksum, which later requests send along.
    EXPECT_EQ(Model::getInfos(Model::LABELS_CHECKSUM), patch.at("checksum"));
    // The checksum now sent tells the server that the patch is applied.
    EXPECT_TRUE(userInfos().response()->at("optional_labels").at("labels").empty());
    // More than three retry periods, enough for a needless further load to show.
    step(10000);
    EXPECT_EQ(loads, 1);
}

TEST_F(CoreWithLateServer, ConnectivityTestRetriesEvery3sUntilTheServerAnswers)
{
    // Filled inside the callback, because the flag and the timer have moved on by the time the
    // checks below run.
    struct Heard {
        bool connected;
        rt::Record networkFlag;
        std::int64_t atMs;
    };
    std::vector<Heard> heard;
    NetworkDataManager::testNetwork(NetworkDataManager::ConnectedCallback("test", [&](const NetworkDataManagerEvent& e) {
        heard.push_back({e.data.get<bool>(), *Model::getInfos(Model::HAS_NETWORK), runtime().getTimer()});
    }));
    ASSERT_TRUE(stepUntil([&] { return heard.size() >= 3; }, 10'000));
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_FALSE(heard[i].connected);
        EXPECT_EQ(heard[i].networkFlag, rt::Record(false));  // already false when the callback runs
        // The first test has no predecessor to measure from. Every later one must start at least 3
        // s after the one before.
        if (i > 0) {
            EXPECT_GE(heard[i].atMs - heard[i - 1].atMs, 3000);
        }
    }

    startServer();
    ASSERT_TRUE(stepUntil([&] { return heard.back().connected; }, 10'000));
    const std::size_t calls = heard.size();
    step(10000);
    EXPECT_EQ(heard.size(), calls);  // no test after the success
    EXPECT_EQ(Model::getInfos(Model::HAS_NETWORK), rt::Record(true));
}

TEST_F(CoreWithLateServer, RequestToAServerThatIsDownGivesTheIOErrorRecordAlone)
{
    std::optional<ServerReply> reply;
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::USER_INFOS,
                                NetworkDataManager::ReplyCallback("down", [&](const ServerReply& r) { reply = r; }),
                                CallbackParams{std::string("row-7")});
    ASSERT_TRUE(stepUntil([&] { return reply.has_value(); }, 2000));
    EXPECT_TRUE(reply->isIOError());
    EXPECT_EQ(reply->record, rt::Record({{"type", "error"}, {"success", false}, {"message", "IOError"}}));
    // The row-7 parameter is not handed back with an IOError, so a callback that relies on its
    // parameters has to check isIOError() first.
    EXPECT_FALSE(reply->callbackParams.has_value());
}

}  // namespace
