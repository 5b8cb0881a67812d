#pragma once

#include "Replies.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace server {

class Database;

// The circle's catalogue as the head keeps it: the products, the teams each is meant
// for (none listed: every team), and how many recorded actions hold each.
class ProductBook {
public:
    explicit ProductBook(const Database& database);

    // Who a list is for: the teams whose products it shows (empty: every product) and
    // whether it shows the products reserved to team leaders.
    struct Audience {
        QStringList teams;
        bool withTlOnly = false;
    };

    // The products of the circle for the audience, by label. Each carries its flags
    // also as `photoObligatoire` and `remise` (the keys the product form edits) and
    // `destList`, the rows {user_token, pict_token, team_token} of its teams' leaders.
    Json list(const QString& circleToken, const Audience& audience) const;
    // The same products, each with `nbr`: the actions of the circle recorded since
    // `since` (Unix seconds) in `sellerTeams` (empty: the whole circle) that hold it.
    Json counted(const QString& circleToken, const Audience& audience, const QStringList& sellerTeams,
                 qint64 since) const;

    struct Product {
        QString label, description;
        qint64 points = 0, groseilles = 0;
        int photo = 0, remise = 0, tlOnly = 0, pellum = 0;
        QStringList teams;
    };
    // The new product's token, or nothing on an SQL error.
    std::optional<QString> create(const QString& circleToken, const Product& product) const;
    bool update(const QString& produitToken, const Product& product) const;
    // Takes the product out of the catalogue; its sales keep naming it.
    bool remove(const QString& produitToken) const;
    // The circle of a product still in a catalogue, or nothing.
    std::optional<QString> circleOf(const QString& produitToken) const;
    // The product as the lists give it, or null.
    Json listed(const QString& produitToken) const;

private:
    Json withTeams(Json product) const;
    bool storeTeams(const QString& produitToken, const QStringList& teams) const;

    const Database& database_;
};

}  // namespace server
