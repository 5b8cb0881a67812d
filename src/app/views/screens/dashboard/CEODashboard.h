#pragma once

#include "views/screens/dashboard/ManagerDashboard.h"

// The head's dashboard: the circle's board with its best team and best rep, and the numbers
// of reps and teams of the circle.
class CEODashboard : public ManagerDashboard {
public:
    CEODashboard(int bgClip, ComponentCallback callback);
    ~CEODashboard() override;

    // True while the instance exists and stands at rest on screen.
    static bool isShowed();

protected:
    std::string headerLine() const override;
};
