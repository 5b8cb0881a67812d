// The job-function list against the stand-in server, on a 1080 x 1920 phone: what each
// context shows and reports, and the head's changes with their refusals.

#include "harness/AppFixture.h"
#include "harness/CannedHttpServer.h"
#include "harness/LogCapture.h"

#include "models/AppEdition.h"
#include "models/Label.h"
#include "toolkit/blittingAPI/display/clipPooler/ClipPooler.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/inputText/InputText.h"
#include "views/screens/fonction/FonctionList.h"

#include "runtime/display/TextField.h"
#include "runtime/text/TextCase.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The demo circle's functions, as the server orders them; only "Magasin" is held by nobody.
const Names kDemoFonctions{"Magasin", "Terrain", "Téléphone"};

class FonctionListTest : public AppFixture {
protected:
    FonctionListTest()
    {
        options_.stageWidth = 1080;
        options_.stageHeight = 1920;
        destroyAtTearDown(list);
    }

    // Signs in, hides the dashboard as a route would, and makes the list.
    void signInAs(const std::string& code)
    {
        signInToDashboard(code);
        ScreenManager::screenManager()->dashboard()->hide(Screen::DIRECTION_LEFT);
        step(1000);
        list = std::make_shared<FonctionList>(
            -1, ComponentCallback(owner, "reports", [this](const CallbackData& data) { reports.push_back(data); }));
        step(500);
        reports.clear();
    }
    void open(const std::string& context)
    {
        list->context = context;
        list->show(Screen::DIRECTION_RIGHT);
        ASSERT_TRUE(stepUntil([&] { return list->tapsArmed(); }, 10'000));
        reports.clear();
    }

    static double u(double units) { return units * AppStage::scale(); }
    Names names() const
    {
        Names out;
        for (const auto& row : list->rows())
            out.push_back(row.clip->mc()->text(FonctionList::ROW_LABEL)->text());
        return out;
    }
    const FonctionList::Row& row(const std::string& name) const
    {
        for (const auto& r : list->rows())
            if (r.clip->mc()->text(FonctionList::ROW_LABEL)->text() == name)
                return r;
        throw std::runtime_error("no row " + name);
    }
    static bool deleteMarkShows(const FonctionList::Row& r) { return r.clip->mc()->clip(FonctionList::ROW_DELETE)->visible(); }

    void tapRow(const std::string& name, double xUnits = 100)
    {
        const auto& clip = row(name).clip;
        tap(clip->x() + u(xUnits), clip->y() + u(55));
        step(100);
    }
    void tapAdd()
    {
        tap(u(320), list->addButton()->y() + list->addButton()->height() / 2);
        step(100);
    }
    // Taps the dialog's clip over the dim layer: 0 the panel, 1 Validate, 2 Cancel.
    void tapDialog(int index)
    {
        const int layer = ClipPooler::clip(FenrowClipPooler::OCCULTATION)->displayListIndex();
        ASSERT_GE(layer, 0);
        const auto& button = stage().children().at(static_cast<std::size_t>(layer + 1 + index));
        tap(button->x() + button->width() / 2, button->y() + button->height() / 2);
        step(100);
    }
    void validate() { tapDialog(1); }
    void cancel() { tapDialog(2); }
    // The user erases the field, then types `text` key by key.
    void typeName(const std::string& text)
    {
        ASSERT_NE(InputText::field(), nullptr) << "no dialog";
        const_cast<rt::NativeTextField*>(InputText::field())->setText("");
        for (const char key : text)
            runtime().typeText(std::string(1, key));
    }
    // Waits for the toast, then lets it go.
    bool toastShown()
    {
        const bool shown = stepUntil([] { return AlertBox::isShowing(); }, 5000);
        step(3500);
        return shown;
    }
    bool listedAfterReload(const Names& expected)
    {
        return stepUntil([&] { return names() == expected; }, 10'000) && stepUntil([&] { return list->tapsArmed(); }, 3000);
    }

    rt::Trackable owner;
    std::shared_ptr<FonctionList> list;
    std::vector<CallbackData> reports;
};

TEST_F(FonctionListTest, EachContextShowsItsTitleTheCirclesFunctionsAndItsOwnParts)
{
    signInAs("DemoHead0001");
    const struct {
        const char* context;
        const char* title;
        bool manages;
    } cases[] = {{FonctionList::CONTEXT_RANKING, "liste-fonctions", false},
                 {FonctionList::CONTEXT_OBJECTIFS, "menu-objectifs", false},
                 {FonctionList::CONTEXT_PARAMS, "parametres-fonction-add-modify", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        open(c.context);
        EXPECT_EQ(list->header()->mc()->text(FonctionList::HEADER_TITLE)->text(), rt::upperCase(Label::label(c.title)));
        EXPECT_EQ(names(), kDemoFonctions);
        EXPECT_EQ(list->addButton() != nullptr, c.manages);
        EXPECT_EQ(deleteMarkShows(row("Magasin")), c.manages);
        EXPECT_FALSE(deleteMarkShows(row("Terrain")));
        // The first row stands under the header, or under the add button.
        EXPECT_NEAR(list->rows().front().clip->y(), u(c.manages ? 210 : 110), 1);
        list->hide(Screen::DIRECTION_RIGHT);
        step(1000);
        EXPECT_TRUE(list->context.empty());
        EXPECT_TRUE(list->rows().empty());
    }
    list->show(Screen::DIRECTION_RIGHT);  // without context: nothing
    step(2000);
    EXPECT_EQ(list->header(), nullptr);
}

TEST_F(FonctionListTest, PickingContextsReportTheTappedFunctionWithUsersAsAnInteger)
{
    signInAs("DemoHead0001");
    for (const char* context : {FonctionList::CONTEXT_RANKING, FonctionList::CONTEXT_OBJECTIFS}) {
        SCOPED_TRACE(context);
        open(context);
        tapRow("Terrain");
        tapRow("Magasin", 600);  // the right end deletes nothing here
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_EQ(reports[0].type, FonctionList::CLICK_ITEM);
        EXPECT_EQ(reports[0].target, nullptr);
        EXPECT_EQ(reports[0].fields["fonction_token"], "fonction-field");
        EXPECT_EQ(reports[0].fields["fonction_name"], "Terrain");
        EXPECT_TRUE(reports[0].fields["users"].is_number_integer());
        EXPECT_EQ(reports[0].fields["users"], 6);
        EXPECT_EQ(reports[1].fields["users"], 0);
        EXPECT_EQ(names(), kDemoFonctions);
        list->hide(Screen::DIRECTION_LEFT);  // on to a deeper screen: the context stays
        step(1000);
        EXPECT_EQ(list->context, context);
    }
}

TEST_F(FonctionListTest, TheBackZoneReportsClickBackAndTheTitleNothing)
{
    signInAs("DemoHead0001");
    open(FonctionList::CONTEXT_PARAMS);
    tap(u(320), u(50));
    step(100);
    EXPECT_TRUE(reports.empty());
    tap(u(140), u(50));
    step(100);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].type, FonctionList::CLICK_BACK);
    EXPECT_EQ(reports[0].target, nullptr);
}

// A delete the server holds unanswered: the back zone works meanwhile, and the late
// failure of the delete finds the list hidden and does nothing.
TEST_F(FonctionListTest, TheBackWorksWhileADeleteIsPendingAndItsLateReplyIsDropped)
{
    signInAs("DemoHead0001");
    open(FonctionList::CONTEXT_PARAMS);
    LogCapture log;
    {
        CannedHttpServer holding;
        holding.setReply({CannedHttpServer::HOLD, ""});
        edition.overrideRootUrl(holding.rootUrl());
        tapRow("Magasin", 600);
        ASSERT_TRUE(list->rows().empty());
        tap(u(140), u(50));
        step(100);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].type, FonctionList::CLICK_BACK);
        list->hide(Screen::DIRECTION_RIGHT);
        step(1000);
    }  // the held delete fails now
    step(2000);
    EXPECT_TRUE(log.contains("fonction_delete"));
    EXPECT_FALSE(AlertBox::isShowing());
    EXPECT_FALSE(log.contains("the server did not take the change"));
    EXPECT_TRUE(list->rows().empty());
}

TEST_F(FonctionListTest, TheHeadAddsRenamesAndDeletesAFunctionNobodyHolds)
{
    signInAs("DemoHead0001");
    open(FonctionList::CONTEXT_PARAMS);
    saveStage("fonction-list-params");

    // A name cut at 15 characters, trimmed before sending.
    tapAdd();
    EXPECT_EQ(InputText::titleText(), rt::upperCase(Label::label(FonctionList::ADD_LABEL)) + " (15)");
    typeName("Atelier de Lille");
    validate();
    const std::string added = "Atelier de Lill";
    ASSERT_TRUE(listedAfterReload({added, "Magasin", "Terrain", "Téléphone"})) << testing::PrintToString(names());
    EXPECT_TRUE(deleteMarkShows(row(added)));

    // Cancelling sends nothing.
    tapRow(added);
    cancel();
    step(2000);
    EXPECT_EQ(names().front(), added);

    // A rename shows at once.
    LogCapture log;
    tapRow(added);
    typeName(" Usine ");
    validate();
    EXPECT_TRUE(log.contains("fonction_update sent"));
    EXPECT_EQ(row("Usine").record->value("fonction_name", ""), "Usine");
    step(2000);

    // A held function has no delete mark: its right end renames too.
    tapRow("Terrain", 600);
    EXPECT_EQ(InputText::titleText(), rt::upperCase(Label::label(FonctionList::RENAME_LABEL)) + " (8)");
    cancel();

    tapRow("Usine", 600);
    EXPECT_TRUE(list->rows().empty());  // the rows go at once
    EXPECT_TRUE(listedAfterReload(kDemoFonctions));
    EXPECT_TRUE(reports.empty());
}

TEST_F(FonctionListTest, EmptyNamesAreRefusedWithAToastAndNothingIsSent)
{
    signInAs("DemoHead0001");
    open(FonctionList::CONTEXT_PARAMS);
    LogCapture log;
    tapAdd();
    typeName("   ");
    validate();
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(names(), kDemoFonctions);

    tapRow("Terrain");
    typeName("");
    validate();
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(names(), kDemoFonctions);
    EXPECT_FALSE(log.contains("fonction_new sent"));
    EXPECT_FALSE(log.contains("fonction_update sent"));

    tapRow("Téléphone");  // the rows still answer
    EXPECT_FALSE(InputText::titleText().empty());
    cancel();
}

// A team leader may not edit the circle's functions: the server refuses, and a
// network failure is refused the same way.
TEST_F(FonctionListTest, ARefusedChangeShowsTheErrorToastAndPutsTheListBack)
{
    signInAs("DemoLead0001");
    open(FonctionList::CONTEXT_PARAMS);

    tapRow("Terrain");
    typeName("Champ");
    validate();
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(names(), kDemoFonctions);
    EXPECT_EQ(row("Terrain").record->value("fonction_name", ""), "Terrain");

    tapRow("Magasin", 600);
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(names(), kDemoFonctions);
    EXPECT_TRUE(deleteMarkShows(row("Magasin")));

    tapAdd();
    typeName("Atelier");
    validate();
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(names(), kDemoFonctions);

    stopServer();
    tapRow("Magasin", 600);
    EXPECT_TRUE(stepUntil([&] { return names() == kDemoFonctions; }, 40'000));
    step(3500);
    tapRow("Téléphone");  // the rows answer again
    EXPECT_FALSE(InputText::titleText().empty());
    cancel();
}

}  // namespace
