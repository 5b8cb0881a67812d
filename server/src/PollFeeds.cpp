/*
 * Works out the boards, podium and point totals of a circle from SQL rows, and reads or writes the
 * small records around them: unread messages, alerts and circle settings. repsOf loads the stored
 * scores of a period and adds the recorded actions; board, podium and repPoints start from its
 * result. For a manager, board then adds the scope gains, sums the reps into teams and passes both
 * to managerBoard, in that order, because the teams and the filtered lists hold copies of the
 * figures. A rep's board goes straight from repsOf to repBoard. Figures travel as arrays indexed
 * like kMeasures, so that order ties the loading to the JSON keys.
 */
#include "PollFeeds.h"

#include "Database.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <array>
#include <functional>
#include <iterator>
#include <vector>

namespace server {

namespace {

// The three measures by their wire suffix; the team leader's progression names the
// first "sales".
constexpr std::array<const char*, 3> kMeasures = {"actions", "points", "groseilles"};
// Indexed like kMeasures: a measure added or moved there has to be added or moved here, and in the
// brace list of stored sales in repsOf.
constexpr std::array<const char*, 3> kProgressionKeys = {"sales", "points", "groseilles"};
// The index of "points" in kMeasures; the rep's board, the podium and repPoints rank or report by
// it.
constexpr std::size_t kPoints = 1;

// One measure's numbers over one period. The zero defaults let a rep without a row for a measure
// still count in sums and rankings.
struct Figures {
    qint64 current = 0;
    qint64 previous = 0;
    qint64 record = 0;
    qint64 average = 0;
    qint64 objective = 0;

    // Sums records and averages too, so the record of a team or scope is the total of its reps'
    // records: records of 100 and 80 give 160, whatever the team reached in any single period.
    Figures& operator+=(const Figures& other)
    {
        current += other.current;
        previous += other.previous;
        record += other.record;
        average += other.average;
        objective += other.objective;
        return *this;
    }
};
using MeasureFigures = std::array<Figures, kMeasures.size()>;

// One rep of the circle for one period. repsOf fills it by position, so the field order must
// follow the column order of kScoresSql.
struct Rep {
    QString userToken;
    QString firstname;
    QString lastname;
    QString teamToken;
    QString groupToken;
    MeasureFigures figures;
};

// One team with the summed figures of its reps. teamsOf fills it by position from the columns of
// kTeamsSql.
struct Team {
    QString teamToken;
    QString name;
    QString groupToken;
    QString leaderToken;  // whose profile a tap on the team opens
    MeasureFigures figures;
};

// The columns stand in the order of PollMember's fields, which member() fills by position.
const QString kMemberSql = QStringLiteral(
    "SELECT user_token, circle_token, role, team_token, group_token, period FROM users WHERE user_token = ?");

// One row per stored measure of a rep. The ORDER BY is required: repsOf starts a new rep whenever
// the user token changes, so scattered rows would give the same rep several entries.
const QString kScoresSql = QStringLiteral(R"(
    SELECT u.user_token, u.firstname, u.lastname, u.team_token, u.group_token,
           s.measure, s.current, s.previous, s.record, s.average, s.objective
    FROM scores s JOIN users u ON u.user_token = s.user_token
    WHERE u.circle_token = ? AND s.period = ?
    ORDER BY u.user_token)");

// Each rep's recorded actions, counted into the current period of every period.
const QString kStoredSalesSql = QStringLiteral(R"(
    SELECT seller, COUNT(*), SUM(total_points), SUM(total_groseilles)
    FROM ventes WHERE circle_token = ? GROUP BY seller)");

// The leader is the "tl" user of the team with the lowest user token, which keeps the choice
// stable when there are several. A team without one gives NULL, read as an empty text.
const QString kTeamsSql = QStringLiteral(R"(
    SELECT t.team_token, t.name, t.group_token,
           (SELECT l.user_token FROM users l WHERE l.team_token = t.team_token AND l.role = 'tl'
            ORDER BY l.user_token LIMIT 1)
    FROM teams t WHERE t.circle_token = ?
    ORDER BY t.team_token)");

const QString kUnreadCountSql = QStringLiteral("SELECT COUNT(*) FROM messages WHERE to_user = ? AND is_read = 0");
// The join drops senders that have no users row, so the count can be above zero while no sender is
// found.
const QString kLatestSenderSql = QStringLiteral(R"(
    SELECT m.from_user, u.pict_token
    FROM messages m JOIN users u ON u.user_token = m.from_user
    WHERE m.to_user = ? AND m.is_read = 0
    ORDER BY m.sent_at DESC LIMIT 1)");

// Ordering by rowid stands in for a date column.
const QString kAlertsSql = QStringLiteral(R"(
    SELECT notification_token, type, link_token, message, send_user_token
    FROM notifications WHERE user_token = ? AND closed = 0
    ORDER BY rowid)");

const QString kSettingsSql = QStringLiteral(
    "SELECT use_groseilles, use_group, use_by_fonction, periods, current_version, ranking_type "
    "FROM circles WHERE circle_token = ?");

const QString kStoreSettingsSql = QStringLiteral(
    "UPDATE circles SET use_groseilles = ?, use_by_fonction = ?, periods = ? WHERE circle_token = ?");

std::string text(const QString& value)
{
    return value.toStdString();
}

// Builds keys such as "current_points" from "current" and measure 1.
std::string keyed(const char* prefix, std::size_t measure)
{
    return std::string(prefix) + "_" + kMeasures[measure];
}

// The bars of each period's histogram: the last 30 days, 20 weeks, 12 months, 4
// quarters or half-years, 3 years or four-month spans.
int barsOf(const QString& period)
{
    if (period == u"j")
        return 30;
    if (period == u"s")
        return 20;
    if (period == u"m")
        return 12;
    if (period == u"t" || period == u"se")
        return 4;
    return 3;
}

// Declared ahead because repsOf uses it before its definition below.
void gain(MeasureFigures& figures, const MeasureFigures& gains);

// Gives the reps that have a score row for the period, ordered by user token, with their recorded
// actions already added. A failed scores query gives an empty list.
std::vector<Rep> repsOf(const Database& database, const QString& circleToken, const QString& period)
{
    std::vector<Rep> reps;
    auto query = database.run(kScoresSql, {circleToken, period});
    while (query && query->next()) {
        const QString userToken = query->value(0).toString();
        // The rep is added before the measure is checked, so a rep whose rows name just unknown
        // measures still appears, with zero figures.
        if (reps.empty() || reps.back().userToken != userToken)
            reps.push_back({userToken, query->value(1).toString(), query->value(2).toString(),
                            query->value(3).toString(), query->value(4).toString(), {}});
        const QString measure = query->value(5).toString();
        const auto at = std::find_if(kMeasures.begin(), kMeasures.end(), [&](const char* m) { return measure == m; });
        if (at == kMeasures.end())
            continue;
        reps.back().figures[static_cast<std::size_t>(at - kMeasures.begin())] =
            Figures{query->value(6).toLongLong(), query->value(7).toLongLong(), query->value(8).toLongLong(),
                    query->value(9).toLongLong(), query->value(10).toLongLong()};
    }
    // This query takes no period: the same totals are added whichever period was asked for.
    auto sales = database.run(kStoredSalesSql, {circleToken});
    while (sales && sales->next()) {
        const QString seller = sales->value(0).toString();
        const auto rep = std::find_if(reps.begin(), reps.end(), [&](const Rep& r) { return r.userToken == seller; });
        // A seller without a score row for the period has no entry to add to and is left out.
        if (rep == reps.end())
            continue;
        // In the order of kMeasures: count, points, groseilles. The sums are read as doubles and
        // rounded to the nearest whole number, halves away from zero, so 12.5 counts as 13.
        const MeasureFigures stored{Figures{.current = sales->value(1).toLongLong()},
                                    Figures{.current = std::llround(sales->value(2).toDouble())},
                                    Figures{.current = std::llround(sales->value(3).toDouble())}};
        gain(rep->figures, stored);
    }
    return reps;
}

// Adds up the figures as they stand in `reps`, so gains have to be in place before the call. A
// team without reps stays in the list with zeros, and a rep whose team is not among the rows
// counts for no team.
std::vector<Team> teamsOf(const Database& database, const QString& circleToken, const std::vector<Rep>& reps)
{
    std::vector<Team> teams;
    auto query = database.run(kTeamsSql, {circleToken});
    while (query && query->next()) {
        Team team{query->value(0).toString(), query->value(1).toString(), query->value(2).toString(),
                  query->value(3).toString(), {}};
        for (const Rep& rep : reps)
            if (rep.teamToken == team.teamToken)
                for (std::size_t m = 0; m < kMeasures.size(); ++m)
                    team.figures[m] += rep.figures[m];
        teams.push_back(std::move(team));
    }
    return teams;
}

// Whether a manager's board counts the rep: the team leader's team, the group
// manager's group, the head's whole circle.
bool covers(const PollMember& manager, const Rep& rep)
{
    if (manager.role == u"tl")
        return rep.teamToken == manager.teamToken;
    if (manager.role == u"grp")
        return rep.groupToken == manager.groupToken;
    return true;
}

// Adds the gains to the current figures; a record that the figure passes follows it.
void gain(MeasureFigures& figures, const MeasureFigures& gains)
{
    // Reads just `current` from the gains. With 90 current and a record of 100, a gain of 20 gives
    // 110 for both; a gain of 5 gives 95 and leaves the record at 100. A stored current already
    // above its record lifts the record even when the gain is zero.
    for (std::size_t m = 0; m < kMeasures.size(); ++m) {
        figures[m].current += gains[m].current;
        figures[m].record = std::max(figures[m].record, figures[m].current);
    }
}

// Copies the entries that pass, in their old order; later changes to `all` do not reach the
// copies. T is deduced when `keep` is already a std::function; a bare lambda needs it spelled out,
// as in within<Team>.
template <class T>
std::vector<T> within(const std::vector<T>& all, const std::function<bool(const T&)>& keep)
{
    std::vector<T> kept;
    std::copy_if(all.begin(), all.end(), std::back_inserter(kept), keep);
    return kept;
}

// The entry with the highest current figure of the measure; the first of equals.
template <class T>
const T* bestOf(const std::vector<T>& entries, std::size_t measure)
{
    // max_element returns the first of equal entries, so ties go to the lowest token in lists
    // ordered by token. The pointer returned points into `entries`, and is null for an empty list,
    // which managerBoard rules out before dereferencing it.
    const auto best = std::max_element(entries.begin(), entries.end(), [measure](const T& a, const T& b) {
        return a.figures[measure].current < b.figures[measure].current;
    });
    return best == entries.end() ? nullptr : &*best;
}

// 1 for the highest current figure of the measure; equals share a place.
template <class T>
int positionOf(const std::vector<T>& entries, const MeasureFigures& figures, std::size_t measure)
{
    // Counts the entries strictly above, so the entry being ranked does not count itself. With
    // currents 50, 40, 40 and 10, both 40s are placed 2 and the 10 is placed 4.
    return 1 + static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const T& other) {
               return other.figures[measure].current > figures[measure].current;
           }));
}

// Ranks the rep within the whole circle by points. A user without an entry for the period gets
// zero figures and position 0, which no ranked rep can have, since places start at 1.
Json repBoard(const std::vector<Rep>& reps, const QString& userToken)
{
    const auto rep = std::find_if(reps.begin(), reps.end(), [&](const Rep& r) { return r.userToken == userToken; });
    const MeasureFigures figures = rep == reps.end() ? MeasureFigures{} : rep->figures;
    const Figures& points = figures[kPoints];
    Json current = Json::object();
    for (std::size_t m = 0; m < kMeasures.size(); ++m)
        current[kMeasures[m]] = figures[m].current;
    return Json{
        {"score", {{"current", {{"current", points.current}}}, {"record", {{"record", points.record}}}}},
        {"objectif", points.objective},
        {"position",
         {{"position", rep == reps.end() ? 0 : positionOf(reps, figures, kPoints)},
          {"positionRatio", static_cast<qint64>(reps.size())}}},
        {"stats",
         {{"current", std::move(current)}, {"record", {{"record", points.record}}}, {"moyenne", {{"moyenne", points.average}}}}},
    };
}

// Past periods of the scope rising and falling around the previous total, ending with
// the current one.
Json histogram(const Figures& total, int bars, std::size_t measure)
{
    Json liste = Json::array();
    qint64 highest = 0;
    for (int i = 0; i < bars; ++i) {
        // The last bar is the real current figure; the others are derived from the previous total
        // alone. The inner remainder runs from 0 to 10, giving 55 to 100 percent in whole steps.
        // For a previous total of 200, measure 0 and bar 1, the remainder is 7, 45 * 7 / 10 is 31,
        // and 86 percent gives 172. The measure shifts the pattern, so the three histograms differ
        // in shape. Nothing here is random, so repeated polls draw the same past.
        const qint64 value = i == bars - 1
                                 ? total.current
                                 : total.previous * (55 + 45 * ((i * 7 + static_cast<int>(measure) * 3) % 11) / 10) / 100;
        highest = std::max(highest, value);
        liste.push_back({{"value", value}});
    }
    return Json{{"max", highest}, {"liste", std::move(liste)}};
}

// The board of a team leader ("tl"), a group manager ("grp") or the head ("ceo").
Json managerBoard(const QString& role, const std::vector<Rep>& reps, const std::vector<Team>& circleTeams,
                  const std::vector<Team>& teams, const QString& ownTeam, const QString& period)
{
    // A team leader's board differs in three ways: the keys of the best rep's figures, places and
    // progression instead of a best team, and a team count taken from the whole circle.
    const bool teamLeader = role == u"tl";
    MeasureFigures totals{};
    for (const Rep& rep : reps)
        for (std::size_t m = 0; m < kMeasures.size(); ++m)
            totals[m] += rep.figures[m];

    Json actions{{"current", Json::object()}, {"record", Json::object()}, {"moyenne", Json::object()}};
    Json prev = Json::object();
    Json histo = Json::object();
    for (std::size_t m = 0; m < kMeasures.size(); ++m) {
        actions["current"][keyed("current", m)] = totals[m].current;
        actions["record"][keyed("record", m)] = totals[m].record;
        actions["moyenne"][keyed("moyenne", m)] = totals[m].average;
        prev[kMeasures[m]] = totals[m].previous;
        histo[kMeasures[m]] = histogram(totals[m], barsOf(period), m);
    }
    Json stats{{"actions", std::move(actions)}, {"prev", std::move(prev)}};

    // An empty scope leaves "best_rep" out altogether; the check also keeps the dereference of
    // bestOf below valid.
    if (!reps.empty()) {
        // The team leader's feed keys the best rep's record and average by their own
        // names; the other feeds key them like the current figures.
        Json bestRep{{"current", Json::object()}, {"record", Json::object()}, {"moyenne", Json::object()}};
        for (std::size_t m = 0; m < kMeasures.size(); ++m) {
            // Chosen anew for each measure, so the three entries may name three different reps.
            // The record and average are those of the rep with the best current figure, not the
            // highest in the scope.
            const Rep& best = *bestOf(reps, m);
            bestRep["current"][keyed("current", m)] = {{"firstname", text(best.firstname)},
                                                       {"lastname", text(best.lastname)},
                                                       {"user_token", text(best.userToken)},
                                                       {kMeasures[m], best.figures[m].current}};
            bestRep["record"][keyed(teamLeader ? "record" : "current", m)] = best.figures[m].record;
            bestRep["moyenne"][keyed(teamLeader ? "moyenne" : "current", m)] = best.figures[m].average;
        }
        stats["best_rep"] = std::move(bestRep);
    }
    if (!teamLeader && !teams.empty()) {
        Json bestTeam{{"current", Json::object()}, {"record", Json::object()}, {"moyenne", Json::object()}};
        for (std::size_t m = 0; m < kMeasures.size(); ++m) {
            const Team& best = *bestOf(teams, m);
            bestTeam["current"][keyed("current", m)] = {{"team_name", text(best.name)},
                                                        {"team_token", text(best.teamToken)},
                                                        {"user_token", text(best.leaderToken)},
                                                        {kMeasures[m], best.figures[m].current}};
            bestTeam["record"][keyed("current", m)] = best.figures[m].record;
            bestTeam["moyenne"][keyed("current", m)] = best.figures[m].average;
        }
        stats["best_team"] = std::move(bestTeam);
    }

    Json board{{"stats", std::move(stats)},
               {"reps", static_cast<qint64>(reps.size())},
               {"teams", static_cast<qint64>(teamLeader ? circleTeams.size() : teams.size())}};
    if (teamLeader) {
        // The team is ranked among all teams of the circle, on its summed current figures. A
        // leader whose team is not in the list gets 0 for each place.
        const auto own = std::find_if(circleTeams.begin(), circleTeams.end(),
                                      [&](const Team& team) { return team.teamToken == ownTeam; });
        for (std::size_t m = 0; m < kMeasures.size(); ++m)
            board[keyed("position", m)] = own == circleTeams.end() ? 0 : positionOf(circleTeams, own->figures, m);
        if (!reps.empty()) {
            Json progression = Json::object();
            for (std::size_t m = 0; m < kMeasures.size(); ++m) {
                // Picks the largest rise over the previous period, not the largest figure: a rep
                // going from 10 to 30 (+20) wins over one going from 45 to 50 (+5). If everyone
                // fell, the smallest fall wins and "value" is negative.
                const auto best = std::max_element(reps.begin(), reps.end(), [m](const Rep& a, const Rep& b) {
                    return a.figures[m].current - a.figures[m].previous < b.figures[m].current - b.figures[m].previous;
                });
                progression[kProgressionKeys[m]] = {{"firstname", text(best->firstname)},
                                                    {"lastname", text(best->lastname)},
                                                    {"value", best->figures[m].current - best->figures[m].previous},
                                                    {"record", best->figures[m].record},
                                                    {"moyenne", best->figures[m].average}};
            }
            board["progression"] = std::move(progression);
        }
    }
    board["histo"] = std::move(histo);
    return board;
}

}  // namespace

// Keeps a reference, so the database object must outlive this one.
PollFeeds::PollFeeds(const Database& database) : database_(database) {}

bool PollFeeds::isPeriodCode(const QString& code)
{
    // Built once, on the first call. The match is case-sensitive.
    static const QStringList codes{QStringLiteral("j"), QStringLiteral("s"),  QStringLiteral("m"), QStringLiteral("t"),
                                   QStringLiteral("q"), QStringLiteral("se"), QStringLiteral("a")};
    return codes.contains(code);
}

// Gives nothing both for an unknown token and for a failed query; the caller cannot tell them
// apart.
std::optional<PollMember> PollFeeds::member(const QString& userToken) const
{
    auto query = database_.run(kMemberSql, {userToken});
    if (!query || !query->next())
        return std::nullopt;
    return PollMember{query->value(0).toString(), query->value(1).toString(), query->value(2).toString(),
                      query->value(3).toString(), query->value(4).toString(), query->value(5).toString()};
}

std::pair<std::string, Json> PollFeeds::board(const PollMember& member, const QString& period,
                                              const RepGains& scopeGains) const
{
    std::vector<Rep> circleReps = repsOf(database_, member.circleToken, period);
    // Returns before the gains are applied, since a rep's board takes none.
    if (member.role == u"dc")
        return {"dc_board", repBoard(circleReps, member.userToken)};

    // Typed as std::function, not auto, so that within can deduce Rep from it.
    const std::function<bool(const Rep&)> inScope = [&member](const Rep& rep) { return covers(member, rep); };
    const MeasureFigures gains{Figures{.current = scopeGains.actions}, Figures{.current = scopeGains.points},
                               Figures{.current = scopeGains.groseilles}};
    // Each rep in scope gets the full gain, so a scope of 3 reps with a points gain of 10 rises by
    // 30 in total. Reps outside the scope keep their stored figures, and so do the teams they
    // belong to.
    for (Rep& rep : circleReps)
        if (inScope(rep))
            gain(rep.figures, gains);
    // Must follow the loop above: the team sums and the filtered reps are copies, and would miss
    // gains added later.
    const std::vector<Team> circleTeams = teamsOf(database_, member.circleToken, circleReps);
    const std::vector<Rep> reps = within(circleReps, inScope);
    // The empty team list is fine here: managerBoard ranks and counts with circleTeams for this
    // role.
    if (member.role == u"tl")
        return {"tl_board", managerBoard(member.role, reps, circleTeams, {}, member.teamToken, period)};
    if (member.role == u"grp") {
        const std::vector<Team> teams =
            within<Team>(circleTeams, [&](const Team& t) { return t.groupToken == member.groupToken; });
        return {"grp_board", managerBoard(member.role, reps, circleTeams, teams, {}, period)};
    }
    return {"ceo_board", managerBoard(member.role, reps, circleTeams, circleTeams, {}, period)};
}

Json PollFeeds::unreadMessages(const QString& userToken) const
{
    auto count = database_.run(kUnreadCountSql, {userToken});
    // A failed query counts as no unread messages.
    const qint64 unread = count && count->next() ? count->value(0).toLongLong() : 0;
    auto sender = database_.run(kLatestSenderSql, {userToken});
    const bool hasSender = sender && sender->next();
    return Json{{"nbr", unread},
                {"user_token", hasSender ? text(sender->value(0).toString()) : ""},
                {"pict_token", hasSender ? text(sender->value(1).toString()) : ""}};
}

Json PollFeeds::unreadAlerts(const QString& userToken) const
{
    Json alerts = Json::array();
    auto query = database_.run(kAlertsSql, {userToken});
    while (query && query->next())
        alerts.push_back(rowObject(query->record()));
    return alerts;
}

Json PollFeeds::circleSettings(const QString& circleToken) const
{
    auto query = database_.run(kSettingsSql, {circleToken});
    // An unknown circle and a failed query both give an empty object.
    return query && query->next() ? rowObject(query->record()) : Json::object();
}

bool PollFeeds::storeCircleSettings(const QString& circleToken, int useGroseilles, int useByFonction,
                                    const QString& periods) const
{
    auto query = database_.run(kStoreSettingsSql, {useGroseilles, useByFonction, periods, circleToken});
    // SQLite counts the rows matched by the WHERE, so storing unchanged values still returns true,
    // while an unknown circle affects 0 rows and returns false.
    return query && query->numRowsAffected() == 1;
}

Json PollFeeds::podium(const QString& circleToken, const QString& period) const
{
    std::vector<Rep> reps = repsOf(database_, circleToken, period);
    // The stable sort keeps reps with equal points in user token order, so the podium does not
    // change between calls on the same data.
    std::stable_sort(reps.begin(), reps.end(), [](const Rep& a, const Rep& b) {
        return a.figures[kPoints].current > b.figures[kPoints].current;
    });
    Json podium = Json::array();
    // A circle with fewer than three reps gives a shorter list, down to an empty one.
    for (std::size_t i = 0; i < std::min<std::size_t>(3, reps.size()); ++i)
        podium.push_back({{"user_token", text(reps[i].userToken)},
                          {"firstname", text(reps[i].firstname)},
                          {"lastname", text(reps[i].lastname)},
                          {"points", reps[i].figures[kPoints].current}});
    return podium;
}

// Holds just the reps with a score row for the period, so a missing token means no row, not zero
// points. Scope gains are not included.
QHash<QString, qint64> PollFeeds::repPoints(const QString& circleToken, const QString& period) const
{
    QHash<QString, qint64> points;
    for (const Rep& rep : repsOf(database_, circleToken, period))
        points.insert(rep.userToken, rep.figures[kPoints].current);
    return points;
}

}  // namespace server
