#include "data/ServerReply.h"

ServerReply ServerReply::fromBody(const std::string& body)
{
    ServerReply reply;
    rt::Record parsed = rt::Record::parse(body, nullptr, false);
    if (parsed.is_discarded()) {
        reply.form = Form::Bytes;
        reply.bytes = body;
    } else {
        reply.form = Form::Json;
        reply.record = std::move(parsed);
    }
    return reply;
}

ServerReply ServerReply::ioError()
{
    ServerReply reply;
    reply.form = Form::IOError;
    reply.record = {{"type", "error"}, {"success", false}, {"message", "IOError"}};
    return reply;
}

bool ServerReply::succeeded() const
{
    if (form != Form::Json || !record.is_object())
        return false;
    const auto success = record.find("success");
    return success != record.end() && success->is_boolean() && success->get<bool>();
}

const rt::Record* ServerReply::response() const
{
    if (form != Form::Json || !record.is_object())
        return nullptr;
    const auto found = record.find("response");
    return found == record.end() ? nullptr : &*found;
}
