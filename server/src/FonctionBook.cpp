/*
 * Reads and changes the `fonctions` table, one statement per call, with no state but the database
 * reference. Lookups fold an SQL error into their "nothing found" result, while the changes report
 * whether their statement ran.
 */
#include "FonctionBook.h"

#include "Database.h"

#include <QUuid>

namespace server {

FonctionBook::FonctionBook(const Database& database) : database_(database) {}

std::optional<QString> FonctionBook::circleOf(const QString& fonctionToken) const
{
    auto query = database_.run(QStringLiteral("SELECT circle_token FROM fonctions WHERE fonction_token = ?"),
                               {fonctionToken});
    // A failed query and an unknown token give the same empty result.
    if (!query || !query->next())
        return std::nullopt;
    return query->value(0).toString();
}

int FonctionBook::holders(const QString& fonctionToken) const
{
    auto query =
        database_.run(QStringLiteral("SELECT count(*) FROM users WHERE fonction_token = ?"), {fonctionToken});
    // An SQL error also counts as 0, so 0 alone doesn't prove that nobody holds it.
    return query && query->next() ? query->value(0).toInt() : 0;
}

std::optional<QString> FonctionBook::add(const QString& circleToken, const QString& name) const
{
    // Made here rather than by the database, so it can be returned without reading the row back.
    const QString token = QStringLiteral("fonction-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!database_.run(QStringLiteral("INSERT INTO fonctions (fonction_token, circle_token, name) VALUES (?, ?, ?)"),
                       {token, circleToken, name}))
        return std::nullopt;
    return token;
}

bool FonctionBook::rename(const QString& fonctionToken, const QString& name) const
{
    return database_.run(QStringLiteral("UPDATE fonctions SET name = ? WHERE fonction_token = ?"),
                         {name, fonctionToken})
        .has_value();
}

bool FonctionBook::remove(const QString& fonctionToken) const
{
    // True means the statement ran, even if no row had this token; `rename` answers likewise.
    return database_.run(QStringLiteral("DELETE FROM fonctions WHERE fonction_token = ?"), {fonctionToken})
        .has_value();
}

}  // namespace server
