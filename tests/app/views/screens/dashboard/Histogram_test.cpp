// The managers' histogram: the group each period shows, the bars' heights from the
// series, the run of redraws after a drawing, records of another shape, and the end
// of every timer when the histogram is destroyed.

#include "harness/SignedInWidgetsFixture.h"

#include "views/screens/dashboard/Histogram.h"

#include "runtime/app/Runtime.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Feeds hand-built records to Histogram::draw() and reads the outcome in two places: the live bar
// clips, whose scaleY grows over time, and the bitmap, which shows a bar's height once a redraw
// has copied it. The height tests step past kGrown before they compare, because until then a bar
// may still be between the floor and its target. The redraw tests set a bar by hand and wait for
// the bitmap to follow, with isRedrawing() telling whether a run is still going. The last tests
// cover rejected records, destroy() and a rendered day.
constexpr std::int64_t kGrown = 1200;  // ms: every bar has ended its growth

class HistogramTest : public SignedInWidgetsFixture {
protected:
    void SetUp() override
    {
        SignedInWidgetsFixture::SetUp();
        signInAs("ceo");
        histogram_ = std::make_unique<Histogram>();
    }
    void TearDown() override
    {
        // The histogram goes before the base fixture is torn down, so its destructor still runs
        // with the fixture's set-up in place.
        histogram_.reset();
        SignedInWidgetsFixture::TearDown();
    }

    // A histogram record whose three measures hold `values` under `max`.
    static rt::Record histo(const std::vector<double>& values, double max)
    {
        rt::Record liste = rt::Record::array();
        for (double value : values)
            liste.push_back({{"value", value}});
        const rt::Record measure{{"max", max}, {"liste", liste}};
        // The three measures share one series, so with an unaltered record the item number passed
        // to draw() does not affect the expected heights.
        return {{"actions", measure}, {"points", measure}, {"groseilles", measure}};
    }
    rt::MovieClipPtr group(int number) const
    {
        return histogram_->clip()->mc()->clip("bars" + std::to_string(number) + "_mc");
    }
    // Bars count from 0 while groups count from 1, so bar(1, 0) is child b0 of bars1_mc.
    rt::DisplayObjectPtr bar(int group, int index) const
    {
        return this->group(group)->child("b" + std::to_string(index));
    }
    // Reads the live clips, not the bitmap, so the result does not depend on whether a redraw has
    // run.
    std::vector<double> heights(int group) const
    {
        std::vector<double> scales;
        for (int index = 0; index < Histogram::barCount(group); ++index)
            scales.push_back(bar(group, index)->scaleY());
        return scales;
    }
    // Gives the number of the one visible group, 0 when none is visible and -1 when several are.
    // Once -1 is set, a further visible group keeps it, because shown is no longer 0.
    int shownGroup() const
    {
        int shown = 0;
        for (int number = 1; number <= 5; ++number)
            if (group(number)->visible())
                shown = shown == 0 ? number : -1;
        return shown;
    }
    static void expectHeights(const std::vector<double>& actual, const std::vector<double>& expected)
    {
        // A size mismatch leaves this helper at once, which keeps the loop from reading past the
        // end of actual.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t index = 0; index < expected.size(); ++index)
            EXPECT_NEAR(actual[index], expected[index], 1e-9) << "bar " << index;
    }
    // Whether the bitmap shows the day's first bar reaching half height.
    bool bitmapShowsFirstBarTall() const
    {
        const auto& picture = *histogram_->clip()->bmp()->bitmapData();
        // The sampled point is at x 20, y 101 before u() scales it: a first bar at scale 0.9
        // covers it, one at 0.1 does not.
        const std::uint32_t pixel = picture.getPixel32(static_cast<int>(u(20)), static_cast<int>(u(176 - 75)));
        // White has green 0xFF, which is not below 0xA0, so an uncovered pixel gives false.
        return ((pixel >> 8) & 0xFF) < 0xA0;  // the accent's green, not the white's
    }
    // Sets the day's first bar by hand, out of its growth, to see which redraws copy it.
    void setFirstBar(bool tall) const
    {
        // The growth tween must end first, or its next update would overwrite the height set here.
        rt::juggler().killTweensOf(*bar(1, 0));
        bar(1, 0)->setScaleY(tall ? 0.9 : 0.1);
    }

    std::unique_ptr<Histogram> histogram_;
};

TEST_F(HistogramTest, StartsOnTheDaysGroupWithEveryBarAtTheFloor)
{
    EXPECT_EQ(shownGroup(), 1);
    expectHeights(heights(1), std::vector<double>(30, Histogram::MIN_RATIO));
    EXPECT_FALSE(bitmapShowsFirstBarTall());
    EXPECT_EQ(histogram_->clip()->x(), u(Histogram::X));
    EXPECT_EQ(histogram_->clip()->y(), u(Histogram::Y));
}

TEST_F(HistogramTest, EachPeriodShowsItsGroupAlone)
{
    // Seven periods share five groups: t and se both show group 4, a and q both show group 5.
    const std::vector<std::pair<std::string, int>> rows{{"j", 1}, {"s", 2}, {"m", 3}, {"t", 4}, {"se", 4}, {"a", 5}, {"q", 5}};
    for (const auto& [period, expected] : rows) {
        SCOPED_TRACE(period);
        EXPECT_EQ(Histogram::groupOf(period), expected);
        histogram_->draw(histo({5, 5, 5, 5}, 10), period, 2);
        EXPECT_EQ(shownGroup(), expected);
        step(kGrown);
        // The series has four values, and the smaller of the two counts keeps the loop inside a
        // group with fewer bars.
        for (int index = 0; index < std::min(4, Histogram::barCount(expected)); ++index)
            EXPECT_NEAR(bar(expected, index)->scaleY(), 0.5, 1e-9) << index;
    }
}

TEST_F(HistogramTest, BarsStandAtValueOverTheWholeMaxWithAFloorAndNoCeiling)
{
    struct Row {
        const char* name;
        double max;
        std::vector<double> values, expected;
    };
    // The max loses its fraction before the division: 7.9 becomes 7, so 14 gives 2, above full
    // height, and 3.5 gives 0.5. A value of 0.03 gives about 0.004 and is raised to 0.01. With a
    // whole max of 0 even a value of 10 stays at the floor.
    const Row rows[] = {
        {"max 0", 0, {0, 3, 10}, {0.01, 0.01, 0.01}},
        {"max under 1 counts as 0", 0.9, {0.5, 0.9, 4}, {0.01, 0.01, 0.01}},
        {"max 7.9 counts as 7", 7.9, {7, 14, 3.5, 0.03, 0}, {1, 2, 0.5, 0.01, 0.01}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        histogram_->draw(histo(row.values, row.max), "m", 3);
        step(kGrown);
        const auto month = heights(3);
        // Just the bars the row names are compared, since a short list leaves the later ones as
        // earlier rows set them.
        expectHeights(std::vector<double>(month.begin(), month.begin() + static_cast<long>(row.expected.size())), row.expected);
    }
}

TEST_F(HistogramTest, BarsGrowFromTheFloorAfterAPauseEasingOut)
{
    histogram_->draw(histo({10}, 10), "j", 2);
    EXPECT_NEAR(bar(1, 0)->scaleY(), 0.01, 1e-9);
    step(90);
    EXPECT_NEAR(bar(1, 0)->scaleY(), 0.01, 1e-9) << "still waiting";
    step(510);  // halfway: a quadratic ease-out has covered three quarters
    // Halfway through, a quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the way from 0.01
    // to 1, so the bar is near 0.7525.
    EXPECT_NEAR(bar(1, 0)->scaleY(), 0.01 + 0.75 * 0.99, 0.03);
    step(600);
    EXPECT_NEAR(bar(1, 0)->scaleY(), 1, 1e-9);
}

TEST_F(HistogramTest, ADayListLongerThanTheGroupIgnoresTheRestAndAShorterOneKeepsTheOtherBars)
{
    std::vector<double> day(30, 10);
    // A 31st value for 30 bars; were it drawn, it would stand at 20 / 10 = 2.
    day.push_back(20);
    histogram_->draw(histo(day, 10), "j", 2);
    step(kGrown);
    expectHeights(heights(1), std::vector<double>(30, 1));

    histogram_->draw(histo({5, 5}, 10), "j", 2);
    step(kGrown);
    std::vector<double> expected(30, 1);
    expected[0] = expected[1] = 0.5;
    expectHeights(heights(1), expected);
}

TEST_F(HistogramTest, ADrawingIsFollowedByTwentySixRedrawsATwentyFourthApartThenNothing)
{
    histogram_->draw(histo({10}, 10), "j", 2);
    const std::int64_t start = runtime().getTimer();
    for (int redraw = 1; redraw <= 26; ++redraw) {
        SCOPED_TRACE("redraw " + std::to_string(redraw));
        // Flipping the height each round makes every redraw visible: the bitmap still holds the
        // previous height until the next copy. The 60 ms limit is longer than one interval of
        // about 42 ms and shorter than two.
        const bool tall = redraw % 2 == 1;
        setFirstBar(tall);
        ASSERT_TRUE(histogram_->isRedrawing());
        ASSERT_TRUE(stepUntil([&] { return bitmapShowsFirstBarTall() == tall; }, 60));
        EXPECT_GE(runtime().getTimer() - start, redraw * 1000 / 24) << "not before its time";
    }
    EXPECT_FALSE(histogram_->isRedrawing());
    // Redraw 26 is even and left a short bar in the bitmap, so a tall one would appear if another
    // redraw came.
    setFirstBar(true);
    step(1000);
    EXPECT_FALSE(bitmapShowsFirstBarTall()) << "no 27th redraw";
}

TEST_F(HistogramTest, ANewDrawingRestartsTheRunOfRedraws)
{
    histogram_->draw(histo({10}, 10), "j", 2);
    step(500);
    const std::int64_t second = runtime().getTimer();
    histogram_->draw(histo({10}, 10), "j", 2);
    ASSERT_TRUE(stepUntil([&] { return !histogram_->isRedrawing(); }, 3000));
    // The first run alone would end about 1083 - 500 = 583 ms after the second drawing, well short
    // of the 1083 ms required here.
    EXPECT_GE(runtime().getTimer() - second, 26 * 1000 / 24) << "a run of its own, not the rest of the first";
}

TEST_F(HistogramTest, RecordsOfAnotherShapeDrawNothingAndKeepTheBars)
{
    histogram_->draw(histo({10, 5}, 10), "m", 2);
    // The first run must be over, or isRedrawing() below could be true because of this drawing and
    // not the rejected one.
    ASSERT_TRUE(stepUntil([&] { return !histogram_->isRedrawing(); }, 3000));
    const auto before = heights(3);
    rt::Record noList = histo({1}, 10);
    noList["points"]["liste"] = "1,2";
    rt::Record textValue = histo({1}, 10);
    textValue["points"]["liste"][0]["value"] = "1";
    rt::Record textMax = histo({1}, 10);
    textMax["points"]["max"] = "10";
    rt::Record noStars = histo({1}, 10);
    noStars.erase("groseilles");
    const std::vector<std::tuple<const char*, rt::Record, std::string, int>> rows{
        {"no record yet", rt::Record(), "m", 2},     {"a liste that is not a list", noList, "m", 2},
        {"a value that is text", textValue, "m", 2}, {"a max that is text", textMax, "m", 2},
        {"no such measure", noStars, "m", 3},        {"a record that is a list", rt::Record::array(), "m", 2},
        {"an unknown period", histo({1}, 10), "w", 2},
    };
    // Item 2 reads points and item 3 reads groseilles, so each row must pair its item with the
    // measure that was spoiled.
    for (const auto& [name, record, period, item] : rows) {
        SCOPED_TRACE(name);
        histogram_->draw(record, period, item);
        EXPECT_FALSE(histogram_->isRedrawing());
        step(kGrown);
        EXPECT_EQ(shownGroup(), 3);
        expectHeights(heights(3), before);
    }
}

TEST_F(HistogramTest, DestroyStopsTheRedrawsAndTheBarsGrowth)
{
    histogram_->draw(histo({10, 10}, 10), "j", 2);
    step(300);
    // The bar is held here because bar() goes through clip(), which is null after destroy().
    const auto growing = bar(1, 0);
    ASSERT_TRUE(rt::juggler().hasTweensOf(*growing));
    ASSERT_TRUE(histogram_->isRedrawing());

    histogram_->destroy();
    EXPECT_FALSE(histogram_->isRedrawing());
    EXPECT_FALSE(rt::juggler().hasTweensOf(*growing));
    EXPECT_EQ(histogram_->clip(), nullptr);
    const double height = growing->scaleY();
    step(kGrown);
    EXPECT_EQ(growing->scaleY(), height);
    histogram_->draw(histo({10}, 10), "j", 2);
    EXPECT_FALSE(histogram_->isRedrawing()) << "a destroyed histogram draws nothing";
}

TEST_F(HistogramTest, ADaySeriesRendersItsBarsOnTheBaseLine)
{
    std::vector<double> day;
    // Multiples of 7 modulo 12 run 0, 7, 2, 9, 4, 11 and so on, which mixes the heights; 11 fills
    // a bar and the leading 0 leaves the first at the floor.
    for (int index = 0; index < 30; ++index)
        day.push_back((index * 7) % 12);
    histogram_->draw(histo(day, 11), "j", 2);
    step(kGrown);
    histogram_->clip()->addToDisplayList(stage());
    step(20);
    saveStage("Histogram-day");
    EXPECT_FALSE(bitmapShowsFirstBarTall()) << "the first value is 0";
}

}  // namespace
