// Messages end to end against the stand-in server: Inès writes to Emma from the
// compose screen; after a logout Emma signs in, her badge counts both her unread
// messages, and her inbox lists the new one first; deleting one there removes it
// from the server.

#include "harness/AppFixture.h"

#include "toolkit/system/AppStage.h"
#include "views/screens/dashboard/DCDashboard.h"
#include "views/screens/dashboard/Dashboard.h"
#include "views/screens/message/Badge.h"
#include "views/screens/message/MessageList.h"
#include "views/screens/sendMessage/SendMessage.h"

#include "runtime/display/TextField.h"

#include <memory>
#include <vector>

namespace {

class MessagesLive : public AppFixture {
protected:
    static const Badge& badge() { return *Dashboard::current()->badge(); }
    static MessageList* inbox() { return badge().messageList(); }
    void tapClip(const Clip& clip) { tap(clip.x() + clip.width() / 2, clip.y() + clip.height() / 2); }
    void signInAfresh(const std::string& code)
    {
        signIn(code);
        ASSERT_TRUE(stepUntil(signedIn, 15'000));
        ASSERT_TRUE(stepUntil([] { return Dashboard::current() && Dashboard::current()->badge(); }, 5000));
    }
    std::vector<std::string> rowTexts() const
    {
        std::vector<std::string> texts;
        for (const ClipPtr& row : inbox()->entries())
            texts.push_back(row->mc()->text("texte_txt")->text());
        return texts;
    }
};

TEST_F(MessagesLive, InesWritesToEmmaWhoSeesItCountedAndListedFirst)
{
    launch();
    signInAfresh("DemoLead0002");  // Inès
    {
        // The compose screen driven on its own, as the navigation will show it.
        std::vector<CallbackData> reports;
        rt::Trackable owner;
        auto compose = std::make_shared<SendMessage>(
            FenrowClipPooler::SEND_MESSAGE_BG,
            ComponentCallback(owner, "reports", [&](const CallbackData& data) { reports.push_back(data); }));
        compose->setUsersList(rt::Record::array({{{"user_token", "u-dc-emma"}, {"pict_token", ""}}}));
        compose->show(Screen::DIRECTION_RIGHT);
        ASSERT_TRUE(stepUntil([&] { return compose->area() && compose->area()->field() && compose->area()->field()->hasFocus(); }, 2000));
        runtime().typeText("Réunion d'équipe\nlundi 9 h");
        tapClip(*compose->area()->button());
        ASSERT_TRUE(stepUntil([&] { return !reports.empty() && reports.back().type == SendMessage::CLICK_BACK; }, 10'000));
        compose->destroy();
    }

    Main::reset(true);
    step(400);
    ASSERT_TRUE(waitForAccessField());
    signInAfresh("DemoRep00003");  // Emma
    ASSERT_TRUE(stepUntil([] { return DCDashboard::isShowed() && badge().value() == 2; }, 15'000));
    step(1500);  // the badge's bounce

    tapClip(*badge().clip());
    ASSERT_TRUE(stepUntil([] { return inbox() && inbox()->state() == MessageList::State::Listing; }, 5000));
    step(1000);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"1. Réunion d'équipe lundi 9 h", "2. Great week, Emma: keep it up!"}));
    EXPECT_EQ(inbox()->entries()[0]->mc()->text("nom_txt")->text(), "INÈS BLANC");
    saveStage("live-inbox-emma");

    // Delete the older one: it is gone at the next opening.
    const Clip& older = *inbox()->entries()[1];
    tap(older.x() + AppStage::scale() * 200, older.y() + AppStage::scale() * 40);
    step(700);
    ASSERT_TRUE(inbox()->messageOpened());
    const Clip& open = *inbox()->entries()[1];
    tap(AppStage::scale() * 580, open.y() + AppStage::scale() * 60);
    step(700);
    EXPECT_EQ(inbox()->entries().size(), 1u);
    tapClip(*badge().clip());
    step(1500);
    ASSERT_EQ(inbox()->state(), MessageList::State::Closed);
    tapClip(*badge().clip());
    ASSERT_TRUE(stepUntil([] { return inbox()->state() == MessageList::State::Listing; }, 5000));
    step(1000);
    EXPECT_EQ(rowTexts(), std::vector<std::string>{"1. Réunion d'équipe lundi 9 h"});
}

}  // namespace
