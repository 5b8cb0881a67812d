/*
 * Sorts a reply's body into a JSON record or plain bytes, builds the record of a failed transfer
 * and answers questions about the result. fromBody relies on recordOf, which looks for a NUL byte
 * and checks the size before it pays for a parse. The lookups take the form into account, so
 * callers can ask without testing it first.
 */
#include "data/ServerReply.h"

#include "runtime/core/Log.h"

#include <optional>
#include <string>
#include <utility>

namespace {

constexpr const char* kPlace = "ServerReply";

// The body as a record, or nothing: one log line when a text that may be JSON is
// refused for its size or its depth.
std::optional<rt::Record> recordOf(const std::string& body)
{
    // Pictures hold NUL bytes and are never JSON: they pass without a word, whatever their size.
    if (body.find('\0') != std::string::npos)
        return std::nullopt;
    // The limit itself is still allowed: a body of 2 * 1024 * 1024 = 2097152 bytes is parsed, one
    // byte more is not.
    if (body.size() > ServerReply::MAX_RECORD_BYTES) {
        rt::log::warn(kPlace, "a reply of " + std::to_string(body.size()) + " bytes is over the " +
                                  std::to_string(ServerReply::MAX_RECORD_BYTES) + " of a record; it stays bytes");
        return std::nullopt;
    }
    rt::ParsedRecord parsed = rt::parseRecord(body);
    if (parsed.tooDeep)
        rt::log::warn(kPlace, "a reply nests deeper than " + std::to_string(rt::MAX_RECORD_DEPTH) + " levels; it stays bytes");
    return std::move(parsed.record);
}

}  // namespace

ServerReply ServerReply::fromBody(const std::string& body)
{
    ServerReply reply;
    if (std::optional<rt::Record> record = recordOf(body)) {
        reply.form = Form::Json;
        reply.record = std::move(*record);
    } else {
        reply.form = Form::Bytes;
        reply.bytes = body;
    }
    return reply;
}

ServerReply ServerReply::ioError()
{
    ServerReply reply;
    reply.form = Form::IOError;
    // The type is what isError looks for. succeeded, field and response still find nothing here,
    // because they require Form::Json.
    reply.record = {{"type", "error"}, {"success", false}, {"message", "IOError"}};
    return reply;
}

bool ServerReply::succeeded() const
{
    if (form != Form::Json || !record.is_object())
        return false;
    const auto success = record.find("success");
    // The type is tested before the value is read, so a `success` of 1 or "true" counts as false.
    return success != record.end() && success->is_boolean() && success->get<bool>();
}

bool ServerReply::isError() const
{
    // The form is deliberately left out of this test, so that the record made by ioError counts as
    // an error too.
    const rt::Record* type = rt::fieldOf(record, "type", rt::Shape::Text);
    return type && *type == "error";
}

const rt::Record* ServerReply::field(std::string_view key, rt::Shape shape) const
{
    return form == Form::Json ? rt::fieldOf(record, key, shape) : nullptr;
}

const rt::Record* ServerReply::response() const
{
    if (form != Form::Json || !record.is_object())
        return nullptr;
    const auto found = record.find("response");
    // A `response` that is JSON null comes back as a pointer to that null, not as nullptr, so
    // callers still have to check its shape. The pointer leads into this reply's record and must
    // not outlive it.
    return found == record.end() ? nullptr : &*found;
}
