/*
 * Stores and closes members' alerts, one SQL statement each, and works out who overtook whom when
 * a sale changes the ranking. queuePassing compares two lists in the form ranking gives, one from
 * before the sale and one from after it, and queues two alerts when someone was passed.
 */
#include "AlertBook.h"

#include "Database.h"
#include "PollFeeds.h"

#include <QUuid>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace server {

namespace {

const QString kQueueSql = QStringLiteral(
    "INSERT INTO notifications (notification_token, user_token, type, link_token, message, send_user_token) "
    "VALUES (?, ?, ?, ?, ?, ?)");
// The `closed = 0` test makes a second close of the same alert change no row, so close returns
// false for it.
const QString kCloseSql = QStringLiteral(
    "UPDATE notifications SET closed = 1 WHERE notification_token = ? AND user_token = ? AND closed = 0");

}  // namespace

AlertBook::AlertBook(const Database& database) : database_(database) {}

std::optional<QString> AlertBook::queue(const QString& userToken, const QString& type, const QString& linkToken,
                                        const QString& message, const QString& sendUserToken) const
{
    const QString token = QStringLiteral("notif-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QVariant sender = sendUserToken.isEmpty() ? QVariant() : QVariant(sendUserToken);
    // A null QString would bind as NULL: the columns hold the empty text instead.
    const auto text = [](const QString& value) { return value.isNull() ? QString(u""_s) : value; };
    if (!database_.run(kQueueSql, {token, userToken, type, text(linkToken), text(message), sender}))
        return std::nullopt;
    return token;
}

bool AlertBook::close(const QString& userToken, const QString& notificationToken) const
{
    auto query = database_.run(kCloseSql, {notificationToken, userToken});
    return query && query->numRowsAffected() == 1;
}

QStringList AlertBook::ranking(const PollFeeds& feeds, const QString& circleToken, const QString& period)
{
    const QHash<QString, qint64> points = feeds.repPoints(circleToken, period);
    std::vector<std::pair<QString, qint64>> reps;
    for (auto rep = points.cbegin(); rep != points.cend(); ++rep)
        reps.emplace_back(rep.key(), rep.value());
    // QHash gives its entries in no fixed order, so ties need a rule: without one, equal reps
    // could swap between two calls and look like a passing.
    std::sort(reps.begin(), reps.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QStringList tokens;
    for (const auto& rep : reps)
        tokens.append(rep.first);
    return tokens;
}

void AlertBook::queuePassing(const QString& seller, const QStringList& before, const QStringList& after) const
{
    const qsizetype was = before.indexOf(seller);
    const qsizetype now = after.indexOf(seller);
    // Positions count from 0 at the top. With before [B, A] and after [A, B], seller A goes from 1
    // to 0, and B, now at 1, was passed. A seller who is absent, did not rise or is now last ends
    // here.
    if (was < 0 || now < 0 || now >= was || now + 1 >= after.size())
        return;
    const QString passed = after.at(now + 1);
    if (before.indexOf(passed) >= was)
        return;  // the one behind was behind already
    queue(seller, QStringLiteral("overtake"), seller);
    queue(passed, QStringLiteral("undertake"), passed);
}

}  // namespace server
