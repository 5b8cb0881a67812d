/*
 * Serves members' pictures and takes in uploads. picture looks for an uploaded file first and
 * otherwise draws the portrait from its two stored colours, encoding it anew on each request. An
 * upload goes through uploadRefusal and then store, which saves the bytes without checking them
 * again. Both lookups join the owner's `users` row, so a token from another circle finds nothing.
 */
#include "PictureLibrary.h"

#include "Database.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace server {

namespace {

const QString kPictureSql = QStringLiteral(R"(
    SELECT p.background, p.figure, p.format
    FROM pictures p JOIN users u ON u.user_token = p.user_token
    WHERE p.pict_token = ? AND u.circle_token = ?)");

const QString kUploadSql = QStringLiteral(R"(
    SELECT p.jpeg
    FROM uploaded_pictures p JOIN users u ON u.user_token = p.user_token
    WHERE p.pict_token = ? AND u.circle_token = ?)");

// How much of a pixel a shape covers, from its signed distance to the edge (inside < 0).
double coverage(double signedDistance)
{
    // An edge through the pixel's centre (distance 0) covers half of it; from 0.5 inside it is
    // covered fully, from 0.5 outside not at all. This gives shapes a soft edge one pixel wide.
    return std::clamp(0.5 - signedDistance, 0.0, 1.0);
}

QImage portrait(const QColor& background, const QColor& figure)
{
    constexpr double side = PictureLibrary::kSide;
    // With a side of 128 the head is a circle of radius 25.6 around (64, 51.2). The shoulders are
    // an ellipse centred on the bottom edge, so only the upper half shows, starting at y = 81.92,
    // about 5 pixels below the head.
    constexpr double headX = side / 2, headY = side * 0.4, headRadius = side * 0.2;
    constexpr double shouldersX = side / 2, shouldersY = side, shouldersRx = side * 0.38, shouldersRy = side * 0.36;

    QImage image(PictureLibrary::kSide, PictureLibrary::kSide, QImage::Format_RGB32);
    for (int y = 0; y < PictureLibrary::kSide; ++y) {
        for (int x = 0; x < PictureLibrary::kSide; ++x) {
            // Distances are measured from the pixel's centre, not its corner.
            const double px = x + 0.5, py = y + 0.5;
            const double head = std::hypot(px - headX, py - headY) - headRadius;
            // The scaled distance is 1 on the ellipse's edge; subtracting 1 and multiplying by the
            // vertical radius brings it back to pixels, exactly on the vertical axis and roughly
            // elsewhere.
            const double shoulders =
                (std::hypot((px - shouldersX) / shouldersRx, (py - shouldersY) / shouldersRy) - 1) * shouldersRy;
            const double a = std::max(coverage(head), coverage(shoulders));
            // `a` = 0 keeps the background and 1 gives the figure; a red of 58 and 252 at 0.5
            // becomes 155.
            const auto mix = [a](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * a)); };
            image.setPixel(x, y, qRgb(mix(background.red(), figure.red()), mix(background.green(), figure.green()),
                                      mix(background.blue(), figure.blue())));
        }
    }
    return image;
}

}  // namespace

PictureLibrary::PictureLibrary(const Database& database) : database_(database) {}

std::optional<PictureFile> PictureLibrary::picture(const QString& pictToken, const QString& circleToken) const
{
    // A failed upload query falls through to the drawn portrait just as a missing row does.
    if (auto upload = database_.run(kUploadSql, {pictToken, circleToken}); upload && upload->next())
        return PictureFile{upload->value(0).toByteArray(), QByteArrayLiteral("image/jpeg")};
    auto query = database_.run(kPictureSql, {pictToken, circleToken});
    if (!query || !query->next())
        return std::nullopt;
    const QImage image = portrait(QColor(query->value(0).toString()), QColor(query->value(1).toString()));
    const bool jpeg = query->value(2).toString() == u"jpeg";

    PictureFile file;
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::WriteOnly);
    if (jpeg && image.save(&buffer, "JPEG", 85)) {
        file.contentType = QByteArrayLiteral("image/jpeg");
        return file;
    }
    // Without a JPEG writer the same portrait goes out as PNG, which Qt always writes.
    file.bytes.clear();
    // A failed JPEG attempt may have moved the write position, and the PNG must start at byte 0.
    buffer.seek(0);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    file.contentType = QByteArrayLiteral("image/png");
    return file;
}

// Checks run from cheap to costly: byte count, format, header size, then full decoding. The limits
// are inclusive, so a side of 2048 passes and 2049 is refused.
QString PictureLibrary::uploadRefusal(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("no picture sent");
    if (bytes.size() > kMaxUploadBytes)
        return QStringLiteral("picture too large");
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header is read alone first: a huge picture is refused before it is decoded.
    if (reader.format() != "jpeg")
        return QStringLiteral("not a JPEG picture");
    const QSize size = reader.size();
    if (!size.isValid())
        return QStringLiteral("not a JPEG picture");
    if (size.width() > kMaxUploadSide || size.height() > kMaxUploadSide)
        return QStringLiteral("picture too large");
    // A readable header does not prove the rest, so the picture is decoded once and the result
    // dropped; store keeps the sent bytes.
    if (reader.read().isNull())
        return QStringLiteral("not a JPEG picture");
    return {};
}

QString PictureLibrary::store(const QString& userToken, const QString& imageType, const QByteArray& jpeg) const
{
    const QString token = QStringLiteral("pict-") + QUuid::createUuid().toString(QUuid::Id128);
    if (!database_.run(QStringLiteral("INSERT INTO uploaded_pictures (pict_token, user_token, image_type, jpeg) VALUES (?, ?, ?, ?)"),
                       {token, userToken, imageType, jpeg}))
        return {};
    // Other image types are stored under their token without changing the member's current
    // picture.
    if (imageType == u"avatar"
        && !database_.run(QStringLiteral("UPDATE users SET pict_token = ? WHERE user_token = ?"), {token, userToken}))
        return {};
    return token;
}

}  // namespace server
