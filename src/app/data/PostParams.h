#pragma once

#include "runtime/core/Record.h"

#include <cstddef>
#include <string>

// The body of a request: nothing, a record that travels as JSON in the form field
// `data`, or raw bytes (the JPEG of "image_post"), copied when the request is made.
class PostParams {
public:
    enum class Kind { None, Record, Bytes };

    PostParams() = default;
    PostParams(std::nullptr_t) {}
    // A null record means no body.
    PostParams(rt::Record record) : kind_(record.is_null() ? Kind::None : Kind::Record), record_(std::move(record)) {}
    static PostParams bytes(std::string bytes)
    {
        PostParams params;
        params.kind_ = Kind::Bytes;
        params.bytes_ = std::move(bytes);
        return params;
    }

    Kind kind() const { return kind_; }
    const rt::Record& record() const { return record_; }
    const std::string& rawBytes() const { return bytes_; }

private:
    Kind kind_ = Kind::None;
    rt::Record record_;
    std::string bytes_;
};
