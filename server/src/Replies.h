#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace server {

// Replies keep their keys in the order they were written: type, success, response.
using Json = nlohmann::ordered_json;

// {type "response", success true, response}: what every action answers on success.
inline Json successReply(Json response)
{
    return Json{{"type", "response"}, {"success", true}, {"response", std::move(response)}};
}

// {type "error", success false, message}: a refusal, carrying no data.
inline Json errorReply(const std::string& message)
{
    return Json{{"type", "error"}, {"success", false}, {"message", message}};
}

}  // namespace server
