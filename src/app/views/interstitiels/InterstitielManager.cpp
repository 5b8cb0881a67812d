#include "views/interstitiels/InterstitielManager.h"

#include "views/alertBox/AlertBox.h"
#include "views/shared/DashboardPresence.h"

#include <algorithm>

namespace {

std::vector<rt::Record>& held()
{
    static std::vector<rt::Record> alerts;
    return alerts;
}

const std::string& tokenOf(const rt::Record& alert)
{
    return rt::fieldOf(alert, "notification_token", rt::Shape::Text)->get_ref<const std::string&>();
}

}  // namespace

bool InterstitielManager::isPlayable(const rt::Record& alert)
{
    const rt::Record* token = rt::fieldOf(alert, "notification_token", rt::Shape::Text);
    return token && !token->get_ref<const std::string&>().empty();
}

void InterstitielManager::show(const ComponentCallback& callback, const rt::Record& alert)
{
    if (!DashboardPresence::atRest() || AlertBox::isShowing()) {
        callback(CallbackData{NOT_NOW});
        return;
    }
    if (!isPlayable(alert))
        return;
    auto& alerts = held();
    const std::string& token = tokenOf(alert);
    alerts.erase(std::remove_if(alerts.begin(), alerts.end(), [&](const rt::Record& kept) { return tokenOf(kept) == token; }),
                 alerts.end());
    alerts.push_back(alert);
    callback(CallbackData{NOT_NOW});
}

const std::vector<rt::Record>& InterstitielManager::heldAlerts()
{
    return held();
}

void InterstitielManager::dispose()
{
    held().clear();
}
