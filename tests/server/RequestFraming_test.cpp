// Where the requests of a connection begin and end, read from bytes as they arrive.

#include "RequestFraming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr qint64 kLimit = 100;

struct FramingCase {
    const char* label;
    std::string bytes;
    RequestFraming::Verdict verdict;
    int completed;
};

std::string post(const std::string& fields, const std::string& body = "")
{
    return "POST /?action=x HTTP/1.1\r\nHost: 127.0.0.1\r\n" + fields + "\r\n" + body;
}

std::vector<FramingCase> cases()
{
    using enum RequestFraming::Verdict;
    const std::string atLimit(kLimit, 'b');
    return {
        {"noBody", "GET /labels/labels.xml HTTP/1.1\r\nHost: h\r\n\r\n", Reading, 1},
        {"bodyAtTheLimit", post("Content-Length: 100\r\n", atLimit), Reading, 1},
        {"bodyNotYetWhole", post("Content-Length: 100\r\n", "abc"), Reading, 0},
        {"announcedOverTheLimit", post("content-length: 101\r\n"), TooLarge, 0},
        {"announcedHuge", post("Content-Length: 1073741824\r\n"), TooLarge, 0},
        {"twoInARow", post("Content-Length: 3\r\n", "abc") + "\r\n" + post("Content-Length: 2\r\n", "de"), Reading, 2},
        {"chunkedUnderTheLimit", post("Transfer-Encoding: chunked\r\n", "32\r\n" + std::string(50, 'c') + "\r\n0\r\n\r\n"),
         Reading, 1},
        {"chunkedPastTheLimit",
         post("Transfer-Encoding: Chunked\r\n", "40\r\n" + std::string(64, 'c') + "\r\n40\r\n"), CutOff, 0},
        {"chunkedWithTrailer", post("Transfer-Encoding: chunked\r\n", "1;x=y\r\na\r\n0\r\nX-Note: t\r\n\r\n"), Reading, 1},
        {"lengthNotANumber", post("Content-Length: 12x\r\n"), Malformed, 0},
        {"twoLengthsThatDiffer", post("Content-Length: 3\r\nContent-Length: 4\r\n"), Malformed, 0},
        {"chunkSizeNotHex", post("Transfer-Encoding: chunked\r\n", "zz\r\n"), Malformed, 0},
        {"headTooLong", "GET /" + std::string(RequestFraming::MAX_HEAD_BYTES + 10, 'a'), Malformed, 0},
    };
}

class RequestFramingTest : public testing::TestWithParam<FramingCase> {};

// The same verdict whether the bytes come at once or one by one.
TEST_P(RequestFramingTest, FramesTheBytesAtOnceAndOneByOne)
{
    const FramingCase& c = GetParam();
    RequestFraming whole(kLimit);
    const RequestFraming::Step step = whole.feed(QByteArrayView(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())));
    EXPECT_EQ(step.verdict, c.verdict);
    EXPECT_EQ(step.completed, c.completed);

    RequestFraming piecewise(kLimit);
    RequestFraming::Verdict verdict = RequestFraming::Verdict::Reading;
    int completed = 0;
    for (const char byte : c.bytes) {
        const RequestFraming::Step one = piecewise.feed(QByteArrayView(&byte, 1));
        completed += one.completed;
        if (one.verdict != RequestFraming::Verdict::Reading)
            verdict = one.verdict;
    }
    EXPECT_EQ(verdict, c.verdict);
    EXPECT_EQ(completed, c.completed);
}

INSTANTIATE_TEST_SUITE_P(Requests, RequestFramingTest, testing::ValuesIn(cases()),
                         [](const auto& row) { return std::string(row.param.label); });

TEST(RequestFraming, TellsTheAnnouncedLengthOfARefusedBody)
{
    RequestFraming framing(kLimit);
    const std::string head = post("Content-Length: 5000000000\r\n");
    EXPECT_EQ(framing.feed(QByteArrayView(head.data(), static_cast<qsizetype>(head.size()))).verdict,
              RequestFraming::Verdict::TooLarge);
    EXPECT_EQ(framing.announcedLength(), 5'000'000'000);
}

}  // namespace
