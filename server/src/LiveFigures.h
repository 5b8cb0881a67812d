#pragma once

#include "Replies.h"

#include <QHash>
#include <QString>

#include <string>
#include <utility>

namespace server {

class PollFeeds;
struct PollMember;

// The demo's figures move while the server runs, so that a running app has something
// to count up. Every poll of a member after the first is a gain: on a rep's own board
// POINTS_PER_POLL more current points and every STARS_EVERY-th gain a star; on a
// manager's board every rep of the scope gains SALES_PER_POLL sales and the same points
// and stars, so the scope's totals, the best rep and the histogram's last bar grow.
// A record that a score passes follows it. Kept in memory: a new server starts from
// the demo data.
class LiveFigures {
public:
    static constexpr qint64 POINTS_PER_POLL = 3;
    static constexpr int STARS_EVERY = 3;
    static constexpr qint64 SALES_PER_POLL = 1;

    // Counts one more poll of the member.
    void polled(const QString& userToken);
    // The member's board (PollFeeds::board) with the member's gains so far.
    std::pair<std::string, Json> board(const PollFeeds& feeds, const PollMember& member, const QString& period) const;

private:
    QHash<QString, int> polls_;
};

}  // namespace server
