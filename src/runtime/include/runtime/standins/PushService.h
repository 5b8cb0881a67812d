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
    // False while the user has switched the app's notifications off.
    virtual bool notificationsEnabled() const = 0;
    // Registers the device under the app's push identifiers; `option` is passed on
    // to the service as its third start setting.
    virtual void start(const std::string& appId, const std::string& senderId, bool option = false) = 0;
    // Sets these tags in one call; tags not named keep their values.
    virtual void setTags(const std::map<std::string, std::string>& tags) = 0;
    virtual const std::map<std::string, std::string>& tags() const = 0;
};

// This machine has no push service: calls are kept in an in-memory log (tag names,
// never their values) and written to rt::log at info level.
class RecordingPushService final : public PushService {
public:
    bool isSupported() const override { return true; }
    bool notificationsEnabled() const override { return notificationsEnabled_; }
    void start(const std::string& appId, const std::string& senderId, bool option = false) override;
    // What the user has chosen for the app's notifications (tests switch it).
    void setNotificationsEnabled(bool on) { notificationsEnabled_ = on; }
    void setTags(const std::map<std::string, std::string>& tags) override;
    const std::map<std::string, std::string>& tags() const override { return tags_; }

    bool started() const { return started_; }
    // One line per call: "start <appId> <senderId>", "setTags <name> <name>...".
    const std::vector<std::string>& log() const { return log_; }

private:
    void record(std::string line);
    bool started_ = false;
    bool notificationsEnabled_ = true;
    std::map<std::string, std::string> tags_;
    std::vector<std::string> log_;
};

}  // namespace rt
