/*
 * Checks how a reply body becomes a ServerReply, what callers can then read from it, and what
 * oversized or deeply nested bodies cost in memory. The first two groups call
 * ServerReply::fromBody directly. The hostile ones go end to end: send() starts a server in a
 * forked child, points the app's edition at it, issues a request through NetworkDataManager and
 * steps the runtime until the callback has copied the reply. Memory reads this process's own
 * figures, so the server's buffers must live in another process. Log lines are checked too, so a
 * LogCapture has to exist before the call it observes.
 */
#include "harness/AppCoreState.h"
#include "harness/CannedHttpServer.h"
#include "harness/LogCapture.h"

#include "data/NetworkDataManager.h"
#include "data/ServerReply.h"

#include "harness/RuntimeFixture.h"
#include "models/AppEdition.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Balanced brackets: nested(2) is "[[]]", valid JSON of depth 2 and 4 bytes. So nested(100'000) is
// 200,000 bytes, well under the size cap, and can fail on depth alone.
std::string nested(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

// A JSON text of exactly `size` bytes: one string.
std::string jsonTextOfSize(std::size_t size)
{
    // The two quotes count towards the size, hence the subtraction; `size` must be at least 2 or
    // it wraps around.
    return "\"" + std::string(size - 2, 'x') + "\"";
}

struct BodyCase {
    const char* name;
    std::string body;
    ServerReply::Form form;
    const char* logged;  // the one log line's reason, or nullptr for none

    // GoogleTest calls this when it prints a parameter, so a failure shows the row's name and not
    // a body of megabytes.
    friend void PrintTo(const BodyCase& row, std::ostream* out) { *out << row.name; }
};

class ServerReplyFromBody : public ::testing::TestWithParam<BodyCase> {};

TEST_P(ServerReplyFromBody, IsARecordOnlyWhenWhollyJsonWithinTheCapsAndSaysWhyNot)
{
    const BodyCase& row = GetParam();
    LogCapture log;
    const ServerReply reply = ServerReply::fromBody(row.body);
    EXPECT_EQ(reply.form, row.form);
    // Bytes hands the body back unchanged, NULs included, while a Json reply leaves `bytes` empty:
    // a body is held in one of the two forms, not both.
    EXPECT_EQ(reply.bytes, reply.isBytes() ? row.body : "");
    if (reply.isJson())
        EXPECT_EQ(reply.record, rt::Record::parse(row.body));
    else
        EXPECT_TRUE(reply.record.is_null());
    if (row.logged) {
        // Must be an ASSERT, since front() on an empty list is undefined.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines.front().find(std::string("ServerReply: ") + row.logged), std::string::npos) << log.lines.front();
    } else {
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    }
}

// The caps are inclusive: 64 levels and 2097152 bytes still give a record, one byte more gives
// Bytes. The explicit lengths 24 and 9 keep the embedded NULs, at which a plain C string would
// end; text after a NUL must not be dropped to leave a valid record. bigPicture is over the size
// cap as well, yet logs nothing, unlike overSizeCap, whose body is JSON.
INSTANTIATE_TEST_SUITE_P(
    Bodies, ServerReplyFromBody,
    ::testing::Values(
        BodyCase{"record", R"({"type":"response","success":true,"response":[]})", ServerReply::Form::Json, nullptr},
        BodyCase{"atDepthCap", nested(rt::MAX_RECORD_DEPTH), ServerReply::Form::Json, nullptr},
        BodyCase{"nested100000", nested(100'000), ServerReply::Form::Bytes, "a reply nests deeper than 64 levels"},
        BodyCase{"nulAfterARecord", std::string("{\"success\":true}\0{\"x\":1}", 24), ServerReply::Form::Bytes, nullptr},
        BodyCase{"nulInAText", std::string("{\"a\":\"\0\"}", 9), ServerReply::Form::Bytes, nullptr},
        BodyCase{"atSizeCap", jsonTextOfSize(ServerReply::MAX_RECORD_BYTES), ServerReply::Form::Json, nullptr},
        BodyCase{"overSizeCap", jsonTextOfSize(ServerReply::MAX_RECORD_BYTES + 1), ServerReply::Form::Bytes,
                 "a reply of 2097153 bytes is over the 2097152 of a record"},
        BodyCase{"bigPicture", std::string("\xFF\xD8\xFF\xE0\0", 5) + std::string(3'000'000, '['), ServerReply::Form::Bytes,
                 nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

// What a handler reads of a reply: success, an error type and the response's shape,
// each from a JSON record only and of the right type.
TEST(ServerReplyJudging, SuccessErrorAndResponseComeOnlyFromARecordOfTheRightShape)
{
    // The three expectations are independent: errorTypeDespiteSuccess both succeeded and is an
    // error, and successAsText fails because "true" is text, not a boolean. failedTransfer is an
    // error without any record behind it.
    struct Row {
        const char* name;
        ServerReply reply;
        bool succeeded;
        bool isError;
        bool objectResponse;
    };
    const std::vector<Row> rows{
        {"success", ServerReply::fromBody(R"({"type":"response","success":true,"response":{"a":1}})"), true, false, true},
        {"errorTypeDespiteSuccess", ServerReply::fromBody(R"({"type":"error","success":true,"response":{}})"), true,
         true, true},
        {"successAsText", ServerReply::fromBody(R"({"type":"response","success":"true","response":{}})"), false, false,
         true},
        {"responseOfAnotherShape", ServerReply::fromBody(R"({"success":true,"response":[{"a":1}]})"), true, false,
         false},
        {"typeOfAnotherShape", ServerReply::fromBody(R"({"type":["error"],"success":false})"), false, false, false},
        {"arrayReply", ServerReply::fromBody(R"([{"type":"error","success":true}])"), false, false, false},
        {"bytes", ServerReply::fromBody("not json"), false, false, false},
        {"failedTransfer", ServerReply::ioError(), false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.reply.succeeded(), row.succeeded);
        EXPECT_EQ(row.reply.isError(), row.isError);
        // response() yields a pointer that is null when the member is missing or of another shape,
        // so a list under `response` counts as no object.
        EXPECT_EQ(row.reply.response(rt::Shape::Object) != nullptr, row.objectResponse);
    }
}

// Resident memory of this process in kilobytes: now, and at its peak since the last reset.
struct Memory {
    long residentKb = 0;
    long peakKb = 0;

    static Memory now()
    {
        Memory memory;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            // Both labels are six characters with the colon, which substr(6) cuts off; stol then
            // skips the blanks and stops before " kB". A figure whose line is absent stays 0.
            if (line.starts_with("VmRSS:"))
                memory.residentKb = std::stol(line.substr(6));
            else if (line.starts_with("VmHWM:"))
                memory.peakKb = std::stol(line.substr(6));
        }
        return memory;
    }
    // Starts the peak again from the present.
    static void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
};

// The canned server in a child process: its copies of a large body stay out of this
// process's memory. The body is made in the child.
class ServerInAChild {
public:
    // Two pipes join the processes: the child sends its URL over toParent, and toChild carries no
    // data, its closing being the signal to stop. Each side closes the ends it doesn't use,
    // because a read sees end of file only once no process holds the write end. If the child kept
    // toChild[1], its own read would never finish.
    explicit ServerInAChild(const std::function<std::string()>& body)
    {
        int toParent[2];
        int toChild[2];
        if (::pipe(toParent) != 0 || ::pipe(toChild) != 0)
            throw std::runtime_error("ServerInAChild: no pipe");
        child_ = ::fork();
        if (child_ == 0) {
            ::close(toParent[0]);
            ::close(toChild[1]);
            CannedHttpServer server;
            // The reply is set before the URL is written, so by the time the parent knows where to
            // connect, the body is ready.
            server.setReply({200, body()});
            const std::string url = server.rootUrl();
            char done = 0;
            if (::write(toParent[1], url.data(), url.size()) == static_cast<ssize_t>(url.size()))
                (void)::read(toChild[0], &done, 1);  // until the parent closes its end
            ::_exit(0);
        }
        ::close(toParent[1]);
        ::close(toChild[0]);
        stop_ = toChild[1];
        char buffer[64];
        // Blocks until the child has written its URL, which has to fit the 64 bytes. A child that
        // ends without writing gives 0 here and an empty rootUrl().
        const ssize_t got = ::read(toParent[0], buffer, sizeof buffer);
        ::close(toParent[0]);
        rootUrl_.assign(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    // Closing comes first: it ends the child's read and lets it exit. Waiting before that would
    // block for good.
    ~ServerInAChild()
    {
        ::close(stop_);
        ::waitpid(child_, nullptr, 0);
    }
    // A copy would close the same descriptor and wait for the same child a second time.
    ServerInAChild(const ServerInAChild&) = delete;
    ServerInAChild& operator=(const ServerInAChild&) = delete;

    const std::string& rootUrl() const { return rootUrl_; }

private:
    pid_t child_ = -1;
    int stop_ = -1;
    std::string rootUrl_;
};

// Hostile replies end to end: from a canned server through the request layer to the
// caller, who copies what it is handed.
class HostileReplyTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        core_ = std::make_unique<AppCoreState>();
    }
    void TearDown() override
    {
        core_.reset();
        RuntimeFixture::TearDown();
    }

    // Returns the reply as the callback copied it, or a default one if none came within 2000 ms.
    // That case uses EXPECT because ASSERT needs a function returning void. The child server lasts
    // until this returns.
    ServerReply send(const std::function<std::string()>& body)
    {
        const ServerInAChild server(body);
        core_->edition.overrideRootUrl(server.rootUrl());
        std::optional<ServerReply> reply;
        NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::USER_INFOS,
                                    NetworkDataManager::ReplyCallback("test reply", [&](const ServerReply& r) { reply = r; }),
                                    CallbackParams{1});
        EXPECT_TRUE(stepUntil([&] { return reply.has_value(); }, 2000));
        return reply.value_or(ServerReply{});
    }

    static std::string tenMegabytesOfBrackets() { return std::string(10'000'000, '['); }
    static std::string nested100000() { return nested(100'000); }

private:
    std::unique_ptr<AppCoreState> core_;
};

TEST_F(HostileReplyTest, BodyOverTheTransferLimitIsAFailedTransferWithOneLogLine)
{
    LogCapture log;
    rt::log::setThreshold(rt::log::Level::Info);
    const ServerReply reply = send(tenMegabytesOfBrackets);
    EXPECT_TRUE(reply.isIOError());
    // send() passes CallbackParams{1}, but the reply of a failed transfer is expected to hold
    // none.
    EXPECT_FALSE(reply.callbackParams.has_value());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines.front().find("user_infos failed (reply too large)"), std::string::npos) << log.lines.front();
}

TEST_F(HostileReplyTest, DeepAndHugeRepliesLeaveResidentMemoryWhereItWas)
{
    send([] { return std::string("{}"); });  // the network stack is warm before measuring
    const Memory before = Memory::now();
    // Reset after `before` is read, so that peakKb covers the two hostile replies and not the
    // warm-up.
    Memory::resetPeak();

    const ServerReply deep = send(nested100000);
    EXPECT_TRUE(deep.isBytes());
    const Memory afterDeep = Memory::now();
    const ServerReply huge = send(tenMegabytesOfBrackets);
    EXPECT_TRUE(huge.isIOError());
    const Memory after = Memory::now();

    // Before the caps the deep reply overflowed the stack once copied, and the 10 MB
    // one took 800 MB and kept 700 MB.
    std::printf("resident %ld kB before, %ld kB after the deep reply, %ld kB after the 10 MB one; peak %ld kB\n",
                before.residentKb, afterDeep.residentKb, after.residentKb, after.peakKb);
    // The figures are in kB, so up to 16 MB may stay resident and the peak may rise by 32 MB. That
    // leaves room for buffering a 10 MB body, but not for a parsed tree many times its size.
    EXPECT_LT(after.residentKb - before.residentKb, 16 * 1024);
    EXPECT_LT(after.peakKb - before.residentKb, 32 * 1024);
}

}  // namespace
