/*
 * Drives the Calendar date picker through simulated taps and a simulated clock, with today fixed
 * at Sunday 15 June 2025. The tests open it with a preset day or none and a lock, then read its
 * state back through cell(), selectedDate() and the displayed month and year. Validate and Cancel
 * answer through the callback given at construction, which fills answers; they do not close the
 * picker, so the tests call hide() themselves. Other tests stop it half-way through an animation
 * and check that the pooled dim layer stays usable.
 */
#include "harness/WidgetsFixture.h"

#include "views/alertBox/DimLayer.h"
#include "views/calendar/Calendar.h"

#include "runtime/display/Bitmap.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

class CalendarTest : public WidgetsFixture {
protected:
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        calendar = std::make_unique<Calendar>(ComponentCallback(owner_, "answer", [this](const CallbackData& d) {
            answers.push_back(d);
        }));
    }
    void TearDown() override
    {
        // Some tests have already destroyed the picker, so destroy() must bear a second call. It
        // runs before the base TearDown, while the fixture's stage still exists.
        calendar->destroy();
        calendar.reset();
        WidgetsFixture::TearDown();
    }

    // Shown and settled: the grid has slid in.
    void open(std::optional<LocalDateTime> d, const std::string& lock, rt::Record params = nullptr, const std::string& title = "")
    {
        calendar->show(d, lock, std::move(params), title);
        step(1000);
    }
    rt::Point designPoint(double x, double y) const { return {x * scale(), y * scale()}; }
    // The panel stands on a whole pixel, so the scaled top is rounded down before offsets inside
    // the panel are added.
    double panelTop() const { return std::floor(Calendar::PANEL_TOP * scale()); }
    void tapAt(rt::Point p) { tap(p.x, p.y); }
    // The middle of day cell `number` (from 1, row by row from Monday).
    void tapCell(int number)
    {
        // The grid starts at (139, 181) in the panel and splits 377 by 242 units into 7 columns
        // and 6 rows. Cell 9 gives row 1, column 1, so its middle is at 139 + 1.5 × 53.86 = 219.8
        // across and 181 + 1.5 × 40.33 = 241.5 down.
        const int row = (number - 1) / 7, column = (number - 1) % 7;
        tapAt({(139 + (column + 0.5) * 377 / 7) * scale(), panelTop() + (181 + (row + 0.5) * 242 / 6) * scale()});
    }
    void monthBack() { tapAt(designPoint(27 + 30, 199 + 21)); }
    void yearBack() { tapAt(designPoint(92 + 30, 199 + 21)); }
    void yearForward() { tapAt(designPoint(485 + 30, 199 + 21)); }
    void monthForward() { tapAt(designPoint(550 + 30, 199 + 21)); }
    // The picker's clips above the dim layer: background, mask, grid, Cancel, Validate.
    rt::DisplayObject& overLayer(int index)
    {
        const int layer = depthOf(*dimLayer()->bmp());
        // Call this only while the picker is up, since the index counts from the dim layer's
        // depth. at() throws when the index is past the last child.
        return *stage().children().at(layer + 1 + index);
    }
    // A button takes taps on its label's pixels only: tap one of them.
    void tapLabel(int index)
    {
        auto& button = dynamic_cast<rt::Bitmap&>(overLayer(index));
        const auto& pixels = *button.bitmapData();
        // Scans the middle row from its centre to the right for a fully opaque pixel. The x found
        // is local to the bitmap, so the button's position is added for the tap.
        const int row = pixels.height() / 2;
        for (int x = pixels.width() / 2; x < pixels.width(); ++x)
            if (pixels.getPixel32(x, row) >> 24 == 0xFF) {
                tap(button.x() + x, button.y() + row);
                return;
            }
        // FAIL() returns from this helper only; the test that called it goes on, with the failure
        // recorded.
        FAIL() << "no label pixel";
    }
    void tapCancel() { tapLabel(3); }
    void tapValidate() { tapLabel(4); }
    int dayInCell(int number) const { return calendar->cell(number).day; }
    int cellOfDay(int day) const
    {
        for (int number = 1; number <= Calendar::CELLS; ++number)
            if (calendar->cell(number).day == day)
                return number;
        // Cells are numbered from 1, so 0 means the day is not in the displayed month. greyed()
        // passes the result straight to cell(), so ask it only about days of that month.
        return 0;
    }
    // A picked day has the orange background and therefore does not count as greyed, even where
    // the lock covers it.
    bool greyed(int day) const { return calendar->cell(cellOfDay(day)).background == Calendar::GREY_LIGHT; }

    std::unique_ptr<Calendar> calendar;
    std::vector<CallbackData> answers;
};

TEST_F(CalendarTest, MonthsFillTheGridFromMondayAndSixRowsHoldThem)
{
    struct Row {
        const char* what;
        LocalDateTime day;
        int firstCell, lastCell;
    };
    // The last cell is the first cell plus the month's length minus 1: June 2025 gives 7 + 30 - 1
    // = 36. A 31-day month starting on a Sunday reaches cell 37, past the 35 cells of five rows,
    // so a sixth row is needed.
    const std::vector<Row> table{
        {"June 2025 starts on a Sunday", {2025, 6, 3}, 7, 36},
        {"December 2024: 31 days from a Sunday", {2024, 12, 3}, 7, 37},
        {"September 2025 starts on a Monday", {2025, 9, 3}, 1, 30},
        {"February 2024, a leap year", {2024, 2, 3}, 4, 32},
        {"February 2100, no leap year", {2100, 2, 3}, 1, 28},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        open(row.day, Calendar::LOCK_NONE);
        EXPECT_EQ(dayInCell(row.firstCell), 1);
        EXPECT_EQ(dayInCell(row.lastCell), LocalDateTime::daysInMonth(row.day.year, row.day.month));
        // A month starting on a Monday has no cell before its first day.
        if (row.firstCell > 1) {
            EXPECT_EQ(dayInCell(row.firstCell - 1), 0);
        }
        EXPECT_EQ(dayInCell(row.lastCell + 1), 0);
        EXPECT_EQ(calendar->cell(row.lastCell + 1).background, Calendar::WHITE);
        calendar->hide();
    }
}

TEST_F(CalendarTest, EachLockGreysItsDaysOfTheCurrentMonthAndRefusesItsPages)
{
    // Today is Sunday 15 June 2025.
    struct Row {
        const char* lock;
        int firstGreyed, lastGreyed;  // 0: none
        bool backRefused, forwardRefused;
    };
    // The "and now" locks take in the 15th itself, and these alone refuse to page towards their
    // locked side. The plain ones grey days up to the 14th or from the 16th, yet still let the
    // month change. An unknown lock acts as none.
    const std::vector<Row> table{
        {Calendar::LOCK_NONE, 0, 0, false, false},
        {"anything else", 0, 0, false, false},
        {Calendar::LOCK_DOWN_AND_NOW, 1, 15, true, false},
        {Calendar::LOCK_DOWN, 1, 14, false, false},
        {Calendar::LOCK_UP_AND_NOW, 15, 30, false, true},
        {Calendar::LOCK_UP, 16, 30, false, false},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.lock);
        open(std::nullopt, row.lock);
        ASSERT_EQ(calendar->displayedMonth(), 6);
        for (int day = 1; day <= 30; ++day)
            EXPECT_EQ(greyed(day), row.firstGreyed && day >= row.firstGreyed && day <= row.lastGreyed) << day;
        if (row.firstGreyed) {
            // The pick must stay empty, which shows that the lock blocks the tap as well as
            // changing the colour.
            tapCell(cellOfDay(row.firstGreyed));
            EXPECT_FALSE(calendar->selectedDate()) << "a greyed day picks nothing";
        }

        monthBack();
        step(1000);
        EXPECT_EQ(calendar->displayedMonth(), row.backRefused ? 6 : 5);
        yearBack();
        step(1000);
        // When paging is allowed, the steps lead from June to May 2025 and then to May 2024, hence
        // the 31 days checked below.
        EXPECT_EQ(calendar->displayedYear(), row.backRefused ? 2025 : 2024);
        // Another month is never greyed.
        for (int day = 1; !row.backRefused && day <= 31; ++day) {
            EXPECT_FALSE(greyed(day)) << day;
        }
        calendar->hide();

        // Opened again without a preset day, so the forward steps start from June 2025 whatever
        // was shown before.
        open(std::nullopt, row.lock);
        monthForward();
        step(1000);
        EXPECT_EQ(calendar->displayedMonth(), row.forwardRefused ? 6 : 7);
        yearForward();
        step(1000);
        EXPECT_EQ(calendar->displayedYear(), row.forwardRefused ? 2025 : 2026);
        calendar->hide();
    }

    // "down" from March 2026: a year back would land before June 2025; month steps reach June.
    open(LocalDateTime{2026, 3, 2}, Calendar::LOCK_DOWN_AND_NOW);
    // March 2025 lies before the current month, so the whole step is refused; it is not shortened
    // to stop at June.
    yearBack();
    step(1000);
    EXPECT_EQ(calendar->displayedYear(), 2026);
    // Nine steps lead from March 2026 to June 2025. The other three must be refused.
    for (int i = 0; i < 12; ++i) {
        monthBack();
        step(1000);
    }
    EXPECT_EQ(calendar->displayedYear(), 2025);
    EXPECT_EQ(calendar->displayedMonth(), 6);
}

TEST_F(CalendarTest, APresetDayValidatedAtOnceComesBackAtMidnight)
{
    open(LocalDateTime{2025, 6, 15, 14, 5, 0}, Calendar::LOCK_UP_AND_NOW, {{"dest", "date_of_birth"}});
    // Today, although "up" greys it, stands picked.
    EXPECT_EQ(calendar->cell(cellOfDay(15)).background, Calendar::ORANGE);
    EXPECT_EQ(calendar->cell(cellOfDay(15)).text, Calendar::TEXT_PICKED);
    // Validated without touching a cell, so the answer can come only from the preset day.
    tapValidate();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].type, Calendar::CLICK_VALIDE);
    EXPECT_EQ(answers[0].target, calendar.get());
    EXPECT_EQ(answers[0].fields["dest"], "date_of_birth");
    // The preset's 14:05 is dropped: the date returned is midnight of the same day.
    EXPECT_EQ(answers[0].fields["date"], (LocalDateTime{2025, 6, 15}.epochMs()));
    EXPECT_EQ(answers[0].fields["datestring"], "15 JUIN 2025");

    // Another pick gives the preset day back as a day that can be picked.
    tapCell(cellOfDay(10));
    // Dark grey is the background of a day open to picking, so the 15th is now free although this
    // lock greys it in a fresh opening.
    EXPECT_EQ(calendar->cell(cellOfDay(15)).background, Calendar::GREY_DARK);
    tapCell(cellOfDay(15));
    // Picked by a tap, the day takes the clock's current time, 10:20:30, and neither midnight nor
    // the preset's 14:05.
    EXPECT_EQ(calendar->selectedDate(), (LocalDateTime{2025, 6, 15, 10, 20, 30}));
}

TEST_F(CalendarTest, APickSurvivesPagingAndValidateReturnsItAtTheTimeOfTheTap)
{
    open(std::nullopt, Calendar::LOCK_NONE, {{"date_target", "debut"}}, "DATE DE DÉBUT");
    tapValidate();
    EXPECT_TRUE(answers.empty()) << "nothing picked: Validate does nothing";

    // The clock moves on after the opening and before the tap, so the answer shows which of the
    // two moments gives the time.
    now = {2025, 6, 15, 16, 45, 12};
    tapCell(cellOfDay(20));
    monthForward();
    step(1000);
    ASSERT_EQ(calendar->displayedMonth(), 7);
    // July is displayed now, but the answer must still be the day picked in June.
    tapValidate();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].fields["date_target"], "debut");
    EXPECT_EQ(answers[0].fields["date"], (LocalDateTime{2025, 6, 20, 16, 45, 12}.epochMs()));
    EXPECT_EQ(answers[0].fields["datestring"], "20 JUIN 2025");
    // The picker is still up after Validate and can page back to show its pick.
    monthBack();
    step(1000);
    EXPECT_EQ(calendar->cell(cellOfDay(20)).background, Calendar::ORANGE);

    tapCancel();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].type, Calendar::CLICK_CANCEL);
    calendar->hide();
    EXPECT_FALSE(DimLayer::isUp());
    // Hiding forgets the pick, so the next opening starts with nothing selected.
    EXPECT_FALSE(calendar->selectedDate());

    // The new opening's parameters replace "debut", and the Cancel answer carries them alone.
    open(std::nullopt, Calendar::LOCK_NONE, {{"date_target", "fin"}});
    tapCancel();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2].fields, (rt::Record{{"date_target", "fin"}}));  // Cancel sets no date
}

TEST_F(CalendarTest, TheAppsDateFormat)
{
    struct Row {
        const char* language;
        LocalDateTime date;
        const char* app;
        const char* picker;
    };
    // The app writes the month with one capital, the picker in capitals throughout, accented
    // letters included: "Février" becomes "FÉVRIER".
    const std::vector<Row> table{
        {"fr", {2025, 2, 5, 23, 59, 59}, "5 Février 2025", "5 FÉVRIER 2025"},
        {"en", {2025, 2, 5}, "5 February 2025", "5 FEBRUARY 2025"},
        {"nl", {2025, 1, 1}, "1 Januari 2025", "1 JANUARI 2025"},
        {"fr", {2025, 8, 31}, "31 Août 2025", "31 AOÛT 2025"},
        {"fr", {2024, 12, 25}, "25 Décembre 2024", "25 DÉCEMBRE 2024"},
        {"nl", {2000, 3, 10}, "10 Maart 2000", "10 MAART 2000"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.app);
        setLanguage(row.language);
        EXPECT_EQ(Calendar::dateString(row.date), row.app);
        // The round trip through epoch milliseconds must keep the local day, even one second
        // before midnight as in the first row.
        EXPECT_EQ(Calendar::dateString(LocalDateTime::fromEpochMs(row.date.epochMs())), row.app);
        open(row.date, Calendar::LOCK_NONE);
        EXPECT_EQ(calendar->dateString(), row.picker);
        calendar->hide();
        // Without a pick the picker has no date text at all, as opposed to an empty one.
        EXPECT_FALSE(calendar->dateString());
    }
}

// A picker closed or destroyed half-way through its fade or a page: nothing of it runs on.
TEST_F(CalendarTest, HideAndDestroyStopTheFadesAndSlides)
{
    calendar->show(std::nullopt, Calendar::LOCK_NONE);
    // 100 ms is well inside the opening animation, so both the fade and the slide are still
    // running when hide() comes.
    step(100);
    // Held here: the hide frees the picker's panel and grid.
    const auto background = overLayer(0).shared_from_this();
    const auto grid = overLayer(2).shared_from_this();
    calendar->hide();
    // Read after the hide; a tween still running would change these values during the 1500 ms that
    // follow.
    const double alpha = background->alpha(), x = grid->x();
    step(1500);
    EXPECT_DOUBLE_EQ(background->alpha(), alpha);
    EXPECT_DOUBLE_EQ(grid->x(), x);
    EXPECT_EQ(background->parent(), nullptr);

    open(std::nullopt, Calendar::LOCK_NONE);
    monthForward();
    step(100);
    // A weak pointer, so that the test itself does not keep the page alive after destroy().
    const std::weak_ptr<rt::DisplayObject> paging = overLayer(2).shared_from_this();
    const double pagingX = paging.lock()->x();
    calendar->destroy();
    step(1500);
    // The page is freed with the calendar, or, where something still holds it, stands still.
    if (const auto page = paging.lock()) {
        EXPECT_DOUBLE_EQ(page->x(), pagingX);
    }
    EXPECT_FALSE(calendar->isShowing());
    calendar->show(std::nullopt, Calendar::LOCK_NONE);  // destroyed: shows nothing
    EXPECT_FALSE(calendar->isShowing());
    EXPECT_FALSE(DimLayer::isUp());
}

// The dim layer is the pool's: a form's picker destroyed leaves it to every later modal.
TEST_F(CalendarTest, ADestroyedPickerLeavesTheDimLayerToTheNextModal)
{
    open(std::nullopt, Calendar::LOCK_NONE);
    calendar->destroy();
    // Opened on the same pool after the first picker was destroyed, with an empty callback because
    // no answer is awaited.
    Calendar next{ComponentCallback{}};
    next.show(std::nullopt, Calendar::LOCK_NONE);
    step(1000);
    ASSERT_TRUE(DimLayer::isUp());
    const rt::BitmapDataPtr& pixels = dimLayer()->bmp()->bitmapData();
    ASSERT_NE(pixels, nullptr);
    // The layer's pixels belong to the pool, so destroying the first picker must not have disposed
    // them.
    EXPECT_FALSE(pixels->disposed());
    // Destroyed here so that the layer is down before the fixture is torn down.
    next.destroy();
}

// Two looks saved under test-screens/ to check by eye, and what each must show.
TEST_F(CalendarTest, TwoLocksOnTheCurrentMonthGreyTheirDaysAndShowOnlyThePick)
{
    // Today is Sunday 15 June 2025.
    showAppBackground();
    // The preset 10 June lies before the locked range, so it shows orange while the 15th to the
    // 30th are greyed.
    open(LocalDateTime{2025, 6, 10}, Calendar::LOCK_UP_AND_NOW, nullptr, "DATE DE L'ACTION");
    saveStage("calendar-lock-up-and-now-picked");
    EXPECT_EQ(calendar->dateString(), "10 JUIN 2025");
    EXPECT_EQ(calendar->cell(cellOfDay(10)).background, Calendar::ORANGE);
    for (int day = 1; day <= 30; ++day) {
        if (day != 10) {
            EXPECT_EQ(greyed(day), day >= 15) << day;
        }
    }
    calendar->hide();

    // A Dutch user's challenge form, its own picker built in Dutch.
    setLanguage("nl");
    // Made after setLanguage() so that it is built in Dutch; the fixture's own picker was built
    // before the change.
    Calendar startDate{ComponentCallback{}};
    startDate.show(std::nullopt, Calendar::LOCK_DOWN, nullptr, "BEGINDATUM");
    step(1000);
    saveStage("calendar-lock-down-nothing-picked");
    EXPECT_FALSE(startDate.selectedDate());
    EXPECT_EQ(startDate.displayedMonth(), 6);
    for (int number = 1; number <= Calendar::CELLS; ++number) {
        const Calendar::Cell& cell = startDate.cell(number);
        if (cell.day == 0)
            continue;
        // This lock leaves today open: the 14th is light grey and the 15th dark. With nothing
        // picked, no cell may be orange.
        EXPECT_EQ(cell.background, cell.day < 15 ? Calendar::GREY_LIGHT : Calendar::GREY_DARK) << cell.day;
    }
    startDate.hide();
}

}  // namespace
