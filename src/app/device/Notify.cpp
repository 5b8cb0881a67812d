#include "device/Notify.h"

#include "data/User.h"
#include "toolkit/system/AppStage.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Record.h"
#include "runtime/standins/LocalNotifications.h"
#include "runtime/standins/PushService.h"

#include <random>

namespace {

std::mt19937& randomSource()
{
    static std::mt19937 source{std::random_device{}()};
    return source;
}

// A random real number between 0 and 1, written as the push service is given it.
std::string randomTag()
{
    return rt::numberText(std::uniform_real_distribution<double>(0.0, 1.0)(randomSource()));
}

rt::PushService& push()
{
    return rt::Runtime::current().push();
}

constexpr const char* kSampleData = "Hello World!";

}  // namespace

bool Notify::available()
{
    return push().isSupported() && push().notificationsEnabled();
}

void Notify::initPush()
{
    instance();
    if (available())
        push().start(CIRCLE_PUSH_APP_ID, CIRCLE_PUSH_SENDER_ID, false);
}

void Notify::setAlias(const std::string& user_token)
{
    if (!available())
        return;
    push().setTags({{"userAlias", user_token},
                    {"teamAlias", User::TEAM_TOKEN().value_or("")},
                    {"groupAlias", User::GROUP_TOKEN().value_or("")},
                    {"circleAlias", User::CIRCLE_TOKEN().value_or("")}});
}

void Notify::destroyAlias()
{
    if (!available())
        return;
    push().setTags({{"userAlias", randomTag()}, {"teamAlias", randomTag()}, {"groupAlias", randomTag()},
                    {"circleAlias", randomTag()}});
}

void Notify::notify()
{
    Notify& self = instance();
    auto& notices = rt::Runtime::current().notifications();
    if (!AppStage::IN_FOCUS()) {
        rt::LocalNotice notice;
        notice.id = std::string(NOTIFICATION_CODE) +
                    std::to_string(std::uniform_int_distribution<int>(0, 999)(randomSource()));
        notice.actionLabel = "OK";
        notice.body = "Body sample";
        notice.title = "Title";
        notice.sound = "fx05.caf";
        notice.fireAfterSeconds = 0.001;
        notice.actionData = rt::Record{{"sampleData", kSampleData}}.dump();
        notice.cancelOnSelect = true;
        notice.alertPolicy = "toto";
        notice.tickerText = "Ticker text";
        notice.iconType = "flag";
        notices.notify(notice);
        return;
    }
    notices.setBadgeNumber(0);
    self.showInFocus_(std::string("Nouvelle notification<br>") + kSampleData);
    rt::juggler().delayedCall(1.0, rt::bind(&self, &Notify::clearBadge));
}

void Notify::erase()
{
    rt::Runtime::current().notifications().setBadgeNumber(0);
}
