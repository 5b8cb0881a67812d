#pragma once

#include "views/screens/dashboard/ManagerDashboard.h"

// The group manager's dashboard: the group's board with its best team and best rep, and the
// numbers of reps and teams of the group.
class GRPDashboard : public ManagerDashboard {
public:
    GRPDashboard(int bgClip, ComponentCallback callback);
    ~GRPDashboard() override;

    // True while the instance exists and stands at rest on screen.
    static bool isShowed();

protected:
    std::string headerLine() const override;
};
