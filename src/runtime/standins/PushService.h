#pragma once

#include <map>
#include <string>
#include <vector>

namespace rt {

// The device's push notification service. The server addresses a device by the
// tags set on it, so tag values are user tokens and never reach the log.
class PushService {
public:
    virtual ~PushService() = default;

    virtual bool isSupported() const = 0;
    // Registers the device under the app's push identifiers.
    virtual void start(const std::string& appId, const std::string& senderId) = 0;
    // Sets these tags in one call; tags not named keep their values.
    virtual void setTags(const std::map<std::string, std::string>& tags) = 0;
    virtual const std::map<std::string, std::string>& tags() const = 0;
};

// This machine has no push service: calls are kept in an in-memory log (tag names,
// never their values) and written to rt::log at info level.
class RecordingPushService final : public PushService {
public:
    bool isSupported() const override { return true; }
    void start(const std::string& appId, const std::string& senderId) override;
    void setTags(const std::map<std::string, std::string>& tags) override;
    const std::map<std::string, std::string>& tags() const override { return tags_; }

    bool started() const { return started_; }
    // One line per call: "start <appId> <senderId>", "setTags <name> <name>...".
    const std::vector<std::string>& log() const { return log_; }

private:
    void record(std::string line);
    bool started_ = false;
    std::map<std::string, std::string> tags_;
    std::vector<std::string> log_;
};

}  // namespace rt
