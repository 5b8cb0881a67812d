/*
 * Turns the general choice of objectives into one step whose target depends on the viewer's role:
 * own team tokens for PctObjectifs, or level and role flags for UserList.
 */
#include "views/screens/screenManager/ObjectifRoutes.h"

#include "views/screens/screenManager/SharedRoutes.h"

namespace routes {

std::optional<Step> objectifsGeneral(const RouteInput& in, GeneralChoice made)
{
    const Viewer& v = in.viewer;
    const bool linked = made == GeneralChoice::FromChooser && v.useByFonction == 1;
    // Null is written and not left out, so that a link from an earlier visit is cleared.
    const rt::Record previous = linked ? rt::Record("SelectObjectifType") : rt::Record(nullptr);
    Step step;
    step.hide = made == GeneralChoice::FromChooser ? Hide::Left : Hide::Default;
    step.showFrom = "right";
    if (v.is("dc") || v.is("tl")) {
        step.target = "PctObjectifs";
        step.set[step.target] = own(v, {"teamToken", "circleToken"});
        step.set[step.target]["userBadgeData"] = nullptr;
        step.set[step.target]["context"] = "by_team";
    } else if (v.is("grp") || v.is("ceo")) {
        // With groups the head starts one level higher: level 3 listing group managers (withGRP
        // 1), otherwise level 2 listing team leaders (withTL 1).
        const bool groups = v.is("ceo") && v.byGroups();
        step.target = "UserList";
        step.set[step.target] = own(v, {"teamToken", "circleToken", "groupToken"});
        step.set[step.target].update({{"period", "s"},
                                      {"level", groups ? 3 : 2},
                                      {"withCEO", 0},
                                      {"withGRP", groups ? 1 : 0},
                                      {"withTL", groups ? 0 : 1},
                                      {"withDC", 0},
                                      {"context", "for_objectifs"}});
    } else {
        // Another role, or none, gets no step.
        return std::nullopt;
    }
    step.set[step.target]["previousScreen"] = previous;
    return step;
}

}  // namespace routes
