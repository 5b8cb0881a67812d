#pragma once

#include "Replies.h"

#include <QHash>
#include <QString>

namespace server {

// The demo's figures move while the server runs, so that a running app has something
// to count up: every poll of a member after the first adds POINTS_PER_POLL to the
// member's current points, and every STARS_EVERY-th one a star; a record that the
// score passes follows it. Kept in memory: a new server starts from the demo data.
class LiveFigures {
public:
    static constexpr qint64 POINTS_PER_POLL = 3;
    static constexpr int STARS_EVERY = 3;

    // Counts one more poll of the member.
    void polled(const QString& userToken);
    // Adds the member's gains so far to a rep's board ("dc_board" shape); fields
    // missing from the board are left alone.
    void addTo(Json& repBoard, const QString& userToken) const;

private:
    QHash<QString, int> polls_;
};

}  // namespace server
