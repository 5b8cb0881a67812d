#include "runtime/store/KeyValueStore.h"

#include "runtime/core/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rt {
namespace {

constexpr auto kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// The primary SQLite result codes of a file that SQLite refuses: a generic error
// ("unsupported file format", a schema it cannot read), corrupt, not a database.
constexpr int kSqliteError = 1;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

constexpr auto kOwnerDirectory = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

bool validName(const std::string& name)
{
    if (name.empty() || name.front() == '.')
        return false;
    for (const char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.'))
            return false;
    return true;
}

QString uniqueConnectionName()
{
    static unsigned counter = 0;
    return QStringLiteral("rt.KeyValueStore.%1").arg(++counter);
}

QByteArray bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// Creates the file, owner-only from the first byte, when it is not there.
bool ensureOwnerOnlyFile(const QString& path)
{
    if (QFileInfo::exists(path))
        return QFile::setPermissions(path, kOwnerFile);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerFile);
}

// Moves an unreadable store (and the rollback journal that belongs to it) out of the
// way, keeping it for inspection; gives the new name, empty when the move failed.
QString moveAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = path + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".corrupt-") + stamp + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(path, aside))
        return {};
    const QString journal = path + QStringLiteral("-journal");
    if (QFileInfo::exists(journal))
        QFile::rename(journal, aside + QStringLiteral("-journal"));
    return aside;
}

// The store's own schema: the one table below and the index of its primary key.
const char* const kCreateEntriesSql =
    "CREATE TABLE IF NOT EXISTS entries (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL)";

// Why the open file's schema is not the store's own (another table, view, index or
// trigger, or an `entries` of another shape), or nothing when it is. Any of these
// could refuse or silently drop the store's writes.
std::optional<std::string> foreignSchema(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT type, name FROM sqlite_master ORDER BY type, name")))
        return "its schema cannot be read";
    QStringList objects;
    while (query.next())
        objects.append(query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString());
    if (objects != QStringList{QStringLiteral("index sqlite_autoindex_entries_1"), QStringLiteral("table entries")})
        return "its schema holds " + objects.join(QStringLiteral(", ")).left(200).toStdString();
    // cid, name, type, notnull, dflt_value, pk
    if (!query.exec(QStringLiteral("PRAGMA table_info(entries)")))
        return "its table cannot be read";
    QStringList columns;
    while (query.next())
        columns.append(QStringList{query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
                                   query.value(5).toString()}
                           .join(QLatin1Char(' ')));
    if (columns != QStringList{QStringLiteral("key BLOB 1 1"), QStringLiteral("value BLOB 1 0")})
        return "its table entries is of another shape";
    return std::nullopt;
}

// Each key's record as the file holds it, or nothing for a key known to be missing; a
// key not in the map is read from the file.
using CachedRecords = std::unordered_map<std::string, std::optional<Record>>;

// The one map of the file at `path` (canonical) in this process, made by its first store
// and gone with its last.
std::shared_ptr<CachedRecords> cacheOfFile(const QString& path)
{
    static std::map<QString, std::weak_ptr<CachedRecords>> caches;
    std::erase_if(caches, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<CachedRecords>& slot = caches[path];
    std::shared_ptr<CachedRecords> cache = slot.lock();
    if (!cache)
        slot = cache = std::make_shared<CachedRecords>();
    return cache;
}

}  // namespace

struct KeyValueStore::Impl {
    std::string place;  // "KeyValueStore(<name>)" for log lines
    QString connectionName = uniqueConnectionName();
    QString path;
    QSqlDatabase db;
    bool open = false;
    bool readsCache = true;
    std::shared_ptr<CachedRecords> cache;  // set while open

    ~Impl() { closeDatabase(); }

    // Runs one statement; the executed query, or nothing after a logged failure.
    std::optional<QSqlQuery> run(const char* what, const QString& sql, std::initializer_list<QVariant> values = {}) const
    {
        if (!open)
            return std::nullopt;
        QSqlQuery query(db);
        if (query.prepare(sql)) {
            for (const QVariant& value : values)
                query.addBindValue(value);
            if (query.exec())
                return query;
        }
        log::warn(place + "::" + what, "store failed: " + query.lastError().text().toStdString());
        return std::nullopt;
    }

    // Runs one write that must change `rows` rows (-1: any number); false after one log
    // line naming what was not kept, also when the store is closed.
    bool write(const char* what, const std::string& subject, const QString& sql,
               std::initializer_list<QVariant> values, int rows = -1) const
    {
        if (!open) {
            log::warn(place + "::" + what, "the store is closed; " + subject + " is not kept");
            return false;
        }
        auto query = run(what, sql, values);
        if (!query)
            return false;
        if (rows >= 0 && query->numRowsAffected() != rows) {
            log::warn(place + "::" + what, "the file did not take the write; " + subject + " is not kept");
            return false;
        }
        return true;
    }

    enum class Opened { Ok, Failed, Unreadable };

    // Opens the file as a store. A file that SQLite refuses (corrupt, not a database,
    // a format or schema it cannot read), that fails the integrity check, or whose
    // schema is not the store's own is Unreadable; anything else (no driver, a locked
    // or unreachable file) Failed, and the file is left alone.
    Opened openDatabase(std::string& problem)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
        if (!db.open()) {
            problem = db.lastError().text().toStdString();
            return Opened::Failed;
        }
        open = true;
        QSqlQuery query(db);
        auto failure = [&] {
            problem = query.lastError().text().toStdString();
            const int code = query.lastError().nativeErrorCode().toInt() & 0xFF;  // primary SQLite result code
            return code == kSqliteError || code == kSqliteCorrupt || code == kSqliteNotADatabase ? Opened::Unreadable
                                                                                                  : Opened::Failed;
        };
        // FULL syncs the rollback journal and the file on every commit, so a kill or
        // power cut mid-write rolls back to the last committed value at the next open.
        const char* const setup[] = {"PRAGMA journal_mode = DELETE", "PRAGMA synchronous = FULL", kCreateEntriesSql};
        for (const char* sql : setup)
            if (!query.exec(QString::fromLatin1(sql)))
                return failure();
        if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next())
            return failure();
        if (query.value(0).toString() != QStringLiteral("ok")) {
            problem = "integrity check: " + query.value(0).toString().toStdString();
            return Opened::Unreadable;
        }
        if (auto foreign = foreignSchema(db)) {
            problem = std::move(*foreign);
            return Opened::Unreadable;
        }
        cache = cacheOfFile(QFileInfo(path).canonicalFilePath());
        return Opened::Ok;
    }

    void closeDatabase()
    {
        open = false;
        cache.reset();
        if (!db.isValid())
            return;
        db.close();
        db = QSqlDatabase();  // the connection must have no user left before removal
        QSqlDatabase::removeDatabase(connectionName);
    }

    // The record in a stored text, or nothing with a log line saying why there is none.
    std::optional<Record> recordIn(const QByteArray& text) const
    {
        ParsedRecord parsed = parseRecord(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        if (!parsed.record) {
            const std::string why =
                parsed.tooDeep ? "nests deeper than " + std::to_string(MAX_RECORD_DEPTH) + " levels" : "does not parse";
            log::warn(place + "::get", "stored value " + why + "; treated as missing");
        }
        return std::move(parsed.record);
    }

    // After a failed write the key is read from the file again rather than assumed.
    void forget(const std::string& key)
    {
        if (cache)
            cache->erase(key);
    }
};

KeyValueStore::KeyValueStore(std::string name, std::string directory, ReadCache readCache)
    : name_(std::move(name)), impl_(std::make_unique<Impl>())
{
    impl_->place = "KeyValueStore(" + name_ + ")";
    impl_->readsCache = readCache == ReadCache::On;
    const std::string& place = impl_->place;
    if (!validName(name_)) {
        log::error(place, "invalid store name; the store stays closed");
        return;
    }
    // A directory made here is owner-only; one that exists is left as it is (it may be
    // shared), the file itself being owner-only in any case.
    const QString dir = QString::fromStdString(directory);
    if (!QFileInfo(dir).isDir() && !(QDir().mkpath(dir) && QFile::setPermissions(dir, kOwnerDirectory))) {
        log::error(place, "cannot make its directory; the store stays closed");
        return;
    }
    impl_->path = QDir(dir).filePath(QString::fromStdString(name_) + QStringLiteral(".store"));

    const QFileInfo file(impl_->path);
    if (!file.exists())
        log::info(place, "no store file yet; starting a fresh store");
    else if (file.size() == 0)
        log::info(place, "store file is empty; starting a fresh store");
    if (!ensureOwnerOnlyFile(impl_->path)) {
        log::error(place, "cannot create the store file; the store stays closed");
        return;
    }
    std::string problem;
    const Impl::Opened opened = impl_->openDatabase(problem);
    if (opened == Impl::Opened::Ok)
        return;
    impl_->closeDatabase();
    if (opened == Impl::Opened::Failed) {
        log::error(place, "cannot open the store (" + problem + "); the store stays closed");
        return;
    }

    const QString aside = moveAside(impl_->path);
    if (aside.isEmpty()) {
        log::error(place, "store file is unreadable (" + problem + ") and cannot be moved aside; the store stays closed");
        return;
    }
    log::warn(place, "store file is unreadable (" + problem + "); moved aside as " +
                         QFileInfo(aside).fileName().toStdString() + ", starting a fresh store");
    std::string again;
    if (!ensureOwnerOnlyFile(impl_->path) || impl_->openDatabase(again) != Impl::Opened::Ok) {
        impl_->closeDatabase();
        log::error(place, "cannot make a fresh store (" + again + "); the store stays closed");
        return;
    }
    impl_->cache->clear();  // another store of this path may have read the file just moved aside
}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::isOpen() const { return impl_->open; }

std::optional<Record> KeyValueStore::get(const std::string& key) const
{
    Impl& impl = *impl_;
    if (impl.readsCache && impl.cache)
        if (const auto cached = impl.cache->find(key); cached != impl.cache->end())
            return cached->second;
    auto query = impl.run("get", QStringLiteral("SELECT value FROM entries WHERE key = ?"), {bytes(key)});
    if (!query)
        return std::nullopt;  // not remembered: the next read tries the file again
    std::optional<Record> record = query->next() ? impl.recordIn(query->value(0).toByteArray()) : std::nullopt;
    // A text that is no record is remembered as missing too, so it is logged once.
    if (impl.readsCache)
        (*impl.cache)[key] = record;
    return record;
}

bool KeyValueStore::set(const std::string& key, const Record& value)
{
    // Invalid UTF-8 inside a string is replaced rather than thrown over.
    const std::string text = value.dump(-1, ' ', false, Record::error_handler_t::replace);
    // One row, or the value did not reach the file (a trigger may drop a write silently).
    if (!impl_->write("set", "\"" + key + "\"", QStringLiteral("INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)"),
                      {bytes(key), bytes(text)}, 1)) {
        impl_->forget(key);
        return false;
    }
    // Remembered as read back from the text, not as `value`: replaced UTF-8 and a NaN
    // (written as null) must read as a fresh store reads them. A text too deep to read
    // is left for the next read to find and log.
    if (ParsedRecord stored = parseRecord(text); stored.record)
        (*impl_->cache)[key] = std::move(stored.record);
    else
        impl_->forget(key);
    return true;
}

bool KeyValueStore::remove(const std::string& key)
{
    if (!impl_->write("remove", "the removal of \"" + key + "\"", QStringLiteral("DELETE FROM entries WHERE key = ?"),
                      {bytes(key)})) {
        impl_->forget(key);
        return false;
    }
    (*impl_->cache)[key] = std::nullopt;
    return true;
}

bool KeyValueStore::clear()
{
    const bool cleared = impl_->write("clear", "the clearing", QStringLiteral("DELETE FROM entries"), {});
    // Cleared or not, the next reads go to the file.
    if (impl_->cache)
        impl_->cache->clear();
    return cleared;
}

std::vector<std::string> KeyValueStore::keys() const
{
    std::vector<std::string> out;
    auto query = impl_->run("keys", QStringLiteral("SELECT key FROM entries ORDER BY key"));
    while (query && query->next())
        out.push_back(query->value(0).toByteArray().toStdString());
    return out;
}

}  // namespace rt
