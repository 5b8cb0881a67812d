// The two ranking choosers: the buttons offered by the circle's settings, their
// numbers and layout, and what each tap reports.

#include "harness/FileBytes.h"
#include "harness/SignedInWidgetsFixture.h"

#include "views/screens/rankingChooser/SelectRankingOneType.h"
#include "views/screens/rankingChooser/SelectRankingTwoType.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

#include <cmath>

namespace {

class RankingChooserTest : public SignedInWidgetsFixture {
protected:
    // The chooser goes before the fixture under it is torn down. Tests that already dropped theirs
    // leave a null pointer, hence the check.
    void TearDown() override
    {
        if (chooser_)
            chooser_->destroy();
        chooser_.reset();
        SignedInWidgetsFixture::TearDown();
    }
    // A chooser of class `Kind` for a circle of these settings, shown and at rest.
    template <class Kind>
    Kind& shown(int useGroup, int useByFonction)
    {
        // The settings are static state of User and must be in place before show(), which picks
        // the buttons from them.
        User::setUSE_GROUP(useGroup);
        User::setUSE_BY_FONCTION(useByFonction);
        auto chooser = std::make_shared<Kind>(23, recorder(calls));
        chooser_ = chooser;
        chooser->show(Screen::DIRECTION_RIGHT);
        // The emptiness test comes first because back() on an empty vector is undefined. A
        // "showed" left by an earlier chooser would end this wait at once, so tests that show
        // several choosers clear calls in between. EXPECT is used since ASSERT cannot stand in a
        // function that returns a value.
        EXPECT_TRUE(stepUntil([this] { return !calls.empty() && calls.back().type == "showed"; }, 3000));
        return *chooser;
    }
    std::vector<std::string> numbers() const
    {
        std::vector<std::string> out;
        for (const ClipPtr& button : chooser_->buttons())
            out.push_back(textOf(*button->mc(), "nbr_txt"));
        return out;
    }
    // The report of a tap at (x, y) stage pixels, "" for none.
    std::string reportOfTap(double x, double y)
    {
        // The count tells a new report from an old one: without it, a tap that reports nothing
        // would return the type of the previous call.
        const std::size_t before = calls.size();
        tap(x, y);
        step(50);
        return calls.size() > before ? calls.back().type : std::string();
    }
    std::string reportOfButton(std::size_t index)
    {
        // at() throws on an index past the last button, so a missing button fails the test instead
        // of reading beyond the vector.
        const Clip& button = *chooser_->buttons().at(index);
        return reportOfTap(button.x() + button.width() / 2, button.y() + button.height() / 2);
    }
    // Takes the space between the header and the first button as the measure and holds the other
    // gaps to it.
    void expectEqualGaps(double headerBottom)
    {
        const auto& buttons = chooser_->buttons();
        const double gap = buttons.front()->y() - headerBottom;
        for (std::size_t i = 1; i < buttons.size(); ++i)
            EXPECT_NEAR(buttons[i]->y() - buttons[i - 1]->bottom(), gap, 1) << "gap above button " << i + 1;
        // Gaps rounded down to whole pixels leave their remainders at the bottom. Five buttons
        // make six gaps, each losing less than 1 pixel, so the last gap may be up to 6 larger,
        // which is size + 1.
        EXPECT_NEAR(stage().fullScreenHeight() - buttons.back()->bottom(), gap, static_cast<double>(buttons.size()) + 1);
    }

    // Shows a chooser of class `Kind`, hides it and shows it again.
    template <class Kind>
    void expectFreedAtTheHideAndTheSameAtTheNextShow(const std::string& name)
    {
        Kind& chooser = shown<Kind>(1, 0);
        // The picture's bytes are kept to compare with the second show, so a single changed pixel
        // counts as a difference.
        const std::string first = fileBytes(saveStage(name + "-first-show"));
        chooser.hide(Screen::DIRECTION_LEFT);
        ASSERT_TRUE(stepUntil([&] { return calls.back().type == "hidded"; }, 3000));
        // Once "hidded" is reported the header and buttons are gone, so pointers or references to
        // them must not be kept across a hide.
        EXPECT_EQ(chooser.header(), nullptr) << name;
        EXPECT_TRUE(chooser.buttons().empty()) << name;
        chooser.show(Screen::DIRECTION_LEFT);
        ASSERT_TRUE(stepUntil([&] { return calls.back().type == "showed"; }, 3000));
        EXPECT_TRUE(fileBytes(saveStage(name + "-second-show")) == first) << name << ": the second show differs";
        // The rebuilt header must also answer taps, which the picture alone cannot show.
        EXPECT_EQ(reportOfTap(u(50), u(50)), "click_back") << name;
    }

    // Declared before chooser_, so it is destroyed after it: the chooser's callback records into
    // this vector.
    std::vector<CallbackData> calls;
    std::shared_ptr<RankingChooser> chooser_;
};

TEST_F(RankingChooserTest, BothChoosersFreeTheirPartsAtTheHideAndLookTheSameAtTheNextShow)
{
    expectFreedAtTheHideAndTheSameAtTheNextShow<SelectRankingOneType>("ranking-chooser-one");
    // The first chooser is destroyed explicitly, because the next shown() call overwrites chooser_
    // without calling destroy().
    chooser_->destroy();
    chooser_.reset();
    calls.clear();
    expectFreedAtTheHideAndTheSameAtTheNextShow<SelectRankingTwoType>("ranking-chooser-two");
}

TEST_F(RankingChooserTest, TheFirstChooserOffersByFunctionOnlyWhenTheCircleRanksByFunction)
{
    SelectRankingOneType& two = shown<SelectRankingOneType>(1, 0);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(two.reports(), (std::vector<std::string>{"click_general", "click_by_type"}));
    EXPECT_EQ(reportOfButton(0), "click_general");
    EXPECT_EQ(reportOfButton(1), "click_by_type");
    two.hide(Screen::DIRECTION_RIGHT);
    step(700);

    // The setting changes while the same chooser object is hidden, so the third button proves that
    // the choice is made again at each show.
    User::setUSE_BY_FONCTION(1);
    two.show(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([&] { return calls.back().type == "showed"; }, 3000));
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(reportOfButton(2), "click_by_fonction");
    const auto& buttons = two.buttons();
    // The gap is worked out for four buttons and five spaces although three are shown. With a
    // height of 1100, a header of 100 and buttons of 100, it is floor(600 / 5) = 120, and the
    // first button stands at 550 - 100 - 240 = 210.
    const double gap = std::floor((stage().fullScreenHeight() - u(100) - 4 * buttons[0]->height()) / 5);
    EXPECT_NEAR(buttons[0]->y(), stage().fullScreenHeight() / 2 - buttons[0]->height() - 2 * gap, 1);
    saveStage("select-ranking-one-type");
}

TEST_F(RankingChooserTest, TheHeadersLeftHundredUnitsGoBackAndATapThatMovedDoesNothing)
{
    SelectRankingOneType& chooser = shown<SelectRankingOneType>(1, 1);
    EXPECT_EQ(reportOfTap(u(100), u(95)), "click_back");
    // Just past the hundred units the header is dead: no report at all, not even a wrong one.
    EXPECT_EQ(reportOfTap(u(101) + 1, u(50)), "");
    const Clip& button = *chooser.buttons().front();
    const double x = button.x() + button.width() / 2;
    const double y = button.y() + button.height() / 2;
    const std::size_t before = calls.size();
    press(x, y);
    step(20);
    // The press starts on the button's centre, but 16 pixels of travel before the release make it
    // a drag, so calls must not grow.
    move(x, y + 16);
    step(20);
    release(x, y + 16);
    step(50);
    EXPECT_EQ(calls.size(), before);
}

// The by-function button stands whatever the circle's job-function option.
TEST_F(RankingChooserTest, TheSecondChooserFollowsGroupsAndAlwaysOffersByFunctionWithEqualGaps)
{
    // A useGroup of 0 drops the region button, while 1 and 2 both offer it. Both values of
    // useByFonction appear with and without groups, and make no difference.
    const struct {
        int useGroup;
        int useByFonction;
        std::vector<std::string> reports;
    } rows[] = {
        {0, 1, {"click_all_delegues", "click_by_team", "click_by_type", "click_by_fonction"}},
        {0, 0, {"click_all_delegues", "click_by_team", "click_by_type", "click_by_fonction"}},
        {2, 1, {"click_all_delegues", "click_by_region", "click_by_team", "click_by_type", "click_by_fonction"}},
        {1, 0, {"click_all_delegues", "click_by_region", "click_by_team", "click_by_type", "click_by_fonction"}},
    };
    for (const auto& row : rows) {
        SelectRankingTwoType& chooser = shown<SelectRankingTwoType>(row.useGroup, row.useByFonction);
        EXPECT_EQ(chooser.reports(), row.reports) << row.useGroup << row.useByFonction;
        std::vector<std::string> expected;
        // Numbers follow the buttons shown, without holes: "click_by_team" is 2 without groups and
        // 3 with them.
        for (std::size_t i = 1; i <= row.reports.size(); ++i)
            expected.push_back(std::to_string(i));
        EXPECT_EQ(numbers(), expected);
        expectEqualGaps(u(100));
        // Taps only report and leave the chooser standing, so the buttons can be tapped one after
        // another.
        for (std::size_t i = 0; i < row.reports.size(); ++i)
            EXPECT_EQ(reportOfButton(i), row.reports[i]);
        if (row.useGroup == 2)
            saveStage("select-ranking-two-type");
        chooser.destroy();
        chooser_.reset();
        calls.clear();
    }
}

// The second chooser in French and in Dutch (saved to look at): each button's text
// is its label in the user's language, whole on one line.
TEST_F(RankingChooserTest, TheSecondChoosersButtonsSpeakTheUsersLanguage)
{
    struct Case {
        const char* language;
        const char* first;
        const char* last;
    };
    for (const auto& [language, first, last] : {Case{"fr", "ENSEMBLE DES DÉLÉGUÉS", "PAR FONCTION"},
                                                 Case{"nl", "ALLE VERKOPERS", "PER FUNCTIE"}}) {
        SCOPED_TRACE(language);
        // The language is set before the chooser is made and shown, so its labels are taken in
        // that language.
        User::setDatas({{"user_token", "u-julie"}, {"role", "ceo"}, {"language", language}, {"periods", "s,m,t,a"}, {"period", "m"}});
        shown<SelectRankingTwoType>(2, 1);
        const auto& buttons = chooser_->buttons();
        ASSERT_EQ(buttons.size(), 5u);
        EXPECT_EQ(textOf(*buttons.front()->mc(), "text_txt"), first);
        EXPECT_EQ(textOf(*buttons.back()->mc(), "text_txt"), last);
        for (const ClipPtr& button : buttons) {
            const auto field = button->mc()->text("text_txt");
            EXPECT_EQ(field->numLines(), 1) << field->text();
            // A text field keeps a gutter on both sides, so the text has less room than the
            // field's width; a label wider than this would be cut even on one line.
            EXPECT_LE(field->textWidth(), field->width() - 2 * rt::TextField::kGutter) << field->text();
        }
        saveStage(std::string("select-ranking-two-type-") + language);
        chooser_->destroy();
        chooser_.reset();
        // No button is tapped here, so the last call may still be "showed"; left in place, it
        // would satisfy the next language's wait too early.
        calls.clear();
    }
}

}  // namespace
