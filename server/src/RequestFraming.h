#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// Where the requests of one connection begin and end, read from the bytes as they
// arrive, so that a body can be refused before it is read: a head (up to its empty
// line), then a body of the announced `Content-Length`, or of chunks when the head
// says `Transfer-Encoding: chunked`. It only looks; the HTTP layer reads the bytes.
class RequestFraming {
public:
    // The longest head taken (request line and header fields).
    static constexpr qsizetype MAX_HEAD_BYTES = 64 * 1024;

    explicit RequestFraming(qint64 maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {}

    enum class Verdict {
        Reading,       // nothing wrong so far
        TooLarge,      // a head announced a body over the limit
        CutOff,        // a chunked body went past the limit
        Malformed,     // a head or chunk line that can't be framed
    };
    struct Step {
        Verdict verdict = Verdict::Reading;
        int completed = 0;  // requests that ended within these bytes
    };

    // Takes the next bytes of the connection. After a verdict other than Reading
    // the connection is to be closed; further bytes are not looked at.
    Step feed(QByteArrayView bytes);

    // The body length the last head announced (0 for none or chunked).
    qint64 announcedLength() const { return announced_; }

private:
    enum class State { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Stopped };

    Verdict takeHead();
    void endRequest();
    Verdict takeChunkSize();
    // Appends to `line_` up to and with a line end; true once a whole line is there.
    bool takeLine(QByteArrayView& bytes, qsizetype maxLength, bool& tooLong);

    qint64 maxBodyBytes_;
    State state_ = State::Head;
    QByteArray line_;      // the head, or the chunk or trailer line, being gathered
    qint64 remaining_ = 0;  // bytes left of the body or of the chunk
    qint64 bodyBytes_ = 0;  // chunk bytes of this request so far
    qint64 announced_ = 0;
    int ended_ = 0;  // requests ended so far
};
