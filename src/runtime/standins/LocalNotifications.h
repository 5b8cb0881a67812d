#pragma once

#include <string>
#include <vector>

namespace rt {

// Notices the app shows in the device's notification area.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void notify(const std::string& title, const std::string& body) = 0;
};

// This machine has no notification area: notices are kept for the app and tests.
class RecordingLocalNotifications final : public LocalNotifications {
public:
    struct Notice {
        std::string title;
        std::string body;
    };

    void notify(const std::string& title, const std::string& body) override { sent_.push_back({title, body}); }
    const std::vector<Notice>& sent() const { return sent_; }

private:
    std::vector<Notice> sent_;
};

}  // namespace rt
