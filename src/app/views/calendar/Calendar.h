#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "utils/LocalDateTime.h"

#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The app's date picker: a Monday-first month grid over the dim layer, with arrows
// that page by month and by year, lock modes that grey the days before or after
// today in the current month (some also refuse paging past it), and Validate and
// Cancel, which call the host back. Each form builds its own and hides it from its
// callback. The class also owns the app's date format, the static `dateString`.
//
// "Today", the current month and the current year are those of the moment of
// `show`. A picker that is hidden or destroyed stops its fades and slides with it.
class Calendar : public rt::Trackable {
public:
    // Lock modes, passed by value; any other value behaves as LOCK_NONE.
    static constexpr const char* LOCK_NONE = "none";
    static constexpr const char* LOCK_DOWN_AND_NOW = "down";  // greys today and before; no paging before this month
    static constexpr const char* LOCK_DOWN = "lock_down";     // greys the days before today
    static constexpr const char* LOCK_UP_AND_NOW = "up";      // greys today and after; no paging after this month
    static constexpr const char* LOCK_UP = "lock_up";         // greys the days after today

    // Day cell backgrounds and the day numbers on them.
    static constexpr std::uint32_t GREY_LIGHT = 0xEEEEEE;  // a greyed day
    static constexpr std::uint32_t GREY_DARK = 0xDDDDDD;   // a day that can be picked
    static constexpr std::uint32_t ORANGE = 0xFC7727;      // the picked day
    static constexpr std::uint32_t WHITE = 0xFFFFFF;       // a cell without a day
    static constexpr std::uint32_t TEXT_GREYED = 0x999999;
    static constexpr std::uint32_t TEXT_PICKABLE = 0x333333;
    static constexpr std::uint32_t TEXT_PICKED = 0xFFFFFF;

    static constexpr const char* SYMBOL = "CalendarGraph";
    static constexpr const char* CANCEL_LABEL = "calendar-button-cancel";
    static constexpr const char* VALIDATE_LABEL = "calendar-button-valide";
    static constexpr const char* CLICK_CANCEL = "click_cancel";
    static constexpr const char* CLICK_VALIDE = "click_valide";

    static constexpr int CELLS = 42;
    static constexpr double PANEL_TOP = 130;  // design units, like every place below
    static constexpr double FADE_IN_TIME = 0.3;
    static constexpr double GRID_IN_DELAY = 0.4;
    static constexpr double SLIDE_OUT_TIME = 0.3;
    static constexpr double SLIDE_IN_TIME = 0.5;
    static constexpr double DIMMED = 0.3;

    // One day cell as last drawn: its day (0 for none) and colours.
    struct Cell {
        int day = 0;
        std::uint32_t background = WHITE;
        std::uint32_t text = TEXT_PICKABLE;
    };

    // Builds the picker's buttons; it stays hidden until `show`.
    explicit Calendar(ComponentCallback callback);
    ~Calendar() override;
    Calendar(const Calendar&) = delete;
    Calendar& operator=(const Calendar&) = delete;

    // Opens on d's month with d's day picked at 00:00:00, or on the current month with
    // nothing picked. `title` goes unchanged into the title. Validate calls back
    // {type "click_valide", target this, fields: `callbackParams` (a new record when
    // it is no object) with "date" (milliseconds since the Unix epoch) and
    // "datestring" set}; Cancel {type "click_cancel", target this, fields: the same
    // record, untouched}. The picker never hides itself.
    void show(std::optional<LocalDateTime> d = std::nullopt, const std::string& lockType = LOCK_NONE,
              rt::Record callbackParams = nullptr, const std::string& title = "");
    // Takes the picker and the dim layer off the stage, stops its fades and slides,
    // and forgets the pick.
    void hide();
    // Frees the picker's clips (not the pool's dim layer) and drops the callback; the
    // picker shows no more.
    void destroy();

    std::optional<LocalDateTime> selectedDate() const { return picked_; }
    // The pick as the picker writes it, "5 FÉVRIER 2025"; nothing without a pick.
    std::optional<std::string> dateString() const;
    // The app's date format, in the user's language: "5 Février 2025".
    static std::string dateString(const LocalDateTime& date);

    bool isShowing() const { return shown_; }
    int displayedYear() const { return year_; }
    // 1 for January.
    int displayedMonth() const { return month_; }
    // Cells count from 1 to CELLS, row by row, each row from Monday to Sunday.
    const Cell& cell(int number) const { return cells_.at(number - 1); }

private:
    struct Highlight {
        int cell;  // from 1
        int year, month;
        Cell before;
    };
    enum class Arrow { MonthBack, YearBack, YearForward, MonthForward };

    void drawMonth();
    void paintCell(int number);
    bool greys(int day) const;
    void setArrowAlphas();
    void setArrowAlpha(Arrow arrow, double alpha);
    void drawValidate();
    // The panel, the day grid and its mask: made at each show, freed at each hide.
    void buildPanel();
    void releasePanel();
    void slideGridIn();
    void page(int months);
    void pickAt(rt::Point touch);
    void onTap(GestureData& tap);
    void callBack(const char* type);
    void stopMotion();
    double panelTop() const;

    ComponentCallback callback_;
    ClipPtr background_;
    ClipPtr grid_;
    ClipPtr mask_;
    ClipPtr validate_;
    ClipPtr cancel_;

    int year_ = 1970;
    int month_ = 1;
    std::string lock_ = LOCK_NONE;
    LocalDateTime shownAt_;
    std::optional<LocalDateTime> picked_;
    std::optional<Highlight> highlight_;
    rt::Record record_ = rt::Record::object();
    std::array<Cell, CELLS> cells_{};
    bool shown_ = false;
    bool gridAtRest_ = false;
    bool destroyed_ = false;
};
