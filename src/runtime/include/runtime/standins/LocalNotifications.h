#pragma once

#include <string>
#include <vector>

namespace rt {

// A notice for the device's notification area.
struct LocalNotice {
    std::string id;
    std::string title;
    std::string body;
    std::string actionLabel;
    std::string actionData;  // handed back to the app when the notice is selected
    std::string sound;
    std::string tickerText;
    std::string iconType;
    std::string alertPolicy;
    double fireAfterSeconds = 0;
    bool cancelOnSelect = true;
};

// Notices the app shows in the device's notification area, and the number on the
// app's icon.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void notify(const LocalNotice& notice) = 0;
    virtual void setBadgeNumber(int number) = 0;
    virtual int badgeNumber() const = 0;
};

// This machine has no notification area: notices are kept for the app and tests.
class RecordingLocalNotifications final : public LocalNotifications {
public:
    void notify(const LocalNotice& notice) override { sent_.push_back(notice); }
    void setBadgeNumber(int number) override { badge_ = number; }
    int badgeNumber() const override { return badge_; }
    const std::vector<LocalNotice>& sent() const { return sent_; }

private:
    std::vector<LocalNotice> sent_;
    int badge_ = 0;
};

}  // namespace rt
