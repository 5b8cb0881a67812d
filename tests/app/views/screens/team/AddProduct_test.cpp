// The head's product form on a phone against the stand-in server, filled as a user
// fills it: a new product created with its trimmed name, its numbers and its one-line
// description, then the form's way back after the toast; an update whose locked parts
// are drawn half transparent and go back as listed; typed digits capped and an empty
// name refused; the teams viewer sliding with the block. The stage is saved with the
// form in both contexts, in French and Dutch.

#include "CatalogueFixture.h"
#include "models/Label.h"

#include "data/User.h"
#include "views/inputText/InputText.h"
#include "views/screens/team/AddProduct.h"
#include "views/selectedViewer/UserSelectedViewer.h"

#include "runtime/display/MovieClip.h"

#include <gtest/gtest.h>

namespace {

class AddProductTest : public CatalogueFixture {
protected:
    void TearDown() override
    {
        if (form)
            form->destroy();
        form.reset();
        CatalogueFixture::TearDown();
    }
    void open(const std::string& context, rt::Record listed = nullptr)
    {
        if (!form) {
            form = std::make_shared<AddProduct>(14, recorder(reports));
            step(300);
        }
        reports.clear();
        form->context = context;
        form->updatingData = std::move(listed);
        form->show();
        ASSERT_TRUE(stepUntil([this] { return last(Screen::SHOWED); }, 3000));
        step(200);
    }
    // A tap in the middle of a zone of the block, in design units from its corner.
    void tapZone(double x, double y, double w, double h)
    {
        tap(form->block()->x() + u(x + w / 2), form->block()->y() + u(y + h / 2));
        step(400);
    }
    void tapName() { tapZone(30, 18, 580, 125); }
    void tapPoints() { tapZone(30, 167, 275, 125); }
    void tapStars() { tapZone(335, 167, 275, 125); }
    void tapDescription() { tapZone(30, 458, 580, 125); }
    void tapLeadersOnly() { tapZone(520, 915, 90, 51); }
    // Scrolls the form up by a slide right of the teams' band, then taps validate.
    void validate()
    {
        drag({u(625), u(1080)}, {u(625), u(500)});
        step(1500);
        tapOn(*form->validateButton());
    }
    bool dialogOpen() { return !overDimLayer().empty(); }
    double alphaOf(const char* part) { return form->block()->mc()->getChildByName(part)->alpha(); }

    std::shared_ptr<AddProduct> form;
};

TEST_F(AddProductTest, ANewProductTypedInTheFormIsCreatedAndTheFormGoesBackAfterItsToast)
{
    signInAndClear("DemoHead0001");
    open(AddProduct::CONTEXT_NEW_PRODUCT);
    tapName();
    typeAndValidate("  Carte fidélité  ");
    tapPoints();
    typeAndValidate("12");
    tapStars();
    typeAndValidate("1");
    tapDescription();
    typeAndValidate("Carte\nremise   au client ");
    tapLeadersOnly();
    EXPECT_EQ(form->record(), rt::Record({{"label", "Carte fidélité"}, {"points", "12"}, {"groseilles", "1"},
                                          {"description", "Carte remise au client"}, {"photoObligatoire", 0},
                                          {"remise", 0}, {"tl_only", 1}, {"pellum_product", 0}}));
    saveStage("add-product-new");

    validate();
    ASSERT_TRUE(stepUntil([this] { return toastText() == Label::label(AddProduct::ADDED); }, 3000));
    EXPECT_EQ(form->record()["label"], "") << "the form is reset";
    step(1700);
    EXPECT_FALSE(last(AddProduct::CLICK_BACK)) << "not before 1.9 s";
    step(300);
    EXPECT_TRUE(last(AddProduct::CLICK_BACK));

    const rt::Record products = headsCatalogue();
    const rt::Record* created = productNamed(products, "Carte fidélité");
    ASSERT_TRUE(created);
    EXPECT_EQ((*created)["points"], 12);
    EXPECT_EQ((*created)["groseilles"], 1);
    EXPECT_EQ((*created)["description"], "Carte remise au client");
    EXPECT_EQ((*created)["tl_only"], 1);
    EXPECT_EQ((*created)["destList"], rt::Record::array());
}

TEST_F(AddProductTest, AnUpdateLocksItsNameNumbersAndFirstSwitchesAndSendsThemBackAsListed)
{
    signInAndClear("DemoHead0001");
    const rt::Record before = headsCatalogue();
    ASSERT_TRUE(productNamed(before, "Contrat Premium"));
    rt::Record listed = *productNamed(before, "Contrat Premium");
    listed["region_token"] = "";
    open(AddProduct::CONTEXT_UPDATE_PRODUCT, listed);
    EXPECT_TRUE(form->updatingData.is_null()) << "taken over by the show";
    for (const char* locked : {"bg_product_mc", "product_value_txt", "bg_points_mc", "photoObligatoire_mc",
                               "remisePossible_mc", "groseillesBloc_mc"})
        EXPECT_DOUBLE_EQ(alphaOf(locked), AddProduct::LOCKED_ALPHA) << locked;
    EXPECT_DOUBLE_EQ(alphaOf("description_value_txt"), 1);
    saveStage("add-product-update");

    tapName();
    tapPoints();
    EXPECT_FALSE(dialogOpen()) << "locked in an update";
    tapDescription();
    ASSERT_TRUE(dialogOpen());
    typeAndValidate("  Sans frais.");  // after the current description
    validate();
    ASSERT_TRUE(stepUntil([this] { return toastText() == Label::label(AddProduct::CHANGED); }, 3000));

    const rt::Record after = headsCatalogue();
    const rt::Record* changed = productNamed(after, "Contrat Premium");
    ASSERT_TRUE(changed);
    EXPECT_EQ((*changed)["description"],
              "Abonnement complet avec assistance prioritaire, engagement 24 mois. Sans frais.");
    EXPECT_EQ((*changed)["points"], 25);
    EXPECT_EQ((*changed)["remise"], 1);
    EXPECT_EQ((*changed)["pellum_product"], 1);
}

TEST_F(AddProductTest, TypedDigitsStopAtNineAndAnEmptyNameIsRefusedWithoutSending)
{
    signInAndClear("DemoHead0001");
    const std::size_t products = headsCatalogue().size();
    open(AddProduct::CONTEXT_NEW_PRODUCT);
    tapPoints();
    typeAndValidate("42949672960");
    EXPECT_EQ(form->record()["points"], "429496729");
    tapName();
    typeAndValidate("    ");
    validate();
    ASSERT_TRUE(stepUntil([this] { return toastText() == Label::label(AddProduct::NO_NAME); }, 2000));
    step(500);
    EXPECT_EQ(headsCatalogue().size(), products);
    EXPECT_FALSE(last(AddProduct::CLICK_BACK));
}

// The viewer is freed at the hide, its chosen teams with it, and made again, empty, at
// the next show.
TEST_F(AddProductTest, TheTeamsViewerSlidesWithTheBlockLiesOverItAndIsFreedAtTheHide)
{
    signInAndClear("DemoHead0001");
    open(AddProduct::CONTEXT_NEW_PRODUCT);
    const double restGap = form->viewer()->x() - form->block()->x();
    const auto slidesWithTheBlock = [&](const char* when) {
        EXPECT_GT(form->block()->x(), 1) << when;
        EXPECT_LT(form->block()->x(), Screen::RIGHT() - 1) << when;
        EXPECT_NEAR(form->viewer()->x() - form->block()->x(), restGap, 1) << when;  // the viewer keeps whole pixels
        EXPECT_GT(form->viewer()->content()->displayListIndex(), form->block()->displayListIndex()) << when;
    };
    const rt::Record lille{{"team_token", "team-lille"}, {"team_name", "Lille"}};
    form->viewer()->updateViewer(rt::Record::array({lille}));
    ASSERT_EQ(form->chosenTeams().size(), 1u);
    form->hide();
    step(150);
    slidesWithTheBlock("sliding out");
    ASSERT_TRUE(stepUntil([this] { return last(Screen::HIDDED); }, 2000));
    EXPECT_EQ(form->block()->displayListIndex(), -1);
    EXPECT_EQ(form->viewer(), nullptr);
    EXPECT_TRUE(form->chosenTeams().empty());

    form->context = AddProduct::CONTEXT_NEW_PRODUCT;
    form->show();
    step(50);
    EXPECT_EQ(form->block()->displayListIndex(), -1) << "the background is built first";
    step(300);  // the slide's wait, then part of it
    ASSERT_TRUE(form->viewer());
    slidesWithTheBlock("sliding in");
    EXPECT_TRUE(form->chosenTeams().empty());
}

TEST_F(AddProductTest, TheUpdateFormInDutch)
{
    signInAndClear("DemoHead0001");
    User::setLANGUAGE("nl");
    const rt::Record products = headsCatalogue();
    ASSERT_TRUE(productNamed(products, "Vitrine installée"));
    open(AddProduct::CONTEXT_UPDATE_PRODUCT, *productNamed(products, "Vitrine installée"));
    saveStage("add-product-update-nl");
}

}  // namespace
