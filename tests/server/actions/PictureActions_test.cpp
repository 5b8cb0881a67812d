// image_small: the demo portraits, as picture bytes; image_post: members' uploads.

#include "harness/ServerFixture.h"

#include <QBuffer>
#include <QImage>

namespace server_test {
namespace {

// Fetches and uploads pictures through the server and checks the bytes, the refusal messages and
// the avatar token that user_infos reports. Test pictures are made in memory by encoded and jpeg;
// smallPicture, upload and ownPictToken wrap the signed requests. Uploads through the fixture go
// out as the rep, Julie, whose signing value repSigningValue derives from her code. The fixture
// has no set-up of its own, so each test must call startServer before its first request.
QByteArray repSigningValue()
{
    return hexDigest(QCryptographicHash::Sha1, kRepCode.toUtf8());
}

// The buffer writes straight into bytes, which therefore has to outlive it and is complete once
// save returns. The buffer must be open for writing before save is called.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 70);
    return bytes;
}

// A single flat colour compresses well, so even 900 by 900 pixels stays small enough to be
// accepted as an upload.
QByteArray jpeg(int width, int height, QRgb colour = 0xFF3366AA)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return encoded(image, "JPEG");
}

class PictureActionsTest : public ServerFixture {
protected:
    // Knows two viewers: the rep gets her own signing value and anyone else gets the team
    // leader's, so another token would need another branch here.
    HttpReply smallPicture(const QString& pictToken, const QString& viewer = kRepToken)
    {
        const QByteArray signingValue = viewer == kRepToken ? repSigningValue() : kLeadStrongHash;
        return postSignedIn(QStringLiteral("image_small"), viewer, signingValue, {{QStringLiteral("pict_token"), pictToken}});
    }
    HttpReply upload(const QByteArray& bytes, const QString& imageType = QStringLiteral("avatar"))
    {
        return postUpload(QStringLiteral("image_post"), kRepToken, repSigningValue(),
                          {{QStringLiteral("image_type"), imageType}}, bytes);
    }
    // Asks the server each time, so it shows the avatar as it is now, not as an upload reply
    // announced it.
    std::string ownPictToken()
    {
        return postSignedIn(QStringLiteral("user_infos"), kRepToken, repSigningValue()).json()["response"]["user"]["pict_token"];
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
        // One point near the corner and one near the middle of the 128 by 128 picture; a blank
        // image would fail.
        EXPECT_NE(image.pixel(2, 2), image.pixel(64, 50)) << "background and figure differ";
    }
}

TEST_F(PictureActionsTest, UnknownPictureIsRefusedAsJson)
{
    startServer();
    // None of these names a picture, and the SQL text has to be looked up like any other unknown
    // token, with the same message.
    for (const QString& token : {QStringLiteral("pict-nobody"), QString(), QStringLiteral("' OR 1=1 --")}) {
        const Json reply = smallPicture(token).json();
        EXPECT_EQ(reply["type"], "error") << token.toStdString();
        EXPECT_EQ(reply["message"], "unknown picture");
    }
}

TEST_F(PictureActionsTest, UploadedAvatarBecomesTheMembersPictureServedToTheCircle)
{
    startServer();
    const QByteArray picture = jpeg(900, 900);
    const Json reply = upload(picture).json();
    ASSERT_EQ(reply["success"], true) << reply.dump();
    const std::string token = reply["response"]["pict_token"];
    // The upload gets a new token; it does not replace the picture behind the old one.
    EXPECT_NE(token, "pict-julie");
    EXPECT_EQ(ownPictToken(), token);

    for (const QString& viewer : {kRepToken, kLeadToken}) {
        const HttpReply served = smallPicture(QString::fromStdString(token), viewer);
        // The bytes must come back exactly as sent, so an accepted upload is neither scaled nor
        // encoded again, even through image_small.
        EXPECT_EQ(served.body, picture) << viewer.toStdString();
    }
    // The same bytes are sent twice, so the token cannot depend on the content alone.
    EXPECT_NE(upload(picture).json()["response"]["pict_token"], token) << "every upload has a token of its own";
}

TEST_F(PictureActionsTest, UploadedPhotoIsServedButLeavesTheAvatar)
{
    startServer();
    const Json reply = upload(jpeg(900, 900), QStringLiteral("photo")).json();
    ASSERT_EQ(reply["success"], true) << reply.dump();
    EXPECT_EQ(smallPicture(QString::fromStdString(reply["response"]["pict_token"])).status, 200);
    // Only the image type differs from the avatar test, so the type decides whether the member's
    // picture changes.
    EXPECT_EQ(ownPictToken(), "pict-julie");
}

TEST_F(PictureActionsTest, UploadsThatAreNotASmallJpegAreRefusedAndChangeNothing)
{
    startServer();
    QImage png(40, 40, QImage::Format_RGB32);
    png.fill(Qt::red);
    // The first 200 bytes keep the JPEG start marker but not the whole picture, so a check of the
    // marker alone would let it through.
    const QByteArray truncated = jpeg(900, 900).left(200);
    QByteArray oversized = jpeg(64, 64);
    // A valid 64 by 64 JPEG followed by 2,097,152 zero bytes: its dimensions are fine and only the
    // byte count is over 2 MiB.
    oversized.append(QByteArray(static_cast<qsizetype>(2 * 1024 * 1024), '\0'));
    const struct {
        const char* name;
        QByteArray bytes;
        QString imageType;
        // Compared word for word, so a refusal for the wrong reason fails. "picture too large"
        // covers two limits: the padded file breaks the one on bytes, the 4000 by 8 picture the
        // one on dimensions.
        const char* message;
    } cases[] = {
        {"nothing", QByteArray(), QStringLiteral("avatar"), "no picture sent"},
        {"a PNG", encoded(png, "PNG"), QStringLiteral("avatar"), "not a JPEG picture"},
        {"text", QByteArrayLiteral("<?php echo 1; ?>"), QStringLiteral("avatar"), "not a JPEG picture"},
        {"a cut JPEG", truncated, QStringLiteral("avatar"), "not a JPEG picture"},
        {"over 2 MiB", oversized, QStringLiteral("avatar"), "picture too large"},
        {"too wide", jpeg(4000, 8), QStringLiteral("avatar"), "picture too large"},
        {"an unknown type", jpeg(900, 900), QStringLiteral("banner"), "unknown image type"},
        {"no type", jpeg(900, 900), QString(), "unknown image type"},
    };
    for (const auto& c : cases) {
        const Json reply = upload(c.bytes, c.imageType).json();
        EXPECT_EQ(reply["type"], "error") << c.name;
        EXPECT_EQ(reply["message"], c.message) << c.name;
        // A refusal must not hand out a picture token.
        EXPECT_FALSE(reply.contains("response")) << c.name;
    }
    EXPECT_EQ(ownPictToken(), "pict-julie");
}

TEST_F(PictureActionsTest, NobodyUploadsInAnotherMembersName)
{
    startServer();
    // Julie's signing value with Thomas's token: the signature does not match.
    const Json reply = postUpload(QStringLiteral("image_post"), kLeadToken, repSigningValue(),
                                  {{QStringLiteral("image_type"), QStringLiteral("avatar")}}, jpeg(900, 900))
                           .json();
    EXPECT_EQ(reply["type"], "error");
    // Read with Thomas's own signing value, since the check needs a request that the server
    // accepts.
    const Json thomas = postSignedIn(QStringLiteral("user_infos"), kLeadToken, kLeadStrongHash).json();
    EXPECT_EQ(thomas["response"]["user"]["pict_token"], "pict-thomas");
}

}  // namespace
}  // namespace server_test
