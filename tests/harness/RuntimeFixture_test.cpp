// The harness's two ways of letting time pass around network replies: waiting for a
// reply moves no virtual time, and stepping moves it only once the replies are in.

#include "harness/CannedHttpServer.h"

#include "harness/RuntimeFixture.h"

#include "runtime/events/EventTypes.h"
#include "runtime/net/UrlLoader.h"

#include <cstdint>
#include <optional>

namespace {

constexpr int kSlowReplyMs = 600;

class VirtualTime : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        server.setReply({200, "late", kSlowReplyMs});
        loader.addEventListener(rt::events::COMPLETE,
                                rt::Listener(owner, "reply", [this](rt::Event&) { repliedAtMs = runtime().getTimer(); }));
    }
    void loadSlowReply()
    {
        rt::UrlRequest request;
        request.url = server.rootUrl();
        loader.load(request);
    }

    CannedHttpServer server;
    rt::Trackable owner;
    rt::UrlLoader loader;
    std::optional<std::int64_t> repliedAtMs;
};

TEST_F(VirtualTime, WaitingForASlowReplyFiresNoTimerAndMovesNoTime)
{
    bool fired = false;
    runtime().juggler().delayedCall(0.1, rt::Callback<>(owner, "timer", [&] { fired = true; }));
    loadSlowReply();
    ASSERT_TRUE(waitFor([&] { return repliedAtMs.has_value(); }));
    EXPECT_EQ(*repliedAtMs, 0);
    EXPECT_EQ(runtime().getTimer(), 0);
    EXPECT_FALSE(fired);
    step(100);
    EXPECT_TRUE(fired);
}

TEST_F(VirtualTime, SteppingLetsASlowReplyInBeforeTheFirstFrame)
{
    loadSlowReply();
    step(1);
    ASSERT_TRUE(repliedAtMs.has_value());
    EXPECT_EQ(*repliedAtMs, 0);
    EXPECT_EQ(runtime().getTimer(), 1);
}

}  // namespace
