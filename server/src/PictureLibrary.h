#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace server {

class Database;

// A picture file as image_small answers it.
struct PictureFile {
    QByteArray bytes;
    QByteArray contentType;  // "image/png" or "image/jpeg"
};

// The members' pictures by token. The demo portraits are drawn on request from the
// colours of the `pictures` table: a head and shoulders over a plain background.
// Uploaded pictures are served as they were sent.
class PictureLibrary {
public:
    static constexpr int kSide = 128;
    // What an upload may be: a JPEG file of at most this many bytes and pixels a side.
    static constexpr qsizetype kMaxUploadBytes = 2 * 1024 * 1024;
    static constexpr int kMaxUploadSide = 2048;

    explicit PictureLibrary(const Database& database);

    // The picture when it shows a member of `circleToken`, or was uploaded by one;
    // nothing otherwise.
    std::optional<PictureFile> picture(const QString& pictToken, const QString& circleToken) const;

    // Why `bytes` cannot be stored as an upload; empty when they can.
    static QString uploadRefusal(const QByteArray& bytes);
    // Stores an upload checked by uploadRefusal under a new token and gives the token;
    // an "avatar" also becomes the member's picture. Empty on a database error.
    QString store(const QString& userToken, const QString& imageType, const QByteArray& jpeg) const;

private:
    const Database& database_;
};

}  // namespace server
