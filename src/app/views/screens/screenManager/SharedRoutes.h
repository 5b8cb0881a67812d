#pragma once

#include "views/screens/screenManager/Route.h"

#include <optional>

// The rules several sources share: going back, opening a member's profile (also the
// user badge's), and the home corner.
namespace routes {

enum class BackHighlight {
    // Home when the back ends on the dashboard.
    OnDashboard,
    // Never touched (the composer).
    Kept,
    // Home whichever screen the back ends on (the add-action form).
    Always,
};

// The shared back rule: the leaving screen's `previousScreen` with "left", its link
// then cleared, or the dashboard with "left".
Step backStep(const RouteInput& in, double delay = 0.5, BackHighlight highlight = BackHighlight::OnDashboard,
              Hide hide = Hide::Right);
Plan back(double delay = 0.5, BackHighlight highlight = BackHighlight::OnDashboard, Hide hide = Hide::Right);

// The shared profile rule: the report's `user_token` on the profile card, which goes
// back to the leaving screen. Nothing without a token: the card would never arrive.
std::optional<Step> profileStep(const RouteInput& in, double delay = 0.5);
Plan profile(double delay = 0.5);

// The home corner: the drill-down memories emptied, the dashboard from the left.
std::optional<Step> homeStep(const RouteInput& in);

// The signed-in user's own tokens under the property names given ("circleToken",
// "teamToken", "groupToken" or "regionToken", "destUserToken").
rt::Record own(const Viewer& viewer, std::initializer_list<const char*> properties);

}  // namespace routes
