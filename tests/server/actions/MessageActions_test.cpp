// message_post, message_list and message_delete: who receives what, resends stored
// once, and each member reaching only their own messages.

#include "harness/ServerFixture.h"

namespace server_test {
namespace {

using server::Edition;

// Posts, lists and deletes messages as demo members and checks what each inbox and unread count
// holds afterwards. act signs and sends any action; the other helpers call it and cut out the part
// of the reply a test needs. Emma's inbox starts with one message in these tests, so the sizes
// expected later count from one. Refused requests are followed by another look at the inbox,
// because an error reply alone does not show that nothing was stored or removed.
const QString kEmmaToken = QStringLiteral("u-dc-emma");
const QByteArray kEmmaSigning = hexDigest(QCryptographicHash::Sha1, QByteArrayLiteral("DemoRep00003"));
const QString kInesToken = QStringLiteral("u-tl-ines");
const QByteArray kInesSigning = hexDigest(QCryptographicHash::Sha1, QByteArrayLiteral("DemoLead0002"));

class MessageActionsTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        startServer();
    }
    // params carries plain request fields, such as the message token of a delete, while data
    // carries the JSON of a post. Neither goes into the hash, so the same user and action hash
    // alike whatever is sent with them.
    Json act(const QString& action, const QString& user, const QByteArray& signing, const Fields& params = {},
             const Json& data = nullptr)
    {
        return postAction(action, user, requestHash(Edition::Tolvane, action, user, signing), params, data).json();
    }
    // Returned by value because the reply it is taken from ends with this statement. A reply
    // without messages gives a null value here, not an exception.
    Json inbox(const QString& user, const QByteArray& signing)
    {
        return act(QStringLiteral("message_list"), user, signing)["response"]["messages"];
    }
    Json inesPosts(const Json& data) { return act(QStringLiteral("message_post"), kInesToken, kInesSigning, {}, data); }
    // The count comes from the poll action, not from message_list, so it checks a second path to
    // the same messages.
    Json unread(const QString& user, const QByteArray& signing)
    {
        return act(QStringLiteral("server_updated"), user, signing)["response"]["unread_messages"];
    }
};

TEST_F(MessageActionsTest, InboxListsTheCallersMessagesWithTheSendersNames)
{
    const Json messages = inbox(kEmmaToken, kEmmaSigning);
    // This tells a real list from the null of a refused request before the size and the first
    // element are used.
    ASSERT_TRUE(messages.is_array());
    ASSERT_EQ(messages.size(), 1u);
    const Json& message = messages[0];
    EXPECT_EQ(message["message_token"], "msg-4");
    EXPECT_EQ(message["from_token"], "u-tl-ines");
    EXPECT_EQ(message["firstname"], "Inès");
    EXPECT_EQ(message["lastname"], "Blanc");
    EXPECT_EQ(message["date"], "06/01/2026 17:30");
    EXPECT_EQ(message["short"], "Great week, Emma: keep it up!");
    // At 29 characters this text comes back whole in both short and body.
    EXPECT_EQ(message["body"], "Great week, Emma: keep it up!");
    EXPECT_TRUE(message["pict_token"].is_string());
}

TEST_F(MessageActionsTest, PostedMessageReachesEachRecipientsInboxAndUnreadCount)
{
    // Two strings in inner braces make a JSON array of two recipients; the outer pairs, each
    // starting with a key, make the object.
    const Json reply = inesPosts({{"body", "Point d'équipe demain 9 h"}, {"destList", {"u-dc-emma", "u-tl-thomas"}},
                                  {"client_message_id", "c-1"}});
    ASSERT_EQ(reply["success"], true) << reply.dump();

    const Json emma = inbox(kEmmaToken, kEmmaSigning);
    // One message from the start plus the one just posted.
    ASSERT_EQ(emma.size(), 2u);
    EXPECT_EQ(emma[0]["body"], "Point d'équipe demain 9 h") << "newest first";
    EXPECT_EQ(emma[0]["from_token"], "u-tl-ines");
    EXPECT_EQ(unread(kEmmaToken, kEmmaSigning)["nbr"], 2);
    // Both of Emma's messages come from Inès, so this holds whichever of them the server takes the
    // sender from.
    EXPECT_EQ(unread(kEmmaToken, kEmmaSigning)["user_token"], "u-tl-ines");

    const QByteArray thomasSigning = kLeadStrongHash;
    // The new post is one of the three, so Thomas had two before it.
    EXPECT_EQ(inbox(kLeadToken, thomasSigning).size(), 3u);
}

TEST_F(MessageActionsTest, ResendWithTheSameClientIdIsStoredOnce)
{
    const Json post{{"body", "Une fois"}, {"destList", {"u-dc-emma"}}, {"client_message_id", "c-repeat"}};
    // The repeats must succeed too: a client that missed the first answer can send the same post
    // again and still be told it went through.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(inesPosts(post)["success"], true) << "attempt " << attempt;
    // Three posts with one id add one message: 1 + 1 = 2.
    EXPECT_EQ(inbox(kEmmaToken, kEmmaSigning).size(), 2u);

    // Body and recipient stay the same and only the id changes, so the third message shows that
    // resends are recognised by the id and not by the content.
    Json another = post;
    another["client_message_id"] = "c-other";
    ASSERT_EQ(inesPosts(another)["success"], true);
    EXPECT_EQ(inbox(kEmmaToken, kEmmaSigning).size(), 3u) << "a new id is a new message";
}

TEST_F(MessageActionsTest, MalformedPostsAndRecipientsOutsideTheCircleAreRefusedAndStoreNothing)
{
    // The last two cases put Emma beside a recipient that is not valid. The whole post must be
    // refused, with no delivery to the valid half, which the inbox size after the loop confirms.
    const Json cases[] = {
        nullptr,
        Json::array(),
        {{"body", "   \n "}, {"destList", {"u-dc-emma"}}},
        {{"body", 12}, {"destList", {"u-dc-emma"}}},
        {{"body", "Bonjour"}},
        {{"body", "Bonjour"}, {"destList", Json::array()}},
        {{"body", "Bonjour"}, {"destList", "u-dc-emma"}},
        {{"body", "Bonjour"}, {"destList", {"u-dc-emma", 7}}},
        {{"body", "Bonjour"}, {"destList", {"u-dc-emma", "u-elsewhere"}}},
    };
    for (const Json& data : cases) {
        const Json reply = inesPosts(data);
        EXPECT_EQ(reply["type"], "error") << data.dump();
    }
    EXPECT_EQ(inbox(kEmmaToken, kEmmaSigning).size(), 1u);
}

TEST_F(MessageActionsTest, DeleteRemovesOnlyTheCallersOwnMessage)
{
    const Fields msg4{{QStringLiteral("message_token"), QStringLiteral("msg-4")}};
    // Tried while the message still exists; after Emma's delete an error would say nothing about
    // ownership.
    EXPECT_EQ(act(QStringLiteral("message_delete"), kInesToken, kInesSigning, msg4)["type"], "error")
        << "the sender does not own the recipient's copy";
    EXPECT_EQ(inbox(kEmmaToken, kEmmaSigning).size(), 1u);

    const Json deleted = act(QStringLiteral("message_delete"), kEmmaToken, kEmmaSigning, msg4);
    EXPECT_EQ(deleted["success"], true) << deleted.dump();
    EXPECT_TRUE(inbox(kEmmaToken, kEmmaSigning).empty());
    EXPECT_EQ(unread(kEmmaToken, kEmmaSigning)["nbr"], 0);
    EXPECT_EQ(act(QStringLiteral("message_delete"), kEmmaToken, kEmmaSigning, msg4)["type"], "error")
        << "already gone";
}

}  // namespace
}  // namespace server_test
