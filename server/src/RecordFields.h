#pragma once

#include "ActionRequest.h"
#include "Replies.h"

#include <QString>

#include <optional>
#include <string>

namespace server {

// The text field `key` of a request's record; nothing when it is missing or not a text.
inline std::optional<QString> textOf(const Json& record, const char* key)
{
    const auto value = record.find(key);
    if (value == record.end() || !value->is_string())
        return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

// The text field `key` of a record, or the empty text when it is missing or not a text.
inline std::string text(const Json& record, const char* key)
{
    const auto value = record.find(key);
    return value != record.end() && value->is_string() ? value->get<std::string>() : std::string();
}

inline QString qtext(const Json& record, const char* key)
{
    return QString::fromStdString(text(record, key));
}

// The query parameter `key` of a request (the later of two equal keys), or the empty text.
inline QString queryText(const ActionRequest& request, const char* key)
{
    return request.query.value(QString::fromLatin1(key)).value_or(QString());
}

}  // namespace server
