// image_small: the demo portraits, as picture bytes.

#include "harness/ServerFixture.h"

#include <QImage>

namespace server_test {
namespace {

class PictureActionsTest : public ServerFixture {
protected:
    HttpReply smallPicture(const QString& pictToken)
    {
        return postSignedIn(QStringLiteral("image_small"), kRepToken, hexDigest(QCryptographicHash::Sha1, kRepCode.toUtf8()),
                            {{QStringLiteral("pict_token"), pictToken}});
    }
};

TEST_F(PictureActionsTest, PortraitsComeAsPictureBytesInTheirFormat)
{
    startServer();
    const struct {
        QString pictToken;
        const char* format;
    } cases[] = {{QStringLiteral("pict-hugo"), "png"}, {QStringLiteral("pict-julie"), "jpeg"}};
    for (const auto& c : cases) {
        const HttpReply reply = smallPicture(c.pictToken);
        ASSERT_EQ(reply.status, 200) << c.format;
        EXPECT_TRUE(reply.json().is_discarded()) << c.format;  // bytes, not JSON
        QImage image;
        ASSERT_TRUE(image.loadFromData(reply.body, c.format)) << c.format;
        EXPECT_EQ(image.size(), QSize(128, 128));
        EXPECT_NE(image.pixel(2, 2), image.pixel(64, 50)) << "background and figure differ";
    }
}

TEST_F(PictureActionsTest, UnknownPictureIsRefusedAsJson)
{
    startServer();
    for (const QString& token : {QStringLiteral("pict-nobody"), QString(), QStringLiteral("' OR 1=1 --")}) {
        const Json reply = smallPicture(token).json();
        EXPECT_EQ(reply["type"], "error") << token.toStdString();
        EXPECT_EQ(reply["message"], "unknown picture");
    }
}

}  // namespace
}  // namespace server_test
