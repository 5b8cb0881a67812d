#pragma once

#include "views/screens/dashboard/PeriodMenu.h"

// The period menu of the team leaders', group managers' and head's dashboards: the
// day ("j"), then the circle's first four periods. The menu reports a choice and
// leaves `period` as it is: the dashboard writes the reported code into it and reads
// it for its feed and histogram.
class CEOPeriodMenu : public PeriodMenu {
public:
    static constexpr const char* DAY = "j";

    explicit CEOPeriodMenu(ComponentCallback callback);

    std::string period() const override { return period_; }
    void setPeriod(const std::string& code) override { period_ = code; }

protected:
    Shape shape() const override;
    std::map<std::string, std::string> labelTable() const override;
    std::string selectedCode() const override { return DAY; }
    std::vector<std::string> rowCodes() const override;

private:
    std::string period_ = DAY;
};
