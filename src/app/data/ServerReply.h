#pragma once

#include "runtime/core/Record.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

// The values a caller hands to a request and gets back after the reply.
using CallbackParams = std::vector<std::any>;

// What a request's callback receives: the reply parsed as JSON, the I/O error record
// of a failed transfer, or the reply's bytes when they are not JSON (pictures).
struct ServerReply {
    enum class Form { Json, IOError, Bytes };

    // The body as JSON when it parses (any JSON value, "[]" included), else its bytes.
    static ServerReply fromBody(const std::string& body);
    // {type "error", success false, message "IOError"}, without callback parameters.
    static ServerReply ioError();

    bool isJson() const { return form == Form::Json; }
    bool isIOError() const { return form == Form::IOError; }
    bool isBytes() const { return form == Form::Bytes; }
    // True for a JSON record whose `success` is true.
    bool succeeded() const;
    // The record's `response`, or nullptr when there is none.
    const rt::Record* response() const;

    Form form = Form::Bytes;
    // The parsed reply, or the I/O error record; null for bytes.
    rt::Record record;
    // The reply's body when it is not JSON.
    std::string bytes;
    // The caller's callback parameters, after a reply only: absent after an I/O error
    // or when the caller gave none.
    std::optional<CallbackParams> callbackParams;
};
