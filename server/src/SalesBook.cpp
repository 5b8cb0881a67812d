#include "SalesBook.h"

#include "Database.h"
#include "RecordFields.h"

#include <QUuid>
#include <QVariant>

#include <utility>
#include <vector>

namespace server {

namespace {

const QString kProductSql = QStringLiteral(R"(
    SELECT produit_token, label, description, points, groseilles, prix,
           avec_photo, avec_remise, tl_only, pellum_product
    FROM produits WHERE circle_token = ? AND produit_token = ? AND deleted = 0)");

const QString kInsertSaleSql = QStringLiteral(R"(
    INSERT INTO ventes (vente_token, circle_token, seller, team_token, recorded_by, creation_date,
                        total_points, total_groseilles, tl_only, client_action_id)
    VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?))");

const QString kResentSaleSql =
    QStringLiteral("SELECT vente_token FROM ventes WHERE recorded_by = ? AND client_action_id = ?");

const QString kInsertLineSql = QStringLiteral(R"(
    INSERT INTO vente_lines (vente_token, position, produit_token, description, quantite, pict_token,
                             points_total, prix_total)
    VALUES (?, ?, ?, ?, ?, ?, ?, ?))");

// Each action of the seller with its lines, newest first (of one second, the one
// recorded last first), numbered as the list shows them: the oldest action is
// position total - 1.
const QString kActionsSql = QStringLiteral(R"(
    SELECT v.vente_token, v.creation_date, v.total_points, v.total_groseilles, v.tl_only,
           l.description, l.quantite, l.pict_token, p.label, v.seller,
           (SELECT COUNT(*) FROM ventes o WHERE o.seller = v.seller) AS total_actions,
           (SELECT COUNT(*) FROM ventes n WHERE n.seller = v.seller
              AND (n.creation_date > v.creation_date
                   OR (n.creation_date = v.creation_date AND n.rowid > v.rowid))) AS position_action
    FROM ventes v
    JOIN vente_lines l ON l.vente_token = v.vente_token
    JOIN produits p ON p.produit_token = l.produit_token
    WHERE v.seller = ? AND (? = '' OR l.produit_token = ?)
    ORDER BY v.creation_date DESC, v.rowid DESC, l.position)");

// The seller's lines of the challenge's products in the actions dated within the
// challenge, newest first (dates of actions in seconds, of challenges in milliseconds).
const QString kChallengeActionsSql = QStringLiteral(R"(
    SELECT v.vente_token, v.creation_date, v.total_points, v.total_groseilles, v.tl_only,
           l.description, l.quantite, l.pict_token, p.label, v.seller
    FROM ventes v
    JOIN vente_lines l ON l.vente_token = v.vente_token
    JOIN produits p ON p.produit_token = l.produit_token
    JOIN challenges c ON c.challenge_token = ?
    JOIN challenge_produits cp ON cp.challenge_token = c.challenge_token AND cp.produit_token = l.produit_token
    WHERE v.seller = ? AND v.creation_date * 1000 BETWEEN c.date_debut AND c.date_fin
    ORDER BY v.creation_date DESC, v.rowid DESC, l.position)");

// The lines of the product in the actions of the circle, newest first, with a last
// condition that names the team or the group.
QString productActionsSql(const char* teamOrGroup)
{
    return QStringLiteral(R"(
        SELECT v.vente_token, v.creation_date, v.total_points, v.total_groseilles, v.tl_only,
               l.description, l.quantite, l.pict_token, p.label, v.seller, u.firstname, u.lastname, t.name
        FROM ventes v
        JOIN vente_lines l ON l.vente_token = v.vente_token
        JOIN produits p ON p.produit_token = l.produit_token
        JOIN users u ON u.user_token = v.seller
        JOIN teams t ON t.team_token = v.team_token
        WHERE v.circle_token = ? AND l.produit_token = ? AND %1 = ?
        ORDER BY v.creation_date DESC, v.rowid DESC, l.position)")
        .arg(QLatin1String(teamOrGroup));
}

const QString kSellerSql = QStringLiteral("SELECT seller FROM ventes WHERE vente_token = ? AND circle_token = ?");

// Both action lists read the same first ten columns: the sale, its date, totals and
// flag, then the line's comment, quantity, picture, product label and seller.
Json headRow(const QSqlQuery& query)
{
    return {{"type", "head"},
            {"vente_token", query.value(0).toString().toStdString()},
            {"creation_date", query.value(1).toLongLong()},
            {"total_points", query.value(2).toDouble()},
            {"total_groseilles", query.value(3).toDouble()},
            {"tl_only", query.value(4).toInt()}};
}

Json lineRow(const QSqlQuery& query, const char* type)
{
    return {{"type", type},
            {"label", query.value(8).toString().toStdString()},
            {"description", query.value(5).toString().toStdString()},
            {"quantite", query.value(6).toLongLong()},
            {"pict_token", query.value(7).toString().toStdString()},
            {"user_token", query.value(9).toString().toStdString()},
            {"vente_token", query.value(0).toString().toStdString()}};
}

}  // namespace

bool coversSeller(const Json& actor, const Json& seller)
{
    if (!actor.is_object() || !seller.is_object() || text(actor, "circle_token") != text(seller, "circle_token"))
        return false;
    const std::string role = text(actor, "role");
    if (role == "ceo")
        return true;
    if (text(seller, "role") != "dc")
        return false;
    if (role == "grp")
        return !text(actor, "group_token").empty() && text(actor, "group_token") == text(seller, "group_token");
    if (role == "tl")
        return !text(actor, "team_token").empty() && text(actor, "team_token") == text(seller, "team_token");
    return text(actor, "user_token") == text(seller, "user_token");
}

SalesBook::SalesBook(const Database& database) : database_(database) {}

Json SalesBook::product(const QString& circleToken, const QString& produitToken) const
{
    auto query = database_.run(kProductSql, {circleToken, produitToken});
    return query && query->next() ? rowObject(query->record()) : Json();
}

std::optional<QString> SalesBook::record(const NewSale& sale) const
{
    if (!sale.clientActionId.isEmpty()) {
        auto resent = database_.run(kResentSaleSql, {sale.recordedBy, sale.clientActionId});
        if (!resent)
            return std::nullopt;
        if (resent->next())
            return resent->value(0).toString();
    }
    const QString token = QStringLiteral("vente-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    double points = 0, groseilles = 0;
    for (const NewLine& line : sale.lines) {
        points += line.points;
        groseilles += line.groseilles;
    }
    if (!database_.run(kInsertSaleSql, {token, sale.circleToken, sale.seller, sale.teamToken, sale.recordedBy,
                                        sale.creationDate, points, groseilles, sale.tlOnly ? 1 : 0,
                                        sale.clientActionId.isEmpty() ? QVariant() : QVariant(sale.clientActionId)}))
        return std::nullopt;
    int position = 0;
    for (const NewLine& line : sale.lines)
        if (!database_.run(kInsertLineSql, {token, ++position, line.produitToken, line.description, line.quantity,
                                            line.pictToken, line.points, line.prix})) {
            remove(token);
            return std::nullopt;
        }
    return token;
}

Json SalesBook::actionsOf(const QString& seller, const QString& produitToken) const
{
    Json rows = Json::array();
    auto query = database_.run(kActionsSql, {seller, produitToken, produitToken});
    QString lastSale;
    while (query && query->next()) {
        const QString sale = query->value(0).toString();
        if (sale != lastSale) {
            Json head = headRow(*query);
            head["total_actions"] = query->value(10).toLongLong();
            head["position_action"] = query->value(11).toLongLong();
            rows.push_back(std::move(head));
            lastSale = sale;
        }
        rows.push_back(lineRow(*query, "body"));
    }
    return rows;
}

Json SalesBook::actionsInChallenge(const QString& seller, const QString& challengeToken) const
{
    Json rows = Json::array();
    std::vector<std::size_t> heads;
    auto query = database_.run(kChallengeActionsSql, {challengeToken, seller});
    QString lastSale;
    while (query && query->next()) {
        const QString sale = query->value(0).toString();
        if (sale != lastSale) {
            heads.push_back(rows.size());
            rows.push_back(headRow(*query));
            lastSale = sale;
        }
        rows.push_back(lineRow(*query, "body"));
    }
    // Numbered within this list, the newest 0, as in a person's whole list.
    for (std::size_t index = 0; index < heads.size(); ++index) {
        rows[heads[index]]["total_actions"] = static_cast<qint64>(heads.size());
        rows[heads[index]]["position_action"] = static_cast<qint64>(index);
    }
    return rows;
}

Json SalesBook::actionsWithProductIn(const QString& circleToken, const QString& produitToken, const QString& teamToken,
                                     const QString& groupToken) const
{
    Json rows = Json::array();
    std::vector<std::size_t> heads;
    const bool byTeam = !teamToken.isEmpty();
    auto query = database_.run(productActionsSql(byTeam ? "v.team_token" : "t.group_token"),
                               {circleToken, produitToken, byTeam ? teamToken : groupToken});
    QString lastSale;
    while (query && query->next()) {
        const QString sale = query->value(0).toString();
        Json line = lineRow(*query, "body_action");
        if (sale != lastSale) {
            heads.push_back(rows.size());
            Json head = headRow(*query);
            head["label"] = line["label"];
            rows.push_back(std::move(head));
            lastSale = sale;
        }
        line["firstname"] = query->value(10).toString().toStdString();
        line["lastname"] = query->value(11).toString().toStdString();
        line["team_name"] = query->value(12).toString().toStdString();
        rows.push_back(std::move(line));
    }
    // The oldest action of the list is position total - 1, as in a person's list.
    for (std::size_t position = 0; position < heads.size(); ++position) {
        rows[heads[position]]["total_actions"] = static_cast<qint64>(heads.size());
        rows[heads[position]]["position_action"] = static_cast<qint64>(position);
    }
    return rows;
}

std::optional<QString> SalesBook::sellerOf(const QString& venteToken, const QString& circleToken) const
{
    auto query = database_.run(kSellerSql, {venteToken, circleToken});
    if (!query || !query->next())
        return std::nullopt;
    return query->value(0).toString();
}

bool SalesBook::remove(const QString& venteToken) const
{
    return database_.run(QStringLiteral("DELETE FROM vente_lines WHERE vente_token = ?"), {venteToken})
        && database_.run(QStringLiteral("DELETE FROM ventes WHERE vente_token = ?"), {venteToken});
}

QHash<QString, qint64> SalesBook::actionsWithProduct(const QString& circleToken, const QString& produitToken) const
{
    QHash<QString, qint64> counts;
    auto query = database_.run(QStringLiteral(R"(
        SELECT v.seller, COUNT(DISTINCT v.vente_token) FROM ventes v
        JOIN vente_lines l ON l.vente_token = v.vente_token
        WHERE v.circle_token = ? AND l.produit_token = ? GROUP BY v.seller)"),
                               {circleToken, produitToken});
    while (query && query->next())
        counts.insert(query->value(0).toString(), query->value(1).toLongLong());
    return counts;
}

}  // namespace server
