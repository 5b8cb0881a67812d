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
class PictureLibrary {
public:
    static constexpr int kSide = 128;

    explicit PictureLibrary(const Database& database);

    // The picture when it shows a member of `circleToken`; nothing otherwise.
    std::optional<PictureFile> picture(const QString& pictToken, const QString& circleToken) const;

private:
    const Database& database_;
};

}  // namespace server
