// The product step: which products a role may tick, the selection in the order of the
// ticks, select-all, and a fresh list at every visit.

#include "harness/SamePixels.h"
#include "harness/SignedInAppFixture.h"

#include "views/screens/addChallenge/SelectProductChallenge.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Tokens = std::vector<std::string>;

class SelectProductChallengeTest : public SignedInAppFixture {
protected:
    void open(const std::string& code = "DemoLead0001")
    {
        signInAndClear(code);
        step_ = std::make_shared<SelectProductChallenge>(-1, recorder(reports));
        destroyAtTearDown(step_);
        step(500);
        showStep();
    }
    // Also used for a second visit on the same object. A failed wait here returns from this helper
    // only, not from the calling test, because that is how a fatal assertion works in googletest.
    void showStep()
    {
        step_->show();
        // Being visible is not enough: the rows may arrive later, and the tests index them
        // directly.
        ASSERT_TRUE(stepUntil([this] { return step_->status() == Screen::VISIBLE && !step_->rows().empty(); }, 5000));
        step(1500);  // the rows in place
    }
    std::string token(std::size_t row) const { return step_->rows().at(row).product.value("produit_token", ""); }
    // A tap in the right-hand column, `down` design units under the row's top.
    void tick(std::size_t row, double down = 50)
    {
        // The row's position is read at each tap. The default of 50 units falls inside the tick
        // zone, whereas 150 falls under it.
        tap(u(600), step_->rows().at(row).clip->y() + u(down));
        step(700);
    }

    // The trailing underscore keeps this member from hiding the fixture's step(), which is called
    // throughout.
    std::shared_ptr<SelectProductChallenge> step_;
    std::vector<CallbackData> reports;
};

// A product is listed only if its "tl_only" flag is present and reads as zero, whether as 0, "0"
// or an empty string. A "tl" also loses the products marked "unselected", which the other two
// roles keep.
TEST(SelectProductChallengeRules, ATeamLeaderDropsTheUnselectedAndEveryRoleTheReservedProducts)
{
    const struct {
        rt::Record product;
        bool forLead, forOthers;
    } cases[] = {
        {{{"tl_only", 0}}, true, true},
        {{{"tl_only", "0"}}, true, true},
        {{{"tl_only", ""}}, true, true},
        {{{"tl_only", 1}}, false, false},
        {rt::Record::object(), false, false},  // no flag: not listed
        {{{"tl_only", 0}, {"selected", "unselected"}}, false, true},
        {{{"tl_only", 0}, {"selected", "selected"}}, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SelectProductChallenge::listable(c.product, "tl"), c.forLead) << c.product.dump();
        EXPECT_EQ(SelectProductChallenge::listable(c.product, "ceo"), c.forOthers) << c.product.dump();
        EXPECT_EQ(SelectProductChallenge::listable(c.product, "grp"), c.forOthers) << c.product.dump();
    }
}

// Follows one selection through hand ticks, select-all, clearing and OK, each stage starting from
// the state the previous one left.
TEST_F(SelectProductChallengeTest, TicksMakeTheSelectionInTheirOrderAndOkFollowsIt)
{
    open();
    // The ticks below use rows 0 to 2.
    ASSERT_GE(step_->rows().size(), 3u);
    for (const auto& row : step_->rows())
        EXPECT_EQ(row.product.value("tl_only", -1), 0) << "no reserved product";
    EXPECT_FALSE(step_->okShown());

    tick(0);
    tick(1);
    // The second tick on row 0 takes its token out again: the selection goes from {0} to {0, 1}
    // and then to {1}.
    tick(0);
    EXPECT_EQ(step_->selectedProductsArray, Tokens{token(1)});
    EXPECT_TRUE(step_->okShown());
    saveStage("challenge-products-one-ticked");
    tick(1, 150);  // below the tick zone: nothing
    tap(u(300), step_->rows().at(1).clip->y() + u(50));  // left of the column: nothing
    step(400);
    EXPECT_EQ(step_->selectedProductsArray, Tokens{token(1)});
    tick(1);
    EXPECT_TRUE(step_->selectedProductsArray.empty());
    EXPECT_FALSE(step_->okShown());

    // Select-all after a hand tick: the hand-ticked token keeps its place.
    tick(2);
    // Select-all appends the tokens not yet held, in row order. With row 2 ticked by hand the
    // selection begins 2, 0 and holds no token twice, hence the size equal to the rows.
    tapOn(*step_->selectAllBand());
    step(400);
    EXPECT_TRUE(step_->allSelected());
    ASSERT_EQ(step_->selectedProductsArray.size(), step_->rows().size());
    EXPECT_EQ(step_->selectedProductsArray[0], token(2));
    EXPECT_EQ(step_->selectedProductsArray[1], token(0));
    tick(0);
    EXPECT_EQ(step_->selectedProductsArray.size(), step_->rows().size() - 1);
    EXPECT_TRUE(step_->allSelected()) << "a single tick leaves the band marked";
    // The band is still marked although row 0 is unticked, so this tap clears the selection
    // instead of completing it.
    tapOn(*step_->selectAllBand());
    step(400);
    EXPECT_TRUE(step_->selectedProductsArray.empty());
    EXPECT_FALSE(step_->okShown());

    // OK is shown only while something is ticked, so a tick has to come before the tap on it.
    tick(1);
    tapOn(*step_->okButton());
    step(300);
    EXPECT_TRUE(reported(reports, SelectProductChallenge::CLICK_OK));
    EXPECT_FALSE(step_->okShown());
}

// The selection is emptied by the next show, not by the hide. Clearing it at the hide would leave
// the navigation nothing to read.
TEST_F(SelectProductChallengeTest, EachVisitStartsUntickedAndTheSelectionStaysReadableAfterTheHide)
{
    open();
    tick(0);
    step_->hide();
    ASSERT_TRUE(stepUntil([this] { return step_->status() == Screen::HIDDED; }, 3000));
    EXPECT_EQ(step_->selectedProductsArray.size(), 1u) << "for the navigation to read";
    showStep();
    EXPECT_TRUE(step_->selectedProductsArray.empty());
    for (const auto& row : step_->rows())
        EXPECT_FALSE(row.ticked);
}

TEST_F(SelectProductChallengeTest, TheHeaderBandAndOkAreFreedAtTheHideAndDrawnAlikeAtTheNextShow)
{
    open();
    tick(0);
    // A function rather than a stored list, because the clips are null after the hide and have to
    // be fetched again after the next show.
    const auto bars = [this] {
        return std::vector<ClipPtr>{step_->header(), step_->selectAllBand(), step_->okButton()};
    };
    std::vector<rt::BitmapDataPtr> before;  // the hide disposes the buffers
    for (const ClipPtr& bar : bars())
        before.push_back(bar->bitmapDatas().front()->clone());
    step_->hide();
    ASSERT_TRUE(stepUntil([this] { return step_->status() == Screen::HIDDED; }, 3000));
    for (const ClipPtr& bar : bars())
        EXPECT_EQ(bar, nullptr);

    showStep();
    tick(0);  // OK shows again with a tick
    for (std::size_t n = 0; n < before.size(); ++n) {
        const ClipPtr bar = bars()[n];
        // Fatal, because the checks below dereference the clip.
        ASSERT_TRUE(bar) << n;
        // A bar could be redrawn with the right pixels and still not be on the stage, so its
        // parent is checked as well.
        EXPECT_NE(bar->displayListParent(), nullptr) << n;
        EXPECT_TRUE(samePixels(*bar->bitmapDatas().front(), *before[n])) << n;
    }
    // The redrawn OK must also answer taps, which the pixel comparison cannot tell.
    tapOn(*step_->okButton());
    step(300);
    EXPECT_TRUE(reported(reports, SelectProductChallenge::CLICK_OK));
}

}  // namespace
