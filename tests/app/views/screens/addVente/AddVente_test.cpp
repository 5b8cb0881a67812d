// The add-action form against the stand-in server: picking a product from the
// drop-down, filling the line, the checks, the post and its failure, the tokens of
// the post, and the date from the calendar. The stage is saved with the drop-down
// open and with the form filled.

#include "harness/LogCapture.h"
#include "harness/SamePixels.h"
#include "harness/SignedInAppFixture.h"

#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/calendar/Calendar.h"
#include "views/screens/addVente/AddVente.h"
#include "views/textFieldTool/TextFieldTool.h"

#include "runtime/display/Bitmap.h"

#include <memory>

namespace {

// The rows of a rep's drop-down, the catalogue by label after "---".
constexpr std::size_t kPremium = 2, kRendezVous = 4, kVitrine = 5;

class AddVenteTest : public SignedInAppFixture {
protected:
    AddVenteTest() { destroyAtTearDown(form); }

    // Signs in, shows the form and waits for the catalogue's rows.
    void openForm(const std::string& code)
    {
        signInAndClear(code);
        form = std::make_shared<AddVente>(FenrowClipPooler::ADD_VENTE_BOTTOM, recorder(reports));
        step(300);
        ASSERT_TRUE(reported(reports, Screen::READY));
        form->show();
        ASSERT_TRUE(stepUntil([this] { return !form->dropDown().rows().empty(); }, 5000));
        step(100);
    }
    void openDropDown()
    {
        tapOn(*form->dropDown().box());
        step(500);
        ASSERT_TRUE(form->dropDown().listOpened());
    }
    void pickRow(std::size_t index)
    {
        openDropDown();
        const ClipPtr row = form->dropDown().rows().at(index);
        tapOn(*row, 0.5, 0.3);
        step(500);
    }
    void enter(const ClipPtr& part, const std::string& text)
    {
        tapOn(*part);
        step(300);
        typeAndValidate(text);
    }
    std::string toastText() { return TextFieldTool::textField().text(); }
    std::string valueOf(const ClipPtr& part, const char* field) { return part->mc()->text(field)->text(); }

    std::vector<CallbackData> reports;
    std::shared_ptr<AddVente> form;
};

TEST_F(AddVenteTest, AFilledLinePostsWithItsTypedValuesAndTheFormGoesBack)
{
    openForm("DemoRep00003");  // Emma, team Rouen
    form->team_token = "team-rouen";
    openDropDown();
    EXPECT_EQ(form->dropDown().rows().front()->data["produit_token"], "");  // "---" first
    saveStage("add-vente-drop-down-open");
    tapOn(*form->dropDown().rows().at(kPremium), 0.5, 0.3);
    step(500);
    EXPECT_EQ(form->dropDown().boxText(), "CONTRAT PREMIUM");
    EXPECT_TRUE(form->validateShown());
    EXPECT_DOUBLE_EQ(form->discountButton()->alpha(), 1);  // the product allows a discount

    enter(form->quantityButton(), "007");
    enter(form->discountButton(), "5");
    enter(form->commentField(), "Signé  en\nmagasin ");
    EXPECT_EQ(valueOf(form->quantityButton(), "value_txt"), "007");
    EXPECT_EQ(valueOf(form->discountButton(), "value_txt"), "5%");
    EXPECT_EQ(valueOf(form->commentField(), "description_value_txt"), "Signé en magasin");
    saveStage("add-vente-form-filled");

    tapOn(*form->validateButton());
    EXPECT_EQ(form->dropDown().boxText(), DropDownList::NO_PRODUCT);
    EXPECT_FALSE(form->validateShown());
    ASSERT_TRUE(stepUntil([this] { return reported(reports, AddVente::CLICK_BACK); }, 5000));
    EXPECT_EQ(form->lineInProgress(), nullptr);
    EXPECT_TRUE(form->seller.empty());
    EXPECT_TRUE(form->team_token.empty());

    const rt::Record rows = actionsOf("u-dc-emma");
    ASSERT_EQ(rows.size(), 2u) << rows.dump();
    EXPECT_EQ(rows[1]["label"], "Contrat Premium");
    EXPECT_EQ(rows[1]["quantite"], 7);
    EXPECT_EQ(rows[1]["description"], "Signé en magasin");
    EXPECT_EQ(rows[0]["creation_date"], (LocalDateTime{2026, 3, 18, 14, 25, 30}.epochMs() / 1000));
}

TEST_F(AddVenteTest, ThePhotoIsAskedForBeforeTheQuantityAndNothingLeavesUntilBothAreThere)
{
    openForm("DemoRep00003");
    pickRow(kVitrine);
    EXPECT_EQ(form->photoButton()->mc()->currentFrame(), AddVente::PHOTO_REQUIRED);
    EXPECT_DOUBLE_EQ(form->discountButton()->alpha(), AddVente::DIMMED);
    tapOn(*form->discountButton());  // no discount on this product
    step(300);
    EXPECT_TRUE(overDimLayer().empty());

    tapOn(*form->validateButton());
    EXPECT_EQ(toastText(), Label::label("team-add-product-photo-error"));
    step(3500);

    // The photo screen writes its token into the very line.
    (*form->lineInProgress())["pict_token"] = "pict-vitrine-emma";
    for (const char* quantity : {"", "000"}) {
        enter(form->quantityButton(), quantity);
        tapOn(*form->validateButton());
        EXPECT_EQ(toastText(), Label::label("team-add-product-quantity-error")) << quantity;
        step(3500);
    }
    ASSERT_NE(form->lineInProgress(), nullptr);
    EXPECT_FALSE(reported(reports, AddVente::CLICK_BACK));
    EXPECT_TRUE(actionsOf("u-dc-emma").empty());
}

TEST_F(AddVenteTest, APostTheServerRefusesKeepsTheLineOnTheFormAndSaysSo)
{
    openForm("DemoRep00003");
    form->seller = "u-dc-hugo";  // not Emma's to record
    pickRow(kRendezVous);
    enter(form->quantityButton(), "2");
    enter(form->commentField(), "premier contact");
    tapOn(*form->validateButton());
    step(2000);

    EXPECT_FALSE(reported(reports, AddVente::CLICK_BACK));
    EXPECT_EQ(toastText(), Label::label("error-send-data"));
    ASSERT_NE(form->lineInProgress(), nullptr);
    EXPECT_EQ((*form->lineInProgress())["quantity"], "2");
    EXPECT_EQ((*form->lineInProgress())["description"], "premier contact");
    EXPECT_TRUE(form->validateShown());
    EXPECT_EQ(form->dropDown().boxText(), "RENDEZ-VOUS CLIENT");

    // The same line goes out once the rep is one of the user's own.
    step(3000);
    form->seller = "u-dc-emma";
    tapOn(*form->validateButton());
    ASSERT_TRUE(stepUntil([this] { return reported(reports, AddVente::CLICK_BACK); }, 5000));
    EXPECT_EQ(actionsOf("u-dc-emma").size(), 2u);
}

// The server stored the first attempt but its reply was lost: the form keeps the line,
// and sending it again is the same action, which the server counts once.
TEST_F(AddVenteTest, ALineSentAgainAfterALostReplyCountsOnceOnTheBoard)
{
    openForm("DemoRep00003");
    const auto weekPoints = [this] {
        const rt::Record reply = askServer(NetworkDataManager::GET, NetworkDataManager::DATA_UPDATED, {{"period", "s"}});
        return reply["response"]["dc_board"]["score"]["current"]["current"].get<long long>();
    };
    const long long before = weekPoints();
    pickRow(kRendezVous);
    enter(form->quantityButton(), "2");
    loseNextReplyOf(NetworkDataManager::VENTE_POST);
    tapOn(*form->validateButton());
    ASSERT_EQ(form->lineInProgress(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return form->lineInProgress() != nullptr; }, 5000));  // back for another try
    EXPECT_EQ(toastText(), Label::label("error-send-data"));
    EXPECT_FALSE(reported(reports, AddVente::CLICK_BACK));
    EXPECT_EQ(actionsOf("u-dc-emma").size(), 2u);  // stored all the same

    step(3000);
    tapOn(*form->validateButton());
    ASSERT_TRUE(stepUntil([this] { return reported(reports, AddVente::CLICK_BACK); }, 5000));
    EXPECT_EQ(actionsOf("u-dc-emma").size(), 2u);
    EXPECT_EQ(weekPoints(), before + 2 * 2 + 3);  // two units of 2 points once, one live gain
}

TEST_F(AddVenteTest, ABackTapJustAfterValidationPostsForTheTeamChosenBeforeIt)
{
    openForm("DemoGroup001");  // Nadia, of no team: her own team token is empty
    form->seller = "u-dc-emma";
    form->team_token = "team-rouen";
    pickRow(kRendezVous);
    enter(form->quantityButton(), "1");
    tapOn(*form->validateButton());
    LogCapture log;
    // Back 0.1 s after the validation, while the form still answers its taps. A press
    // that begins within 0.5 s of the last one and stays still is a double tap, which
    // selects nothing: this one drifts, as a hurried finger does, so it is a tap.
    step(100);
    drag({u(50), u(50)}, {u(50) + 30, u(50)}, 2, 30);
    ASSERT_TRUE(reported(reports, AddVente::CLICK_BACK));
    EXPECT_FALSE(log.contains("vente_post sent")) << "the back came before the post";
    form->hide();  // what the navigation does on back: the team token goes
    ASSERT_TRUE(stepUntil([this] { return form->status() == Screen::HIDDED; }, 2000));
    step(2000);
    EXPECT_EQ(actionsOf("u-dc-emma").size(), 2u);
}

TEST_F(AddVenteTest, TheOpenListScrollsFromAnywhereSpringsBackAndTakesOnlyStillTaps)
{
    openForm("DemoRep00003");
    openDropDown();
    const ClipPtr& box = form->dropDown().box();
    const ClipPtr first = form->dropDown().rows().front();
    drag({u(320), u(1000)}, {u(320), u(700)}, 6, 16);  // below the list, across the form
    step(100);
    EXPECT_LT(first->y(), box->bottom() - u(100));  // the list followed
    step(1500);
    EXPECT_NEAR(first->y(), box->bottom(), 1);  // a list that fits springs back

    const ClipPtr row = form->dropDown().rows().at(kPremium);
    const double x = row->x() + row->width() / 2, y = row->y() + row->height() / 2;
    drag({x, y}, {x, y + 20}, 2, 16);  // moved 20 pixels down: no pick
    step(1500);
    EXPECT_EQ(form->lineInProgress(), nullptr);
    drag({x, y}, {x + 20, y}, 2, 16);  // 20 pixels sideways: a pick
    step(500);
    ASSERT_NE(form->lineInProgress(), nullptr);
    EXPECT_EQ((*form->lineInProgress())["produit_token"], "prod-premium");
}

TEST_F(AddVenteTest, ACatalogueTheServerRefusesGivesNoRowsAndSaysSo)
{
    signInAndClear("DemoRep00003");
    form = std::make_shared<AddVente>(FenrowClipPooler::ADD_VENTE_BOTTOM, recorder(reports));
    step(300);
    form->team_token = "team-elsewhere";  // no team of Emma's circle
    form->show();
    ASSERT_TRUE(stepUntil([this] { return toastText() == Label::label("error-load-data"); }, 5000));
    step(500);
    EXPECT_TRUE(form->dropDown().rows().empty());
}

TEST_F(AddVenteTest, TheQuantityKeepsSixDigitsSoTheTotalsStayNumbers)
{
    openForm("DemoRep00003");
    pickRow(kPremium);
    enter(form->quantityButton(), std::string(400, '9'));
    EXPECT_EQ((*form->lineInProgress())["quantity"], "999999");
}

// The calendar opens on the action date, locked "up": validated untouched, the day at
// 00:00:00; a tapped day at the current time of day.
TEST_F(AddVenteTest, TheCalendarGivesMidnightForThePresetDayAndTheCurrentTimeForATappedOne)
{
    openForm("DemoRep00003");
    EXPECT_EQ(form->actionDate(), (LocalDateTime{2026, 3, 18, 14, 25, 30}));
    const auto calendarLabel = [this](int index) {
        auto& button = dynamic_cast<rt::Bitmap&>(*overDimLayer().at(static_cast<std::size_t>(index)));
        const auto& pixels = *button.bitmapData();
        const int row = pixels.height() / 2;
        for (int x = pixels.width() / 2; x < pixels.width(); ++x)
            if (pixels.getPixel32(x, row) >> 24 == 0xFF)
                return rt::Point{button.x() + x, button.y() + row};
        return rt::Point{};
    };
    const auto openCalendar = [this] {
        tapOn(*form->dateSelector());
        step(1000);
        ASSERT_TRUE(form->calendar().isShowing());
    };

    openCalendar();
    const rt::Point validate = calendarLabel(4);
    tap(validate.x, validate.y);
    step(500);
    EXPECT_EQ(form->actionDate(), (LocalDateTime{2026, 3, 18}));
    EXPECT_FALSE(form->calendar().isShowing());

    openCalendar();
    int fifth = 0;
    for (int number = 1; number <= Calendar::CELLS && !fifth; ++number)
        if (form->calendar().cell(number).day == 5)
            fifth = number;
    const int row = (fifth - 1) / 7, column = (fifth - 1) % 7;
    tap((139 + (column + 0.5) * 377 / 7) * AppStage::scale(),
        std::floor(Calendar::PANEL_TOP * AppStage::scale()) + (181 + (row + 0.5) * 242 / 6) * AppStage::scale());
    step(300);
    const rt::Point validateAgain = calendarLabel(4);
    tap(validateAgain.x, validateAgain.y);
    step(500);
    EXPECT_EQ(form->actionDate(), (LocalDateTime{2026, 3, 5, 14, 25, 30}));
    EXPECT_EQ(valueOf(form->dateSelector(), "date_value_txt"), Calendar::dateString(LocalDateTime{2026, 3, 5}));
}

// The form's parts and the product box are freed at the hide (the photo screen's way
// out, to the left, which keeps the line) and drawn alike at the next show.
TEST_F(AddVenteTest, TheFormAndTheBoxAreFreedAtTheHideAndDrawnAlikeWithTheLineAtTheNextShow)
{
    openForm("DemoRep00003");
    pickRow(kPremium);
    enter(form->quantityButton(), "12");
    step(500);
    const auto drawn = [this] {
        return std::vector<ClipPtr>{form->header(),         form->dateSelector(), form->quantityButton(),
                                    form->discountButton(), form->photoButton(),  form->commentField(),
                                    form->validateButton(), form->dropDown().box()};
    };
    std::vector<rt::BitmapDataPtr> before;
    for (const ClipPtr& part : drawn())
        before.push_back(part->bitmapDatas().front()->clone());  // the hide disposes the buffers themselves

    form->hide(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return reported(reports, Screen::HIDDED); }, 3000));
    for (const ClipPtr& part : drawn())
        EXPECT_EQ(part, nullptr);

    form->show(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return form->tapsOn() && !form->dropDown().rows().empty(); }, 5000));
    step(500);
    const std::vector<ClipPtr> again = drawn();
    for (std::size_t i = 0; i < again.size(); ++i) {
        ASSERT_TRUE(again[i]) << "part " << i;
        EXPECT_NE(again[i]->displayListParent(), nullptr) << "part " << i;
        EXPECT_TRUE(samePixels(*again[i]->bitmapDatas().front(), *before[i])) << "part " << i;
    }
    EXPECT_EQ(valueOf(form->quantityButton(), "value_txt"), "12");
    EXPECT_TRUE(form->validateShown());
    openDropDown();  // the new box takes the taps
}

}  // namespace
