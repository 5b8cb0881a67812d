#pragma once

#include "Replies.h"

#include <QHash>
#include <QString>

#include <optional>
#include <string>
#include <utility>

namespace server {

class Database;

// Who polls: the member's role and scope.
struct PollMember {
    QString userToken;
    QString circleToken;
    QString role;        // "dc", "tl", "grp" or "ceo"
    QString teamToken;   // empty without a team
    QString groupToken;  // empty without a group
    QString period;      // the member's own period, for a poll that names none
};

// What each rep of a manager's scope has gained on top of the stored figures, by measure.
struct RepGains {
    qint64 actions = 0;
    qint64 points = 0;
    qint64 groseilles = 0;
};

// What the poll (server_updated), the podium (podium_get) and the user infos read of
// the demo data: the boards of the four roles worked out from the reps' scores, the
// unread messages and alerts of a member, and the circle's settings.
class PollFeeds {
public:
    explicit PollFeeds(const Database& database);

    // One of "j", "s", "m", "t", "q", "se", "a".
    static bool isPeriodCode(const QString& code);

    std::optional<PollMember> member(const QString& userToken) const;

    // The board of the member's role for the period: its key ("dc_board", "tl_board",
    // "grp_board" or "ceo_board") and its record. A team leader's board covers the
    // team, a group manager's the group, the head's the whole circle. On a manager's
    // board every rep of the scope has `scopeGains` added to the current figures (a
    // record that they pass follows them); a rep's board takes none.
    std::pair<std::string, Json> board(const PollMember& member, const QString& period,
                                       const RepGains& scopeGains = {}) const;
    // {nbr, user_token, pict_token}: the unread count and the latest sender ("" for none).
    Json unreadMessages(const QString& userToken) const;
    // The member's open alerts, oldest first: [{notification_token, type, link_token, message, ...}].
    Json unreadAlerts(const QString& userToken) const;
    // {use_groseilles, use_group, use_by_fonction, periods, current_version, ranking_type}.
    Json circleSettings(const QString& circleToken) const;
    // Writes the three settings the head changes from the settings screen; false when
    // the circle is unknown or the write failed.
    bool storeCircleSettings(const QString& circleToken, int useGroseilles, int useByFonction,
                             const QString& periods) const;
    // The three best reps of the circle by points for the period, best first.
    Json podium(const QString& circleToken, const QString& period) const;
    // Each rep's points of the period so far, recorded actions included, by user token.
    QHash<QString, qint64> repPoints(const QString& circleToken, const QString& period) const;

private:
    const Database& database_;
};

}  // namespace server
