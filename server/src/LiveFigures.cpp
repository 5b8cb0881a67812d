/*
 * Adds gains that grow with a member's polls to the boards PollFeeds builds. polled raises a
 * counter per user token, and board turns that counter into gains without changing it, so a poll
 * has to be counted before the board that should show it. A rep's finished reply is patched here,
 * while for other roles the gains are handed to PollFeeds, which builds the board with them.
 */
#include "LiveFigures.h"

#include "PollFeeds.h"

#include <algorithm>

namespace server {

namespace {

// The number at `path` in `record`, or nothing when any step is missing.
Json* numberAt(Json& record, std::initializer_list<const char*> path)
{
    Json* at = &record;
    for (const char* key : path) {
        // Checked before the lookup because the non-const operator[] would insert a null under a
        // missing key.
        if (!at->is_object() || !at->contains(key))
            return nullptr;
        at = &(*at)[key];
    }
    return at->is_number() ? at : nullptr;
}

void add(Json& record, std::initializer_list<const char*> path, qint64 gain)
{
    if (Json* number = numberAt(record, path))
        *number = number->get<qint64>() + gain;
}

void atLeast(Json& record, std::initializer_list<const char*> path, qint64 floor)
{
    if (Json* number = numberAt(record, path))
        *number = std::max(number->get<qint64>(), floor);
}

// Adds `gains` polls' worth to a rep's board ("dc_board" shape); fields missing
// from the board are left alone.
void addRepGains(Json& repBoard, int gains)
{
    if (gains == 0)
        return;
    // For 7 gains: 21 points, and 7 / 3 = 2 stars by integer division.
    const qint64 points = LiveFigures::POINTS_PER_POLL * gains;
    add(repBoard, {"score", "current", "current"}, points);
    add(repBoard, {"stats", "current", "points"}, points);
    add(repBoard, {"stats", "current", "groseilles"}, gains / LiveFigures::STARS_EVERY);
    // Read after the gain was added, so the records are compared with the raised score: 100 + 21 =
    // 121 lifts a record of 110 to 121 and leaves one of 150 alone.
    if (const Json* score = numberAt(repBoard, {"score", "current", "current"})) {
        atLeast(repBoard, {"score", "record", "record"}, score->get<qint64>());
        atLeast(repBoard, {"stats", "record", "record"}, score->get<qint64>());
    }
}

}  // namespace

void LiveFigures::polled(const QString& userToken)
{
    ++polls_[userToken];
}

std::pair<std::string, Json> LiveFigures::board(const PollFeeds& feeds, const PollMember& member,
                                                const QString& period) const
{
    // The first poll gains nothing, and a member never polled has 0 - 1, held at 0.
    const int count = std::max(0, polls_.value(member.userToken) - 1);
    if (member.role == u"dc") {
        auto reply = feeds.board(member, period);
        addRepGains(reply.second, count);
        return reply;
    }
    return feeds.board(member, period, RepGains{SALES_PER_POLL * count, POINTS_PER_POLL * count, count / STARS_EVERY});
}

}  // namespace server
