// Reading the envelope of an action, apart from the HTTP layer.

#include "ActionRequest.h"

#include <gtest/gtest.h>

namespace server_test {
namespace {

// The app sends the envelope's `group_token` first and a screen's own one after it,
// meaning the screen's; a form-parsing web server keeps the later of two equal keys.
TEST(ActionRequestTest, LaterOfTwoEqualKeysCountsInQueryAndBody)
{
    QString error;
    const auto request = server::readActionRequest(
        "as=tolvane&action=user_listv3&user_token=u-grp-nadia&group_token=null&group_token=group-south&hash=0",
        "data=%7B%22page%22%3A1%7D&data=%7B%22page%22%3A2%7D", "application/x-www-form-urlencoded", error);
    ASSERT_TRUE(request) << error.toStdString();
    EXPECT_EQ(request->query.value(u"group_token").value_or(QString()).toStdString(), "group-south");
    EXPECT_EQ(request->data, server::Json({{"page", 2}}));
}

// The signature covers the envelope's own `user_token`: a screen's repeated one
// (ranking_classement names another member) is a parameter, never the caller.
TEST(ActionRequestTest, TheCallerIsTheEnvelopesUserTokenAndARepeatedOneIsAParameter)
{
    QString error;
    const auto request = server::readActionRequest(
        "as=tolvane&action=ranking_classement&user_token=u-dc-julie&group_token=g&user_token=u-dc-emma&hash=0", "",
        "application/x-www-form-urlencoded", error);
    ASSERT_TRUE(request) << error.toStdString();
    EXPECT_EQ(request->userToken.toStdString(), "u-dc-julie");
    EXPECT_EQ(request->query.value(u"user_token").value_or(QString()).toStdString(), "u-dc-emma");
}

// A posted record nested far deeper than any the app sends is refused before it is
// built, so copying or answering it cannot overflow the stack.
TEST(ActionRequestTest, DataNestedTooDeepIsRefusedAndShallowDataIsRead)
{
    const auto nested = [](std::size_t depth) {
        return "data=" + QByteArray(qsizetype(depth), '[') + QByteArray(qsizetype(depth), ']');
    };
    QString error;
    EXPECT_TRUE(server::readActionRequest("action=a", nested(64), "application/x-www-form-urlencoded", error))
        << error.toStdString();
    for (const std::size_t depth : {65u, 100000u}) {
        error.clear();
        EXPECT_FALSE(server::readActionRequest("action=a", nested(depth), "application/x-www-form-urlencoded", error))
            << depth;
        EXPECT_EQ(error.toStdString(), "the data field nests too deep") << depth;
    }
}

}  // namespace
}  // namespace server_test
