#pragma once

#include "views/screens/dashboard/FigureBlock.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/display/MovieClip.h"

#include <string>

// The rep dashboard's ranking strip: the rep's position, the number of people
// ranked, the record and the average, drawn into one transparent bitmap that the
// owner blends into its backdrop. The compact layout (frame 2) is taken at
// construction when the normal one would be taller than a quarter of the screen.
// One instance at a time; it draws and reports once when made.
class DashboardRanking : public FigureBlock<DashboardRanking> {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR =
        "DashboardRanking already exists. Try DashboardRanking.dashboardRanking to get it";

    // Fails with SECOND_INSTANCE_ERROR while an instance exists. `period` starts as
    // the user's PERIOD.
    DashboardRanking(FigureBlockCallback callback, int position, int positionRatio, int record, int moyenne);
    ~DashboardRanking() override;
    DashboardRanking(const DashboardRanking&) = delete;
    DashboardRanking& operator=(const DashboardRanking&) = delete;

    static DashboardRanking* dashboardRanking() { return Single::existing(); }

    void update(FigureBlockCallback callback, int position = 0, int positionRatio = 0, int record = 0, int moyenne = 0);
    void destroy();

    const rt::MovieClipPtr& symbol() const { return symbol_; }

    // The rep dashboard's chosen period, only kept here.
    std::string period;

    // The figures shown now (public for the tweening engine).
    int _position = 0;
    int _positionRatio = 0;
    int _record = 0;
    int _moyenne = 0;

private:
    using Single = SingleInstance<DashboardRanking>;
    friend class FigureBlock<DashboardRanking>;

    static Figures figures();
    void draw() override;

    rt::MovieClipPtr symbol_;
    double valueBase_ = 0;  // the value fields' top, design units

    Single::Claim claim_{this};
};
