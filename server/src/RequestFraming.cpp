#include "RequestFraming.h"

#include <QList>

#include <optional>

namespace {

constexpr qsizetype kMaxChunkLineBytes = 1024;

bool headEnded(const QByteArray& head)
{
    return head.endsWith("\r\n\r\n") || head.endsWith("\n\n");
}

// A length of decimal digits only; nothing for anything else.
std::optional<qint64> decimalLength(QByteArrayView text)
{
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A chunk size in hexadecimal, extensions after ';' left aside.
std::optional<qint64> chunkSize(QByteArrayView line)
{
    if (const qsizetype semicolon = line.indexOf(';'); semicolon >= 0)
        line = line.first(semicolon);
    line = line.trimmed();
    if (line.isEmpty() || line.size() > 15)
        return std::nullopt;
    bool ok = false;
    const qint64 size = line.toLongLong(&ok, 16);
    return ok && size >= 0 ? std::optional(size) : std::nullopt;
}

}  // namespace

RequestFraming::Step RequestFraming::feed(QByteArrayView bytes)
{
    Step step;
    const int endedBefore = ended_;
    while (!bytes.isEmpty() && state_ != State::Stopped) {
        Verdict verdict = Verdict::Reading;
        bool tooLong = false;
        switch (state_) {
        case State::Head: {
            qsizetype used = 0;
            while (used < bytes.size() && !headEnded(line_) && line_.size() <= MAX_HEAD_BYTES) {
                const char c = bytes[used++];
                if (line_.isEmpty() && (c == '\r' || c == '\n'))
                    continue;  // blank lines between requests belong to no head
                line_.append(c);
            }
            bytes = bytes.sliced(used);
            if (headEnded(line_))
                verdict = takeHead();
            else if (line_.size() > MAX_HEAD_BYTES)
                verdict = Verdict::Malformed;
            break;
        }
        case State::Body:
        case State::ChunkData: {
            const qint64 used = qMin<qint64>(remaining_, bytes.size());
            remaining_ -= used;
            bytes = bytes.sliced(used);
            if (remaining_ == 0 && state_ == State::Body)
                endRequest();
            else if (remaining_ == 0)
                state_ = State::ChunkEnd;
            break;
        }
        case State::ChunkSize:
            if (takeLine(bytes, kMaxChunkLineBytes, tooLong))
                verdict = takeChunkSize();
            break;
        case State::ChunkEnd:
            if (takeLine(bytes, kMaxChunkLineBytes, tooLong)) {
                verdict = line_.trimmed().isEmpty() ? Verdict::Reading : Verdict::Malformed;
                line_.clear();
                state_ = State::ChunkSize;
            }
            break;
        case State::Trailer:
            if (takeLine(bytes, MAX_HEAD_BYTES, tooLong)) {
                const bool last = line_.trimmed().isEmpty();
                line_.clear();
                if (last)
                    endRequest();
            }
            break;
        case State::Stopped:
            break;
        }
        if (tooLong)
            verdict = Verdict::Malformed;
        if (verdict != Verdict::Reading) {
            state_ = State::Stopped;
            step.verdict = verdict;
        }
    }
    step.completed = ended_ - endedBefore;
    return step;
}

void RequestFraming::endRequest()
{
    state_ = State::Head;
    ++ended_;
}

RequestFraming::Verdict RequestFraming::takeHead()
{
    std::optional<qint64> length;
    bool chunked = false;
    const QList<QByteArray> lines = line_.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {  // the request line first
        const QByteArray& field = lines[i];
        const qsizetype colon = field.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = field.first(colon).trimmed().toLower();
        const QByteArrayView value = QByteArrayView(field).sliced(colon + 1);
        if (name == "content-length") {
            const auto announced = decimalLength(value);
            if (!announced || (length && *length != *announced))
                return Verdict::Malformed;
            length = announced;
        } else if (name == "transfer-encoding") {
            chunked = value.toByteArray().toLower().contains("chunked");
        }
    }
    line_.clear();
    bodyBytes_ = 0;
    announced_ = chunked ? 0 : length.value_or(0);
    if (chunked) {
        state_ = State::ChunkSize;
        return Verdict::Reading;
    }
    if (announced_ > maxBodyBytes_)
        return Verdict::TooLarge;
    remaining_ = announced_;
    if (remaining_ > 0)
        state_ = State::Body;
    else
        endRequest();  // a request without a body ends with its head
    return Verdict::Reading;
}

RequestFraming::Verdict RequestFraming::takeChunkSize()
{
    const auto size = chunkSize(line_);
    line_.clear();
    if (!size)
        return Verdict::Malformed;
    if (*size == 0) {
        state_ = State::Trailer;
        return Verdict::Reading;
    }
    bodyBytes_ += *size;
    if (bodyBytes_ > maxBodyBytes_)
        return Verdict::CutOff;
    remaining_ = *size;
    state_ = State::ChunkData;
    return Verdict::Reading;
}

bool RequestFraming::takeLine(QByteArrayView& bytes, qsizetype maxLength, bool& tooLong)
{
    const qsizetype end = bytes.indexOf('\n');
    const qsizetype used = end < 0 ? bytes.size() : end + 1;
    line_.append(bytes.first(used));
    bytes = bytes.sliced(used);
    tooLong = line_.size() > maxLength;
    return end >= 0 && !tooLong;
}
