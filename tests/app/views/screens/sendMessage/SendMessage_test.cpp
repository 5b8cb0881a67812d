// The compose screen: the text field and its cleaning, recipients checked before the
// text, the preset recipients, message_post with one client id for all its attempts,
// the spaced resends and the retry alert, the reply's original deleted only once the
// reply is delivered, and the way back.

#include "harness/CannedHttpServer.h"
#include "harness/SignedInWidgetsFixture.h"
#include "harness/UidShape.h"

#include "models/AppEdition.h"
#include "models/Label.h"
#include "views/alertBox/AlertBox.h"
#include "views/screens/sendMessage/MessageArea.h"
#include "views/screens/sendMessage/SendMessage.h"
#include "views/textFieldTool/TextFieldTool.h"

#include "runtime/display/TextField.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Both replies are sent with HTTP status 200 in the tests below, so a refusal can be told from a
// delivery only by reading the body.
const std::string kDelivered = R"({"type":"response","success":true,"response":{}})";
const std::string kRefused = R"({"type":"error","success":false,"message":"message not stored"})";

const rt::Record kEmma{{"user_token", "u-emma"}, {"pict_token", "pict-u-emma"}};
const rt::Record kHugo{{"user_token", "u-hugo"}, {"pict_token", "pict-u-hugo"}};

// The JSON of a form body's `data` field.
rt::Record postedData(const std::string& body)
{
    // Everything after the prefix is taken as the value, so `data` has to be the first and only
    // field of the form. A body that starts otherwise gives a null record.
    const std::string prefix = "data=";
    if (body.rfind(prefix, 0) != 0)
        return nullptr;
    std::string json;
    for (std::size_t i = prefix.size(); i < body.size(); ++i) {
        // `%7B` becomes `{`: the two digits are read as hexadecimal 7B, which is 123, and `i`
        // skips them. A typed plus arrives as `%2B` and stays a plus, while a bare `+` stands for
        // a space. A percent sign without two characters after it is copied as it is.
        if (body[i] == '%' && i + 2 < body.size()) {
            json += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            json += body[i] == '+' ? ' ' : body[i];
        }
    }
    // With the last argument false, text that is not JSON gives a discarded value and no
    // exception.
    return rt::Record::parse(json, nullptr, false);
}

TEST(MessageAreaClean, TrimsAndTurnsEachLineBreakIntoOneSpaceWithoutCollapsing)
{
    // Each break character counts for itself, so `\r\n` leaves two spaces where `\n` or `\r`
    // leaves one. Breaks at the ends are trimmed away with the other white space, which is how a
    // text of nothing but breaks, tabs and spaces ends up empty. Accents and emoji must pass
    // unchanged.
    const struct {
        const char* typed;
        const char* sent;
    } rows[] = {
        {"Hello\nworld", "Hello world"},
        {"Hello\r\nworld", "Hello  world"},
        {"Hello\rworld", "Hello world"},
        {"  padded\t ", "padded"},
        {"\n\n first \n\n", "first"},
        {"many   spaces  stay", "many   spaces  stay"},
        {" \r\n \t\n ", ""},
        {"", ""},
        {"Été\n😀", "Été 😀"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MessageArea::clean(row.typed), row.sent) << row.typed;
}

// Runs one compose screen against a canned server. Tests read the screen's reports from `calls`
// and its requests from the server's log, and a test that needs another reply sets it before
// sending.
class SendMessageTest : public SignedInWidgetsFixture {
protected:
    void SetUp() override
    {
        SignedInWidgetsFixture::SetUp();
        // Set before the screen is made, so that its requests go to the canned server.
        core().edition.overrideRootUrl(server.rootUrl());
        // The language decides the English texts expected below, and the role decides which user
        // lists the picker offers.
        User::setDatas({{"user_token", "u-julie"}, {"role", "dc"}, {"language", "en"}, {"team_token", "team-lille"},
                        {"circle_token", "circle-demo"}, {"group_token", "group-north"}});
        // Sending and deleting succeed unless a test says otherwise; pictures are not found.
        server.setReply("message_post", {200, kDelivered});
        server.setReply("message_delete", {200, kDelivered});
        server.setReply("image_small", {404, ""});
        screen = std::make_shared<SendMessage>(FenrowClipPooler::SEND_MESSAGE_BG, recorder(calls));
        EXPECT_TRUE(stepUntil([this] { return count("ready") == 1; }, 1000));
    }
    void TearDown() override
    {
        // The screen goes before the base fixture takes down what the screen was built on.
        screen->destroy();
        screen.reset();
        SignedInWidgetsFixture::TearDown();
    }

    void showWith(rt::Record users = nullptr, const std::string& replyTo = "")
    {
        // Null means that the screen's own list is left alone, which is how the tests see whether
        // an earlier visit left recipients behind. The reply token, by contrast, is set at each
        // call, so the default clears an earlier one.
        if (!users.is_null())
            screen->setUsersList(std::move(users));
        screen->setReplyTo(replyTo);
        // A screen may be shown several times in a test, so the wait is for one more report than
        // before: on a second show, for the count to go from 1 to 2.
        const int before = count("showed");
        screen->show(Screen::DIRECTION_RIGHT);
        ASSERT_TRUE(stepUntil([&] { return count("showed") == before + 1; }, 2000));
    }
    int count(const std::string& type) const
    {
        int n = 0;
        for (const CallbackData& call : calls)
            n += call.type == type;
        return n;
    }
    // The text part exists only while the screen is shown, so this is null before the first show
    // and after a hide. Ask for the field again after each show; a pointer kept from an earlier
    // one is no longer good.
    rt::NativeTextField* field() const { return screen->area() ? screen->area()->field() : nullptr; }
    void tapSend()
    {
        // Needs a shown screen, since the text part is used without a null check.
        const Clip& button = *screen->area()->button();
        tap(button.x() + button.width() / 2, button.y() + button.height() / 2);
    }
    std::string shownText() { return TextFieldTool::textField().text(); }
    // Lists the attempts in the order the server received them, refused ones included, so the size
    // is the number of attempts, `posts()[0]` the first and `back()` the latest. The log is
    // decoded anew at each call, which lets the waiting conditions see new requests.
    std::vector<rt::Record> posts() const
    {
        std::vector<rt::Record> found;
        for (const auto& seen : server.seen())
            if (CannedHttpServer::routeOf(seen.target) == "message_post")
                found.push_back(postedData(seen.body));
        return found;
    }
    // The last two children of the stage: the two-button alert's buttons.
    void tapAlertButton(int index)
    {
        const auto& children = stage().children();
        // Index 0 is the last child but one and index 1 the last: with 12 children, children 10
        // and 11. The alert must be on top of the stage when this is called.
        const auto& button = children.at(children.size() - 2 + index);
        tap(button->x() + button->width() / 2, button->y() + button->height() / 2);
    }

    CannedHttpServer server;
    std::vector<CallbackData> calls;
    std::shared_ptr<SendMessage> screen;
};

TEST_F(SendMessageTest, OpensWithAnEmptyStripAndAFocusedFieldOfTheMessageLook)
{
    showWith();
    EXPECT_TRUE(screen->strip()->liste().empty());
    ASSERT_NE(field(), nullptr);
    EXPECT_TRUE(field()->onStage());
    EXPECT_TRUE(field()->hasFocus());
    EXPECT_TRUE(field()->multiline());
    EXPECT_EQ(field()->autoCapitalize(), rt::AutoCapitalize::Sentence);
    EXPECT_TRUE(field()->autoCorrect());
    EXPECT_EQ(field()->keyboard(), rt::SoftKeyboard::Default);
    EXPECT_EQ(field()->color(), 0x333333u);
    EXPECT_EQ(field()->fontFamily(), "Open Sans Regular");
    EXPECT_DOUBLE_EQ(field()->fontSize(), u(28));
    EXPECT_EQ(field()->maxChars(), 250);
    EXPECT_EQ(field()->viewPort(), (rt::Rect{u(45), u(185), u(565), u(200)}));
    EXPECT_DOUBLE_EQ(screen->area()->areaClip()->y(), u(120));
    // The strip is placed on a whole pixel, hence the floor; the text part's place above is not
    // rounded.
    EXPECT_DOUBLE_EQ(screen->strip()->y(), std::floor(u(410)));
    EXPECT_EQ(screen->header()->mc()->text("title_txt")->text(), "NEW MESSAGE");
}

TEST_F(SendMessageTest, RecipientsAreCheckedBeforeTheText)
{
    showWith();
    // Both the recipients and the text are missing here, so the message that appears shows which
    // check comes first.
    tapSend();
    EXPECT_EQ(shownText(), "Please choose at least one recipient.");
    step(3000);

    screen->hide();
    step(1000);
    showWith(rt::Record::array({kEmma}));
    // White space alone is not empty as typed, but it is once cleaned, and it must be refused like
    // an empty field.
    runtime().typeText(" \n\n  ");
    tapSend();
    EXPECT_EQ(shownText(), "Your message is empty.");
    step(3000);
    // Covers both taps: neither refused send reached the server.
    EXPECT_TRUE(posts().empty());
}

TEST_F(SendMessageTest, TextStopsAt250CharactersWithoutSplittingACharacter)
{
    showWith();
    // One place is left after this. The emoji would make 251 units, so it is refused whole and the
    // text stays at 249. The `é` then takes place 250 although it is two bytes in UTF-8, and the
    // `b` after it is dropped.
    runtime().typeText(std::string(249, 'a'));
    runtime().typeText("😀");  // two units: it does not fit whole, so it does not go in
    EXPECT_EQ(field()->text(), std::string(249, 'a'));
    runtime().typeText("éb");
    EXPECT_EQ(field()->text(), std::string(249, 'a') + "é");
}

TEST_F(SendMessageTest, PresetRecipientsAreShownOnceAndLeavingEmptiesTextAndStrip)
{
    showWith(rt::Record::array({kEmma, kEmma}));
    ASSERT_EQ(screen->strip()->liste().size(), 2u) << "the strip shows the list as given";
    EXPECT_EQ(screen->picker().selectedUsers().records().size(), 1u) << "the selection is keyed by user_token";
    // Showing the screen uses the preset list up, so a later show without a list starts with no
    // recipients.
    EXPECT_TRUE(screen->usersList().empty());
    runtime().typeText("Hello");

    screen->hide();
    step(1000);
    EXPECT_EQ(count("hidded"), 1);
    EXPECT_EQ(field(), nullptr);
    showWith();
    EXPECT_TRUE(screen->strip()->liste().empty());
    EXPECT_EQ(field()->text(), "");
    EXPECT_TRUE(screen->picker().selectedUsers().records().empty());
}

TEST_F(SendMessageTest, HeaderStripAndTextPartAreFreedOnceHiddenAndDrawnAgainAsTheyWere)
{
    EXPECT_EQ(screen->header(), nullptr) << "nothing is drawn before the first show";
    showWith();
    ASSERT_NE(screen->header(), nullptr);
    ASSERT_NE(screen->strip(), nullptr);
    ASSERT_NE(screen->area(), nullptr);
    // A copy of its own, which the later drawing of the stage can't change.
    const rt::BitmapDataPtr first = runtime().renderStage()->clone();

    screen->hide();
    step(1000);
    EXPECT_EQ(screen->header(), nullptr);
    EXPECT_EQ(screen->strip(), nullptr);
    EXPECT_EQ(screen->area(), nullptr);
    showWith();
    // Compares the whole stage, so a part left out, moved or drawn twice by the second show would
    // be found.
    EXPECT_TRUE(runtime().renderStage()->differingArea(*first).isEmpty()) << "shown again, it looks the same";
}

TEST_F(SendMessageTest, DeliveredMessageCarriesCleanBodyRecipientsAndIdThenGoesBackThreeSecondsLater)
{
    // The records carry more than a token, but `destList` must hold the tokens alone, in the order
    // of the preset list.
    showWith(rt::Record::array({kEmma, kHugo}));
    runtime().typeText("Point demain\nà 9 h");
    tapSend();
    ASSERT_TRUE(stepUntil([&] { return posts().size() == 1; }, 2000));
    const rt::Record posted = posts()[0];
    EXPECT_EQ(posted["body"], "Point demain à 9 h");
    EXPECT_EQ(posted["destList"], rt::Record::array({"u-emma", "u-hugo"}));
    ASSERT_TRUE(posted["client_message_id"].is_string());
    EXPECT_TRUE(hasUidShape(posted["client_message_id"].get<std::string>()));
    // The request has been seen at this point, but the app still needs a moment to take in the
    // reply.
    step(100);
    EXPECT_EQ(shownText(), "Message sent!");

    // With the 100 ms above this makes 2.9 s since the request, just short of the 3 s; the next
    // step goes to 3.1 s, just past them.
    step(2800);
    EXPECT_EQ(count(SendMessage::CLICK_BACK), 0);
    step(200);
    EXPECT_EQ(count(SendMessage::CLICK_BACK), 1);
    // The back zone is off once a message is delivered.
    tap(u(40), u(50));
    EXPECT_EQ(count(SendMessage::CLICK_BACK), 1);
}

// Fault mended: the back after a delivery belonged to the visit that sent it, and
// threw out a composer opened again within those 3 s.
TEST_F(SendMessageTest, AComposerReopenedWithinThreeSecondsOfADeliveryStaysOnScreen)
{
    showWith(rt::Record::array({kEmma}));
    runtime().typeText("Point demain");
    tapSend();
    ASSERT_TRUE(stepUntil([&] { return posts().size() == 1; }, 2000));
    // Long enough for the reply to arrive, so the delivery is known to the screen before it is
    // hidden.
    step(500);
    screen->hide();  // the home corner takes the user away meanwhile
    step(600);
    showWith(rt::Record::array({kHugo}));
    // The new visit begins about 1.1 s after the delivery, so this wait runs well past the moment
    // at which the first visit's back would have come.
    step(3000);
    EXPECT_EQ(count(SendMessage::CLICK_BACK), 0);
}

// Fault mended: resends are spaced and share one client message id.
TEST_F(SendMessageTest, SixSpacedFailuresRaiseOneAlertAndRetryStartsSixMoreWithTheSameId)
{
    server.setReply("message_post", {200, kRefused});
    showWith(rt::Record::array({kEmma}));
    runtime().typeText("Hello");
    tapSend();
    ASSERT_TRUE(stepUntil([&] { return posts().size() == 1; }, 2000));
    step(300);
    // The first refusal is in by now; a resend without a pause would already show as a second
    // post.
    EXPECT_EQ(posts().size(), 1u) << "not resent at once";
    // Waits for attempts 2 to 6 one at a time, each with its own limit, so a failure names the
    // attempt that did not come. The length of the pauses is left open.
    for (std::size_t sent = 2; sent <= 6; ++sent) {
        ASSERT_TRUE(stepUntil([&] { return posts().size() >= sent; }, 20'000)) << sent;
        step(50);
    }
    // A quiet stretch as long as the limit for one resend: no seventh attempt may follow while the
    // alert is up.
    step(20'000);
    EXPECT_EQ(posts().size(), 6u);
    // The count is back at zero when the alert shows, so a retry gets six full attempts again.
    EXPECT_EQ(screen->sendingTries(), 0);
    // Only a part is looked for, because the alert's text holds more than this sentence.
    EXPECT_NE(shownText().find("The Internet connection failed."), std::string::npos) << shownText();

    tapAlertButton(0);  // retry
    ASSERT_TRUE(stepUntil([&] { return posts().size() >= 12; }, 60'000));
    step(20'000);
    EXPECT_EQ(posts().size(), 12u);
    // The id of the very first attempt must be on all 12, those after the retry included, since
    // they all carry the same message.
    const rt::Record id = posts()[0]["client_message_id"];
    for (const rt::Record& post : posts())
        EXPECT_EQ(post["client_message_id"], id);
}

// A delivery is a reply that says `success`: any other JSON is a failed attempt,
// resent later, and the screen stays with its text.
class SendMessageReply : public SendMessageTest, public testing::WithParamInterface<const char*> {};

TEST_P(SendMessageReply, WithoutSuccessIsAFailedAttemptSentAgain)
{
    server.setReply("message_post", {200, GetParam()});
    showWith(rt::Record::array({kEmma}));
    runtime().typeText("Hello");
    tapSend();
    ASSERT_TRUE(stepUntil([&] { return posts().size() == 1; }, 2000));
    step(100);
    EXPECT_NE(shownText(), Label::label("send-message-sent"));
    ASSERT_TRUE(stepUntil([&] { return posts().size() == 2; }, 20'000)) << "resent";
    // As long as the delay before the back that follows a delivery, so a reply wrongly taken for
    // one would be noticed here.
    step(3000);
    EXPECT_EQ(count(SendMessage::CLICK_BACK), 0);
    EXPECT_EQ(field()->text(), "Hello");
}

// Besides a plain refusal, the rows hold a list and a null in place of a record, a reply with no
// `success` at all, and one whose `success` is the text "true" and not the boolean.
INSTANTIATE_TEST_SUITE_P(Replies, SendMessageReply,
                         testing::Values(R"({"success":false})", "[]", R"({"type":"response","response":{}})",
                                         R"({"type":"response","success":"true","response":{}})", "null"));

// Fault mended: the original goes only once its reply is stored.
TEST_F(SendMessageTest, ReplyDeletesTheOriginalOnlyOnceDelivered)
{
    server.setReply("message_post", {200, kRefused});
    showWith(rt::Record::array({kEmma}), "msg-9");
    runtime().typeText("Thanks");
    tapSend();
    // All six attempts have to fail before the alert comes up; the wait after them gives it time
    // to show.
    ASSERT_TRUE(stepUntil([&] { return posts().size() >= 6; }, 60'000));
    step(20'000);
    tapAlertButton(1);  // cancel: the screen stays as it was
    step(1000);
    // Neither the failed attempts nor the cancel may touch the original.
    EXPECT_EQ(server.seenOn("message_delete"), 0u);
    EXPECT_EQ(field()->text(), "Thanks");
    EXPECT_EQ(screen->strip()->liste().size(), 1u);

    // The same visit goes on: text, recipient and reply token are still there, so a second tap on
    // send is enough.
    server.setReply("message_post", {200, kDelivered});
    tapSend();
    ASSERT_TRUE(stepUntil([&] { return server.seenOn("message_delete") == 1; }, 2000));
    // The delete is the last request seen, and its address must name the message that was
    // answered.
    EXPECT_NE(server.seen().back().target.find("message_token=msg-9"), std::string::npos);
    // The front is the first refused attempt and the back the delivered one. A retry from the
    // alert keeps its id, but a send begun after a cancel is a new one.
    EXPECT_NE(posts().back()["client_message_id"], posts().front()["client_message_id"]) << "a new send, a new id";
}

TEST_F(SendMessageTest, LeavingAReplyUnsentKeepsTheOriginal)
{
    showWith(rt::Record::array({kEmma}), "msg-9");
    screen->hide();
    step(1000);
    // The second visit is an ordinary message, with no reply token. Its delivery must not delete
    // the message that the first visit was going to answer.
    showWith(rt::Record::array({kEmma}));
    runtime().typeText("Another");
    tapSend();
    ASSERT_TRUE(stepUntil([&] { return posts().size() == 1; }, 2000));
    step(4000);
    EXPECT_EQ(server.seenOn("message_delete"), 0u);
}

TEST_F(SendMessageTest, BackZoneReportsClickBackAndTheRestOfTheHeaderDoesNot)
{
    showWith();
    // The count runs on through the test, so the tap outside the zone comes first, while zero is
    // still expected. Both taps are at the same height.
    tap(u(300), u(50));
    EXPECT_EQ(count(SendMessage::CLICK_BACK), 0);
    tap(u(40), u(50));
    EXPECT_EQ(count(SendMessage::CLICK_BACK), 1);
}

TEST_F(SendMessageTest, PlusButtonOpensThePickerForTheRoleAndOkKeepsThePresetRecipient)
{
    // The server offers nobody, so the recipient found after OK can only be the preset one.
    server.setReply("user_listv3", {200, rt::Record{{"type", "response"}, {"success", true},
                                                    {"response", {{"list", rt::Record::array()}}}}.dump()});
    // The server has no pictures in these tests, so Emma's is put in the cache beforehand.
    cachePicture("u-emma", 0xFF6B705C);
    showWith(rt::Record::array({kEmma}));
    runtime().typeText("Kept");
    // The strip stays the same object while the picker is open, so this reference still serves
    // after OK.
    const UserSelectedViewer& strip = *screen->strip();
    // The strip's own position is already in stage pixels; the offsets inside it are in layout
    // units, so only they go through `u`.
    tap(strip.x() + u(strip.plusButtonX() + 43), strip.y() + u(83 + 43));
    step(1000);
    ASSERT_TRUE(screen->picker().isOpen());
    const UserSelectorModel& config = screen->picker().config();
    EXPECT_EQ(config.context, "context_message");
    EXPECT_EQ(config.usersContext, (std::vector<std::string>{"users_context_tl", "users_context_dc"}));
    EXPECT_FALSE(field()->onStage()) << "the phone's field would float over the picker";
    EXPECT_FALSE(strip.active());

    const Clip& ok = *screen->picker().okButton();
    tap(ok.x() + ok.width() / 2, ok.y() + ok.height() / 2);
    step(1000);
    EXPECT_FALSE(screen->picker().isOpen());
    // Exactly one: OK must neither lose the preset recipient nor add it a second time.
    ASSERT_EQ(strip.liste().size(), 1u);
    EXPECT_EQ(strip.liste()[0]["user_token"], "u-emma");
    EXPECT_TRUE(field()->onStage());
    EXPECT_EQ(field()->text(), "Kept");
    EXPECT_TRUE(strip.active());
    saveStage("composer-recipients-and-text");
}

// The composer in French and in Dutch (saved to look at): its frame's title in the
// user's language, dark on the light page.
TEST_F(SendMessageTest, InFrenchAndDutchTheFramesTitleIsDarkOnTheLightPage)
{
    for (const auto& [language, title] : {std::pair{"fr", "VOTRE MESSAGE"}, std::pair{"nl", "UW BERICHT"}}) {
        SCOPED_TRACE(language);
        // The language is changed between two screens: the old one is destroyed first, and the new
        // one is made once the user's data are set. The last one made is left to TearDown.
        screen->destroy();
        User::setDatas({{"user_token", "u-julie"}, {"role", "dc"}, {"language", language}, {"team_token", "team-lille"},
                        {"circle_token", "circle-demo"}, {"group_token", "group-north"}});
        // Without this the old screen's "ready" would still count, and the wait below for exactly
        // one would fail.
        calls.clear();
        screen = std::make_shared<SendMessage>(FenrowClipPooler::SEND_MESSAGE_BG, recorder(calls));
        ASSERT_TRUE(stepUntil([this] { return count("ready") == 1; }, 1000));
        showWith(rt::Record::array({kEmma}));
        runtime().typeText("Bonjour");
        // This local name hides the fixture's `field()`: it is the frame's title, not the field
        // that is typed in.
        const auto field = screen->area()->areaClip()->mc()->text("title_txt");
        EXPECT_EQ(field->text(), title);
        EXPECT_EQ(field->textColor(), 0x3A4444u);
        saveStage(std::string("composer-") + language);
    }
}

}  // namespace
