// The ranking strip: its layout, the number ranked after a slash, the shrinking
// record and average, its count and its one instance.

#include "harness/SignedInWidgetsFixture.h"

#include "views/screens/dashboard/DashboardRanking.h"
#include "views/screens/dashboard/TopCounter.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Creates a DashboardRanking strip, updates it and reads the drawn texts from its symbol. Only one
// strip may exist at a time, so TearDown destroys it before freeing it and before the base fixture
// ends. The strip reports each drawing through a callback tied to owner_, which is declared before
// strip_ and therefore outlives it.
class DashboardRankingTest : public SignedInWidgetsFixture {
protected:
    void TearDown() override
    {
        if (strip_)
            strip_->destroy();
        strip_.reset();
        SignedInWidgetsFixture::TearDown();
    }

    DashboardRanking& make(int position, int ratio, int record, int moyenne)
    {
        strip_ = std::make_unique<DashboardRanking>(reportsTo(), position, ratio, record, moyenne);
        return *strip_;
    }
    FigureBlockCallback reportsTo()
    {
        return FigureBlockCallback(owner_, "reports", [this](const FigureBlockReport& report) { reports.push_back(report); });
    }
    std::string text(const char* field) { return strip_->symbol()->text(field)->text(); }

    std::vector<FigureBlockReport> reports;

private:
    rt::Trackable owner_;
    std::unique_ptr<DashboardRanking> strip_;
};

TEST_F(DashboardRankingTest, DrawsTheFiguresWithTheLabelsAndTheUsersPeriod)
{
    auto& strip = make(3, 12, 840, 410);
    // The constructor draws and reports once by itself, handing over the strip's own bitmap.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].bmpData, strip.bmpData());
    EXPECT_EQ(text("positionValue_txt"), "3");
    EXPECT_EQ(text("positionRatioValue_txt"), "/12");
    EXPECT_EQ(text("recordValue_txt"), "840");
    EXPECT_EQ(text("moyenneValue_txt"), "410");
    EXPECT_EQ(text("moyenne_txt"), "AVERAGE");
    EXPECT_EQ(strip.period, "m");
    EXPECT_EQ(strip.symbol()->currentFrame(), 1) << "a 1920-high screen has room for the normal layout";
    EXPECT_EQ(DashboardRanking::dashboardRanking(), &strip);
    // The first strip is still alive, so a second one is refused.
    EXPECT_THROW(DashboardRanking(reportsTo(), 0, 0, 0, 0), std::logic_error);
}

TEST_F(DashboardRankingTest, CountsAloneWithItsOwnUpdatingFlag)
{
    auto& strip = make(0, 0, 0, 0);
    reports.clear();
    // Figures equal to those shown start no count and send no report.
    strip.update(reportsTo(), 0, 0, 0, 0);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(DashboardRanking::updating());

    strip.update(reportsTo(), 2, 12, 900, 450);
    EXPECT_TRUE(DashboardRanking::updating());
    // The score counter has its own flag, which a strip's count must not raise.
    EXPECT_FALSE(TopCounter::updating());
    step(2100);
    EXPECT_FALSE(DashboardRanking::updating());
    EXPECT_EQ(text("positionRatioValue_txt"), "/12");
    EXPECT_EQ(text("moyenneValue_txt"), "450");

    strip.update(reportsTo(), 5, 5, 5, 5);
    // Half a second in, the count is unfinished, so destroy has to clear the flag itself.
    step(500);
    strip.destroy();
    EXPECT_FALSE(DashboardRanking::updating()) << "destroy ends the count";
}

TEST_F(DashboardRankingTest, LongRecordAndAverageShrinkOnTheirBase)
{
    auto& strip = make(1, 1, 5, 5);
    // Nine digits are too wide at the normal size, which forces the shrinking.
    strip.update(reportsTo(), 1, 1, 123456789, 987654321);
    step(2100);
    for (const char* name : {"recordValue_txt", "moyenneValue_txt"}) {
        SCOPED_TRACE(name);
        const auto& field = *strip.symbol()->text(name);
        EXPECT_LT(field.defaultTextFormat().size, 48);
        // The text must fit between the gutters on both sides.
        EXPECT_LE(field.textWidth(), field.width() - 2 * rt::TextField::kGutter);
        // The smaller text is lower than its field, so the field moves down by half the spare
        // height from its base at 121.
        EXPECT_DOUBLE_EQ(field.y(), 121 + (field.height() - field.textHeight()) / 2);
    }
}

}  // namespace
