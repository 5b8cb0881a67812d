/*
 * Keeps one SQLite file behind a named Qt connection and runs callers' SQL on it with bound
 * values. `open` compares the version stored in the file with the expected one, loads the schema
 * and demo scripts when they differ, and hands out the object only once that has succeeded. Later
 * calls look the connection up by name, so it stays registered until the destructor removes it.
 * Results come back as live queries, whose rows `rowObject` turns into JSON.
 */
#include "Database.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlError>
#include <QStringList>

#include <atomic>

Q_LOGGING_CATEGORY(lcDatabase, "circle.server.database")

namespace server {

namespace {

// Raise with every change of data/schema.sql.
constexpr int kSchemaVersion = 10;

const QString kFileName = QStringLiteral("circle.sqlite");

// Qt registers connections by name for the whole process, and adding a name again replaces the
// earlier connection. The counter keeps instances apart: "circle-server-1", then
// "circle-server-2".
QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("circle-server-%1").arg(++counter);
}

QString readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The statements of a script: split at ";" outside quoted text, "--" comments dropped.
QStringList statementsOf(const QString& script)
{
    QStringList statements;
    QString current;
    bool inQuotes = false;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar ch = script[i];
        if (!inQuotes && ch == u'-' && script.mid(i, 2) == u"--") {
            while (i < script.size() && script[i] != u'\n')
                ++i;
            continue;
        }
        // A doubled quote flips the flag twice, so in 'l''an; fin' the ";" still counts as quoted
        // and splits nothing.
        if (ch == u'\'')
            inQuotes = !inQuotes;
        if (ch == u';' && !inQuotes) {
            if (!current.trimmed().isEmpty())
                statements.append(current.trimmed());
            current.clear();
            continue;
        }
        current.append(ch);
    }
    // Keeps a last statement that has no ";" after it.
    if (!current.trimmed().isEmpty())
        statements.append(current.trimmed());
    return statements;
}

// SQLite reports 0 for a file that was never stamped, such as a new one; -1 means the version
// couldn't be read.
int storedSchemaVersion(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA user_version")) && query.next() ? query.value(0).toInt() : -1;
}

}  // namespace

Database::Database(QString connectionName) : connectionName_(std::move(connectionName)) {}

Database::~Database()
{
    // The temporary handle is gone at the end of this statement, as Qt wants no handle in use when
    // the connection is removed.
    connection().close();
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase Database::connection() const
{
    // `false` keeps Qt from opening the connection by itself: `open` does so explicitly, to report
    // the error.
    return QSqlDatabase::database(connectionName_, false);
}

std::unique_ptr<Database> Database::open(const QString& dataDirectory, bool reset, QString& error)
{
    if (!QDir().mkpath(dataDirectory)) {
        error = QStringLiteral("cannot create the data folder %1").arg(dataDirectory);
        return nullptr;
    }
    const QString path = QDir(dataDirectory).filePath(kFileName);
    if (reset && QFile::exists(path) && !QFile::remove(path)) {
        error = QStringLiteral("cannot remove %1").arg(path);
        return nullptr;
    }

    const QString name = nextConnectionName();
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name).setDatabaseName(path);
    std::unique_ptr<Database> database(new Database(name));  // from here on the connection is removed on failure
    // Declared after `database`, so on an early return this handle is released before the
    // destructor removes the connection.
    QSqlDatabase db = database->connection();
    if (!db.open()) {
        error = QStringLiteral("cannot open %1: %2").arg(path, db.lastError().text());
        return nullptr;
    }

    const int version = storedSchemaVersion(db);
    // With 10 expected, a file at 9 or an unreadable version (-1) is deleted and refilled, one at
    // 0 is filled as it stands, and one at 10 is left alone.
    if (version != kSchemaVersion && version != 0) {
        qCWarning(lcDatabase) << "data of schema version" << version << "found; rebuilding the demo data";
        db.close();
        if (!QFile::remove(path) || !db.open()) {
            error = QStringLiteral("cannot rebuild %1").arg(path);
            return nullptr;
        }
    }
    // SQLite sets this per connection and ignores it inside a transaction, so it comes before
    // `loadDemoData` begins one.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (version != kSchemaVersion && !database->loadDemoData(error))
        return nullptr;
    return database;
}

bool Database::loadDemoData(QString& error) const
{
    QSqlDatabase db = connection();
    // The version stamp runs last and in the same transaction: if a statement fails, the rollback
    // leaves the file at 0 and the next `open` loads it again.
    const QStringList statements = statementsOf(readResource(QStringLiteral(":/circle-server/schema.sql")))
        + statementsOf(readResource(QStringLiteral(":/circle-server/demo.sql")))
        + QStringList{QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)};
    db.transaction();
    for (const QString& statement : statements) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            error = QStringLiteral("demo data: %1").arg(query.lastError().text());
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

std::optional<QSqlQuery> Database::run(const QString& sql, const QVariantList& values) const
{
    QSqlQuery query(connection());
    // Must be set before the query runs; callers can then only step through the rows with
    // `next()`, starting before the first.
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        qCWarning(lcDatabase).noquote() << "cannot prepare:" << query.lastError().text();
        return std::nullopt;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qCWarning(lcDatabase).noquote() << "cannot run:" << query.lastError().text();
        return std::nullopt;
    }
    return query;
}

Json rowObject(const QSqlRecord& record)
{
    Json row = Json::object();
    for (int i = 0; i < record.count(); ++i) {
        const QVariant value = record.value(i);
        if (value.isNull())
            continue;
        const std::string name = record.fieldName(i).toStdString();
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            row[name] = value.toLongLong();
            break;
        case QMetaType::Double:
            row[name] = value.toDouble();
            break;
        default:
            row[name] = value.toString().toStdString();
        }
    }
    return row;
}

}  // namespace server
