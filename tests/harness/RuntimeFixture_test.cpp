// Network replies on the virtual clock: a prompt reply is in before the next frame,
// a slow one lands after its delay of virtual time, and a held one lets time go on.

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

TEST_F(VirtualTime, ASlowReplyLandsOnTheFrameAfterItsDelayAndEarlierTimersFireFirst)
{
    std::optional<std::int64_t> firedAtMs;
    runtime().juggler().delayedCall(0.1, rt::Callback<>(owner, "timer", [&] { firedAtMs = runtime().getTimer(); }));
    loadSlowReply();
    ASSERT_TRUE(stepUntil([&] { return repliedAtMs.has_value(); }, 2 * kSlowReplyMs));
    EXPECT_GE(*repliedAtMs, kSlowReplyMs);
    EXPECT_LT(*repliedAtMs, kSlowReplyMs + 20);  // within the frame the delay ends in
    ASSERT_TRUE(firedAtMs.has_value());
    EXPECT_LT(*firedAtMs, *repliedAtMs);
}

TEST_F(VirtualTime, SteppingLetsAPromptReplyInBeforeTheFirstFrame)
{
    server.setReply({200, "at once"});
    loadSlowReply();
    step(1);
    ASSERT_TRUE(repliedAtMs.has_value());
    EXPECT_EQ(*repliedAtMs, 0);
    EXPECT_EQ(runtime().getTimer(), 1);
}

TEST_F(VirtualTime, AHeldReplyLetsTimeGoOnUntilTheAppGivesUpOnIt)
{
    server.setReply({CannedHttpServer::HOLD, ""});
    loadSlowReply();
    step(60'000);  // far past the 10 s of wall time a load is granted
    EXPECT_EQ(runtime().getTimer(), 60'000);
    EXPECT_FALSE(repliedAtMs.has_value());
    EXPECT_EQ(rt::UrlLoader::loadsUnderWay(), 1);
    EXPECT_EQ(CannedHttpServer::heldAt(runtime().getTimer()), 1);

    // The client's end closes a moment after the load does, once the network layer
    // has handled the abort: that event, not time, ends the hold.
    loader.close();
    ASSERT_TRUE(runtime().waitUntil([this] { return CannedHttpServer::heldAt(runtime().getTimer()) == 0; }, 3000));
    server.setReply({200, "at once"});
    loadSlowReply();
    const std::int64_t loadedAtMs = runtime().getTimer();
    step(1);
    EXPECT_EQ(repliedAtMs, loadedAtMs) << "the next load is waited for again";
}

}  // namespace
