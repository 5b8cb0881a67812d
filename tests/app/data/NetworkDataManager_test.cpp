/*
 * Checks what NetworkDataManager sends and how it turns an answer into a ServerReply, using a
 * local server that records the requests it gets. The query and signature tests compare exact
 * text, the reply tests feed pairs of status and body, and the connectivity tests follow
 * testNetwork through success, retry and callers that go away. The edition, User, Model and the
 * local store are shared state from which queries and signatures are built, so a test sets them
 * before it sends. Replies arrive only while the runtime is stepped.
 */
#include "harness/AppCoreState.h"
#include "harness/CannedHttpServer.h"
#include "harness/LogCapture.h"

#include "data/NetworkDataManager.h"
#include "data/User.h"

#include "harness/RuntimeFixture.h"
#include "models/AppEdition.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <vector>

namespace {

class NetworkDataManagerTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        core_ = std::make_unique<AppCoreState>(server.rootUrl());
        // A fixed checksum, because it ends the query as lcs and would otherwise make the expected
        // text vary.
        Model::setInfos(Model::LABELS_CHECKSUM, "...", AppCoreState::appNamespace);
    }
    void TearDown() override
    {
        core_.reset();
        RuntimeFixture::TearDown();
    }

    // Sets what a signature depends on besides the action and the edition: the user token and the
    // access token. The group token goes into the query only as a value of its own.
    static void signIn(const std::string& accessToken)
    {
        User::setDatas({{"user_token", "u-dc-julie"}, {"group_token", "group-north"}, {"language", "fr"}});
        LocalDataManager::setLocalData(LocalDataManager::ACCESS_TOKEN, accessToken);
    }

    // Sends one request and waits for its reply.
    ServerReply send(const std::string& action, std::optional<CallbackParams> params = std::nullopt,
                     const rt::Record& get_params = nullptr, PostParams post_params = {})
    {
        std::optional<ServerReply> reply;
        // GET is the mode written into the query as mode=get. The HTTP method is still POST, as
        // EveryRequestIsAPostWithItsBody shows.
        NetworkDataManager::request(NetworkDataManager::GET, action,
                                    NetworkDataManager::ReplyCallback("test reply", [&](const ServerReply& r) { reply = r; }),
                                    std::move(params), get_params, std::move(post_params));
        EXPECT_TRUE(stepUntil([&] { return reply.has_value(); }, 2000));
        return reply.value_or(ServerReply{});
    }

    CannedHttpServer server;
    std::unique_ptr<AppCoreState> core_;
};

TEST_F(NetworkDataManagerTest, QueryWithNobodySignedInAndNoParameters)
{
    User::init();
    // With nobody signed in, the user token is written as an empty value but the group token as
    // the word null. There is no debug part while debug is off.
    EXPECT_EQ(NetworkDataManager::query("get", "user_access", nullptr),
              "?as=tolvane&v=&mode=get&action=user_access&user_token=&group_token=null"
              "&hash=b01bd338761a5c219dead4f698bc184d044d22a490f8aba446d970422abe96b0&lcs=...");
}

TEST_F(NetworkDataManagerTest, QueryEncodesEveryValueAndWritesItsTextForm)
{
    signIn("tok");
    core_->edition.setDebug(true);
    core_->edition.setVersion("1.4.2");
    // The space shows that the checksum is encoded as well, and as %20, not as a plus sign.
    Model::setInfos(Model::LABELS_CHECKSUM, "c s", AppCoreState::appNamespace);
    // One value of each kind. The parameters keep the order given here and stand between the group
    // token and the hash. Null becomes the word null, and the list is joined with a comma before
    // it is encoded, which gives a%2C1.
    const rt::Record params{{"q", "a&b=c+d#e%f"}, {"n", 12}, {"f", 0.5}, {"b", true}, {"z", nullptr}, {"list", {"a", 1}}};
    EXPECT_EQ(NetworkDataManager::query("get", "user_searchuser", params),
              "?debug=1&as=tolvane&v=1.4.2&mode=get&action=user_searchuser&user_token=u-dc-julie&group_token=group-north"
              "&q=a%26b%3Dc%2Bd%23e%25f&n=12&f=0.5&b=true&z=null&list=a%2C1"
              "&hash=049d7da65b55ffdb9651a08227f08274837eaea1e34e6a24ebbc3d98127e3a0f&lcs=c%20s");
}

struct Edition {
    const char* codeName;
    const char* digest;
};

class NetworkDataManagerSignature : public NetworkDataManagerTest, public ::testing::WithParamInterface<Edition> {};

TEST_P(NetworkDataManagerSignature, DigestsActionUserTokenAndAccessTokenInLowerCaseHex)
{
    core_->edition.setCodeName(GetParam().codeName);
    signIn("0123abc");
    EXPECT_EQ(NetworkDataManager::signature("user_infos"), GetParam().digest);
}

// The same action, user and access token give 64 hexadecimal digits for one edition and 40 for the
// other, so the edition chooses the digest algorithm itself.
INSTANTIATE_TEST_SUITE_P(
    Editions, NetworkDataManagerSignature,
    ::testing::Values(Edition{AppEdition::TOLVANE, "5f3bf017c3ebd50bc8638b9ca8686dee07e38421926f9893c4a57dc230752e4d"},
                      Edition{AppEdition::BRAMELOR, "69910e2f4a81727fe5217eb33838d858f4c93d3d"}),
    [](const auto& test) { return std::string(test.param.codeName); });

struct ReplyCase {
    const char* name;
    CannedHttpServer::Reply reply;
    ServerReply::Form form;
    rt::Record record;
};

class NetworkDataManagerReplyForm : public NetworkDataManagerTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(NetworkDataManagerReplyForm, ReachesTheCallbackAs)
{
    server.setReply(GetParam().reply);
    const ServerReply reply = send("user_infos");
    EXPECT_EQ(reply.form, GetParam().form);
    EXPECT_EQ(reply.record, GetParam().record);
    // The raw body is handed over only in the Bytes form; for Json and IOError the field must stay
    // empty.
    EXPECT_EQ(reply.bytes, reply.isBytes() ? GetParam().reply.body : "");
}

// An error status and an empty root address give this same record, so a callback cannot tell from
// it what went wrong.
const rt::Record kIOError{{"type", "error"}, {"success", false}, {"message", "IOError"}};

// The status is judged before the body, so a 500 is an IOError even when its body is good JSON.
// With status 200, a body that parses becomes Json and any other becomes Bytes, which includes the
// empty body, since that is not valid JSON.
INSTANTIATE_TEST_SUITE_P(
    Replies, NetworkDataManagerReplyForm,
    ::testing::Values(
        ReplyCase{"emptyList", {200, "[]"}, ServerReply::Form::Json, rt::Record::array()},
        ReplyCase{"record", {200, R"({"type":"response","success":true,"response":{}})"}, ServerReply::Form::Json,
                  {{"type", "response"}, {"success", true}, {"response", rt::Record::object()}}},
        ReplyCase{"emptyBody", {200, ""}, ServerReply::Form::Bytes, nullptr},
        ReplyCase{"picture", {200, std::string("\xFF\xD8\xFF\xE0\0JFIF", 9)}, ServerReply::Form::Bytes, nullptr},
        ReplyCase{"errorStatusWithJson", {500, R"({"success":false})"}, ServerReply::Form::IOError, kIOError},
        ReplyCase{"errorPage", {404, "<html>not here</html>"}, ServerReply::Form::IOError, kIOError}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(NetworkDataManagerTest, EveryRequestIsAPostWithItsBody)
{
    server.setReply({200, "{}"});
    send("user_infos");
    // A record is sent as one form field named data, holding its JSON text with every reserved
    // character encoded.
    send("user_update", std::nullopt, nullptr, rt::Record{{"maxime", "x&y=1"}});
    // The explicit length of 10 keeps the bytes from the zero onwards, where a plain C string
    // would end after four.
    const std::string jpeg("\xFF\xD8\xFF\xE0\0\x10JFIF", 10);
    send("image_post", std::nullopt, {{"image_type", "avatar"}}, PostParams::bytes(jpeg));

    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& request : seen)
        EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(seen[0].body, "");
    EXPECT_EQ(seen[1].body, "data=%7B%22maxime%22%3A%22x%26y%3D1%22%7D");
    EXPECT_EQ(seen[1].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[2].body, jpeg);
    EXPECT_EQ(seen[2].headers.at("content-type"), "application/octet-stream");
    EXPECT_NE(seen[2].target.find("&action=image_post&"), std::string::npos);
    // With raw bytes as the body, the parameters still travel in the query, ahead of the hash.
    EXPECT_NE(seen[2].target.find("&image_type=avatar&hash="), std::string::npos);
}

TEST_F(NetworkDataManagerTest, CallbackParametersFollowAReplyButNotAnIOError)
{
    server.setReply({200, "{}"});
    const ServerReply reply = send("user_infos", CallbackParams{std::string("x"), 2});
    ASSERT_TRUE(reply.callbackParams.has_value());
    ASSERT_EQ(reply.callbackParams->size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(reply.callbackParams->at(0)), "x");
    EXPECT_EQ(std::any_cast<int>(reply.callbackParams->at(1)), 2);
    EXPECT_TRUE(send("user_infos", CallbackParams{}).callbackParams.has_value());  // an empty list counts

    server.setReply({503, "busy"});
    // The same parameters as in the first call, so their absence comes from the failed request
    // alone.
    const ServerReply failed = send("user_infos", CallbackParams{std::string("x"), 2});
    EXPECT_TRUE(failed.isIOError());
    EXPECT_FALSE(failed.callbackParams.has_value());
}

TEST_F(NetworkDataManagerTest, AddressWithoutAServerGivesTheIOErrorRecord)
{
    // The core was built with the canned server's address. That is cleared first, or the request
    // could still reach the server.
    core_->edition.overrideRootUrl("");
    core_->edition.setCodeName("unknown-edition");  // no root address at all
    EXPECT_EQ(send("user_infos").record, kIOError);
}

TEST_F(NetworkDataManagerTest, TwoConnectivityTestsAtOnceStartOne)
{
    server.setReply({200, "OK"});
    int first = 0;
    int second = 0;
    std::optional<bool> heard;
    NetworkDataManager::testNetwork(NetworkDataManager::ConnectedCallback("first", [&](const NetworkDataManagerEvent& e) {
        ++first;
        heard = e.data.get<bool>();
    }));
    // Called while the first test is under way. The second callback is dropped and not queued, so
    // its caller never hears a result.
    NetworkDataManager::testNetwork(
        NetworkDataManager::ConnectedCallback("second", [&](const NetworkDataManagerEvent&) { ++second; }));
    ASSERT_TRUE(stepUntil([&] { return first > 0; }, 2000));
    // Longer than three retry periods, so a second test or a needless retry would appear among the
    // requests seen.
    step(10000);

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(heard, true);
    EXPECT_EQ(Model::getInfos(Model::HAS_NETWORK), rt::Record(true));
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    // A connectivity test is a real HTTP GET of a fixed file, without the query that data requests
    // carry.
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/testConnection.php");
}

// A connectivity test whose caller is gone: the callback of a destroyed owner.
class ConnectivityCallers : public NetworkDataManagerTest {
protected:
    // The callback is valid only while owner lives. It keeps a reference to heard, so that vector
    // must outlive the test under way.
    NetworkDataManager::ConnectedCallback counting(const rt::Trackable& owner, std::vector<bool>& heard)
    {
        return NetworkDataManager::ConnectedCallback(
            owner, "connected", [&heard](const NetworkDataManagerEvent& e) { heard.push_back(e.data.get<bool>()); });
    }
    // Has no owner, so this callback stays valid whatever happens to the other callers.
    NetworkDataManager::ConnectedCallback next()
    {
        return NetworkDataManager::ConnectedCallback("next", [this](const NetworkDataManagerEvent& e) {
            nextHeard.push_back(e.data.get<bool>());
        });
    }
    std::vector<bool> nextHeard;
};

TEST_F(ConnectivityCallers, ATestUnderWayForACallerThatIsGoneGivesWayToTheNext)
{
    server.setReply({200, "OK"});
    std::vector<bool> heard;
    auto caller = std::make_unique<rt::Trackable>();
    NetworkDataManager::testNetwork(counting(*caller, heard));
    caller.reset();  // while its test is under way
    // A live caller's test would make this call a duplicate and drop it. With the owner gone, the
    // new test must take over.
    NetworkDataManager::testNetwork(next());
    ASSERT_TRUE(stepUntil([&] { return !nextHeard.empty(); }, 2000));
    step(10000);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(nextHeard, std::vector<bool>{true});
}

TEST_F(ConnectivityCallers, NoRetryForACallerThatIsGone)
{
    server.setReply({CannedHttpServer::DROP, ""});  // the connection fails
    std::vector<bool> heard;
    auto caller = std::make_unique<rt::Trackable>();
    NetworkDataManager::testNetwork(counting(*caller, heard));
    ASSERT_TRUE(stepUntil([&] { return !heard.empty(); }, 2000));
    // Counted after the first failure and before the caller goes, so that a stray retry would show
    // as an extra request.
    const std::size_t tested = server.seenOn(NetworkDataManager::TEST_FILE);
    caller.reset();
    // From here on the server answers, so a retry that was still pending would succeed and be
    // counted.
    server.setReply({200, "OK"});
    step(10000);  // three retries' worth
    NetworkDataManager::testNetwork(next());
    ASSERT_TRUE(stepUntil([&] { return !nextHeard.empty(); }, 2000));
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(server.seenOn(NetworkDataManager::TEST_FILE), tested + 1);  // the next caller's test alone
}

TEST_F(ConnectivityCallers, StopTestingEndsTheTestUnderWayAndTheRetry)
{
    server.setReply({CannedHttpServer::DROP, ""});
    std::vector<bool> heard;
    // This caller lives to the end of the test, so only stopTesting can silence its callbacks.
    rt::Trackable caller;
    NetworkDataManager::testNetwork(counting(caller, heard));
    ASSERT_TRUE(stepUntil([&] { return !heard.empty(); }, 2000));
    NetworkDataManager::stopTesting(caller);  // the retry is pending
    server.setReply({200, "OK"});
    step(10000);
    NetworkDataManager::testNetwork(counting(caller, heard));
    NetworkDataManager::stopTesting(caller);  // this test is under way
    NetworkDataManager::testNetwork(next());
    ASSERT_TRUE(stepUntil([&] { return !nextHeard.empty(); }, 2000));
    step(10000);
    // Only the first failure was heard: neither the pending retry nor the second test, stopped
    // under way, called back.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(nextHeard, std::vector<bool>{true});
}

TEST_F(NetworkDataManagerTest, LogsShowNoTokenSignatureOrAddress)
{
    signIn("secret-access-token");
    LogCapture log;
    server.setReply({200, "{}"});
    send("user_infos", std::nullopt, {{"q", "v"}});
    // One reply that succeeds and one that fails, so the log lines of both outcomes are captured.
    server.setReply({500, "{}"});
    send("user_infos");
    // With no lines captured, the checks below would pass without testing anything.
    ASSERT_FALSE(log.lines.empty());
    // The signature depends only on the edition, the action and the stored tokens, which have not
    // changed, so the value computed here is the one the requests carried.
    for (const std::string& secret :
         {std::string("secret-access-token"), NetworkDataManager::signature("user_infos"), server.rootUrl(),
          std::string("127.0.0.1"), std::string("user_token=")})
        EXPECT_FALSE(log.contains(secret)) << secret;
}

}  // namespace
