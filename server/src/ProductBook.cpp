/*
 * Keeps the product catalogue in SQL: it lists products for an audience, counts the sales that
 * hold them, and creates, changes or retires them. Reads build a JSON row from kColumns and pass
 * it through withTeams, which adds the team leaders; counted builds on list and adds a number to
 * each product. Writes go to the product row first and then to its team rows, which storeTeams
 * replaces as a whole. A product without team rows is meant for every team, and a removed product
 * stays in its table with a flag that the reads filter on.
 */
#include "ProductBook.h"

#include "Database.h"

#include <QUuid>
#include <QVariant>

namespace server {

namespace {

// Needs `produits` under the alias p in the query it is joined to. Two flags are selected twice,
// under their own name and under the name the product form edits.
const QString kColumns = QStringLiteral(R"(
    p.produit_token, p.label, p.description, p.points, p.groseilles, p.prix, p.avec_photo, p.avec_remise,
    p.avec_photo AS photoObligatoire, p.avec_remise AS remise, p.tl_only, p.pellum_product)");

// The teams of the audience reach SQL as one bound list, split again by SQLite.
const QString kAudienceSql = QStringLiteral(R"(
    FROM produits p
    WHERE p.circle_token = ? AND p.deleted = 0 AND (p.tl_only = 0 OR ? = 1)
      AND (? = '' OR NOT EXISTS (SELECT 1 FROM produit_teams pt WHERE pt.produit_token = p.produit_token)
           OR EXISTS (SELECT 1 FROM produit_teams pt WHERE pt.produit_token = p.produit_token
                      AND instr(',' || ? || ',', ',' || pt.team_token || ',') > 0)))");

// DISTINCT counts a sale once even when several of its lines hold the product. The team filter
// looks at the team stored on the sale, and a sale made exactly at the start time counts.
const QString kCountSql = QStringLiteral(R"(
    SELECT COUNT(DISTINCT v.vente_token) FROM ventes v JOIN vente_lines l ON l.vente_token = v.vente_token
    WHERE v.circle_token = ? AND l.produit_token = ? AND v.creation_date >= ?
      AND (? = '' OR instr(',' || ? || ',', ',' || v.team_token || ',') > 0))");

// Both subqueries must keep the same filter and order, or the token and the picture could come
// from two different leaders. A team without a remaining leader still gives a row, with NULLs that
// are read as empty texts.
const QString kTeamsSql = QStringLiteral(R"(
    SELECT pt.team_token,
           (SELECT u.user_token FROM users u WHERE u.team_token = pt.team_token AND u.role = 'tl'
              AND u.user_token NOT IN (SELECT user_token FROM removed_members) ORDER BY u.user_token LIMIT 1),
           (SELECT u.pict_token FROM users u WHERE u.team_token = pt.team_token AND u.role = 'tl'
              AND u.user_token NOT IN (SELECT user_token FROM removed_members) ORDER BY u.user_token LIMIT 1)
    FROM produit_teams pt WHERE pt.produit_token = ? ORDER BY pt.position)");

// The tokens joined by commas; never NULL in SQL, so that no teams compares equal to ''.
QString joined(const QStringList& teams)
{
    // The comma has to match the one that kAudienceSql and kCountSql wrap around both sides.
    // Searching ",t1," in ",t12,t3," finds nothing, whereas a bare "t1" would match inside "t12".
    // A token must therefore not contain a comma itself.
    return teams.isEmpty() ? QStringLiteral("") : teams.join(QLatin1Char(','));
}

// The values follow the placeholders of kAudienceSql. The team list is bound twice: once for the
// test for an empty list, once for the search.
QVariantList audienceValues(const QString& circleToken, const ProductBook::Audience& audience)
{
    const QString teams = joined(audience.teams);
    return {circleToken, audience.withTlOnly ? 1 : 0, teams, teams};
}

}  // namespace

ProductBook::ProductBook(const Database& database) : database_(database) {}

// Works on its own copy of the product and returns it with "destList" in the stored team order. A
// product without team rows gets an empty array, not a missing key.
Json ProductBook::withTeams(Json product) const
{
    Json teams = Json::array();
    auto query = database_.run(kTeamsSql, {QString::fromStdString(product.value("produit_token", std::string()))});
    while (query && query->next())
        teams.push_back({{"user_token", query->value(1).toString().toStdString()},
                         {"pict_token", query->value(2).toString().toStdString()},
                         {"team_token", query->value(0).toString().toStdString()}});
    product["destList"] = std::move(teams);
    return product;
}

// Runs one further query per product to fetch its teams.
Json ProductBook::list(const QString& circleToken, const Audience& audience) const
{
    Json products = Json::array();
    auto query = database_.run(QStringLiteral("SELECT ") + kColumns + kAudienceSql + QStringLiteral(" ORDER BY p.label"),
                               audienceValues(circleToken, audience));
    while (query && query->next())
        products.push_back(withTeams(rowObject(query->record())));
    return products;
}

// The two team lists are independent: `audience` decides which products appear, `sellerTeams`
// whose sales are counted. A product without matching sales stays in the list with 0.
Json ProductBook::counted(const QString& circleToken, const Audience& audience, const QStringList& sellerTeams,
                          qint64 since) const
{
    Json products = list(circleToken, audience);
    const QString teams = joined(sellerTeams);
    for (Json& product : products) {
        auto query = database_.run(kCountSql, {circleToken, QString::fromStdString(product["produit_token"].get<std::string>()),
                                               since, teams, teams});
        product["nbr"] = query && query->next() ? query->value(0).toLongLong() : 0;
    }
    return products;
}

// The token is made here, so it can be used for the team rows and returned without reading the new
// row back. Columns not named in the INSERT, such as prix, take the table's defaults.
std::optional<QString> ProductBook::create(const QString& circleToken, const Product& product) const
{
    const QString token = QStringLiteral("prod-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!database_.run(QStringLiteral(R"(
            INSERT INTO produits (produit_token, circle_token, label, description, points, groseilles,
                                  avec_photo, avec_remise, tl_only, pellum_product)
            VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"),
                       {token, circleToken, product.label, product.description, product.points, product.groseilles,
                        product.photo, product.remise, product.tlOnly, product.pellum}))
        return std::nullopt;
    if (!storeTeams(token, product.teams))
        return std::nullopt;
    return token;
}

// The teams are replaced only once the UPDATE has run without an error. The circle and prix are
// left as they are.
bool ProductBook::update(const QString& produitToken, const Product& product) const
{
    return database_.run(QStringLiteral(R"(
               UPDATE produits SET label = ?, description = ?, points = ?, groseilles = ?, avec_photo = ?,
                                   avec_remise = ?, tl_only = ?, pellum_product = ?
               WHERE produit_token = ?)"),
                         {product.label, product.description, product.points, product.groseilles, product.photo,
                          product.remise, product.tlOnly, product.pellum, produitToken})
           && storeTeams(produitToken, product.teams);
}

// Deletes first, so that teams no longer listed disappear. An empty list therefore leaves no rows,
// which opens the product to every team.
bool ProductBook::storeTeams(const QString& produitToken, const QStringList& teams) const
{
    if (!database_.run(QStringLiteral("DELETE FROM produit_teams WHERE produit_token = ?"), {produitToken}))
        return false;
    int position = 0;
    // Positions start at 1 and follow the order of the list. OR IGNORE skips a row that breaks a
    // unique constraint instead of failing; the position still moves on, so numbers may have gaps,
    // which the ordering does not mind.
    for (const QString& team : teams)
        if (!database_.run(QStringLiteral("INSERT OR IGNORE INTO produit_teams (produit_token, team_token, position) "
                                          "VALUES (?, ?, ?)"),
                           {produitToken, team, ++position}))
            return false;
    return true;
}

// Sets a flag rather than deleting the row, so sale lines that name the token still find it. list,
// listed and circleOf filter on that flag.
bool ProductBook::remove(const QString& produitToken) const
{
    return database_.run(QStringLiteral("UPDATE produits SET deleted = 1 WHERE produit_token = ?"), {produitToken})
           && database_.run(QStringLiteral("DELETE FROM produit_teams WHERE produit_token = ?"), {produitToken});
}

std::optional<QString> ProductBook::circleOf(const QString& produitToken) const
{
    auto query = database_.run(QStringLiteral("SELECT circle_token FROM produits WHERE produit_token = ? AND deleted = 0"),
                               {produitToken});
    if (!query || !query->next())
        return std::nullopt;
    return query->value(0).toString();
}

// Applies no audience filter, so a product reserved to team leaders or to certain teams is found
// too. The null result also covers a failed query.
Json ProductBook::listed(const QString& produitToken) const
{
    auto query = database_.run(QStringLiteral("SELECT ") + kColumns
                                   + QStringLiteral(" FROM produits p WHERE p.produit_token = ? AND p.deleted = 0"),
                               {produitToken});
    return query && query->next() ? withTeams(rowObject(query->record())) : Json();
}

}  // namespace server
