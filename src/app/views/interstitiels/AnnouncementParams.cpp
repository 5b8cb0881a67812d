/*
 * Turns a raw server alert into the parameters an announcement reads, replacing absent fields with
 * empty text, and unpacks a message that may arrive as an object or as text.
 */
#include "views/interstitiels/AnnouncementParams.h"

namespace AnnouncementParams {

std::string textOf(const rt::Record& record, std::string_view key)
{
    // A number is accepted as text, so 42 gives "42"; a missing key or another kind of value gives
    // "".
    if (const rt::Record* text = rt::fieldOf(record, key, rt::Shape::Text))
        return text->get<std::string>();
    if (const rt::Record* number = rt::fieldOf(record, key, rt::Shape::Number))
        return rt::toText(*number);
    return "";
}

rt::Record of(const rt::Record& alert)
{
    const std::string type = textOf(alert, "type");
    rt::Record params = {{"alert_type", type}, {"notification_token", textOf(alert, "notification_token")}};
    // The key is looked for first, because a constant record must not be indexed with a key it
    // lacks.
    const rt::Record* message = alert.is_object() && alert.contains("message") ? &alert["message"] : nullptr;
    const bool empty = !message || message->is_null() || (message->is_string() && message->get<std::string>().empty());
    // A message that is missing, null or "" gives way to "text"; an object is passed on whole.
    params["message"] = empty ? rt::Record(textOf(alert, "text")) : *message;
    if (type == "objectif_tl_dc_100pct" || type == "objectif_tl_dc_multi_100pct")
        params["send_user_token"] = textOf(alert, "send_user_token");
    return params;
}

rt::Record messageRecord(const rt::Record& message)
{
    if (message.is_object())
        return message;
    // Text that fails to parse, or parses to something other than an object, such as a list, ends
    // as the empty object below.
    if (message.is_string())
        if (auto parsed = rt::parseRecord(message.get<std::string>()).record; parsed && parsed->is_object())
            return *parsed;
    return rt::Record::object();
}

}  // namespace AnnouncementParams
