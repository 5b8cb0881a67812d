#include "runtime/standins/PushService.h"

#include "runtime/core/Log.h"

namespace rt {

void RecordingPushService::start(const std::string& appId, const std::string& senderId, bool option)
{
    started_ = true;
    // Identifiers of the app, fixed in the build; nothing about the user.
    record("start " + appId + " " + senderId + (option ? " true" : " false"));
}

void RecordingPushService::setTags(const std::map<std::string, std::string>& tags)
{
    std::string line = "setTags";
    for (const auto& [name, value] : tags) {
        tags_[name] = value;
        line.append(" ").append(name);
    }
    record(std::move(line));
}

void RecordingPushService::record(std::string line)
{
    log::info("PushService", line);
    log_.push_back(std::move(line));
}

}  // namespace rt
