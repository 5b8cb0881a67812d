#pragma once

#include <QString>

#include <optional>

namespace server {

class Database;

// The circles' job functions as the head edits them. Names come trimmed and
// non-empty from the caller; every value reaches SQL bound.
class FonctionBook {
public:
    explicit FonctionBook(const Database& database);

    // The circle the function belongs to; nothing for an unknown token.
    std::optional<QString> circleOf(const QString& fonctionToken) const;
    // How many members hold the function, active or not.
    int holders(const QString& fonctionToken) const;

    // The new function's token, or nothing when the write failed.
    std::optional<QString> add(const QString& circleToken, const QString& name) const;
    bool rename(const QString& fonctionToken, const QString& name) const;
    bool remove(const QString& fonctionToken) const;

private:
    const Database& database_;
};

}  // namespace server
