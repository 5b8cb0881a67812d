#pragma once

#include "views/screens/dashboard/Dashboard.h"
#include "views/screens/dashboard/BoardTexts.h"
#include "views/screens/dashboard/ManagerBoard.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CEOPeriodMenu;
class Histogram;
class TopMenu;

// The one design of the team leader's, group manager's and head's dashboards: for
// the role's scope, the chosen period and the chosen measure, a board of totals,
// per-rep figures and the best rep and team (or progression), the total with its
// offset against the previous period, a bottom line and a histogram, fed by the poll.
// What differs between the roles is data (`Traits`), given by each role's class.
class ManagerDashboard : public Dashboard {
public:
    static constexpr const char* CLICK_BEST_REP_NAME = "click_best_rep_name";
    static constexpr const char* CLICK_BEST_TEAM_NAME = "click_best_team_name";

    // Seconds: the longest the busy indicator of a period change stands; from a changed
    // board, and from a choice of measure, to the histogram's drawing.
    static constexpr double BUSY_LIMIT = 10;
    static constexpr double HISTO_AFTER_BOARD = 0.1;
    static constexpr double HISTO_AFTER_MEASURE = 0.2;

    // Design units: the parts' rest places (the menu and the histogram know theirs).
    static constexpr double BOARD_X = 0, BOARD_Y = 452;
    static constexpr double OFFSET_X = 414, OFFSET_Y = 220;
    static constexpr double BOTTOM_LINE_X = 57, BOTTOM_LINE_Y = 878;

    struct Traits {
        ManagerRole role;
        const char* boardFeed;         // the poll's key of the board
        std::vector<const char*> scopeKeys;  // the user record's tokens that name the scope
        const char* headerSymbol;
        const char* bottomLineSymbol;
        // The board's tap rows (design y, bounds excluded): from `rowsTop` to
        // `bestRepTop` the best team (nothing without one), then the best rep to
        // `rowsBottom`.
        double rowsTop;
        double bestRepTop;
        double rowsBottom;
        bool hasBestTeam;
        bool closesMenusOnHide;
        bool challengeResultsOpenTheList;
    };

    ~ManagerDashboard() override;

    void show(const std::string& from = "") override;
    void hide(const std::string& to = "") override;
    void moveWith(double px, double py = 0) override;
    void destroy() override;

    // The board's state as last taken (for the role classes and tests).
    const ManagerBoard& board() const { return state_; }
    const TopMenu* topMenu() const { return topMenu_.get(); }
    const Histogram* histogram() const { return histogram_.get(); }
    const ClipPtr& boardClip() const { return board_; }
    const ClipPtr& offsetClip() const { return offset_; }
    const ClipPtr& bottomLineClip() const { return bottomLine_; }

protected:
    ManagerDashboard(int bgClip, ComponentCallback callback, Traits traits);

    // The third line of the header, upper-cased by the role.
    virtual std::string headerLine() const = 0;

    void makeBg() override;
    void makeButtons() override;
    void makeFigures() override;
    void makePeriodMenu() override;
    void registerEvents() override;
    void unregisterEvents() override;
    void slideStep() override;
    void tapAndUpHandler(GestureData& data) override;
    rt::Rect avatarArea() const override { return {50, 225, 105, 105}; }
    rt::Rect nameLineArea() const override { return {182, 223, 425, 120}; }
    bool challengeResultsOpenTheList() const override { return traits_.challengeResultsOpenTheList; }
    std::vector<ClipPtr> parts() const override;

private:
    void receivingDatas(const rt::Record& record);
    void onClickPeriodMenu(const CallbackData& data);
    void updateBoard();
    void writeOffset(const BoardTexts& texts);
    void writeBottomLine(const BoardTexts& texts);
    void updateHisto();
    void tapOnTopMenu(double designY);
    void tapOnBoard(rt::Point design);
    void showBusy();
    void hideBusy();
    rt::Record boardParams(bool withUser) const;
    BoardMeasure measureShown() const;
    // Boards of polls sent before a change of period answer the old period.
    void dropBoardsInFlight();
    bool bottomLineFits() const;

    Traits traits_;
    ManagerBoard state_;
    std::unique_ptr<TopMenu> topMenu_;
    std::unique_ptr<Histogram> histogram_;
    ClipPtr board_;
    ClipPtr offset_;
    ClipPtr bottomLine_;
    CEOPeriodMenu* ceoPeriodMenu_ = nullptr;  // the base's period menu, as its class
    std::uint64_t firstFreshPoll_ = 0;
    bool busyShown_ = false;
};
