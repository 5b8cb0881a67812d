#pragma once

#include "Replies.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace server {

class Database;
class PollFeeds;

// The members' alerts (table `notifications`): queued by what happens in the circle
// (a challenge opened, a sale that passes someone in the ranking) or by the demo
// option, listed by the poll until their member closes them.
class AlertBook {
public:
    explicit AlertBook(const Database& database);

    // Queues one alert for `userToken`; its notification token, or nothing when not stored.
    std::optional<QString> queue(const QString& userToken, const QString& type, const QString& linkToken = {},
                                 const QString& message = {}, const QString& sendUserToken = {}) const;
    // Closes the member's own open alert; false for another's, an unknown or a closed one.
    bool close(const QString& userToken, const QString& notificationToken) const;

    // The reps of the circle by points of the period, best first (equal points by token).
    static QStringList ranking(const PollFeeds& feeds, const QString& circleToken, const QString& period);
    // After a sale of `seller` that took the ranking from `before` to `after`: the rep
    // right behind the seller who was ahead of (or level with) the seller before gets
    // "undertake", and the seller "overtake". Nothing when nobody was passed.
    void queuePassing(const QString& seller, const QStringList& before, const QStringList& after) const;

private:
    const Database& database_;
};

}  // namespace server
