// The objective step on screen: the kinds, a number typed in the dialog, the two
// toasts and the report of a valid choice.

#include "harness/SignedInAppFixture.h"

#include "models/Label.h"
#include "views/alertBox/AlertBox.h"
#include "views/screens/addChallenge/ObjectifsChallenge.h"
#include "views/textFieldTool/TextFieldTool.h"

#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Holds one objective step, made by showStep(), and the reports it sends. The tests work through
// taps and read the result from the clips, the shared toast field and the step's choice().
class ObjectifsChallengeTest : public SignedInAppFixture {
protected:
    void TearDown() override
    {
        // The step goes before the base fixture takes the app down. The check covers a test that
        // stopped before showStep() had made one.
        if (step_)
            step_->destroy();
        SignedInAppFixture::TearDown();
    }
    void showStep()
    {
        signInAndClear("DemoLead0001");
        // The app may already have made its own step, which existing() returns, or null if there
        // is none. It is destroyed first so that the one under test stands alone.
        if (auto* made = ObjectifsChallenge::existing())
            made->destroy();
        step_ = std::make_shared<ObjectifsChallenge>(
            -1, ComponentCallback(owner_, "test", [this](const CallbackData& d) { reports.push_back(d); }));
        step(500);
        step_->show();
        ASSERT_TRUE(stepUntil([this] { return step_->status() == Screen::VISIBLE; }, 3000));
        step(300);
        // Drops whatever was reported while the step was opening, so the tests see only the
        // answers to their own taps.
        reports.clear();
    }
    // Row 0 takes the points and row 1 the actions. A kind to reach must be chosen first, or the
    // tap opens no dialog to type into.
    void typeInto(std::size_t row, const std::string& text)
    {
        tapOn(*step_->numbers()[row]);
        step(500);
        typeAndValidate(text);
        step(600);
    }
    // A toast has to be gone before the next one is checked, or its text could be taken for the
    // new one.
    void waitToastEnd() { step(3500); }
    std::string value(std::size_t row) { return step_->numbers()[row]->mc()->text("value_txt")->text(); }
    std::string toastText() { return TextFieldTool::textField().text(); }

    std::shared_ptr<ObjectifsChallenge> step_;
    std::vector<CallbackData> reports;
    rt::Trackable owner_;
};

TEST_F(ObjectifsChallengeTest, AKindToReachTakesOneNumberAndOkReportsTheChoice)
{
    showStep();
    ASSERT_EQ(step_->options().size(), 5u) << "the demo circle counts stars";
    ASSERT_EQ(step_->numbers().size(), 3u);
    tapOn(*step_->okButton());
    step(300);
    EXPECT_EQ(toastText(), Label::label("challenge-objectifs-error-type"));
    waitToastEnd();

    tapOn(*step_->numbers()[0]);
    step(500);
    EXPECT_FALSE(AlertBox::isShowing()) << "no dialog before a kind to reach";

    // The options stand in the order of the kinds: index 2 is max_actions, 3 is score_to and 4 is
    // first_to. These positions hold only with stars counted, hence the check for five options
    // above.
    tapOn(*step_->options()[4]);  // first to
    step(500);
    // Frame 2 marks the chosen option and frame 1 the others.
    EXPECT_EQ(step_->options()[4]->mc()->currentFrame(), 2);
    EXPECT_EQ(step_->options()[0]->mc()->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(step_->numbers()[0]->alpha(), 1);
    tapOn(*step_->okButton());
    step(300);
    EXPECT_EQ(toastText(), Label::label("challenge-objectifs-error-score"));
    waitToastEnd();

    typeInto(0, "500");
    EXPECT_EQ(value(0), "500");
    typeInto(1, "30");
    EXPECT_EQ(value(0), "") << "one number at a time";
    EXPECT_EQ(value(1), "30");
    saveStage("ObjectifsChallenge-first-to-fr");

    // Beyond 32 bits: refused, the number stays.
    typeInto(2, "99999999999");
    EXPECT_EQ(toastText(), Label::label("challenge-objectifs-error-score"));
    waitToastEnd();
    // The refused entry was typed into another row, yet the 30 actions remain: a refusal happens
    // before the other numbers are cleared.
    EXPECT_EQ(step_->choice().value(ObjectiveChoice::Number::Actions), 30);

    tapOn(*step_->okButton());
    step(300);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().type, ObjectifsChallenge::CLICK_OK);
    EXPECT_EQ(reports.back().fields,
              (rt::Record{{"objectif_type", "first_to"}, {"points", 0}, {"actions", 30}, {"groseilles", 0}}));

    // Another visit starts afresh.
    step_->hide(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return step_->status() == Screen::HIDDED; }, 2000));
    step_->show();
    ASSERT_TRUE(stepUntil([this] { return step_->status() == Screen::VISIBLE; }, 3000));
    EXPECT_EQ(step_->choice().kind(), "");
    EXPECT_EQ(value(1), "");
    // With no kind chosen, the numbers are faded out again.
    EXPECT_DOUBLE_EQ(step_->numbers()[1]->alpha(), 0);
}

TEST_F(ObjectifsChallengeTest, AMostOfKindFadesTheNumbersAndKeepsWhatWasTyped)
{
    showStep();
    tapOn(*step_->options()[3]);  // score to
    step(500);
    // The number has to be typed while a kind to reach is chosen, as a most-of kind accepts none.
    typeInto(0, "200");
    tapOn(*step_->options()[2]);  // most actions
    step(500);
    EXPECT_DOUBLE_EQ(step_->numbers()[0]->alpha(), 0);
    tapOn(*step_->okButton());
    step(300);
    ASSERT_FALSE(reports.empty());
    // The 200 points are reported along with max_actions although their row is no longer visible;
    // the number is hidden, not erased.
    EXPECT_EQ(reports.back().fields,
              (rt::Record{{"objectif_type", "max_actions"}, {"points", 200}, {"actions", 0}, {"groseilles", 0}}));
    reports.clear();
    tapDesign(50, 50);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().type, ObjectifsChallenge::CLICK_BACK);
}

}  // namespace
