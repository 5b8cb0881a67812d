// The score counter: its count toward new figures, the objective marker and line,
// the gauge, the shrinking score and its one instance.

#include "harness/SignedInWidgetsFixture.h"

#include "views/screens/dashboard/TopCounter.h"

#include "runtime/display/TextField.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Exercises the score counter, which draws its figures into one bitmap and hands it to a callback
// at each redraw. make() builds the counter with a first drawing, update() starts a two-second
// count toward new figures, and step() moves time on so that texts, clips and reports can be read
// midway or at the end. Just one counter may live at a time, so destroy() has to come before the
// next is built.
class TopCounterTest : public SignedInWidgetsFixture {
protected:
    void TearDown() override
    {
        // destroy() gives up the single instance; a counter left live would make the next test's
        // constructor throw.
        if (counter_)
            counter_->destroy();
        counter_.reset();
        SignedInWidgetsFixture::TearDown();
    }

    TopCounter& make(int record, int objectif, int score)
    {
        // The constructor runs before the old pointer is replaced, so a test that calls make()
        // twice must destroy the first counter itself.
        counter_ = std::make_unique<TopCounter>(reportsTo(), record, objectif, score);
        return *counter_;
    }
    FigureBlockCallback reportsTo()
    {
        return FigureBlockCallback(owner_, "reports", [this](const FigureBlockReport& report) { reports.push_back(report); });
    }
    rt::MovieClip& symbol() { return *counter_->symbol(); }
    rt::MovieClip& marker() { return *symbol().clip("objectifBloc_mc"); }
    std::string text(const char* field) { return symbol().text(field)->text(); }

    std::vector<FigureBlockReport> reports;

private:
    // The callbacks are bound to this object. Declared before counter_, it is destroyed after it.
    rt::Trackable owner_;

protected:
    std::unique_ptr<TopCounter> counter_;
};

TEST_F(TopCounterTest, DrawsAndReportsOnceWhenMadeAndRefusesASecondInstance)
{
    auto& counter = make(1000, 500, 250);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].status, "updated");
    EXPECT_EQ(reports[0].bmpData, counter.bmpData());
    EXPECT_EQ(text("score_txt"), "250");
    EXPECT_EQ(text("recordCount_txt"), "1000");
    EXPECT_EQ(marker().text("objectifCount_txt")->text(), "500");
    EXPECT_EQ(text("recordLabel_txt"), "RECORD");
    EXPECT_EQ(TopCounter::topCounter(), &counter);
    EXPECT_THROW(TopCounter(reportsTo(), 0, 0, 0), std::logic_error);

    counter.destroy();
    EXPECT_EQ(TopCounter::topCounter(), nullptr);
    // The temporary destroys itself at once, which leaves the place free again.
    EXPECT_NO_THROW(TopCounter(reportsTo(), 0, 0, 0).destroy());
}

TEST_F(TopCounterTest, MarkerFollowsTheObjectiveRatio)
{
    struct Row {
        int objectif, record;
        double x, y;
    };
    // With r = objective / record, the marker stands at x = 138 + 80r and y = 240 - 167r. For 500
    // / 1000 that is 178 and 156.5. 1200 / 1000 is cut to r = 1, a record of 0 takes r = 0.5, and
    // -500 / 1000 keeps r = -0.5, which gives 98 and 323.5.
    const std::vector<Row> rows = {
        {500, 1000, 178, 156.5},   // half
        {1200, 1000, 218, 73},     // capped at 1
        {0, 1000, 138, 240},       // ratio 0
        {300, 0, 178, 156.5},      // no record: the middle
        {-500, 1000, 98, 323.5},   // no lower bound
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.objectif) + " / " + std::to_string(row.record));
        make(row.record, row.objectif, 0);
        EXPECT_DOUBLE_EQ(marker().x(), row.x);
        EXPECT_DOUBLE_EQ(marker().y(), row.y);
        EXPECT_DOUBLE_EQ(symbol().clip("ligne_mc")->y(), row.y);
        // Needed inside the loop: the next make() would throw while this counter is live.
        counter_->destroy();
    }
}

TEST_F(TopCounterTest, LineShowsItsSecondFrameOnlyAboveTheObjective)
{
    make(1000, 500, 500);
    EXPECT_EQ(symbol().clip("ligne_mc")->currentFrame(), 1);
    // One point over the objective is enough; a score equal to it, as above, keeps the first
    // frame.
    TopCounter::topCounter()->update(reportsTo(), 1000, 500, 501);
    step(2100);
    EXPECT_EQ(symbol().clip("ligne_mc")->currentFrame(), 2);
}

TEST_F(TopCounterTest, GaugeAtRecordZeroIsEmptyAndFinite)
{
    // 40 / 0 would be infinite as a scale, so a record of 0 has to give an empty gauge. Later, 50
    // / 200 gives 0.25.
    make(0, 0, 40);
    const double gauge = symbol().clip("masqueMontagneOrange_mc")->scaleY();
    EXPECT_TRUE(std::isfinite(gauge));
    EXPECT_EQ(gauge, 0);
    EXPECT_DOUBLE_EQ(TopCounter::objectiveRatio(0, 0), 0.5);
    TopCounter::topCounter()->update(reportsTo(), 200, 100, 50);
    step(2100);
    EXPECT_DOUBLE_EQ(symbol().clip("masqueMontagneOrange_mc")->scaleY(), 0.25);
}

TEST_F(TopCounterTest, EqualFiguresStartNoCountAndLeaveUpdatingAlone)
{
    auto& counter = make(1000, 500, 250);
    // Drops the report made by construction, so that any later one would come from update().
    reports.clear();
    counter.update(reportsTo(), 1000, 500, 250);
    step(2100);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(TopCounter::updating());
}

TEST_F(TopCounterTest, CountShowsWholeNumbersForTwoSecondsAndEndsOnTheTarget)
{
    auto& counter = make(0, 0, 0);
    reports.clear();
    counter.update(reportsTo(), 0, 0, 7);
    EXPECT_TRUE(TopCounter::updating());
    std::vector<std::string> shown;
    // Samples from 100 to 1900 ms, just short of the two seconds; the 300 ms that follow pass the
    // end.
    for (int ms = 0; ms < 1900; ms += 100) {
        step(100);
        shown.push_back(text("score_txt"));
    }
    EXPECT_TRUE(TopCounter::updating());
    step(300);
    EXPECT_FALSE(TopCounter::updating());
    EXPECT_EQ(text("score_txt"), "7");
    EXPECT_EQ(counter._score, 7);
    // A fraction would not survive the round trip: "3.5" parses to 3 and comes back as "3".
    for (const auto& value : shown)
        EXPECT_EQ(value, std::to_string(std::stoi(value))) << "a whole number";
    EXPECT_FALSE(reports.empty());
    for (const auto& report : reports)
        EXPECT_EQ(report.bmpData, counter.bmpData()) << "one bitmap, reused";
}

TEST_F(TopCounterTest, UpdateDuringACountRestartsTwoSecondsFromTheValuesReached)
{
    auto& counter = make(0, 0, 0);
    counter.update(reportsTo(), 0, 0, 1000);
    step(1000);
    const int reached = counter._score;
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1000);
    counter.update(reportsTo(), 0, 0, 2000);
    // 2500 ms after the first update but only 1500 ms after the second, so a count still running
    // proves the restart. The next 700 ms take it past its own end.
    step(1500);  // the first count would have ended by now
    EXPECT_TRUE(TopCounter::updating());
    EXPECT_GT(counter._score, reached);
    EXPECT_LT(counter._score, 2000);
    step(700);
    EXPECT_FALSE(TopCounter::updating());
    EXPECT_EQ(counter._score, 2000);
}

TEST_F(TopCounterTest, LongScoreShrinksTheFontByTwoPercentStepsAndKeepsIt)
{
    auto& counter = make(0, 0, 5);
    auto& score = *symbol().text("score_txt");
    const double full = score.defaultTextFormat().size;
    counter.update(reportsTo(), 0, 0, 999999999);
    step(2100);
    const double shrunk = score.defaultTextFormat().size;
    EXPECT_LT(shrunk, full);
    EXPECT_LE(score.textWidth(), score.width() - 2 * rt::TextField::kGutter);
    // Gives the number of 2% steps: a font at 0.941192 of its full size has shrunk three times,
    // since 0.98 cubed is that ratio. A whole result shows that no other factor was applied.
    const double steps = std::log(shrunk / full) / std::log(0.98);
    EXPECT_NEAR(steps, std::round(steps), 1e-6);
    // The text is centred in height: half of the room left over in the field is added to its base
    // position of 242.
    EXPECT_DOUBLE_EQ(score.y(), 242 + (score.height() - score.textHeight()) / 2);
    counter.update(reportsTo(), 0, 0, 5);
    step(2100);
    // A short score does not bring the larger font back.
    EXPECT_DOUBLE_EQ(score.defaultTextFormat().size, shrunk);
}

TEST_F(TopCounterTest, EachDrawingClearsThePreviousOne)
{
    auto& counter = make(0, 0, 88888888);
    const auto& bitmap = *counter.bmpData();
    // Counts the pixels whose alpha, the top byte, is not zero.
    auto countDrawn = [&bitmap] {
        int drawn = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                drawn += (bitmap.getPixel32(x, y) >> 24) != 0;
        return drawn;
    };
    const int wide = countDrawn();
    // The reference stays good across the update because the counter redraws the same bitmap.
    // Drawn over the old digits without clearing, the count could not fall.
    counter.update(reportsTo(), 0, 0, 1);
    step(2100);
    EXPECT_LT(countDrawn(), wide) << "the wide figure's digits are gone";
}

}  // namespace
