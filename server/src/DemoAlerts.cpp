/*
 * Turns a command-line option into one queued alert for a demo member. The option gives a type and
 * perhaps an access code; the code leads to the member, and the member's circle and period to the
 * ranking from which neighbours are picked. The type then selects what goes with the alert: a
 * token, a JSON message or nothing. Branches are tried in order and the first match queues and
 * returns.
 */
#include "DemoAlerts.h"

#include "AlertBook.h"
#include "PollFeeds.h"
#include "UserDirectory.h"
#include "RecordFields.h"

namespace server {

namespace {

constexpr const char* kDemoChallenge = "ch-lille-winter";

QString jsonText(const Json& record)
{
    return QString::fromStdString(record.dump());
}

}  // namespace

DemoAlerts::DemoAlerts(const UserDirectory& users, const PollFeeds& feeds, const AlertBook& alerts)
    : users_(users), feeds_(feeds), alerts_(alerts)
{
}

bool DemoAlerts::queue(const QString& option) const
{
    const QString type = option.section(u':', 0, 0);
    // Only the first ":" separates: "overtake:A:B" gives the type "overtake" and the code "A:B".
    const QString code = option.contains(u':') ? option.section(u':', 1) : QString::fromLatin1(DEFAULT_MEMBER);
    const auto credentials = users_.byAccessCode(code);
    const auto member = credentials ? feeds_.member(credentials->userToken) : std::nullopt;
    if (!member || type.isEmpty())
        return false;
    const QString self = member->userToken;
    const Json user = users_.userRecord(self);
    const QStringList ranking = AlertBook::ranking(feeds_, member->circleToken, member->period);
    // Zero-based, and -1 when the member isn't ranked; the branches below rely on both.
    const qsizetype place = ranking.indexOf(self);

    // The second test is needed because "win_challenge_creator" doesn't end in "challenge".
    if (type.endsWith(u"challenge") || type == u"win_challenge_creator")
        return alerts_.queue(self, type, QString::fromLatin1(kDemoChallenge)).has_value();
    if (type == u"overtake")
        return alerts_.queue(self, type, self).has_value();
    if (type == u"undertake") {
        // Seen from the one passed: the rep right behind, whose `prev_user` is this member.
        const QString behind = place >= 0 && place + 1 < ranking.size() ? ranking.at(place + 1) : self;
        return alerts_.queue(self, type, behind).has_value();
    }
    if (type.startsWith(u"objectif_tl_dc")) {
        // The leader stands in for the rep, unless the member leads (0) or is unranked (-1): then
        // it is the member himself.
        const QString rep = place > 0 ? ranking.at(0) : self;
        const Json person = users_.userRecord(rep);
        const Json message{{"name", text(person, "firstname") + " " + text(person, "lastname")},
                           {"pict_token", text(person, "pict_token")}};
        return alerts_.queue(self, type, {}, jsonText(message), rep).has_value();
    }
    if (type.startsWith(u"RECORD_")) {
        const bool others = type.endsWith(u"_OTHERS");
        // No test of the place here, so a leading member is named even for an "_OTHERS" type.
        const QString who = others && !ranking.isEmpty() ? ranking.at(0) : self;
        const Json person = users_.userRecord(who);
        // The points, count and periods are fixed sample values; only the period and the person
        // come from the data.
        Json message{{"type", "points"}, {"period", member->period.toStdString()}, {"points", 140}, {"nbr", 3},
                     {"periods", Json::array({"s", "m", "t"})}};
        message["name"] = text(person, "firstname") + " " + text(person, "lastname");
        message["user_token"] = who.toStdString();
        message["pict_token"] = text(person, "pict_token");
        return alerts_.queue(self, type, {}, jsonText(message)).has_value();
    }
    if (type == u"PODIUM") {
        // The entries keep the podium's order, and the period "s" asked for here must match the
        // one in the message.
        Json users = Json::array();
        for (const Json& rep : feeds_.podium(member->circleToken, QStringLiteral("s"))) {
            const Json person = users_.userRecord(QString::fromStdString(text(rep, "user_token")));
            users.push_back({{"firstname", text(person, "firstname")}, {"lastname", text(person, "lastname")},
                             {"team_name", text(person, "team_name")}, {"group_name", text(person, "group_name")},
                             {"value", rep.value("points", Json(0))}, {"user_token", text(person, "user_token")},
                             {"pict_token", text(person, "pict_token")}});
        }
        return alerts_.queue(self, type, {}, jsonText(Json{{"period", "s"}, {"users", users}})).has_value();
    }
    // The own objectives, and any other code (which the app marks read and skips).
    return alerts_.queue(self, type).has_value();
}

}  // namespace server
