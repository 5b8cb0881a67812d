// The profile card against the stand-in server, on a phone's stage: a member signs
// in, then the card is shown for a member as the screen manager would show it. The
// stage is saved with the own card, a rep's card seen by his team leader and an
// edit dialog open.

#include "harness/AppFixture.h"
#include "harness/LogCapture.h"

#include "data/User.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/inputText/InputText.h"
#include "views/preloader/Preloader.h"
#include "views/screens/profil/Profil.h"
#include "views/screens/profil/ProfilRules.h"
#include "views/textFieldTool/TextFieldTool.h"

#include "runtime/app/Runtime.h"
#include "runtime/input/NativeTextField.h"
#include "runtime/services/AppServices.h"

namespace {

const std::string kThomas = "u-tl-thomas";  // team leader, Lille (north)
const std::string kJulie = "u-dc-julie";    // rep, Lille: objective 300, phone 0611121314
const std::string kEmma = "u-dc-emma";      // rep, Rouen (north)
const std::string kHugo = "u-dc-hugo";      // rep, Lille
const std::string kInes = "u-tl-ines";      // team leader, Rouen

class ProfilCard : public AppFixture {
protected:
    ProfilCard()
    {
        options_.stageWidth = 1080;
        options_.stageHeight = 1920;
        destroyAtTearDown(card_);
    }

    // Signed in with `code`, the dashboard at rest with its arrival checks done.
    void signInWith(const std::string& code)
    {
        launch();
        signIn(code);
        ASSERT_TRUE(stepUntil(signedIn, 15'000));
        ASSERT_TRUE(stepUntil([] {
            const IScreen* current = ScreenManager::currentScreen();
            return current && current->status() == Screen::VISIBLE;
        }, 5000));
        step(2000);
    }
    // The card of `token`, shown with no direction as the profile route shows it.
    Profil& showCard(const std::string& token)
    {
        calls.clear();
        card_ = std::make_shared<Profil>(FenrowClipPooler::PROFIL_BG,
                                         ComponentCallback(owner_, "card", [this](const CallbackData& d) { calls.push_back(d); }));
        card_->userToken = token;
        card_->show();
        EXPECT_TRUE(stepUntil([this] { return has(Screen::SHOWED); }, 15'000));
        step(300);
        return *card_;
    }

    bool has(const std::string& type) const
    {
        for (const CallbackData& call : calls)
            if (call.type == type)
                return true;
        return false;
    }
    static double u(double designUnits) { return designUnits * AppStage::scale(); }
    // A tap at a place of the page, which stands at the top of the screen.
    void tapPage(double x, double y) { tap(u(x), u(y)); }
    // A tap on a drawn pixel of a text-only button (only its letters take taps).
    void tapButton(const Clip& button)
    {
        const auto& bitmap = button.bitmapDatas().at(0);
        const int row = bitmap->height() / 2;
        for (int x = 0; x < bitmap->width(); ++x)
            if ((bitmap->getPixel32(x, row) >> 24) > 0xC0) {
                tap(button.x() + x + 0.5, button.y() + row + 0.5);
                return;
            }
        ADD_FAILURE() << "the button draws nothing on its middle row";
    }
    std::uint32_t pagePixel(double x, double y) const
    {
        return ClipPooler::clip(FenrowClipPooler::PROFIL_BG)->bitmapDatas().at(0)->getPixel32(static_cast<int>(u(x)),
                                                                                             static_cast<int>(u(y)));
    }
    static bool isAccent(std::uint32_t argb)
    {
        return ((argb >> 16) & 0xFF) > 0xE0 && ((argb >> 8) & 0xFF) > 0x60 && ((argb >> 8) & 0xFF) < 0x90 &&
               (argb & 0xFF) < 0x50;
    }

    // What stands above the dim layer: a dialog's panel and buttons, an alert's box,
    // text and buttons.
    std::vector<rt::DisplayObjectPtr> overLayer()
    {
        const auto& all = runtime().stage().children();
        const ClipPtr layer = ClipPooler::clip(FenrowClipPooler::OCCULTATION);
        const int depth = layer ? runtime().stage().getChildIndex(*layer->bmp()) : -1;
        return depth < 0 ? std::vector<rt::DisplayObjectPtr>{}
                         : std::vector<rt::DisplayObjectPtr>(all.begin() + depth + 1, all.end());
    }
    void tapOn(const rt::DisplayObject& object) { tap(object.x() + object.width() / 2, object.y() + object.height() / 2); }
    // The open text dialog's field emptied, `text` typed and validated.
    void validateDialog(const std::string& text)
    {
        ASSERT_NE(InputText::field(), nullptr);
        const_cast<rt::NativeTextField*>(InputText::field())->setText("");
        runtime().typeText(text);
        tapOn(*overLayer().at(1));
    }
    // The text of the toast or alert on screen.
    static std::string shownText() { return TextFieldTool::textField().text(); }
    std::string heldField(const char* key) const { return card_->heldReply()["response"]["user"].value(key, ""); }
    static std::string storedField(const char* key) { return User::DATA()->value(key, ""); }

    rt::Trackable owner_;
    std::vector<CallbackData> calls;
    std::shared_ptr<Profil> card_;
};

TEST_F(ProfilCard, TheOwnCardHasTheLogoutButtonAndEditMarksAndItsAvatarAsksForANewPhoto)
{
    signInWith("DemoLead0001");
    Profil& card = showCard(kThomas);
    ASSERT_TRUE(card.isOwnCard());
    EXPECT_EQ(card.header()->mc()->text("title_txt")->text(), "THOMAS LEFEBVRE");
    EXPECT_GT(card.logoutButton()->height(), 0);
    EXPECT_EQ(card.messageButton()->height(), 0);  // an empty clip in its place
    EXPECT_DOUBLE_EQ(card.logoutButton()->y(), u(Profil::BUTTON_Y));
    for (const auto& [x, y] : {std::pair{385.0, 507.0}, {560, 135}, {570, 592}, {570, 754}, {570, 825}})
        EXPECT_TRUE(isAccent(pagePixel(x + 10, y + 20))) << "edit mark at " << x << ", " << y;  // its disc, left of the pen
    EXPECT_FALSE(isAccent(pagePixel(78 + 20, 940 + 40)));  // no target box on one's own card
    saveStage("profil-own-card");

    tapPage(320, 460);
    EXPECT_TRUE(has(Profil::CLICK_PHOTO));
    step(1000);
    EXPECT_EQ(card.bigPicture(), nullptr);
}

TEST_F(ProfilCard, ATeamLeaderSeesHisRepsObjectiveAndTheMessageButtonBelowIt)
{
    signInWith("DemoLead0001");
    Profil& card = showCard(kJulie);
    EXPECT_FALSE(card.isOwnCard());
    EXPECT_EQ(card.header()->mc()->text("title_txt")->text(), "JULIE PETIT");
    EXPECT_EQ(heldField("objectif"), "300");
    EXPECT_TRUE(isAccent(pagePixel(78 + 20, 940 + 40)));  // the target box's glyph
    EXPECT_FALSE(isAccent(pagePixel(570 + 25, 592 + 25)));  // no edit marks
    EXPECT_EQ(card.logoutButton()->height(), 0);
    ASSERT_GT(card.messageButton()->height(), 0);
    EXPECT_DOUBLE_EQ(card.messageButton()->y(), u(Profil::BUTTON_Y_BELOW_TARGET));
    saveStage("profil-rep-seen-by-team-leader");

    tapButton(*card.messageButton());
    ASSERT_TRUE(has(Profil::CLICK_MESSAGE));
    const CallbackData& message = calls.back();
    EXPECT_EQ(message.target, &card);
    ASSERT_EQ(message.fields["users"].size(), 1u);
    EXPECT_EQ(message.fields["users"][0]["user_token"], kJulie);
}

// A rep writes to his own team only, and sees no objective.
TEST_F(ProfilCard, ARepGetsTheMessageButtonOnlyForHisTeamAndNoTargetBox)
{
    signInWith("DemoRep00003");  // Emma, Rouen
    const struct {
        const std::string& token;
        bool button;
    } rows[] = {{kInes, true}, {kHugo, false}};
    for (const auto& row : rows) {
        Profil& card = showCard(row.token);
        EXPECT_EQ(card.messageButton()->height() > 0, row.button) << row.token;
        if (row.button) {
            EXPECT_DOUBLE_EQ(card.messageButton()->y(), u(Profil::BUTTON_Y)) << row.token;
        }
        EXPECT_FALSE(isAccent(pagePixel(78 + 20, 940 + 40))) << row.token;
        card.destroy();
    }
}

TEST_F(ProfilCard, ContactZonesOpenTheMembersCallSmsAndMailLinks)
{
    signInWith("DemoLead0001");
    showCard(kJulie);
    tapPage(76, 779);   // call icon
    tapPage(142, 779);  // SMS icon
    tapPage(323, 779);  // the number
    tapPage(286, 845);  // the e-mail
    const std::vector<std::string> expected{"tel:0611121314", "sms:0611121314", "tel:0611121314",
                                            "mailto:" + heldField("email")};
    EXPECT_EQ(runtime().services().openedUrls(), expected);
}

TEST_F(ProfilCard, AnotherMembersAvatarOpensTheBigPictureOverTheDimLayerUntilTapped)
{
    signInWith("DemoLead0001");
    Profil& card = showCard(kJulie);
    tapPage(330, 460);
    ASSERT_TRUE(stepUntil([&card] { return card.bigPicture() != nullptr; }, 5000));
    step(600);
    const Clip& picture = *card.bigPicture();
    EXPECT_DOUBLE_EQ(picture.alpha(), 1);
    EXPECT_DOUBLE_EQ(picture.scaleX(), 1);
    EXPECT_NEAR(picture.x() + picture.width() / 2, 540, 1);
    EXPECT_NEAR(picture.width(), 0.95 * 1080, 3);
    EXPECT_TRUE(AlertBox::isShowing());  // the dim layer keeps taps from the card
    tapPage(76, 779);                    // the call icon, under the layer
    EXPECT_TRUE(runtime().services().openedUrls().empty());
    tap(540, 960);
    EXPECT_EQ(card.bigPicture(), nullptr);
    EXPECT_FALSE(AlertBox::isShowing());
}

TEST_F(ProfilCard, ABigPictureAskedForJustBeforeTheCardIsHiddenNeverOpens)
{
    signInWith("DemoLead0001");
    Profil& card = showCard(kJulie);
    tapPage(330, 460);
    card.hide();
    step(5000);
    EXPECT_EQ(card.bigPicture(), nullptr);
    EXPECT_FALSE(AlertBox::isShowing()) << "no dim layer";
    EXPECT_FALSE(Preloader::instance() && Preloader::instance()->status() == Screen::VISIBLE);
}

// With the server down the card offers to try again and is the current screen
// meanwhile; once the server is back, retrying brings the card.
TEST_F(ProfilCard, ALoadFailureOffersToRetryAndTheRetryBringsTheCard)
{
    signInWith("DemoLead0001");
    stopServer();
    card_ = std::make_shared<Profil>(FenrowClipPooler::PROFIL_BG,
                                     ComponentCallback(owner_, "card", [this](const CallbackData& d) { calls.push_back(d); }));
    card_->userToken = kJulie;
    card_->show();
    ASSERT_TRUE(stepUntil([this] { return has(Screen::SHOWED); }, 40'000));
    step(400);
    EXPECT_EQ(shownText(), Label::label("error-load-data"));
    EXPECT_EQ(card_->messageButton(), nullptr);
    startServer();
    calls.clear();
    tapOn(*overLayer().at(2));  // retry
    ASSERT_TRUE(stepUntil([this] { return has(Screen::SHOWED); }, 15'000));
    EXPECT_EQ(heldField("user_token"), kJulie);
    EXPECT_GT(card_->messageButton()->height(), 0);

    card_->hide();
    ASSERT_TRUE(stepUntil([this] { return has(Screen::HIDDED); }, 2000));
    EXPECT_EQ(ClipPooler::clip(FenrowClipPooler::PROFIL_BG)->displayListIndex(), -1);
}

// Thomas leads Lille: the server refuses him an objective for Emma, of Rouen. The
// card showed the new objective at once and puts the old one back.
TEST_F(ProfilCard, AnObjectiveTheServerRefusesIsPutBackWithAToast)
{
    signInWith("DemoLead0001");
    Profil& card = showCard(kEmma);
    const std::string before = heldField("objectif");
    tapPage(286, 983);
    ASSERT_NE(InputText::field(), nullptr);
    EXPECT_EQ(InputText::field()->text(), before);
    // The objective is capped: more digits do not go in.
    const_cast<rt::NativeTextField*>(InputText::field())->setText("");
    runtime().typeText("1234567890123");
    EXPECT_EQ(InputText::field()->text(), "123456789");
    saveStage("profil-edit-dialog-objective");
    validateDialog("500");
    EXPECT_EQ(heldField("objectif"), "500");
    ASSERT_TRUE(stepUntil([] { return AlertBox::isShowing() && shownText() == Label::label("error-send-data"); }, 5000));
    EXPECT_EQ(heldField("objectif"), before);
    EXPECT_FALSE(card.isOwnCard());
}

// The same objective for his own rep is taken and stays.
TEST_F(ProfilCard, AnObjectiveForTheLeadersOwnRepIsTaken)
{
    signInWith("DemoLead0001");
    showCard(kJulie);
    tapPage(286, 983);
    validateDialog("450");
    step(3000);
    EXPECT_EQ(heldField("objectif"), "450");
    showCard(kJulie);  // loaded again from the server
    EXPECT_EQ(heldField("objectif"), "450");
}

TEST_F(ProfilCard, APhoneChangeLostOnTheNetworkIsPutBackOnTheCardAndInTheUserRecord)
{
    signInWith("DemoLead0001");
    showCard(kThomas);
    const std::string heldBefore = heldField("tel");
    const std::string storedBefore = storedField("tel");
    tapPage(592, 776);  // the phone mark
    ASSERT_NE(InputText::field(), nullptr);
    stopServer();
    validateDialog("0699887766");
    EXPECT_EQ(heldField("tel"), "06 99 88 77 66");
    EXPECT_EQ(storedField("tel"), "0699887766");
    ASSERT_TRUE(stepUntil([] { return AlertBox::isShowing() && shownText() == Label::label("error-send-data"); }, 40'000));
    EXPECT_EQ(heldField("tel"), profilRules::formatTel(heldBefore));
    EXPECT_EQ(storedField("tel"), storedBefore);
}

// A name of spaces alone would wipe it: refused with a toast, nothing sent. A name
// typed with extra spaces is cleaned, shown, stored and taken by the server.
TEST_F(ProfilCard, ASpacesOnlyNameSendsNothingAndACleanedNameIsKept)
{
    signInWith("DemoLead0001");
    Profil& card = showCard(kThomas);
    auto openFirstNameDialog = [this] {
        tapPage(592, 614);  // the name mark: first or last name?
        const auto alert = overLayer();
        ASSERT_EQ(alert.size(), 4u);
        tapOn(*alert[2]);
        step(400);
        ASSERT_NE(InputText::field(), nullptr);
    };
    openFirstNameDialog();
    EXPECT_EQ(InputText::field()->text(), "Thomas");
    saveStage("profil-edit-dialog");
    {
        LogCapture log;
        validateDialog("    ");
        ASSERT_TRUE(stepUntil([] { return AlertBox::isShowing(); }, 2000));
        EXPECT_EQ(shownText(), Label::label("profil-error-empty-field"));
        step(3000);
        EXPECT_FALSE(log.contains("user_update sent"));
    }
    EXPECT_EQ(heldField("firstname"), "Thomas");
    EXPECT_EQ(User::FIRSTNAME(), "Thomas");

    openFirstNameDialog();
    LogCapture log;
    validateDialog("  Jean   Marc ");
    EXPECT_EQ(heldField("firstname"), "Jean Marc");
    EXPECT_EQ(User::FIRSTNAME(), "Jean Marc");
    EXPECT_EQ(card.header()->mc()->text("title_txt")->text(), "JEAN MARC LEFEBVRE");
    step(3000);
    EXPECT_TRUE(log.contains("user_update sent"));
    EXPECT_FALSE(log.contains("Profil::onEditReply"));
    EXPECT_EQ(User::FIRSTNAME(), "Jean Marc");
}

// The motto dialog opens empty whatever the motto; a team leader's new motto is stored
// and repainted on his dashboard.
TEST_F(ProfilCard, ALeadersNewMottoIsStoredAndRepaintedOnHisDashboard)
{
    signInWith("DemoLead0001");
    showCard(kThomas);
    tapPage(320, 240);
    ASSERT_NE(InputText::field(), nullptr);
    EXPECT_EQ(InputText::field()->text(), "");
    EXPECT_NE(InputText::titleText().find("100"), std::string::npos);
    LogCapture log;
    validateDialog("Toujours plus loin");
    EXPECT_EQ(User::MAXIME(), "Toujours plus loin");
    const auto& dashboardArt = ClipPooler::clip(FenrowClipPooler::DASHBOARD)->mc();
    ASSERT_NE(dashboardArt, nullptr);
    EXPECT_EQ(dashboardArt->text("maxime_txt")->text(), "\"Toujours plus loin\"");
    step(3000);
    EXPECT_TRUE(log.contains("user_maxime sent"));
    EXPECT_FALSE(log.contains("Profil::onEditReply"));
}

// The motto is never trimmed: one of blanks is kept and sent as the dialog gave it.
TEST_F(ProfilCard, AMottoOfBlanksIsStoredAndSentAsTyped)
{
    signInWith("DemoLead0001");
    showCard(kThomas);
    tapPage(320, 240);
    ASSERT_NE(InputText::field(), nullptr);
    LogCapture log;
    validateDialog("   ");
    EXPECT_EQ(User::MAXIME(), " ");  // the dialog makes a run of spaces one
    step(500);
    EXPECT_FALSE(AlertBox::isShowing());
    step(2500);
    EXPECT_TRUE(log.contains("user_maxime sent"));
    EXPECT_FALSE(log.contains("Profil::onEditReply"));
    EXPECT_EQ(User::MAXIME(), " ");
}

TEST_F(ProfilCard, LeavingAnUncompletedProfileRemindsOfThePhotoOnlyWhileItsTokenIsEmpty)
{
    signInWith("DemoLead0001");
    showCard(kThomas);
    User::setPROFILE_UPDATED(0);
    User::setPICT_TOKEN("");
    tapPage(50, 50);  // the header's back zone
    ASSERT_TRUE(stepUntil([] { return AlertBox::isShowing(); }, 2000));
    EXPECT_EQ(shownText().find("Vous devriez ajouter votre photo"), 0u);
    EXPECT_FALSE(has(Profil::CLICK_BACK));
    tapOn(*overLayer().at(2));  // OK
    step(600);

    // A record without a picture token is not "empty": the first departure completes it.
    rt::Record record = *User::DATA();
    record.erase("pict_token");
    User::setDatas(record);
    {
        LogCapture log;
        tapPage(50, 50);
        EXPECT_TRUE(has(Profil::CLICK_BACK));
        EXPECT_EQ(User::PROFILE_UPDATED(), 1);
        EXPECT_TRUE(log.contains("user_update sent"));
    }
    calls.clear();
    LogCapture log;
    tapPage(50, 50);
    EXPECT_TRUE(has(Profil::CLICK_BACK));
    EXPECT_FALSE(log.contains("user_update sent"));
}

TEST_F(ProfilCard, LogoutAsksFirstThenResetsTheApp)
{
    signInWith("DemoLead0001");
    Profil& card = showCard(kThomas);
    tapButton(*card.logoutButton());
    auto alert = overLayer();
    ASSERT_EQ(alert.size(), 4u);
    tapOn(*alert[3]);  // cancel
    step(600);
    EXPECT_EQ(User::USER_TOKEN(), kThomas);

    tapButton(*card.logoutButton());
    alert = overLayer();
    ASSERT_EQ(alert.size(), 4u);
    tapOn(*alert[2]);  // log out
    ASSERT_TRUE(waitForAccessField());
    EXPECT_EQ(User::USER_TOKEN(), "");
}

// The own card in French and in Dutch (saved to look at): the edit marks of the card's
// rows keep inside its right edge (x 620), on white.
struct OwnCard {
    const char* language;
    const char* code;
    const char* token;
};

class OwnCardInLanguage : public ProfilCard, public testing::WithParamInterface<OwnCard> {};

TEST_P(OwnCardInLanguage, EditMarksKeepInsideTheCard)
{
    signInWith(GetParam().code);
    Profil& card = showCard(GetParam().token);
    ASSERT_TRUE(card.isOwnCard());
    for (const double y : {592.0, 754.0, 825.0}) {
        EXPECT_TRUE(isAccent(pagePixel(570 + 10, y + 20))) << "the mark at " << y;
        const std::uint32_t outside = pagePixel(570 + 44, y + 25);
        EXPECT_EQ(outside & 0xFFFFFF, 0xFFFFFFu) << "the card's white right of the mark at " << y;
    }
    saveStage(std::string("profil-own-card-") + GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Languages, OwnCardInLanguage,
                         testing::Values(OwnCard{"fr", "DemoLead0001", "u-tl-thomas"},
                                         OwnCard{"nl", "DemoRep00004", "u-dc-lucas"}),
                         [](const auto& tested) { return std::string(tested.param.language); });

}  // namespace
