#pragma once

#include "Replies.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace server {

class Database;

// Who may act on whose sales: a rep on the rep's own, a team leader on the team's
// reps, a group manager on the group's, the head on the whole circle's. Members are
// user records of the directory (lower-case role).
bool coversSeller(const Json& actor, const Json& seller);

// The circle's recorded sales actions and the products they name.
class SalesBook {
public:
    explicit SalesBook(const Database& database);

    // One product of the circle, or null.
    Json product(const QString& circleToken, const QString& produitToken) const;

    struct NewLine {
        QString produitToken;
        QString description;
        qint64 quantity = 0;
        QString pictToken;
        double points = 0;
        double groseilles = 0;
        double prix = 0;
    };
    struct NewSale {
        QString circleToken, seller, teamToken, recordedBy;
        qint64 creationDate = 0;
        bool tlOnly = false;
        std::vector<NewLine> lines;
        QString clientActionId;  // empty when the app sent none
    };
    // Stores the sale; its token, or nothing on an SQL error. A sale whose non-empty
    // `clientActionId` `recordedBy` has already stored is a resend: nothing more is
    // stored and the stored sale's token is given.
    std::optional<QString> record(const NewSale& sale) const;

    // The seller's actions, newest first, as flat head and body rows; only the lines
    // of `produitToken` when it is not empty.
    Json actionsOf(const QString& seller, const QString& produitToken) const;
    // The seller's actions that count in the challenge: dated within it, only the lines
    // of its products; numbered within this list.
    Json actionsInChallenge(const QString& seller, const QString& challengeToken) const;
    // The actions of the circle that hold the product, sold in the team (or, with an
    // empty team, in the teams of the group), newest first: a head row each, numbered
    // within this list, then a "body_action" row per line of the product, with its
    // seller's names and team.
    Json actionsWithProductIn(const QString& circleToken, const QString& produitToken, const QString& teamToken,
                              const QString& groupToken) const;
    // The seller of a stored sale of the circle, or nothing.
    std::optional<QString> sellerOf(const QString& venteToken, const QString& circleToken) const;
    bool remove(const QString& venteToken) const;
    // How many actions of the circle's reps hold a line of the product, by seller.
    QHash<QString, qint64> actionsWithProduct(const QString& circleToken, const QString& produitToken) const;

private:
    const Database& database_;
};

}  // namespace server
