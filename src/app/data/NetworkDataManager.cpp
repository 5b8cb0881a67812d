#include "data/NetworkDataManager.h"

#include "data/LocalDataManager.h"
#include "data/User.h"
#include "models/AppEdition.h"
#include "models/Model.h"
#include "toolkit/eventManager/EventManager.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Guard.h"
#include "runtime/core/Log.h"
#include "runtime/crypto/Digest.h"
#include "runtime/events/EventTypes.h"
#include "runtime/net/PercentEncoding.h"
#include "runtime/net/UrlLoader.h"

#include <utility>
#include <vector>

// How a transfer's end maps to the reply forms:
// - a 2xx status: the body, as JSON when it parses, else as bytes ("[]" is JSON, an
//   empty body zero bytes);
// - any other status, whatever its body, a network failure or the time-out: the I/O
//   error record. The server answers every action with 200, its refusals included,
//   so another status comes from something in between (a proxy, a broken server)
//   and its body is not the action's reply.

namespace {

// This file's authority to write into the model registry.
struct SE {
    static inline const Namespace NAME_SPACE{"application", AppEdition::APPLICATION_NAMESPACE};
};

constexpr const char* kRequestPlace = "NetworkDataManager::request";
constexpr const char* kTestPlace = "NetworkDataManager::testNetwork";

// A query value as text: numbers in decimal, Booleans "true"/"false", null "null", a
// list its elements joined by commas, a record its JSON text.
std::string queryText(const rt::Record& value)
{
    switch (value.type()) {
    case rt::Record::value_t::null: return "null";
    case rt::Record::value_t::array: {
        std::string joined;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0)
                joined += ',';
            if (!value[i].is_null())
                joined += queryText(value[i]);
        }
        return joined;
    }
    case rt::Record::value_t::object: return value.dump(-1, ' ', false, rt::Record::error_handler_t::replace);
    default: return rt::toText(value);
    }
}

std::string reasonOf(const rt::Event& event)
{
    const auto* error = dynamic_cast<const rt::ErrorEvent*>(&event);
    return error ? error->text : "unknown error";
}

}  // namespace

bool NetworkDataManager::isTesting_ = false;

// One request under way: its loader, and what goes back to the caller.
struct NetworkDataManager::Transfer : rt::Trackable {
    Transfer(std::string action, ReplyCallback callback, std::optional<CallbackParams> callbackParams)
        : action(std::move(action)), callback(std::move(callback)), callbackParams(std::move(callbackParams))
    {
    }
    std::string action;
    ReplyCallback callback;
    std::optional<CallbackParams> callbackParams;
    rt::UrlLoader loader;
};

struct NetworkDataManager::ConnectivityTest : rt::Trackable {
    explicit ConnectivityTest(ConnectedCallback callback) : callback(std::move(callback)) {}
    ConnectedCallback callback;
    rt::UrlLoader loader;
};

NetworkDataManager::~NetworkDataManager()
{
    // The transfers' loaders stop with them, and nothing of them calls back.
    isTesting_ = false;
}

void NetworkDataManager::dispose()
{
    // The registry is cleared here rather than in the destructor, which may run at
    // exit after the registry itself has gone.
    if (const std::unique_ptr<NetworkDataManager> self = Single::release())
        EventManager::killAllFromSubscriber(self->proxy_);
}

std::string NetworkDataManager::signature(const std::string& action)
{
    const auto accessToken = LocalDataManager::getLocalData(LocalDataManager::ACCESS_TOKEN);
    const std::string signedText = action + User::USER_TOKEN() + (accessToken ? rt::toText(*accessToken) : "");
    return AppEdition::CODE_NAME() == AppEdition::BRAMELOR ? rt::sha1Hex(signedText) : rt::sha256Hex(signedText);
}

std::string NetworkDataManager::query(const std::string& mode, const std::string& action, const rt::Record& get_params)
{
    std::vector<std::pair<std::string, std::string>> fields;
    if (AppEdition::DEBUG())
        fields.emplace_back("debug", "1");
    fields.emplace_back("as", AppEdition::CODE_NAME());
    fields.emplace_back("v", AppEdition::VERSION());
    fields.emplace_back("mode", mode);
    fields.emplace_back("action", action);
    fields.emplace_back("user_token", User::USER_TOKEN());
    fields.emplace_back("group_token", User::GROUP_TOKEN().value_or("null"));
    if (get_params.is_object())
        for (const auto& [key, value] : get_params.items())
            fields.emplace_back(key, queryText(value));
    else if (!get_params.is_null())
        rt::log::warn(kRequestPlace, action + ": get_params is not a record; it is left out");
    fields.emplace_back("hash", signature(action));
    fields.emplace_back("lcs", queryText(Model::getInfos(Model::LABELS_CHECKSUM).value_or(nullptr)));
    return "?" + rt::formEncode(fields);
}

void NetworkDataManager::request(const std::string& mode, const std::string& action, ReplyCallback callbackFunction,
                                 std::optional<CallbackParams> callbackParams, const rt::Record& get_params,
                                 PostParams post_params)
{
    NetworkDataManager& self = networkDataManager();

    rt::UrlRequest httpRequest;
    httpRequest.url = AppEdition::ROOT_URL() + query(mode, action, get_params);
    httpRequest.method = rt::UrlRequest::Method::Post;
    httpRequest.timeoutSeconds = TRANSFER_TIMEOUT;
    switch (post_params.kind()) {
    case PostParams::Kind::None: break;
    case PostParams::Kind::Record:
        httpRequest.body = rt::formEncode(
            {{"data", post_params.record().dump(-1, ' ', false, rt::Record::error_handler_t::replace)}});
        break;
    case PostParams::Kind::Bytes:
        httpRequest.contentType = "application/octet-stream";
        httpRequest.body = post_params.rawBytes();
        break;
    }

    auto transfer = std::make_shared<Transfer>(action, std::move(callbackFunction), std::move(callbackParams));
    const std::uint64_t id = transfer->lifeId();
    EventManager::addEvent(self.proxy_, transfer->loader, rt::events::COMPLETE,
                           rt::Listener(*transfer, "complete", [&self, id](rt::Event&) { self.finish(id, false, {}); }));
    EventManager::addEvent(self.proxy_, transfer->loader, rt::events::IO_ERROR,
                           rt::Listener(*transfer, "ioError",
                                        [&self, id](rt::Event& event) { self.finish(id, true, reasonOf(event)); }));
    self.transfers_.emplace(id, transfer);
    rt::log::debug(kRequestPlace, action + " sent");
    transfer->loader.load(httpRequest);
}

void NetworkDataManager::finish(std::uint64_t transferId, bool failed, const std::string& reason)
{
    const auto found = transfers_.find(transferId);
    if (found == transfers_.end())
        return;
    const std::shared_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    EventManager::killAllFromTarget(transfer->loader, &proxy_);
    // The loader is in the middle of its dispatch: it goes at the end of the frame.
    rt::Runtime::current().releaseLater(transfer);

    ServerReply reply;
    if (failed) {
        rt::log::warn(kRequestPlace, transfer->action + " failed (" + reason + ")");
        reply = ServerReply::ioError();
    } else {
        reply = ServerReply::fromBody(transfer->loader.data());
        reply.callbackParams = std::move(transfer->callbackParams);
    }
    transfer->callback(reply);
}

void NetworkDataManager::testNetwork(ConnectedCallback callbackFunction)
{
    NetworkDataManager& self = networkDataManager();
    if (isTesting_) {
        if (self.test_ && self.test_->callback.callable())
            return;
        // Whoever asked for the test under way is gone: this caller takes over.
        if (auto abandoned = self.endTest())
            abandoned->loader.close();
    }
    isTesting_ = true;

    auto test = std::make_shared<ConnectivityTest>(std::move(callbackFunction));
    // A reply of any status shows that the server is reached; its status line is the
    // first sign of it, and the content is never read.
    for (const char* type : {rt::events::HTTP_STATUS, rt::events::COMPLETE})
        EventManager::addEvent(self.proxy_, test->loader, type,
                               rt::Listener(*test, type, [&self](rt::Event&) { self.onConnected(); }));
    EventManager::addEvent(self.proxy_, test->loader, rt::events::IO_ERROR,
                           rt::Listener(*test, "ioError", [&self](rt::Event&) { self.onDisconnected(); }));
    self.test_ = test;

    rt::UrlRequest httpRequest;
    httpRequest.url = AppEdition::ROOT_URL() + TEST_FILE;
    httpRequest.timeoutSeconds = TRANSFER_TIMEOUT;
    test->loader.load(httpRequest);
}

void NetworkDataManager::stopTesting(const rt::Trackable& owner)
{
    NetworkDataManager* self = Single::existing();
    if (!self)
        return;
    rt::juggler().killDelayedCallsTo(self->retryKey(owner.lifeId()));
    if (self->test_ && self->test_->callback.key().owner == owner.lifeId()) {
        const std::shared_ptr<ConnectivityTest> test = self->endTest();
        test->loader.close();
    }
}

std::shared_ptr<NetworkDataManager::ConnectivityTest> NetworkDataManager::endTest()
{
    std::shared_ptr<ConnectivityTest> test = std::move(test_);
    if (!test)
        return nullptr;
    EventManager::killAllFromTarget(test->loader, &proxy_);
    isTesting_ = false;
    // The test may be in the middle of its loader's dispatch: it goes at the frame's end.
    rt::Runtime::current().releaseLater(test);
    return test;
}

rt::CallbackKey NetworkDataManager::retryKey(std::uint64_t owner) const
{
    return {lifeId(), "testNetwork again for " + std::to_string(owner)};
}

void NetworkDataManager::onConnected()
{
    const std::shared_ptr<ConnectivityTest> test = endTest();
    if (!test)
        return;
    rt::guarded(kTestPlace, [&] { test->callback(NetworkDataManagerEvent(NetworkDataManagerEvent::CONNECTED, true)); });
    Model::setInfos(Model::HAS_NETWORK, true, SE::NAME_SPACE);
    test->loader.close();
}

void NetworkDataManager::onDisconnected()
{
    const std::shared_ptr<ConnectivityTest> test = endTest();
    if (!test)
        return;
    Model::setInfos(Model::HAS_NETWORK, false, SE::NAME_SPACE);
    rt::log::info(kTestPlace, "the server cannot be reached; testing again in 3 s");
    rt::guarded(kTestPlace, [&] { test->callback(NetworkDataManagerEvent(NetworkDataManagerEvent::CONNECTED, false)); });
    test->loader.close();
    const ConnectedCallback callback = test->callback;
    rt::juggler().delayedCall(TESTING_DELAY, rt::Callback<>(*this, retryKey(callback.key().owner).tag, [callback] {
        // A caller that has gone hears nothing more, so nothing is tested for it.
        if (callback.callable())
            testNetwork(callback);
    }));
}
