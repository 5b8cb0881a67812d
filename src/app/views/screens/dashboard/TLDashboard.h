#pragma once

#include "views/screens/dashboard/ManagerDashboard.h"

// The team leader's dashboard: the team's board with its best rep and best progression, and
// the team's position among the circle's teams.
class TLDashboard : public ManagerDashboard {
public:
    TLDashboard(int bgClip, ComponentCallback callback);
    ~TLDashboard() override;

    // True while the instance exists and stands at rest on screen.
    static bool isShowed();

protected:
    std::string headerLine() const override;
};
