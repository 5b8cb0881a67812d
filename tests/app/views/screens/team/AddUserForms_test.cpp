// The three member forms on a phone against the stand-in server, filled field by field
// as a user fills them: the rep form with its job functions and dates, the team-leader
// form with its period box and its 35-character team name, the group-manager form.
// A creation the server takes returns to the list; a lost one keeps what was typed.
// The stage is saved with each form filled.

#include "TeamFixture.h"
#include "harness/FileBytes.h"

#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/calendar/Calendar.h"
#include "views/rollingList/RollingList.h"
#include "views/screens/team/AddUserDC.h"
#include "views/screens/team/AddUserGRP.h"
#include "views/screens/team/AddUserTL.h"
#include "views/screens/team/MemberFields.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

namespace {

// Fills the three member forms through taps, dialogs and the calendar, then checks the form's
// record and what the server lists. open() builds a form, keeps it in form for the helpers and
// keeps its field layout in fields, which tapField() uses to find, scroll to and tap a field by
// its target name. The forms report to reports, where last() looks for "showed", "hidded" and
// "click_back". A test signs in and sets its language before open(), and lets toasts and dialogs
// go before the next tap.
class AddUserFormsTest : public TeamFixture {
protected:
    AddUserFormsTest() { destroyAtTearDown(form); }
    template <class Form>
    Form& open(const std::string& team, const std::string& group)
    {
        // Held by its own type for the returned reference and by the base type in form, which owns
        // it from here on; the reference is good only as long as form is not replaced.
        auto made = std::make_shared<Form>(14, recorder(reports));
        form = made;
        // The overload is picked by the form's type at compile time, so a further form type needs
        // its own fieldsOf().
        fields = fieldsOf(*made);
        step(300);
        // The tokens have to be in place before show(); the test that shows a form twice sets them
        // again for the second time.
        made->teamToken = team;
        made->groupToken = group;
        made->circleToken = "circle-demo";
        made->show("left");
        EXPECT_TRUE(stepUntil([this] { return last("showed"); }, 3000));
        step(300);
        return *made;
    }
    static std::vector<MemberField> fieldsOf(const AddUserDC&) { return MemberFields::rep(); }
    static std::vector<MemberField> fieldsOf(const AddUserTL&) { return MemberFields::manager(MemberFields::Manager::TeamLeader); }
    static std::vector<MemberField> fieldsOf(const AddUserGRP&) { return MemberFields::manager(MemberFields::Manager::GroupManager); }

    // Scrolls the body until the field stands in view, then taps it `across` its width.
    void tapField(const std::string& target, double across = 0.5)
    {
        // Points into fields and stays null when the form has no such target.
        const MemberField* field = nullptr;
        for (const MemberField& f : fields)
            if (target == f.target)
                field = &f;
        ASSERT_TRUE(field) << target;
        // Worked out afresh at each call, since the body's y changes with the scrolling.
        const auto centreY = [&] { return form->body()->y() + u(field->area.y + field->area.height / 2); };
        // Wanted is a centre between 150 design units and 80% of the stage's height. With a height
        // of 1000 and a scale of 1, a centre at 1300 is dragged up by 450 to 850, still too low,
        // then to 400. After six tries the tap is made wherever the field stands.
        for (int tries = 0; tries < 6 && (centreY() > stage().fullScreenHeight() * 0.8 || centreY() < u(150)); ++tries) {
            const double by = centreY() > stage().fullScreenHeight() * 0.8 ? -u(450) : u(450);
            step(2000);  // the last dialog's close keeps the slides off a while
            drag({u(320), u(600)}, {u(320), u(600) + by}, 10, 40);
            // Lets the scroll come to rest, or the next centreY() would be read from a moving
            // body.
            step(2000);
        }
        // across matters for fields with several choices side by side: 0.9 lands on the last
        // language, 0.1 on the first.
        tap(u(field->area.x + field->area.width * across), centreY());
        step(600);
    }
    void type(const std::string& target, const std::string& text)
    {
        tapField(target);
        typeAndValidate(text);
    }
    // The fields at the top of every form.
    void fillPerson()
    {
        type("set_firstname", "Zoé");
        type("set_lastname", "Martin");
        type("set_email", "zoe.martin@demo-circle.test");
        type("set_tel", "0611223344");
    }
    // The optional fields at the foot of every form.
    void fillOptional()
    {
        type("set_adresse", "12 rue des Lilas");
        type("set_localite", "Lille");
        type("set_cp", "59000");
        tapField("date_of_birth");
        tapCalendarButton(4);  // the day 25 years before, as it opens
    }
    std::string bodyText(const char* field) { return form->body()->mc()->text(field)->text(); }

    std::shared_ptr<MemberForm> form;
    std::vector<MemberField> fields;
};

TEST_F(AddUserFormsTest, ATeamLeaderFillsEveryFieldOfTheRepFormAndTheRepIsCreated)
{
    signInAndClear("DemoLead0001");
    auto& rep = open<AddUserDC>("team-lille", "group-north");
    // Nothing is filled in yet, so the first name is the field complained about. The long step
    // after the check clears the toast off the form.
    tapOn(*rep.validateButton());
    step(300);
    EXPECT_EQ(toastText(), Label::label("team-add-user-error-firstname"));
    step(3000);

    fillPerson();
    // Leading zeros show whether the value is kept as text; as a number it would come back as 7.
    type("set_objectif", "007");
    tapField("set_language", 0.9);
    tapField("set_poste");
    // The rows arrive some time after the tap, and the list needs a further moment to settle
    // before a row can be tapped.
    ASSERT_TRUE(stepUntil([&] { return !rep.jobFunctions().rows().empty(); }, 3000));
    step(1000);
    ClipPtr terrain;
    // Found by label, so the order of the list does not matter. This one tap has to give both
    // poste and fonction_token.
    for (const ClipPtr& row : rep.jobFunctions().rows())
        if (row->data.value("label", "") == "Terrain")
            terrain = row;
    ASSERT_TRUE(terrain);
    tapOn(*terrain);
    step(1200);
    fillOptional();
    tapField("creation_date");
    int fifth = 0;
    // Stops at the first cell with day 5; zero means none yet. Should the grid end with days of
    // the next month, their 5 comes later and is not taken.
    for (int number = 1; number <= Calendar::CELLS && !fifth; ++number)
        if (rep.calendar().cell(number).day == 5)
            fifth = number;
    const double panelTop = std::floor(Calendar::PANEL_TOP * AppStage::scale());
    // Cells lie in 7 columns and 6 rows over 377 by 242 design units, starting at 139, 181 in the
    // panel. Cell 9 is column 1, row 1 counted from zero, so its middle is at about 219.8, 241.5.
    // The row needs the integer division.
    tap(u(139 + ((fifth - 1) % 7 + 0.5) * 377 / 7), panelTop + u(181 + ((fifth - 1) / 7 + 0.5) * 242 / 6));
    step(300);
    tapCalendarButton(4);

    const rt::Record& record = rep.record();
    EXPECT_EQ(record["firstname"], "Zoé");
    EXPECT_EQ(record["language"], 2);
    EXPECT_EQ(record["objectif"], "007");
    EXPECT_EQ(record["cp"], "59000");
    EXPECT_EQ(record["poste"], "Terrain");
    EXPECT_EQ(record["fonction_token"], "fonction-field");
    EXPECT_EQ(record["date_of_birth"], (LocalDateTime{2001, 3, 18}).epochMs());
    // Dates are stored as epoch milliseconds. Only the day is compared, as the month is whichever
    // the calendar opened on.
    EXPECT_EQ(LocalDateTime::fromEpochMs(record["creation_date"].get<std::int64_t>()).day, 5);
    EXPECT_EQ(bodyText("date_of_birth_value_txt"), Calendar::dateString({2001, 3, 18}));
    saveStage("add-user-dc-filled");

    tapOn(*rep.validateButton());
    ASSERT_TRUE(stepUntil([this] { return last("click_back"); }, 5000));
    EXPECT_EQ(rep.record()["firstname"], "");  // emptied once the server took it
    // The form is empty by now, so the server's own list has to prove the creation.
    const rt::Record listed = askServer("get", "user_listv3",
                                        {{"withDC", "1"}, {"withStandBy", "1"}, {"level", "1"}, {"teamToken", "team-lille"},
                                         {"circleToken", "circle-demo"}});
    bool found = false;
    for (const rt::Record& row : listed["response"]["list"])
        found = found || row["firstname"] == "Zoé";
    EXPECT_TRUE(found);
}

TEST_F(AddUserFormsTest, ALostCreationKeepsEveryFieldAndSaysSo)
{
    signInAndClear("DemoGroup001");  // Nadia creates a team leader in her group
    User::setLANGUAGE("nl");
    // The team token is empty because the team comes into being with its leader; the group is
    // given.
    auto& leader = open<AddUserTL>("", "group-north");
    EXPECT_EQ(bodyText("team_name_txt"), "NAAM VAN HET TEAM");
    fillPerson();
    type("set_poste", "Teamleider");
    tapField("set_language", 0.5);
    // The box holds four letters side by side: 0.6 falls on the third, K, and 0.3 on the second,
    // M. The record must end as "m", with the second letter orange and the third back to black.
    tapField("set_delay", 0.6);
    tapField("set_delay", 0.3);  // the second choice moves the mark
    type("set_team_name", std::string(40, 'x'));
    EXPECT_EQ(leader.record()["team_name"], std::string(35, 'x'));
    EXPECT_EQ(leader.record()["delay"], "m");
    const auto box = leader.body()->mc()->clip("delayValue_mc");
    EXPECT_EQ(box->text("letter1_txt")->text() + box->text("letter2_txt")->text() + box->text("letter3_txt")->text() +
                  box->text("letter4_txt")->text(),
              "WMKJ");
    EXPECT_EQ(box->text("letter2_txt")->defaultTextFormat().color, AddUserTL::ORANGE);
    EXPECT_EQ(box->text("letter3_txt")->defaultTextFormat().color, AddUserTL::BLACK);
    saveStage("add-user-tl-top-nl");
    fillOptional();
    saveStage("add-user-tl-foot-nl");

    // Stopped only now, with the form complete, so that the sending is what fails.
    stopServer();
    tapOn(*leader.validateButton());
    step(1500);
    EXPECT_EQ(toastText(), Label::label(MemberForm::FAILED_LABEL));
    EXPECT_FALSE(last("click_back"));
    EXPECT_EQ(leader.record()["firstname"], "Zoé");
    EXPECT_EQ(leader.record()["team_name"], std::string(35, 'x'));
    step(3000);
    startServer();
    // Nothing is typed again: this creation succeeds only if the form kept all it needs from
    // before the failure.
    tapOn(*leader.validateButton());
    ASSERT_TRUE(stepUntil([this] { return last("click_back"); }, 5000));
}

TEST_F(AddUserFormsTest, TheHeaderBodyAndButtonAreFreedAtTheHideAndTheNextShowLooksTheSame)
{
    signInAndClear("DemoLead0001");
    auto& rep = open<AddUserDC>("team-lille", "group-north");
    const std::string first = fileBytes(saveStage("add-user-dc-first-show"));
    // last() searches all reports, so the first "showed" must go or the wait after the second show
    // would end at once.
    reports.clear();
    rep.hide();
    ASSERT_TRUE(stepUntil([this] { return last("hidded"); }, 3000));
    for (const ClipPtr& part : {rep.header(), rep.body(), rep.validateButton()})
        EXPECT_EQ(part, nullptr);
    rep.teamToken = "team-lille";
    rep.groupToken = "group-north";
    rep.circleToken = "circle-demo";
    rep.show("left");
    ASSERT_TRUE(stepUntil([this] { return last("showed"); }, 3000));
    step(300);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print the bytes of both pictures on a
    // failure. Both are taken 300 ms after "showed", so they can match byte for byte.
    EXPECT_TRUE(fileBytes(saveStage("add-user-dc-second-show")) == first) << "the second show differs from the first";
    tapOn(*rep.validateButton());
    step(300);
    EXPECT_EQ(toastText(), Label::label("team-add-user-error-firstname"));
}

TEST_F(AddUserFormsTest, TheHeadCreatesAGroupManagerWithHisGroup)
{
    signInAndClear("DemoHead0001");
    User::setLANGUAGE("en");
    // The head's own team token may be unset, hence the fallback to empty text. The group token is
    // empty because the group is created here.
    auto& manager = open<AddUserGRP>(User::TEAM_TOKEN().value_or(""), "");
    fillPerson();
    type("set_poste", "Regional manager");
    tapField("set_language", 0.1);
    tapOn(*manager.validateButton());
    step(300);
    // The person's fields are complete, so the missing name is what is refused. They are not typed
    // again afterwards, so the refusal has to leave them in place.
    EXPECT_EQ(toastText(), Label::label("team-add-user-error-team-name"));
    step(3000);
    type("set_team_name", "Ouest");
    fillOptional();
    saveStage("add-user-grp-filled-en");
    tapOn(*manager.validateButton());
    ASSERT_TRUE(stepUntil([this] { return last("click_back"); }, 5000));
    const rt::Record listed = askServer("get", "user_listv3",
                                        {{"withGRP", "1"}, {"withStandBy", "1"}, {"level", "3"}, {"circleToken", "circle-demo"}});
    bool found = false;
    // What was typed into set_team_name is listed by the server as group_name.
    for (const rt::Record& row : listed["response"]["list"])
        found = found || row["group_name"] == "Ouest";
    EXPECT_TRUE(found);
}

}  // namespace
