#pragma once

#include "Replies.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

namespace server {

// The server's SQLite file, filled from the embedded schema and demo data the first
// time a data folder is used. One connection per server instance, on the thread
// that opened it.
class Database {
public:
    // Opens DIR/circle.sqlite, creating the folder and the file when needed. The demo
    // data is loaded into a new file, after `reset`, and into a file made for another
    // schema version. Empty result on failure, with `error` saying why.
    static std::unique_ptr<Database> open(const QString& dataDirectory, bool reset, QString& error);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Prepares `sql` and runs it with `values` bound to its "?" in order. Values from
    // requests reach SQL only this way. Empty on an SQL error, which is logged.
    std::optional<QSqlQuery> run(const QString& sql, const QVariantList& values = {}) const;

private:
    explicit Database(QString connectionName);
    QSqlDatabase connection() const;
    bool loadDemoData(QString& error) const;

    QString connectionName_;
};

// A result row as a JSON object: integers and reals as numbers, the rest as text;
// NULL columns are left out.
Json rowObject(const QSqlRecord& record);

}  // namespace server
