// The routes' faults mended, on the real screens: one route at a time, the challenge
// wizard's answers carried into its form, no profile without a person, the profile's
// link from the dashboard, and the photo trip that writes into the form's own line.

#include "harness/RoutedAppFixture.h"

#include "data/User.h"
#include "toolkit/system/AppStage.h"
#include "views/screens/addChallenge/AddChallenge.h"
#include "views/screens/addChallenge/SelectProductChallenge.h"
#include "views/screens/addVente/AddVente.h"
#include "views/screens/updatePhoto/UpdatePhoto.h"

#include <string>

namespace {

// Sends reports as the screens would send them and checks which screen becomes current, what was
// written into it and how many shows and hides it took. go() pairs a report with the screen it
// must lead to, while report() alone serves where nothing, or not at once, should follow. The
// moves list records the slides; a test that counts them clears it after its preparations. Screen
// objects are kept between visits, so a pointer to a form stays good across a trip to another
// screen and back.
class RouteFaults : public RoutedAppFixture {
protected:
    // Turns design units into stage units: at a scale of 2, u(50) is 100.
    double u(double designUnits) const { return designUnits * AppStage::scale(); }
    // Measured from the right edge of the full stage width, so the point stays on the corner
    // whatever the width.
    void tapHomeCorner() { tap(stage().fullScreenWidth() - u(50), u(50)); }
    // dx and dy are fractions of the clip's size, 0.5 being its middle. The clip's own x and y are
    // used as stage coordinates.
    void tapOn(const Clip& clip, double dx = 0.5, double dy = 0.5)
    {
        tap(clip.x() + clip.width() * dx, clip.y() + clip.height() * dy);
    }
    // Adds 1 for each move that is a hide of the named screen; the boolean counts as 0 or 1.
    std::size_t hidesOf(const std::string& name) const
    {
        std::size_t n = 0;
        for (const auto& m : moves)
            n += !m.show && m.screen == name;
        return n;
    }
};

TEST_F(RouteFaults, AHomeTapDuringABacksSlideAndASecondBackAreIgnored)
{
    signInAs("DemoHead0001");
    ASSERT_TRUE(go("Menu", "click", "Parametres", {{"button", "parametres"}}));
    // The slide into the settings must be over before the moves are cleared, or its tail would be
    // counted below.
    step(500);
    moves.clear();

    report("Parametres", "click_back");
    report("Parametres", "click_back");  // two backs in a row
    step(100);
    tapHomeCorner();  // the header is sliding out
    step(1500);
    // One hide and one show for three requests: the second back and the home tap left no trace,
    // and the dashboard did not slide in twice.
    EXPECT_EQ(hidesOf("Parametres"), 1u);
    EXPECT_EQ(showsOf("Dashboard"), 1u);
    EXPECT_EQ(current(), screen("Dashboard"));
    EXPECT_EQ(screen("Parametres")->status(), Screen::HIDDED);
}

TEST_F(RouteFaults, AHomeTapWhileATargetIsStillToComeIsIgnored)
{
    signInAs("DemoHead0001");
    ASSERT_TRUE(go("Menu", "click", "Parametres", {{"button", "parametres"}}));
    step(500);
    moves.clear();

    report("Parametres", "add_fonction");
    step(600);  // the settings have gone; the job-function list is on its way
    // Reported directly and not tapped, so the request arrives in the gap between the two screens
    // whatever the header shows then.
    report("HomeButton", "click_home");
    ASSERT_TRUE(stepUntil([this] { return current() == screen("FonctionList"); }, 3000));
    step(1000);
    EXPECT_EQ(showsOf("Dashboard"), 0u);
    EXPECT_EQ(screen("Dashboard")->status(), Screen::HIDDED);
}

TEST_F(RouteFaults, TheWizardCarriesTheObjectiveAndTheProductsIntoTheFormAndBackKeepsNone)
{
    signInAs("DemoLead0001");
    report("Menu", "click", {{"button", "challenges"}});
    ASSERT_TRUE(stepUntil([this] { return current() == screen("ListeChallenges"); }, 3000));
    ASSERT_TRUE(go("ListeChallenges", "click_add_challenge", "SelectChallengeTeamTypeV2"));
    ASSERT_TRUE(go("SelectChallengeTeamTypeV2", "click_one_team", "AddChallenge"));
    // The same form object is read through both rounds of the wizard, which is how values left
    // from the first round can be noticed in the second.
    auto* form = dynamic_cast<AddChallenge*>(screen("AddChallenge"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->teamType, "one_team");
    EXPECT_EQ(form->destUserToken, "u-tl-thomas");
    EXPECT_EQ(form->previousScreen, screen("SelectChallengeTeamTypeV2"));

    ASSERT_TRUE(go("AddChallenge", "objectifs", "ObjectifsChallenge"));
    // The objective type and the one figure above zero make the context: score_to with 40
    // groseilles gives context_score_to_groseilles, with 40 kept beside it.
    ASSERT_TRUE(go("ObjectifsChallenge", "click_ok", "SelectProductChallenge",
                   {{"objectif_type", "score_to"}, {"points", 0}, {"actions", 0}, {"groseilles", 40}}));
    EXPECT_EQ(form->context(), "context_score_to_groseilles");
    EXPECT_EQ(form->groseilles, 40);
    auto* products = dynamic_cast<SelectProductChallenge*>(screen("SelectProductChallenge"));
    ASSERT_TRUE(products);
    // Stands in for the taps on two products. It has to be set before click_ok, the report that
    // carries the choice into the form.
    products->selectedProductsArray = {"prod-rdv", "prod-vitrine"};
    ASSERT_TRUE(go("SelectProductChallenge", "click_ok", "AddChallenge"));
    EXPECT_EQ(form->selectedProducts, (std::vector<std::string>{"prod-rdv", "prod-vitrine"}));
    EXPECT_EQ(form->context(), "context_score_to_groseilles") << "kept by the return from the left";

    // The second round starts with two products in the form and leaves the product list by its
    // back button.
    ASSERT_TRUE(go("AddChallenge", "objectifs", "ObjectifsChallenge"));
    ASSERT_TRUE(go("ObjectifsChallenge", "click_ok", "SelectProductChallenge",
                   {{"objectif_type", "max_points"}, {"points", 0}, {"actions", 0}, {"groseilles", 0}}));
    ASSERT_TRUE(go("SelectProductChallenge", "click_back", "AddChallenge"));
    // The back empties the earlier choice of two products. The objective is already in the form
    // since click_ok on the screen before, so max_points stays.
    EXPECT_TRUE(form->selectedProducts.empty());
    EXPECT_EQ(form->context(), "context_max_points");
}

TEST_F(RouteFaults, AProfileWithoutAPersonIsNotOpened)
{
    signInAs("DemoHead0001");
    // A team's report needs both tokens, a rep's needs the user token. Empty, null and absent
    // values must be treated alike.
    const std::pair<const char*, rt::Record> reports[] = {
        {"click_best_team_name", {{"team_token", "t"}, {"user_token", ""}}},
        {"click_best_team_name", {{"team_token", "t"}, {"user_token", nullptr}}},  // a team without leader
        {"click_best_team_name", {{"team_token", ""}, {"user_token", "u"}}},
        {"click_best_rep_name", {{"user_token", ""}}},
        {"click_best_rep_name", rt::Record::object()},
    };
    // The moves are not cleared between reports: a single slide caused by one of them would show
    // up here and in the rounds after it.
    for (const auto& [type, fields] : reports) {
        report("Dashboard", type, fields);
        step(800);
        EXPECT_TRUE(moves.empty()) << type << " " << fields.dump();
        EXPECT_EQ(current(), screen("Dashboard"));
    }
}

TEST_F(RouteFaults, TheDashboardsBestNamesOpenAProfileThatGoesBackToTheDashboard)
{
    signInAs("DemoHead0001");
    // An earlier visit left the card a link to a ranking.
    screen("Profil")->previousScreen = screen("RankingOne");
    ASSERT_TRUE(go("Dashboard", "click_best_rep_name", "Profil", {{"user_token", User::USER_TOKEN()}}));
    step(500);
    // Reaching the dashboard proves that opening the card replaced the old link to RankingOne.
    ASSERT_TRUE(go("Profil", "click_back", "Dashboard"));
    EXPECT_EQ(showsOf("RankingOne"), 0u);
}

// Left open by the text: the composer that came over the dashboard goes back to it
// as it stands, and the dashboard answers again.
TEST_F(RouteFaults, TheComposerOverTheDashboardGoesBackToItWithoutASecondSlide)
{
    signInAs("DemoRep00001");
    const rt::Record sender{{"user_token", User::USER_TOKEN()}, {"pict_token", ""}};
    ASSERT_TRUE(go("Dashboard", "click_liste_message_message", "SendMessage",
                   {{"users", rt::Record::array({sender})}, {"reply_to", "message-1"}}));
    // The dashboard is not hidden when the composer opens, so it is still visible while another
    // screen is current.
    EXPECT_EQ(screen("Dashboard")->status(), Screen::VISIBLE);
    step(500);
    ASSERT_TRUE(go("SendMessage", "click_back", "Dashboard"));
    EXPECT_EQ(hidesOf("Dashboard"), 0u);
    EXPECT_EQ(screen("Dashboard")->status(), Screen::VISIBLE);
    ASSERT_TRUE(go("Dashboard", "click_avatar", "Profil"));
}

TEST_F(RouteFaults, ASalesPhotoIsTakenIntoTheFormsOwnLine)
{
    signInAs("DemoRep00003");
    // The team token is optional in the user data, so an empty string takes its place when there
    // is none.
    ASSERT_TRUE(go("Dashboard", "click_add_vente", "AddVente", {{"team_token", User::TEAM_TOKEN().value_or("")}}));
    auto& form = dynamic_cast<AddVente&>(*screen("AddVente"));
    // Row 5 is tapped below, which needs at least six rows; the products arrive after the form is
    // shown.
    ASSERT_TRUE(stepUntil([&form] { return form.dropDown().rows().size() > 5; }, 5000));
    step(300);
    tapOn(*form.dropDown().box());
    step(500);
    tapOn(*form.dropDown().rows().at(5), 0.5, 0.3);  // a product that asks for a photo
    step(500);
    // The photo screen is handed this line, so a line must have been started by the choice of a
    // product.
    ASSERT_TRUE(form.lineInProgress());
    ASSERT_EQ(form.photoButton()->mc()->currentFrame(), AddVente::PHOTO_REQUIRED);

    tapOn(*form.photoButton());
    ASSERT_TRUE(stepUntil([this] { return current() == screen("UpdatePhoto"); }, 5000));
    auto& photo = dynamic_cast<UpdatePhoto&>(*screen("UpdatePhoto"));
    EXPECT_EQ(photo.imageType(), UpdatePhoto::IMAGE_TYPE_PHOTO);
    ASSERT_EQ(photo.callbackData, form.lineInProgress()) << "the line itself, not a copy";
    (*photo.callbackData)["pict_token"] = "pict-from-upload";  // what the upload writes

    ASSERT_TRUE(go("UpdatePhoto", "click_back", "AddVente"));
    // Read through the form, not through the photo screen, to show that the value arrived by the
    // shared line and that the return did not start a new one.
    EXPECT_EQ((*form.lineInProgress())["pict_token"], "pict-from-upload");
    EXPECT_EQ(form.photoButton()->mc()->currentFrame(), AddVente::PHOTO_TAKEN);
}

}  // namespace
