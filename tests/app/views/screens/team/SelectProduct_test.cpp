// The catalogue on a phone against the stand-in server: each role's list action and
// query, the rows as each role sees them, the head's add, edit and delete, a refused
// deletion that brings its row back, and the contexts a hide keeps or clears. The
// stage is saved with the head's and a Dutch rep's catalogue.

#include "CatalogueFixture.h"
#include "harness/FileBytes.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"

#include "data/User.h"
#include "views/commentsViewer/CommentsViewer.h"
#include "views/screens/team/SelectProduct.h"

#include "runtime/display/MovieClip.h"

#include <gtest/gtest.h>

namespace {

// Works one catalogue screen per test by taps and reads the outcome from its rows, the recorded
// reports or the toast. The first open in a test signs in and builds the screen; later calls only
// set the context and show it again. Rows are found by product token and tapped at design
// coordinates. A deletion passes from the row tap to the alert box, then to the server and the
// toast, and the waits between the taps follow that path. The parameterised suite runs one set of
// checks for several roles.
class SelectProductTest : public CatalogueFixture {
protected:
    void TearDown() override
    {
        // There is no catalogue when a test stopped before open had built one. It is destroyed
        // ahead of the base teardown, while the app it runs in is still set up.
        if (catalogue)
            catalogue->destroy();
        catalogue.reset();
        CatalogueFixture::TearDown();
    }
    void open(const std::string& code, const std::string& context, const std::string& from = "")
    {
        // On a second call the code is ignored: the same user stays signed in and the same screen
        // is shown again.
        if (!catalogue) {
            signInAndClear(code);
            catalogue = std::make_shared<SelectProduct>(14, recorder(reports));
            step(300);
        }
        // Must come before show, which shows nothing while the context is empty.
        catalogue->context = context;
        catalogue->show(from);
        ASSERT_TRUE(stepUntil([this] { return catalogue->scrollingOn(); }, 8000));
        step(200);
    }
    // The pointer leads into the catalogue's own rows, so a test looks the row up again once the
    // list may have changed. Null means that no row has the token.
    const SelectProduct::Row* rowOf(const std::string& token) const
    {
        for (const auto& row : catalogue->rows())
            if (row.record->value("produit_token", "") == token)
                return &row;
        return nullptr;
    }
    // A tap at design x, `below` design units under the row's top.
    void tapRow(const SelectProduct::Row& row, double designX, double below)
    {
        tap(u(designX), row.clip->y() + u(below));
        step(100);
    }
    std::shared_ptr<SelectProduct> catalogue;
};

// One role's sign-in code and context, with the list action and query expected for it. The query
// is compared whole, so an extra key fails too.
struct RoleCase {
    const char* code;
    const char* context;
    const char* action;
    rt::Record query;
    bool seesReserved;
};

class SelectProductByRole : public SelectProductTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(SelectProductByRole, EachRoleAsksItsOwnListAndSeesItsRowsMarkedAsItMayUseThem)
{
    const RoleCase& c = GetParam();
    open(c.code, c.context);
    // Called after open because the request depends on the signed-in user as well as on the
    // context: the leader, the group manager and the rep share one context and get different
    // actions.
    const SelectProduct::ListRequest request = SelectProduct::listRequest(c.context);
    EXPECT_EQ(request.action, c.action);
    EXPECT_EQ(request.query, c.query);

    // An assertion and not an expectation, since the tap below takes the first row.
    ASSERT_FALSE(catalogue->rows().empty());
    EXPECT_EQ(rowOf("prod-formation") != nullptr, c.seesReserved) << "the product reserved to team leaders";
    // The add button and the row tap that opens the form hang on the same condition, which holds
    // for the head's case alone.
    const bool editable = std::string(c.context) == SelectProduct::CONTEXT_ADD_ACTIONS;
    EXPECT_EQ(catalogue->addButton()->onStage(), editable);
    for (const auto& row : catalogue->rows())
        EXPECT_EQ(row.record->value("region_token", "?"), User::GROUP_TOKEN().value_or("")) << "each record carries it";

    // A tap on a row opens the form in the head's catalogue only.
    tapRow(catalogue->rows().front(), 200, 60);
    EXPECT_EQ(last(SelectProduct::CLICK_ITEM_NAT) != nullptr, editable);
}

// The sign-in code becomes the name of the case, so codes must differ from one another and hold
// only characters that GoogleTest accepts in a test name. The rep's query alone carries tl_only 0,
// and the rep alone has no reserved row.
INSTANTIATE_TEST_SUITE_P(
    DemoRoles, SelectProductByRole,
    ::testing::Values(
        RoleCase{"DemoHead0001", SelectProduct::CONTEXT_ADD_ACTIONS, "produit_listforceo",
                 {{"circle_token", "circle-demo"}, {"team_token", ""}}, true},
        RoleCase{"DemoLead0001", SelectProduct::CONTEXT_VIEW_ACTIONS, "produit_listfortl",
                 {{"circle_token", "circle-demo"}, {"team_token", "team-lille"}}, true},
        RoleCase{"DemoGroup001", SelectProduct::CONTEXT_VIEW_ACTIONS, "produit_listforgrp",
                 {{"circle_token", "circle-demo"}, {"group_token", "group-north"}}, true},
        RoleCase{"DemoRep00001", SelectProduct::CONTEXT_VIEW_ACTIONS, "produit_listfordc",
                 {{"circle_token", "circle-demo"}, {"team_token", "team-lille"}, {"tl_only", 0}}, false}),
    [](const ::testing::TestParamInfo<RoleCase>& param) { return std::string(param.param.code); });

TEST_F(SelectProductTest, TheHeadsRowTapHandsTheFormTheRecordAndTheAddButtonReportsTheAdd)
{
    open("DemoHead0001", SelectProduct::CONTEXT_ADD_ACTIONS);
    saveStage("select-product-head");
    const SelectProduct::Row* row = rowOf("prod-premium");
    ASSERT_TRUE(row);
    tapRow(*row, 300, 40);
    const CallbackData* item = last(SelectProduct::CLICK_ITEM_NAT);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->target, nullptr);
    // The report carries the whole listed record under "data", which is what the form starts from.
    EXPECT_EQ(item->fields["data"]["produit_token"], "prod-premium");
    EXPECT_EQ(item->fields["data"]["region_token"], "");  // the head has no group

    tapOn(*catalogue->addButton());
    step(100);
    EXPECT_TRUE(last(SelectProduct::CLICK_ADD_PRODUCT));
}

TEST_F(SelectProductTest, ALongDescriptionOpensFromTheLowerRightCornerAndAShortOneDoesNothingThere)
{
    open("DemoHead0001", SelectProduct::CONTEXT_ADD_ACTIONS);
    const SelectProduct::Row* longOne = rowOf("prod-premium");  // 66 characters
    const SelectProduct::Row* shortOne = rowOf("prod-serenite");
    ASSERT_TRUE(longOne && shortOne);
    // The clip's height is in stage units, so it is divided by the scale to get design units; 20
    // less lands just above the lower edge. The height of the long row serves for the short one as
    // well.
    const double lower = longOne->clip->height() / AppStage::scale() - 20;
    // The short row goes first, while the viewer has not been opened yet, so a viewer showing here
    // could only come from this tap.
    tapRow(*shortOne, 590, lower);
    EXPECT_FALSE(CommentsViewer::isShowing());
    EXPECT_FALSE(last(SelectProduct::CLICK_ITEM_NAT)) << "nor does it open the form";
    tapRow(*longOne, 590, lower);
    step(600);
    EXPECT_TRUE(CommentsViewer::isShowing());
}

TEST_F(SelectProductTest, AConfirmedDeletionTakesTheRowAtOnceAndTheServerConfirmsIt)
{
    open("DemoHead0001", SelectProduct::CONTEXT_ADD_ACTIONS);
    const std::size_t before = catalogue->rows().size();
    // Near the right edge the height of the tap decides: 30 units under the top asks for the
    // deletion, while the lower corner opens a long description.
    tapRow(*rowOf("prod-rdv"), 590, 30);
    step(500);
    tapAlertButton(1);  // cancel
    // The cancelled box needs time to go before the same row is tapped again.
    step(800);
    EXPECT_EQ(catalogue->rows().size(), before);

    tapRow(*rowOf("prod-rdv"), 590, 30);
    step(500);
    tapAlertButton(0);
    step(350);  // the box calls back 0.3 s after the tap
    // Counted before the toast is waited for: the row goes on the confirmation, without waiting
    // for the server's answer.
    EXPECT_EQ(catalogue->rows().size(), before - 1);
    EXPECT_FALSE(rowOf("prod-rdv"));
    ASSERT_TRUE(stepUntil([this] { return toastText() == Label::label(SelectProduct::DELETED); }, 3000));
    // The screen dropped its row before the answer came, so its rows prove nothing here and the
    // product is looked for in headsCatalogue.
    const rt::Record products = headsCatalogue();
    EXPECT_FALSE(productNamed(products, "Rendez-vous client"));
}

TEST_F(SelectProductTest, ARefusedDeletionSaysSoAndBringsTheRowBack)
{
    open("DemoHead0001", SelectProduct::CONTEXT_ADD_ACTIONS);
    const std::size_t before = catalogue->rows().size();
    // A product the server no longer holds under this token: it refuses the deletion.
    SelectProduct::Row const* row = rowOf("prod-rdv");
    // Stops the test on a missing row, because the next line writes through the pointer. That
    // write changes the token in the row's record, so the deletion is sent for a token the server
    // does not know.
    ASSERT_TRUE(row);
    (*row->record)["produit_token"] = "prod-gone";
    tapRow(*row, 590, 30);
    step(500);
    tapAlertButton(0);
    ASSERT_TRUE(stepUntil([this] { return toastText() == Label::label(SelectProduct::NOT_DELETED); }, 3000));
    EXPECT_EQ(catalogue->rows().size(), before) << "the row is back at once";
    // The row comes back in two stages. First the removed row returns, still with the token
    // "prod-gone", so the count is right but this search finds nothing; then the reload brings the
    // listed token back.
    ASSERT_TRUE(stepUntil([this] { return rowOf("prod-rdv") != nullptr; }, 3000)) << "and the list reloaded";
    EXPECT_EQ(catalogue->rows().size(), before);
}

TEST_F(SelectProductTest, AHideToTheLeftKeepsTheContextAndAnyOtherClearsIt)
{
    open("DemoHead0001", SelectProduct::CONTEXT_ADD_ACTIONS);
    catalogue->hide(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return last(Screen::HIDDED); }, 2000));
    EXPECT_EQ(catalogue->context, SelectProduct::CONTEXT_ADD_ACTIONS);
    EXPECT_TRUE(catalogue->rows().empty());
    // No context is set again here: the one kept by the left hide is enough to load the rows.
    catalogue->show(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return catalogue->scrollingOn(); }, 8000)) << "the way back reloads";

    catalogue->hide(Screen::DIRECTION_RIGHT);
    step(800);
    EXPECT_EQ(catalogue->context, "");
    // Emptied first, so that a report found below can only come from the show without a context.
    reports.clear();
    catalogue->show();
    // A fixed wait, since there is no event to wait for when nothing is expected to happen.
    step(1500);
    EXPECT_TRUE(reports.empty()) << "no context, nothing shown";
    EXPECT_TRUE(catalogue->rows().empty());
}

TEST_F(SelectProductTest, TheHeaderBandsAndAddButtonAreFreedAtTheHideAndTheNextShowLooksTheSame)
{
    open("DemoHead0001", SelectProduct::CONTEXT_ADD_ACTIONS);
    const std::string first = fileBytes(saveStage("select-product-first-show"));
    catalogue->hide(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return last(Screen::HIDDED); }, 2000));
    // After the hide has been reported these getters give null, so the add button cannot be used
    // again until the next show has built a new one.
    for (const ClipPtr& part : {catalogue->header(), catalogue->addBand(), catalogue->selectAllBand(), catalogue->addButton()})
        EXPECT_EQ(part, nullptr);
    open("DemoHead0001", SelectProduct::CONTEXT_ADD_ACTIONS, Screen::DIRECTION_LEFT);
    EXPECT_TRUE(fileBytes(saveStage("select-product-second-show")) == first) << "the second show differs from the first";
    reports.clear();
    // The button is a new one after the hide. The equal pictures cannot tell whether it reacts, so
    // it is tapped, with the earlier reports cleared.
    tapOn(*catalogue->addButton());
    step(100);
    EXPECT_TRUE(last(SelectProduct::CLICK_ADD_PRODUCT));
}

TEST_F(SelectProductTest, ADutchRepSeesTheReadOnlyCatalogue)
{
    open("DemoRep00004", SelectProduct::CONTEXT_VIEW_ACTIONS);
    // Keeps the test from saving a picture of an empty list.
    ASSERT_FALSE(catalogue->rows().empty());
    saveStage("select-product-rep-nl");
}

}  // namespace
