#pragma once

#include "Replies.h"

#include <QString>

#include <optional>

namespace server {

// The text field `key` of a request's record; nothing when it is missing or not a text.
inline std::optional<QString> textOf(const Json& record, const char* key)
{
    const auto value = record.find(key);
    if (value == record.end() || !value->is_string())
        return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

}  // namespace server
