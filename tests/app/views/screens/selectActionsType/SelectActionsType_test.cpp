// The actions hub against the stand-in server: its buttons by role, what each
// reports, and the export, whose failure is told as a failure. The stage is saved
// with a team leader's hub.

#include "harness/SignedInAppFixture.h"
#include "harness/FileBytes.h"

#include "data/User.h"
#include "models/Label.h"
#include "views/alertBox/AlertBox.h"
#include "views/screens/selectActionsType/SelectActionsType.h"
#include "views/textFieldTool/TextFieldTool.h"

#include "runtime/display/TextField.h"
#include "runtime/text/TextCase.h"

#include <memory>

namespace {

// The hub is built in showHub, not in the constructor, so each test picks the user whose role it
// needs. Members go in reverse order of declaration: `reports`, which the recorder fills, is
// declared first and outlives the fixture's own hold on the hub.
class SelectActionsTypeTest : public SignedInAppFixture {
protected:
    // `hub` is still empty here; what is registered is the member that showHub fills later.
    SelectActionsTypeTest() { destroyAtTearDown(hub); }
    void showHub(const std::string& code)
    {
        signInAndClear(code);
        hub = std::make_shared<SelectActionsType>(-1, recorder(reports));
        step(300);
        hub->show();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(stepUntil([this] { return hub->status() == Screen::VISIBLE; }, 3000));
    }
    std::vector<std::string> typesAfter(const ClipPtr& clip)
    {
        // Emptied first, so the result holds just what this one tap brought. Callers compare the
        // whole list, which makes a doubled or additional report fail as well as a wrong one.
        // `clip` must not be null, and the hub's parts are null once it is hidden.
        reports.clear();
        tapOn(*clip);
        step(100);
        std::vector<std::string> types;
        for (const CallbackData& report : reports)
            types.push_back(report.type);
        return types;
    }
    // Confirms the export's alert: its first button, the second clip from the top.
    void confirmExport()
    {
        tapOn(*hub->exportButton());
        step(500);
        const auto clips = overDimLayer();
        // With three clips the button taken is at index 1; the size check also keeps `size() - 2`
        // from wrapping round on an empty list.
        ASSERT_GE(clips.size(), 3u);
        const auto& confirm = *clips.at(clips.size() - 2);
        tap(confirm.x() + confirm.width() / 2, confirm.y() + confirm.height() / 2);
        step(1500);
    }

    std::vector<CallbackData> reports;
    std::shared_ptr<SelectActionsType> hub;
};

TEST_F(SelectActionsTypeTest, AManagerGetsFourButtonsEachReportingItsChoice)
{
    showHub("DemoLead0001");
    saveStage("actions-hub");
    EXPECT_EQ(hub->button1()->mc()->text("text_txt")->text(), rt::upperCase(Label::label("select-actions-type-by-delegue")));
    EXPECT_GE(hub->addButton()->displayListIndex(), 0);
    EXPECT_EQ(typesAfter(hub->button1()), std::vector<std::string>{SelectActionsType::CLICK_BY_DELEGUE});
    EXPECT_EQ(typesAfter(hub->button2()), std::vector<std::string>{SelectActionsType::CLICK_BY_TYPE});
    EXPECT_EQ(typesAfter(hub->addButton()), std::vector<std::string>{SelectActionsType::CLICK_ADD_ACTION});
    // The two choices lie on either side of the middle of the screen: the first ends above it, the
    // second starts below it.
    EXPECT_LT(hub->button1()->bottom(), stage().fullScreenHeight() / 2.0);
    EXPECT_GT(hub->button2()->y(), stage().fullScreenHeight() / 2.0);
    EXPECT_NEAR(hub->exportButton()->bottom(), stage().fullScreenHeight() - u(20), 1);
}

TEST_F(SelectActionsTypeTest, EveryPartIsFreedAtTheHideAndTheNextShowLooksTheSame)
{
    showHub("DemoLead0001");
    const std::string first = fileBytes(saveStage("actions-hub-first-show"));
    hub->hide();
    ASSERT_TRUE(stepUntil([this] { return hub->status() == Screen::HIDDED; }, 3000));
    for (const ClipPtr& part : {hub->header(), hub->button1(), hub->button2(), hub->addButton(), hub->exportButton()})
        EXPECT_EQ(part, nullptr);
    hub->show();
    ASSERT_TRUE(stepUntil([this] { return hub->status() == Screen::VISIBLE; }, 3000));
    // The files are compared inside EXPECT_TRUE because EXPECT_EQ would print both pictures' bytes
    // on a failure.
    EXPECT_TRUE(fileBytes(saveStage("actions-hub-second-show")) == first) << "the second show differs from the first";
    EXPECT_EQ(typesAfter(hub->addButton()), std::vector<std::string>{SelectActionsType::CLICK_ADD_ACTION});
}

TEST_F(SelectActionsTypeTest, ARepGetsItsOwnActionsAndNoAddButton)
{
    showHub("DemoRep00003");
    EXPECT_EQ(hub->button1()->mc()->text("text_txt")->text(), rt::upperCase(Label::label("select-actions-type-my-actions")));
    // The button object exists for a rep too, but a negative index says it is on no display list.
    // That is why the tap below goes to a place on the stage and not to the clip.
    EXPECT_LT(hub->addButton()->displayListIndex(), 0);
    reports.clear();
    tap(stage().fullScreenWidth() / 2.0, u(110 + 48));  // where the add button would be
    step(100);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SelectActionsTypeTest, TheExportSaysExportedOnlyWhenTheServerSaysSo)
{
    showHub("DemoLead0001");
    confirmExport();
    EXPECT_EQ(TextFieldTool::textField().text(), Label::label("ventes-data-exported"));
    // Lets the first export's message run its time before the second export opens its alert.
    step(3000);

    // Only the app's copy of the address changes, so the server's own record no longer matches it
    // and the export is refused.
    User::setEMAIL("someone@elsewhere.test");  // the server mails only the user's own address
    confirmExport();
    EXPECT_EQ(TextFieldTool::textField().text(), Label::label("error-send-data"));
}

// The address is the server's text in the alert's HTML body: markup shows as written.
TEST_F(SelectActionsTypeTest, TheExportAlertShowsTheAddressAsWritten)
{
    showHub("DemoLead0001");
    User::setEMAIL("<b>thomas</b>&co@demo-circle.test");
    tapOn(*hub->exportButton());
    step(500);
    // If the address were read as HTML, the `<b>` tags would be missing from the shown text. The
    // match on the whole text proves that they are kept as characters.
    EXPECT_EQ(TextFieldTool::textField().text(), Label::label("export-data-body") + "<b>thomas</b>&co@demo-circle.test");
}

}  // namespace
