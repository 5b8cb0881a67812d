/*
 * Draws a month grid from symbol art, pages it and turns taps into a picked day. show builds the
 * panel, sets month and lock, draws, and registers one tap handler; onTap then sends a touch to
 * page, pickAt or callBack. drawMonth recomputes the cells from the month, the lock and the pick,
 * while pickAt edits the same cells in place. gridAtRest_ ties motion to taps: it turns true when
 * a slide in ends, and pickAt refuses touches until then. hide undoes show, and destroy makes that
 * final.
 */
#include "views/calendar/Calendar.h"

#include "data/User.h"
#include "models/Label.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/system/Garbage.h"
#include "utils/ScaledArea.h"
#include "views/alertBox/DimLayer.h"
#include "views/largeButton/LargeButton.h"
#include "views/list/TapTolerance.h"

#include "runtime/app/Runtime.h"
#include "runtime/base/ColorMatrix.h"
#include "runtime/core/Log.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>

namespace {

constexpr const char* BACKGROUND = "background_mc";
constexpr const char* GRID = "calendarContainer_mc";
constexpr const char* MASK = "masque_mc";
constexpr const char* TITLE = "title_txt";
constexpr const char* MONTH_AND_YEAR = "mois_annee_txt";
constexpr const char* ARROWS[] = {"flecheLeft_mc", "doubleFlecheLeft_mc", "doubleFlecheRight_mc", "flecheRight_mc"};
constexpr const char* NO_DATE = "?\?/?\?/????";

// Design units: where the parts rest, where the arrows and the days take taps.
constexpr double MASK_X = 77, MASK_Y = 60;
constexpr double GRID_X = 94, GRID_Y = 69;
constexpr double DAYS_X = 139, DAYS_Y = 181, DAYS_WIDTH = 377, DAYS_HEIGHT = 242;
constexpr double BUTTON_GAP = 20;
// Month back, year back, year forward, month forward: (x, y, width, height) on the screen.
constexpr double ARROW_AREAS[4][4] = {{27, 199, 61, 43}, {92, 199, 61, 43}, {485, 199, 61, 43}, {550, 199, 61, 43}};

// Month names by language: fr, en, nl.
constexpr const char* MONTHS[3][12] = {
    {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre", "Octobre", "Novembre",
     "Décembre"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December"},
    {"Januari", "Februari", "Maart", "April", "Mei", "Juni", "Juli", "Augustus", "September", "Oktober", "November",
     "December"},
};

// Takes 1 to 12: January gives (1 + 11) % 12 = 0 and December 23 % 12 = 11. A missing language, or
// one other than fr and nl, gets the English row.
const char* monthName(int month)
{
    const std::string language = User::LANGUAGE().value_or("en");
    const int row = language == "fr" ? 0 : language == "nl" ? 2 : 1;
    return MONTHS[row][(month + 11) % 12];
}

// The Validate button's look while nothing is picked.
const rt::ColorMatrix GREYSCALE{{0.212671, 0.71516, 0.072169, 0, 0,
                                 0.212671, 0.71516, 0.072169, 0, 0,
                                 0.212671, 0.71516, 0.072169, 0, 0,
                                 0, 0, 0, 1, 0}};

// Paints whatever the art draws in one colour, keeping its shape.
rt::ColorMatrix tint(std::uint32_t rgb)
{
    // The colour rows multiply the source by zero and add a constant, so 0xFC7727 paints 252, 119,
    // 39 everywhere. The last row passes alpha through, which is what keeps the shape.
    return {{0, 0, 0, 0, double((rgb >> 16) & 0xFF),
             0, 0, 0, 0, double((rgb >> 8) & 0xFF),
             0, 0, 0, 0, double(rgb & 0xFF),
             0, 0, 0, 1, 0}};
}

// A part of the symbol as a clip of its own at the app scale, its art from (0, 0).
ClipPtr partClip(const rt::MovieClipPtr& symbol, const char* name)
{
    const rt::MovieClipPtr part = symbol->clip(name);
    part->setX(0);
    part->setY(0);
    return Clip::getClipFromSymbol(part);
}

std::string cellName(int number, const char* suffix)
{
    return "j" + std::to_string(number) + suffix;
}

rt::Rect area(const double (&rect)[4])
{
    return ScaledArea::rect(rect[0], rect[1], rect[2], rect[3]);
}

}  // namespace

Calendar::Calendar(ComponentCallback callback) : callback_(std::move(callback))
{
    // Fails now, naming the symbol, when the art lacks a part the picker writes; the
    // parts themselves are drawn only while the picker shows.
    const auto symbol = rt::SymbolLibrary::instance().create(SYMBOL);
    const rt::MovieClipPtr panel = symbol->clip(BACKGROUND);
    panel->text(TITLE);
    for (const char* arrow : ARROWS)
        panel->clip(arrow);
    const rt::MovieClipPtr grid = symbol->clip(GRID);
    grid->text(MONTH_AND_YEAR);
    for (int number = 1; number <= CELLS; ++number) {
        grid->text(cellName(number, "_txt"));
        grid->child(cellName(number, "_bg"));
    }
    symbol->clip(MASK);
    // Both buttons are made once and outlive each hide; only the panel, grid and mask are rebuilt
    // for a show.
    cancel_ = LargeButton::make(rt::upperCase(Label::label(CANCEL_LABEL)), false);
    validate_ = LargeButton::make(rt::upperCase(Label::label(VALIDATE_LABEL)) + " " + NO_DATE, false);
}

Calendar::~Calendar()
{
    // hide already unregisters the tap, so only a picker that is not showing needs it done here.
    if (shown_)
        hide();
    else if (Gesture* gesture = Gesture::gesture())
        gesture->unregisterTouchType(rt::bind(this, &Calendar::onTap).key(), GestureEvent::TAP_AND_UP);
}

// Rounded down to a whole pixel: at scale 0.75 it is 97, not 97.5. The art and the days' tap area
// both start from this value, so they stay aligned.
double Calendar::panelTop() const
{
    return std::floor(PANEL_TOP * AppStage::scale());
}

// ---- showing and hiding

void Calendar::show(std::optional<LocalDateTime> d, const std::string& lockType, rt::Record callbackParams,
                    const std::string& title)
{
    if (destroyed_) {
        rt::log::warn("Calendar::show", "the picker was destroyed: nothing shows");
        return;
    }
    rt::Stage& stage = AppStage::requireStage("Calendar::show");
    const double scale = AppStage::scale();
    const double top = panelTop();
    // A slide or a pending gridIn of an earlier show would otherwise go on moving the clips placed
    // below.
    stopMotion();

    // A second show without a hide in between finds the panel in place and reuses it.
    if (!background_)
        buildPanel();
    background_->mc()->text(TITLE)->setText(title);
    DimLayer::raise();  // the layer leaves the stage at hide, whoever held it before
    // Anything but an object is replaced, because callBack writes named fields into this record.
    record_ = callbackParams.is_object() ? std::move(callbackParams) : rt::Record::object();
    lock_ = lockType;
    // Set before the first drawing, as the greyed days and the arrows are worked out from it. It
    // then stays fixed while the picker shows, even past midnight.
    shownAt_ = LocalDateTime::now();

    background_->setX(0);
    background_->setY(top);
    background_->setAlpha(0);
    background_->addToDisplayList(stage);
    mask_->setX(MASK_X * scale);
    mask_->setY(top + MASK_Y * scale);
    mask_->addToDisplayList(stage);
    // Parked one screen width left of its resting place, out of sight: at scale 1 on a 640 wide
    // screen that is 94 - 640 = -546. gridIn later moves it to the right edge and slides it in.
    grid_->setX(GRID_X * scale - stage.fullScreenWidth());
    grid_->setY(top + GRID_Y * scale);
    grid_->addToDisplayList(stage);
    gridAtRest_ = false;

    cancel_->setX(0);
    // The buttons stack upwards from the panel's foot. Validate takes its place from Cancel's y,
    // so Cancel has to be placed first.
    cancel_->setY(background_->y() + background_->height() - cancel_->height() - BUTTON_GAP * scale);
    cancel_->addToDisplayList(stage);
    validate_->setX(0);
    validate_->setY(cancel_->y() - validate_->height() - BUTTON_GAP * scale);
    validate_->addToDisplayList(stage);

    // drawMonth notes the preset day only while this is empty, so a highlight left from before
    // would hide the new one.
    highlight_.reset();
    if (d) {
        picked_ = d->midnight();
        year_ = d->year;
        month_ = d->month;
    } else {
        picked_.reset();
        year_ = shownAt_.year;
        month_ = shownAt_.month;
    }
    drawValidate();
    drawMonth();

    if (Gesture* gesture = Gesture::gesture())
        gesture->registerTouchType(rt::bind(this, &Calendar::onTap), GestureEvent::TAP_AND_UP);
    shown_ = true;

    rt::juggler().tween(*background_, FADE_IN_TIME, {{"alpha", 1}});
    // page cancels this call by its name. Without that, an arrow tapped within the first 0.4 s
    // would have its slide interrupted by this one.
    rt::juggler().delayedCall(GRID_IN_DELAY, rt::Callback<>(*this, "Calendar::gridIn", [this] {
        drawMonth();
        grid_->setX(AppStage::requireStage("Calendar::show").fullScreenWidth());
        slideGridIn();
    }));
}

void Calendar::buildPanel()
{
    const auto symbol = rt::SymbolLibrary::instance().create(SYMBOL);
    background_ = partClip(symbol, BACKGROUND);
    grid_ = partClip(symbol, GRID);
    mask_ = partClip(symbol, MASK);
    // The grid shows only where the mask covers it, so a slide is cut off at the mask's edges. The
    // mask has to be on the stage at the matching place, which show sees to.
    grid_->bmp()->setMask(mask_->bmp());
}

void Calendar::releasePanel()
{
    Clip::destroyAll({&grid_, &background_, &mask_});
}

void Calendar::slideGridIn()
{
    // Slides from wherever the caller put the grid; the first entry and each page share it. Days
    // can be picked only after onComplete has run.
    rt::TweenOptions options;
    options.onComplete = rt::Callback<>(*this, "Calendar::gridAtRest", [this] { gridAtRest_ = true; });
    rt::juggler().tween(*grid_, SLIDE_IN_TIME, {{"x", GRID_X * AppStage::scale()}}, std::move(options));
}

void Calendar::stopMotion()
{
    // The destructor gets here through hide, and without a runtime there is no juggler to ask.
    if (!rt::Runtime::exists())
        return;
    rt::Juggler& scheduler = rt::juggler();
    scheduler.killDelayedCallsOf(*this);
    for (const ClipPtr& clip : {background_, grid_})
        if (clip)
            scheduler.killTweensOf(*clip);
}

void Calendar::hide()
{
    // Comes first, as the tweens move clips that releasePanel frees further down.
    stopMotion();
    if (Gesture* gesture = Gesture::gesture())
        gesture->unregisterTouchType(rt::bind(this, &Calendar::onTap).key(), GestureEvent::TAP_AND_UP);
    // A picker that is not showing must leave the layer alone, since another modal may have it up.
    if (shown_)
        DimLayer::remove();
    for (const ClipPtr& clip : {validate_, cancel_})
        if (clip)
            clip->removeFromDisplayList();
    releasePanel();
    picked_.reset();
    highlight_.reset();
    shown_ = false;
    gridAtRest_ = false;
}

void Calendar::destroy()
{
    if (destroyed_)
        return;
    hide();
    destroyed_ = true;
    Clip::destroyAll({&validate_, &cancel_});
    callback_ = {};
    record_ = rt::Record::object();
    Garbage::clean();
}

// ---- drawing

bool Calendar::greys(int day) const
{
    // Compares day numbers alone, so it holds only for the current month; callers check that
    // first. With today the 15th, "down" greys 1 to 15, "lock_down" 1 to 14, "up" 15 onwards and
    // "lock_up" 16 onwards.
    const int today = shownAt_.day;
    if (lock_ == LOCK_DOWN_AND_NOW)
        return day <= today;
    if (lock_ == LOCK_DOWN)
        return day < today;
    if (lock_ == LOCK_UP_AND_NOW)
        return day >= today;
    if (lock_ == LOCK_UP)
        return day > today;
    return false;
}

void Calendar::drawMonth()
{
    const int first = LocalDateTime::isoWeekday(year_, month_, 1);
    const int length = LocalDateTime::daysInMonth(year_, month_);
    const bool currentMonth = year_ == shownAt_.year && month_ == shownAt_.month;
    bool newHighlight = false;
    // Months fill different cells, so days of the month drawn before must not linger.
    cells_.fill(Cell{});
    for (int day = 1; day <= length; ++day) {
        // Cell 1 is the first row's Monday. A month of 31 days that starts on a Saturday (6) fills
        // cells 6 to 36; the latest possible end is 7 + 31 - 1 = 37, within CELLS.
        const int number = first + day - 1;
        Cell& cell = cells_[number - 1];
        const bool greyed = currentMonth && greys(day);
        cell = {day, greyed ? GREY_LIGHT : GREY_DARK, greyed ? TEXT_GREYED : TEXT_PICKABLE};
        if (picked_ && picked_->year == year_ && picked_->month == month_ && picked_->day == day) {
            // The preset day of `show`: remembered as a day that can be picked, whatever the lock.
            if (!highlight_) {
                highlight_ = Highlight{number, year_, month_, {day, GREY_DARK, TEXT_PICKABLE}};
                newHighlight = true;
            }
            cell.background = ORANGE;
            cell.text = TEXT_PICKED;
        }
    }
    for (int number = 1; number <= CELLS; ++number)
        paintCell(number);
    grid_->mc()->text(MONTH_AND_YEAR)->setText(rt::upperCase(std::string(monthName(month_)) + " " + std::to_string(year_)));
    setArrowAlphas();
    background_->forceRender();
    grid_->forceRender();
    if (newHighlight)
        drawValidate();
}

// Writes one cell into the art without rendering it. Callers run forceRender once after their last
// cell, which spares a render for each of the 42.
void Calendar::paintCell(int number)
{
    const Cell& cell = cells_[number - 1];
    const auto field = grid_->mc()->text(cellName(number, "_txt"));
    field->setText(cell.day > 0 ? std::to_string(cell.day) : "");
    field->setTextColor(cell.text);
    grid_->mc()->child(cellName(number, "_bg"))->setFilters({tint(cell.background)});
}

void Calendar::setArrowAlpha(Arrow arrow, double alpha)
{
    // The enum value is the index, so Arrow and ARROWS must keep the same order.
    background_->mc()->clip(ARROWS[static_cast<int>(arrow)])->setAlpha(alpha);
}

// Dimming only shows: paging is refused by `page` alone. Arrows a mode leaves out
// keep the alpha they last had.
void Calendar::setArrowAlphas()
{
    // Year and month as one number, so that a comparison works across years: February 2025 is
    // 24302, December 2024 is 24300.
    const int displayed = year_ * 12 + month_;
    const int current = shownAt_.year * 12 + shownAt_.month;
    const auto dimmedWhen = [](bool dimmed) { return dimmed ? DIMMED : 1.0; };
    if (lock_ == LOCK_DOWN_AND_NOW || lock_ == LOCK_DOWN) {
        setArrowAlpha(Arrow::YearBack, dimmedWhen(year_ <= shownAt_.year));
        setArrowAlpha(Arrow::MonthBack, dimmedWhen(lock_ == LOCK_DOWN_AND_NOW && displayed <= current));
    } else if (lock_ == LOCK_UP_AND_NOW || lock_ == LOCK_UP) {
        // Asks whether the month's last day is greyed. On 28 February 2025, "up" greys the 28th
        // and dims the arrow, while "lock_up" greys only later days and leaves it lit.
        const bool lastDayGreyed = displayed == current && greys(LocalDateTime::daysInMonth(year_, month_));
        setArrowAlpha(Arrow::MonthBack, 1);
        setArrowAlpha(Arrow::MonthForward, dimmedWhen(lastDayGreyed));
        setArrowAlpha(Arrow::YearForward, dimmedWhen(year_ >= shownAt_.year));
    } else {
        setArrowAlpha(Arrow::MonthBack, 1);
        setArrowAlpha(Arrow::MonthForward, 1);
        setArrowAlpha(Arrow::YearForward, 1);
    }
}

void Calendar::drawValidate()
{
    const std::string label = rt::upperCase(Label::label(VALIDATE_LABEL));
    const auto text = dateString();
    // An empty filter list brings the colours back. The grey look does not block taps by itself;
    // onTap also checks that there is a pick.
    validate_->mc()->setFilters(text ? std::vector<rt::ColorMatrix>{} : std::vector<rt::ColorMatrix>{GREYSCALE});
    LargeButton::relabel(*validate_, text ? label + ": " + *text : label + " " + NO_DATE);
}

// ---- paging and picking

void Calendar::page(int months)
{
    // Months are counted from zero here so that division gives the year back: January 2025 less
    // one is 24299, which is year 2024, remainder 11, so December.
    const int target = year_ * 12 + (month_ - 1) + months;
    const int current = shownAt_.year * 12 + (shownAt_.month - 1);
    // A step that overshoots is refused whole, not shortened: with today in March 2025, "down"
    // refuses a year back from January 2026. The sign tests let a preset month beyond the limit
    // still page towards the current one.
    if ((lock_ == LOCK_DOWN_AND_NOW && months < 0 && target < current) ||
        (lock_ == LOCK_UP_AND_NOW && months > 0 && target > current))
        return;
    // Changed before the grid has moved, so quick taps add up. Until pageIn redraws, the cells
    // belong to the old month, hence gridAtRest_ goes false below.
    year_ = target / 12;
    month_ = target % 12 + 1;

    // The grid leaves on the side it came from and comes back from the other with the new month.
    const bool back = months < 0;
    const double width = AppStage::requireStage("Calendar::page").fullScreenWidth();
    const double rest = GRID_X * AppStage::scale();
    rt::juggler().killTweensOf(*grid_);
    rt::juggler().killDelayedCallsTo({lifeId(), "Calendar::gridIn"});
    gridAtRest_ = false;
    rt::TweenOptions out;
    out.onComplete = rt::Callback<>(*this, "Calendar::pageIn", [this, back, width] {
        drawMonth();
        grid_->setX(back ? -width : width);
        slideGridIn();
    });
    // At scale 1 on a 640 wide screen, paging back slides the grid out to 734, then in from -640
    // to 94; paging forward goes out to -734 and in from 640.
    rt::juggler().tween(*grid_, SLIDE_OUT_TIME, {{"x", back ? width + rest : -width - rest}}, std::move(out));
}

void Calendar::pickAt(rt::Point touch)
{
    // While the grid slides its cells may still show the month it leaves.
    if (!gridAtRest_)
        return;
    const double scale = AppStage::scale();
    const int dx = static_cast<int>(touch.x - DAYS_X * scale);
    const int dy = static_cast<int>(touch.y - panelTop() - DAYS_Y * scale);
    const int width = static_cast<int>(DAYS_WIDTH * scale / 7);
    const int height = static_cast<int>(DAYS_HEIGHT * scale / 6);
    // At scale 1 a cell is 53 by 40 after truncation. A touch 100 right of and 50 below the corner
    // gives column 2, row 2, and so cell 9.
    const int column = static_cast<int>(std::ceil(double(dx) / width));
    const int row = static_cast<int>(std::ceil(double(dy) / height));
    // The corner's first pixel gives 0, and the truncated sizes let the far edge run over: 375 /
    // 53 rounds up to column 8. Neither may reach the cells_ index.
    if (column < 1 || column > 7 || row < 1 || row > 6)
        return;
    const int number = (row - 1) * 7 + column;
    Cell& cell = cells_[number - 1];
    // The colour is the lock test: a greyed day is known by GREY_LIGHT alone, so no pickable
    // background may share that value.
    if (cell.day == 0 || cell.background == GREY_LIGHT)
        return;

    // The stored cell number means something only in the month it was taken from. In another month
    // it would repaint an unrelated day, and drawMonth leaves the old pick out there anyway.
    if (highlight_ && highlight_->year == year_ && highlight_->month == month_) {
        cells_[highlight_->cell - 1] = highlight_->before;
        paintCell(highlight_->cell);
    }
    // Saved after the restore above: when the same day is tapped twice, the cell has its plain
    // colours back by now, so `before` never keeps the orange.
    highlight_ = Highlight{number, year_, month_, cell};
    cell.background = ORANGE;
    cell.text = TEXT_PICKED;
    paintCell(number);

    const LocalDateTime now = LocalDateTime::now();
    // A tapped day carries the present time of day, unlike the preset day of show, which is at
    // midnight.
    picked_ = LocalDateTime{year_, month_, cell.day, now.hour, now.minute, now.second};
    grid_->forceRender();
    drawValidate();
}

void Calendar::onTap(GestureData& tap)
{
    if (!shown_ || !TapTolerance::STANDARD.accepts(tap))
        return;
    const rt::Point touch = tap.actualTouchPosition;
    const double scale = AppStage::scale();
    // Built from the same origin as in pickAt, so a touch accepted here maps onto the cells there.
    const rt::Rect days{DAYS_X * scale, panelTop() + DAYS_Y * scale, DAYS_WIDTH * scale, DAYS_HEIGHT * scale};
    if (area(ARROW_AREAS[0]).contains(touch))
        page(-1);
    else if (area(ARROW_AREAS[3]).contains(touch))
        page(1);
    else if (area(ARROW_AREAS[1]).contains(touch))
        page(-12);
    else if (area(ARROW_AREAS[2]).contains(touch))
        page(12);
    else if (days.contains(touch))
        pickAt(touch);
    else if (cancel_->mouseHit())
        callBack(CLICK_CANCEL);
    else if (validate_->mouseHit() && picked_)
        callBack(CLICK_VALIDE);
}

void Calendar::callBack(const char* type)
{
    // picked_ must hold a date for this type; onTap checks it before asking for CLICK_VALIDE.
    if (std::string_view(type) == CLICK_VALIDE) {
        record_["date"] = picked_->epochMs();
        record_["datestring"] = *dateString();
    }
    // destroy empties callback_, which could end the function while it still runs; the local copy
    // lasts until it returns.
    const ComponentCallback callback = callback_;  // the host hides or destroys the picker from it
    callback(CallbackData{type, this, record_});
}

// ---- the date format

std::optional<std::string> Calendar::dateString() const
{
    if (!picked_)
        return std::nullopt;
    return std::to_string(picked_->day) + " " + rt::upperCase(monthName(picked_->month)) + " " +
           std::to_string(picked_->year);
}

std::string Calendar::dateString(const LocalDateTime& date)
{
    return std::to_string(date.day) + " " + monthName(date.month) + " " + std::to_string(date.year);
}
