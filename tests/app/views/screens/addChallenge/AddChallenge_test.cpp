// The challenge creation form on screen: a new challenge starts empty, the dialogs and
// the calendar fill it, a trip to the wizard's steps keeps it, and validate posts it to
// the stand-in server, which may refuse it.

#include "harness/SamePixels.h"
#include "harness/SignedInAppFixture.h"

#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/calendar/Calendar.h"
#include "views/screens/addChallenge/AddChallenge.h"
#include "views/selectedViewer/SelectedViewer.h"
#include "views/textFieldTool/TextFieldTool.h"

#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Julie and Hugo share team-lille, while Emma below is in team-rouen. The refused post depends on
// that difference: all three have the same group and circle, so only the team sets Emma apart.
const rt::Record kJulie{{"user_token", "u-dc-julie"}, {"team_token", "team-lille"}, {"group_token", "group-north"},
                        {"circle_token", "circle-demo"}, {"pict_token", "pict-julie"}};
const rt::Record kHugo{{"user_token", "u-dc-hugo"}, {"team_token", "team-lille"}, {"group_token", "group-north"},
                       {"circle_token", "circle-demo"}, {"pict_token", "pict-hugo"}};
const rt::Record kEmma{{"user_token", "u-dc-emma"}, {"team_token", "team-rouen"}, {"group_token", "group-north"},
                       {"circle_token", "circle-demo"}, {"pict_token", "pict-emma"}};

// Drives one AddChallenge form the way a user would, by taps in stage coordinates and typed text,
// and collects what the form reports in `reports`. A test calls open() first, since the other
// helpers use form_ without checking it.
class AddChallengeTest : public SignedInAppFixture {
protected:
    // Leaves a visible, empty form for a one-team challenge. The account code is a parameter so
    // that a test can sign in as someone else.
    void open(const std::string& code = "DemoLead0001")
    {
        signInAndClear(code);
        form_ = std::make_shared<AddChallenge>(-1, recorder(reports));
        destroyAtTearDown(form_);
        step(500);
        // Set before the first show and never by fill(), so every draft in these tests has the
        // kind "one_team".
        form_->teamType = "one_team";
        showForm("");
    }
    // `from` decides what the form holds: "" opens a new, empty challenge, while DIRECTION_LEFT
    // comes back from a wizard step with the content kept. A timeout in the ASSERT leaves only
    // this helper, so the caller's next lines still run.
    void showForm(const std::string& from)
    {
        form_->show(from);
        ASSERT_TRUE(stepUntil([this] { return form_->status() == Screen::VISIBLE; }, 3000));
        step(300);
    }
    // As with showForm(), `to` matters: "" ends the challenge and resets the dissociate flag, and
    // DIRECTION_LEFT goes to a step and keeps both. Once the form is hidden, its header(),
    // fields() and validateButton() are null.
    void hideForm(const std::string& to)
    {
        form_->hide(to);
        ASSERT_TRUE(stepUntil([this] { return form_->status() == Screen::HIDDED; }, 3000));
    }
    // A tap on the fields block, in design units from its top-left corner.
    void tapBlock(double x, double y)
    {
        // The block's position is read at each tap and is already in stage pixels; only the
        // offsets go through u().
        tap(form_->fields()->x() + u(x), form_->fields()->y() + u(y));
        step(600);
    }
    // Picks `day` of the month shown and validates.
    void pickDay(int day)
    {
        // Cells are numbered from 1, so 0 can stand for "not found". The loop stops at the first
        // cell that carries the day, and the ASSERT below fails if none does.
        int number = 0;
        for (int n = 1; n <= Calendar::CELLS && !number; ++n)
            if (form_->calendar().cell(n).day == day)
                number = n;
        ASSERT_GT(number, 0);
        const double panelTop = std::floor(Calendar::PANEL_TOP * AppStage::scale());
        // The grid starts at (139, 181) in the panel and has 7 columns over 377 units and 6 rows
        // over 242; adding 0.5 aims at the middle of a cell. Cell 10 is column 9 % 7 = 2 and row 9
        // / 7 = 1, by integer division, so the tap lands at about x = 139 + 2.5 * 53.86 = 273.6
        // and y = 181 + 1.5 * 40.33 = 241.5.
        tap(u(139 + ((number - 1) % 7 + 0.5) * 377 / 7), panelTop + u(181 + ((number - 1) / 7 + 0.5) * 242 / 6));
        step(300);
        // The tap on the cell only selects the day; this button hands it to the form.
        tapCalendarButton(4);
    }
    // Counts back from the last clip of the layer over the dimmed stage: 0 is the last clip, 1 the
    // one before it. The size check covers just these two values, so a larger argument needs a
    // higher bound.
    void tapAlertButton(std::size_t fromTheEnd)
    {
        const auto clips = overDimLayer();
        ASSERT_GE(clips.size(), 2u);
        const auto& button = *clips.at(clips.size() - 1 - fromTheEnd);
        tap(button.x() + button.width() / 2, button.y() + button.height() / 2);
    }
    // Everything a challenge needs, through the form's own taps where it has them.
    void fill(const rt::Record& participants)
    {
        // Takes the participants as an argument because they decide the outcome: reps of one team
        // are accepted, Emma is refused by the server, and an empty array fails the form's own
        // check.
        tapBlock(300, 90);
        typeAndValidate("Sprint de mars");
        step(400);
        // The objective is chosen on another screen, so its result is set directly. The number
        // goes in before the context because setContext() rewrites the summary line, which has to
        // read 12.
        form_->actions = 12;
        form_->setContext("context_first_to_actions");
        // The left half of the date row opens the calendar for the start and the right half for
        // the end. Day 27 follows day 20, as the end must be later than the start.
        tapBlock(150, 400);
        pickDay(20);
        tapBlock(450, 400);
        pickDay(27);
        tapBlock(300, 900);
        typeAndValidate("Chaque rendez-vous compte.");
        step(400);
        // Products and participants also come from other steps, so they are put in place without
        // taps.
        form_->selectedProducts = {"prod-rdv"};
        form_->panel()->updateViewer(participants);
        step(300);
    }
    // Looks the text field up again at each call, because the fields clip is freed at a hide and
    // made anew at the next show. Call it only while the form is visible.
    std::string value(const char* field) { return form_->fields()->mc()->text(field)->text(); }
    std::string toastText() { return TextFieldTool::textField().text(); }
    void validateAndConfirm()
    {
        // Posting takes two taps: the validate button runs the checks and opens a confirmation,
        // and only the confirmation's first button sends the challenge. With a draft that fails a
        // check, the ASSERT below stops here.
        tapOn(*form_->validateButton());
        step(600);
        ASSERT_TRUE(AlertBox::isShowing()) << "the confirmation";
        tapAlertButton(1);  // the first button, valide
        step(400);
    }

    std::shared_ptr<AddChallenge> form_;
    // Filled by the recorder given to the form in open(). It keeps growing through a test, so
    // clear it before looking for a report that an earlier step could also have made.
    std::vector<CallbackData> reports;
};

TEST_F(AddChallengeTest, TheDialogsAndTheCalendarFillTheFormAndTheObjectiveIsSummedUp)
{
    open();
    EXPECT_EQ(value("title_value_txt"), "");
    EXPECT_EQ(value("objectifs_value_txt"), "");
    EXPECT_EQ(value("date_debut_value_txt"), "");
    // An untouched infos field shows its prompt label and not an empty text, unlike the title, the
    // objective and the dates.
    EXPECT_EQ(value("infos_value_txt"), Label::label("challenge-fieldsset-infoscomp-value"));
    EXPECT_TRUE(form_->panel()->liste().empty());

    fill(rt::Record::array({kJulie}));
    EXPECT_EQ(value("title_value_txt"), "Sprint de mars");
    EXPECT_EQ(value("infos_value_txt"), "Chaque rendez-vous compte.");
    EXPECT_EQ(value("date_debut_value_txt"), Calendar::dateString(LocalDateTime{2026, 3, 20}));
    EXPECT_EQ(value("date_fin_value_txt"), Calendar::dateString(LocalDateTime{2026, 3, 27}));
    const ChallengeDraft draft = form_->draft();
    // The day picked at the time of the tap: the device's clock stands at 14:25:30.
    EXPECT_EQ(draft.dateDebut, (LocalDateTime{2026, 3, 20, 14, 25, 30}.epochMs()));

    // The label holds the marker {?*?}, five characters long, where the number belongs. Each pass
    // replaces one marker and searches again from the start; this ends because "12" never contains
    // a marker.
    std::string expected = Label::label("challenge-max-first-to-actions");
    for (auto at = expected.find("{?*?}"); at != std::string::npos; at = expected.find("{?*?}"))
        expected.replace(at, 5, "12");
    EXPECT_EQ(value("objectifs_value_txt"), expected);
    saveStage("add-challenge-filled");
    // The 12 actions are still set here, but a most-of context has no target, so its label is
    // shown as it is.
    form_->setContext("context_max_points");
    EXPECT_EQ(value("objectifs_value_txt"), Label::label("challenge-max-points"));

    // An empty entry leaves the title as it was.
    tapBlock(300, 90);
    typeAndValidate("");
    step(400);
    EXPECT_EQ(value("title_value_txt"), "Sprint de mars");

    // The objective zone reports at once, whatever the form holds.
    reports.clear();
    tapBlock(300, 250);
    EXPECT_TRUE(reported(reports, AddChallenge::OBJECTIFS));
}

TEST_F(AddChallengeTest, ATripToTheStepsKeepsEverythingAndANewChallengeStartsEmpty)
{
    open();
    fill(rt::Record::array({kJulie, kHugo}));
    // The flag is static and belongs to the class, not to this form, so the test has to show both
    // that it survives a trip to a step and that it is reset when the challenge ends.
    AddChallenge::setDoDissociateUsers(true);
    hideForm(Screen::DIRECTION_LEFT);
    showForm(Screen::DIRECTION_LEFT);
    EXPECT_EQ(value("title_value_txt"), "Sprint de mars");
    ASSERT_TRUE(form_->panel());
    EXPECT_EQ(form_->panel()->liste().size(), 2u) << "the participants stay across the steps";
    EXPECT_TRUE(AddChallenge::doDissociateUsers());
    // An empty string means that no check failed, so the draft is still fit to post after the
    // trip.
    EXPECT_EQ(ChallengeDraftRules::firstFailure(form_->draft()), "");

    hideForm("");
    // Checked before the next show, which proves that the hide itself resets the flag.
    EXPECT_FALSE(AddChallenge::doDissociateUsers());
    showForm("");
    EXPECT_EQ(value("title_value_txt"), "");
    EXPECT_EQ(value("objectifs_value_txt"), "");
    EXPECT_TRUE(form_->panel()->liste().empty());
    EXPECT_TRUE(form_->selectedProducts.empty());
    EXPECT_EQ(form_->context(), "");
}

// The header, the fields block, taller than the screen, and the validate button are
// freed at the hide and drawn alike, with the challenge kept, at the next show; their
// taps still reach the fields and the button.
TEST_F(AddChallengeTest, TheHeaderFieldsAndButtonAreFreedAtTheHideAndDrawnAlikeAtTheNextShow)
{
    open();
    fill(rt::Record::array({kJulie}));
    // A lambda and not a stored list, so that each call asks the form again: it must see the nulls
    // after the hide and the new clips after the show.
    const auto parts = [this] {
        return std::vector<ClipPtr>{form_->header(), form_->fields(), form_->validateButton()};
    };
    // Clones are needed for the comparison, as a kept pointer would refer to a buffer that is gone
    // after the hide.
    std::vector<rt::BitmapDataPtr> before;  // the hide disposes the buffers
    for (const ClipPtr& part : parts())
        before.push_back(part->bitmapDatas().front()->clone());
    const double buttonOffset = form_->validateButton()->offsetY;
    hideForm(Screen::DIRECTION_LEFT);
    for (const ClipPtr& part : parts())
        EXPECT_EQ(part, nullptr);

    showForm(Screen::DIRECTION_LEFT);
    for (std::size_t n = 0; n < before.size(); ++n) {
        const ClipPtr part = parts()[n];
        ASSERT_TRUE(part) << n;
        EXPECT_NE(part->displayListParent(), nullptr) << n;
        EXPECT_TRUE(samePixels(*part->bitmapDatas().front(), *before[n])) << n;
    }
    EXPECT_EQ(form_->validateButton()->offsetY, buttonOffset);
    tapBlock(300, 90);
    // Typed text is added to what the dialog already holds, so the result "Sprint de mars bis"
    // proves that the kept title was loaded into it.
    typeAndValidate(" bis");  // the entry opens on the title
    step(400);
    EXPECT_EQ(value("title_value_txt"), "Sprint de mars bis");
    tapOn(*form_->validateButton());
    step(600);
    EXPECT_TRUE(AlertBox::isShowing()) << "the confirmation";
}

TEST_F(AddChallengeTest, AFailedCheckShowsItsToastAndAskingNothing)
{
    open();
    tapOn(*form_->validateButton());
    step(300);
    // Everything is missing on an empty form, and the title is the first check, so its toast is
    // the one shown.
    EXPECT_EQ(toastText(), Label::label("error-challenge-subtitle"));
    // Lets the first toast go before the form is filled and the next one is read.
    step(3000);
    // An empty list leaves every earlier check satisfied, so the failure moves on to the
    // participants.
    fill(rt::Record::array());
    tapOn(*form_->validateButton());
    step(300);
    EXPECT_EQ(toastText(), Label::label("challenge-objectifs-error-users"));
    EXPECT_FALSE(reported(reports, AddChallenge::CLICK_BACK_NEW));
}

TEST_F(AddChallengeTest, APostedChallengeEndsOnTheListAndTheParticipantsSeeIt)
{
    open();
    fill(rt::Record::array({kJulie, kHugo}));
    validateAndConfirm();
    ASSERT_TRUE(stepUntil([this] { return reported(reports, AddChallenge::CLICK_BACK_NEW); }, 5000));
    // Asks the server for its list instead of relying on the form's report, so a match means that
    // the challenge was really stored.
    const rt::Record reply = askServer(NetworkDataManager::GET, NetworkDataManager::CHALLENGE_LISTV2,
                                       {{"to", "tl"}, {"time", LocalDateTime::now().epochMs()}});
    bool listed = false;
    for (const rt::Record& challenge : reply["response"]["challenges"])
        listed = listed || challenge.value("title", "") == "Sprint de mars";
    EXPECT_TRUE(listed) << reply.dump();
}

TEST_F(AddChallengeTest, ARefusedPostSaysSoAndKeepsTheForm)
{
    open();
    // A rep of another team: the server refuses the team leader's challenge.
    fill(rt::Record::array({kEmma}));
    validateAndConfirm();
    ASSERT_TRUE(stepUntil([this] { return toastText() == Label::label(AddChallenge::NOT_CREATED_LABEL); }, 5000));
    // Gives a late report time to arrive, so that the check for no CLICK_BACK_NEW means something.
    step(3000);
    EXPECT_FALSE(reported(reports, AddChallenge::CLICK_BACK_NEW));
    EXPECT_EQ(value("title_value_txt"), "Sprint de mars");
    EXPECT_EQ(form_->panel()->liste().size(), 1u);
    EXPECT_FALSE(form_->locked()) << "free to correct and send again";
}

}  // namespace
