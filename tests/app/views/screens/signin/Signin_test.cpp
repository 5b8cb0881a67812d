// The sign-up wizard as a new user meets it: opened by the launch option before the
// access screen, against the stand-in server (which checks the signature and the
// fields) or against a canned server for replies of other shapes.

#include "harness/CannedServerApp.h"
#include "harness/LogCapture.h"
#include "models/AppEdition.h"

#include "data/LocalDataManager.h"
#include "models/Label.h"
#include "models/Model.h"
#include "views/alertBox/AlertBox.h"
#include "views/screens/signin/Signin.h"
#include "views/textFieldTool/TextFieldTool.h"

#include "runtime/crypto/Digest.h"
#include "runtime/net/PercentEncoding.h"
#include "runtime/display/TextField.h"
#include "runtime/text/TextCase.h"

#include <fstream>
#include <sstream>

namespace {

// Walks the sign-up wizard by taps and typed text, checking the message shown, the step reached,
// the values kept and the request sent. Language is step 1; company, first name, last name and
// e-mail are steps 2 to 5, which the fixture's helpers cross with next() and previous(). The
// wizard is reached through the global ScreenManager, so openWizard() has to run before a helper
// uses wizard(). Screens and messages move with stepped time: a check follows a step or a wait,
// and a message must be gone before the entry is used again.
std::string labelsFile()
{
    std::ifstream file(CIRCLE_LABELS_FILE, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class SigninTest : public CannedServerApp {
protected:
    void SetUp() override
    {
        CannedServerApp::SetUp();
        // Only openWizard(true) launches against the canned server, but the reply is set for the
        // whole class. It carries the labels from disk, because the tests look their messages up
        // by label.
        canned.setReply(Label::LABELS_FILE, {200, labelsFile()});
    }

    // Starts the app with the wizard's launch option; it stands at rest, taking taps.
    void openWizard(bool canned = false)
    {
        // Set ahead of either launch, because the option acts at the start. In this method canned
        // is the flag, which hides the fixture's server of the same name.
        edition.openSigninAtStart(true);
        if (canned)
            launchCanned();
        else
            launch();
        // The screen manager may not exist yet just after the launch, so it is tested before
        // signin() is asked for.
        ASSERT_TRUE(stepUntil([] { return ScreenManager::screenManager() && ScreenManager::screenManager()->signin(); },
                              10'000));
        ASSERT_TRUE(stepUntil([] { return atRest(wizard().languageSelector()); }, 5000));
        step(100);
    }
    static Signin& wizard() { return *ScreenManager::screenManager()->signin(); }
    // A clip still sliding is on stage too, so its x must also have reached offsetX exactly.
    static bool atRest(const ClipPtr& clip) { return clip->onStage() && clip->x() == clip->offsetX; }

    // Takes x and y as the clip's top left corner on the stage. A share of 0.32 on a clip at x 100
    // and 400 wide taps at x 228, halfway down its height.
    void tapOn(const ClipPtr& clip, double share = 0.5)
    {
        tap(clip->x() + clip->width() * share, clip->y() + clip->height() / 2);
    }
    // "next" or "previous", then the time the step change takes.
    void next()
    {
        tapOn(wizard().nextButton());
        step(1300);
    }
    void previous()
    {
        tapOn(wizard().previousButton());
        step(1300);
    }
    // Types into the step's entry (emptied first) and goes on.
    void enter(const std::string& text)
    {
        // Without this the typed text would join the stored value the step filled in. typeText()
        // names no field, so the entry must hold the focus.
        wizard().entry().setText("");
        runtime().typeText(text);
        next();
    }
    // From the language to the e-mail step, with these values.
    void walkToEmail(const std::string& company = "Bakkerij Jansen", const std::string& firstname = "Anke",
                     const std::string& lastname = "De Vries")
    {
        // The middle of the selector picks nl. next() leads from step 1 to 2 and the three entries
        // lead on to 5, where nothing is typed yet.
        tapOn(wizard().languageSelector(), 0.5);
        next();
        enter(company);
        enter(firstname);
        enter(lastname);
        ASSERT_EQ(wizard().step(), 5);
    }

    // The text of the toast or alert on screen, once it has faded in.
    std::string shownMessage()
    {
        // An ASSERT_ macro cannot be used in a function that returns a value, so a message that
        // fails to come is recorded and the text is read all the same.
        EXPECT_TRUE(stepUntil([] { return AlertBox::isShowing(); }, 5000));
        step(400);
        return TextFieldTool::textField().text();
    }
    // Waits for the toast or alert to go.
    void messageGone() { ASSERT_TRUE(stepUntil([] { return !AlertBox::isShowing(); }, 10'000)); step(500); }

    // The alert's buttons above the dim layer: box, text, then the buttons.
    void tapAlertButton(std::size_t index)
    {
        const ClipPtr layer = ClipPooler::clip(FenrowClipPooler::OCCULTATION);
        const auto& all = stage().children();
        const int depth = stage().getChildIndex(*layer->bmp());
        // With the dim layer at index 7 the box is 8, the text 9 and the first button 10, so at
        // least 11 children are needed. The check keeps the index below inside the list.
        ASSERT_GT(static_cast<int>(all.size()), depth + 3 + static_cast<int>(index));
        const auto& button = *all[static_cast<std::size_t>(depth) + 3 + index];
        tap(button.x() + button.width() / 2, button.y() + button.height() / 2);
        step(600);
    }
    // Goes as far as the answer yes, the alert's first button. The reply is not waited for: the
    // caller reads its message next with shownMessage().
    void sendWithYes(const std::string& email)
    {
        wizard().entry().setText("");
        runtime().typeText(email);
        tapOn(wizard().nextButton());
        EXPECT_EQ(shownMessage(), Label::label("signin-valide-email"));
        EXPECT_FALSE(wizard().entry().onStage()) << "no entry under an alert";
        tapAlertButton(0);
    }
};

TEST_F(SigninTest, LanguageIsAskedFirstThenChosenByTheShareOfTheSelectorTapped)
{
    openWizard();
    // With a language already set in the app, the refusal below can only come from the wizard
    // wanting its own choice.
    EXPECT_FALSE(Model::getText(Model::LANGUAGE).empty());  // the app has a language already
    tapOn(wizard().nextButton());
    EXPECT_EQ(shownMessage(), Label::label("signin-error-langue", "en"));
    EXPECT_EQ(wizard().step(), 1);
    messageGone();

    // 0.32 and 0.34 lie on either side of one third and must give fr and nl, which pins that
    // border. The border of en is only known to lie between 0.5 and 0.7.
    const struct {
        double share;
        const char* language;
    } taps[] = {{0.32, "fr"}, {0.5, "nl"}, {0.7, "en"}, {0.34, "nl"}};
    // The wizard stays on step 1 throughout, so the button and the title have to be redrawn by the
    // tap itself, and a later tap replaces an earlier choice.
    for (const auto& t : taps) {
        tapOn(wizard().languageSelector(), t.share);
        EXPECT_EQ(wizard().language(), t.language) << t.share;
        EXPECT_EQ(Model::getText(Model::LANGUAGE), t.language) << "the app's language, at once";
        EXPECT_EQ(wizard().nextButton()->mc()->text("texte_txt")->text(),
                  rt::upperCase(Label::label("next-button", t.language)));
        EXPECT_EQ(wizard().languageSelector()->mc()->text("title_txt")->text(),
                  rt::upperCase(Label::label("signin-votre-langue", t.language)));
    }
    tapOn(wizard().languageSelector(), 0.1);
    saveStage("signin-language-fr");
    next();
    EXPECT_EQ(wizard().step(), 2);
    EXPECT_EQ(wizard().panel()->mc()->text("title_txt")->text(), rt::upperCase(Label::label("signin-company-name", "fr")));
    EXPECT_TRUE(wizard().entry().hasFocus());
    saveStage("signin-company-fr");
}

TEST_F(SigninTest, EachTextStepFiltersAndLimitsItsEntry)
{
    openWizard();
    tapOn(wizard().languageSelector(), 0.5);
    next();
    // Characters outside the step's set are dropped, not converted. In the company "&", "_" and
    // "!" go while both spaces around "&" stay, hence the double space; the e-mail loses its
    // capitals, "_", "+" and the space, which leaves "bcde@x.". The rows stand in the order of
    // steps 2 to 5.
    const struct {
        const char* typed;
        const char* kept;
    } company{"Café-Noël 2 & Co_!", "Café-Noël 2  Co"}, firstname{"Jean-Luc 3rd", "Jean-Luc rd"},
        lastname{"O'Brien Œuvre", "OBrien Œuvre"}, email{"Ab_c+d e@x.BE", "bcde@x."};
    for (const auto& [typed, kept] : {company, firstname, lastname, email}) {
        SCOPED_TRACE(typed);
        wizard().entry().setText("");
        runtime().typeText(typed);
        EXPECT_EQ(wizard().entry().text(), kept);
        wizard().entry().setText("");
        runtime().typeText(std::string(60, 'a'));
        // size() counts bytes, which equals characters here because "a" takes one byte. Of the 60
        // typed, 35 stay on steps 2 to 4 and 55 on the e-mail step.
        EXPECT_EQ(wizard().entry().text().size(), wizard().step() == 5 ? 55u : 35u);
        // "Anne" moves steps 2 to 4 on. On step 5 the empty address is refused, which keeps the
        // step and raises the message that messageGone() waits for after the loop.
        enter(wizard().step() == 5 ? "" : "Anne");
    }
    EXPECT_EQ(wizard().entry().keyboard(), rt::SoftKeyboard::Email);

    // Back from the e-mail: the last name takes 35 characters again, names only.
    messageGone();
    // A limit of 55 or the e-mail keyboard left over from step 5 would show up in the checks that
    // follow.
    previous();
    ASSERT_EQ(wizard().step(), 4);
    wizard().entry().setText("");
    runtime().typeText(std::string(50, 'b') + "9");
    EXPECT_EQ(wizard().entry().text(), std::string(35, 'b'));
    EXPECT_EQ(wizard().entry().keyboard(), rt::SoftKeyboard::Default);
}

TEST_F(SigninTest, TextIsCleanedAndAnEmptyValueKeepsTheStep)
{
    openWizard();
    tapOn(wizard().languageSelector(), 0.1);
    next();
    // The outer spaces go and the inner run of three becomes one.
    enter("  Bakkerij   Jansen  ");
    EXPECT_EQ(wizard().company(), "Bakkerij Jansen");
    EXPECT_EQ(wizard().step(), 3);

    wizard().entry().setText("");
    // Four spaces clean down to nothing, so this counts as an empty value although something was
    // typed.
    runtime().typeText("    ");
    tapOn(wizard().nextButton());
    EXPECT_EQ(shownMessage(), Label::label("signin-error-firstname"));
    EXPECT_FALSE(wizard().entry().onStage());
    saveStage("signin-empty-firstname");
    messageGone();
    EXPECT_EQ(wizard().step(), 3);
    EXPECT_TRUE(wizard().entry().onStage());
    EXPECT_TRUE(wizard().entry().hasFocus());
    EXPECT_EQ(wizard().entry().text(), "") << "the cleaned text, written back";
}

TEST_F(SigninTest, GoingBackShowsTheStoredValuesNotWhatWasTypedWithoutNext)
{
    openWizard();
    tapOn(wizard().languageSelector(), 0.5);
    next();
    enter("Acme");
    enter("Anne");
    ASSERT_EQ(wizard().step(), 4);
    previous();
    EXPECT_EQ(wizard().step(), 3);
    EXPECT_EQ(wizard().entry().text(), "Anne");
    // The entry holds the stored "Anne" when this is typed. Whatever it then contains must not
    // reach firstname(), as only "next" stores a value.
    runtime().typeText("Marie");  // left without "next"
    previous();
    EXPECT_EQ(wizard().step(), 2);
    EXPECT_EQ(wizard().entry().text(), "Acme");
    // Step 2 passes with its stored "Acme" untouched, and step 3 is filled again from the stored
    // first name.
    next();
    EXPECT_EQ(wizard().entry().text(), "Anne");
    EXPECT_EQ(wizard().firstname(), "Anne");

    previous();
    previous();
    EXPECT_EQ(wizard().step(), 1);
    EXPECT_FALSE(wizard().entry().onStage()) << "no entry on the language step";
    EXPECT_TRUE(atRest(wizard().languageSelector()));
}

TEST_F(SigninTest, InvalidAddressIsToldAndAnExistingOneRefusedUntilANewOneIsSent)
{
    // Created before the app starts, so that the whole run is captured for the check at the end.
    LogCapture log;
    openWizard();
    walkToEmail();
    // Nothing at all, no domain after the "@", and no "@": these are told at once, without the
    // question that sendWithYes() expects.
    for (const char* invalid : {"", "anke@", "anke.bakkerij.nl"}) {
        wizard().entry().setText("");
        runtime().typeText(invalid);
        tapOn(wizard().nextButton());
        EXPECT_EQ(shownMessage(), Label::label("signin-error-email")) << invalid;
        messageGone();
        EXPECT_TRUE(wizard().entry().onStage());
    }

    const std::string taken = "camille.martin@demo-circle.test";
    sendWithYes(taken);
    // The address is refused, yet its SHA-1 digest is in the store: the token is set by sending,
    // not by success. The next send must replace it.
    EXPECT_EQ(LocalDataManager::getLocalData(LocalDataManager::ACCESS_TOKEN), rt::Record(rt::sha1Hex(taken)));
    EXPECT_EQ(shownMessage(), Label::label("signin-error-email-exits"));
    messageGone();
    EXPECT_EQ(wizard().step(), 5);
    EXPECT_TRUE(wizard().entry().hasFocus());
    EXPECT_EQ(wizard().company(), "Bakkerij Jansen") << "the values are kept";

    // The server takes an address only when query and body carry the same, signed with its digest.
    const std::string fresh = "anke.de-vries@bakkerij.nl";
    sendWithYes(fresh);
    EXPECT_EQ(LocalDataManager::getLocalData(LocalDataManager::ACCESS_TOKEN), rt::Record(rt::sha1Hex(fresh)));
    // Success comes as two alerts in a row, the first naming the address. The wizard gives way to
    // the access screen once both have been answered.
    EXPECT_EQ(shownMessage(), Label::label("signin-data-send1") + " " + fresh);
    saveStage("signin-sent");
    tapAlertButton(0);
    EXPECT_EQ(shownMessage(), Label::label("signin-data-send2"));
    tapAlertButton(0);

    ASSERT_TRUE(waitForAccessField()) << "the access screen follows the wizard";
    EXPECT_EQ(ScreenManager::screenManager()->signin(), nullptr);
    for (const std::string& address : {taken, fresh})
        EXPECT_FALSE(log.contains(address)) << "an e-mail address was logged";
}

TEST_F(SigninTest, PreviousOnTheFirstStepClearsTheValuesAndLeadsToTheAccessScreen)
{
    openWizard();
    tapOn(wizard().languageSelector(), 0.7);
    // Step 1 has no step before it, so the same button leaves the wizard instead.
    previous();
    ASSERT_TRUE(waitForAccessField());
    EXPECT_EQ(ScreenManager::screenManager()->signin(), nullptr);
    step(1000);
    saveStage("signin-then-access");
}

TEST_F(SigninTest, ReplyOfAnotherShapeIsTheSendErrorAndKeepsTheStep)
{
    // The first four replies fail as transfer, as text or as record. The last is a well-formed
    // error, but not the one for an address already taken, so it must get the general message too.
    const struct {
        const char* what;
        CannedHttpServer::Reply reply;
    } replies[] = {
        {"raw bytes", {200, "<html>busy</html>"}},
        {"another record", {200, R"({"type":"response","success":true,"response":{"user":{}}})"}},
        {"an address that is no text", {200, R"({"type":"response","success":true,"response":{"signindatas":{"email":5}}})"}},
        {"a failed transfer", {500, ""}},
        {"an error of another number", {200, R"({"type":"error","success":false,"errnum":"9001"})"}},
    };
    openWizard(true);
    walkToEmail();
    int attempt = 0;
    for (const auto& r : replies) {
        SCOPED_TRACE(r.what);
        // Set before the send, so the new reply is the one this round meets.
        canned.setReply(NetworkDataManager::SIGNIN_NEW, r.reply);
        // Each send after a refusal goes out with the address as it was changed.
        const std::string address = "anke" + std::to_string(++attempt) + "@bakkerij.nl";
        sendWithYes(address);
        EXPECT_EQ(shownMessage(), Label::label("error-send-data"));
        // The request is copied, and the route is checked first because back() is just the latest
        // request of whatever kind. The number in the address, anke1 to anke5, keeps an earlier
        // round's request from matching.
        const CannedHttpServer::Seen sent = canned.seen().back();
        ASSERT_EQ(CannedHttpServer::routeOf(sent.target), NetworkDataManager::SIGNIN_NEW);
        const std::string encoded = rt::percentEncode(address);
        EXPECT_NE(sent.target.find("email=" + encoded), std::string::npos) << sent.target;
        // The body carries the record as percent-encoded JSON text, so the quoted fragment is
        // encoded the same way before it is searched for.
        EXPECT_NE(sent.body.find(rt::percentEncode("\"email\":\"" + address + "\"")), std::string::npos) << sent.body;
        messageGone();
        // The next round types straight into this entry, so it relies on the step being kept.
        EXPECT_EQ(wizard().step(), 5);
        EXPECT_TRUE(wizard().entry().onStage());
    }
}

}  // namespace
