#pragma once

#include "runtime/core/Record.h"

#include <any>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The values a caller hands to a request and gets back after the reply.
using CallbackParams = std::vector<std::any>;

// What a request's callback receives: the reply parsed as JSON, the I/O error record
// of a failed transfer, or the reply's bytes when they are not JSON (pictures).
struct ServerReply {
    enum class Form { Json, IOError, Bytes };

    // Longest body read as a record. The server's replies are far shorter, and a
    // record takes many times its text in memory; pictures are bytes and may be longer.
    static constexpr std::size_t MAX_RECORD_BYTES = 2 * 1024 * 1024;

    // The body as JSON when all of it is one JSON value ("[]" included), else its bytes.
    // A body over MAX_RECORD_BYTES or nesting deeper than rt::MAX_RECORD_DEPTH stays
    // bytes, with one log line: no caller reads it as a record.
    static ServerReply fromBody(const std::string& body);
    // {type "error", success false, message "IOError"}, without callback parameters.
    static ServerReply ioError();

    bool isJson() const { return form == Form::Json; }
    bool isIOError() const { return form == Form::IOError; }
    bool isBytes() const { return form == Form::Bytes; }
    // True for a JSON record whose `success` is true.
    bool succeeded() const;
    // True when the record's `type` is "error": an error reply of the server, whatever
    // its `success` says, or a failed transfer.
    bool isError() const;
    // The record's field `key` when the reply is a JSON record and the field is of
    // `shape`, else nullptr.
    const rt::Record* field(std::string_view key, rt::Shape shape) const;
    // The record's `response`, or nullptr when there is none.
    const rt::Record* response() const;
    // The record's `response` when it is of `shape`, else nullptr.
    const rt::Record* response(rt::Shape shape) const { return field("response", shape); }

    Form form = Form::Bytes;
    // The parsed reply, or the I/O error record; null for bytes.
    rt::Record record;
    // The reply's body when it is not JSON.
    std::string bytes;
    // The caller's callback parameters, after a reply only: absent after an I/O error
    // or when the caller gave none.
    std::optional<CallbackParams> callbackParams;
};
