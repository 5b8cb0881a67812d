/*
 * Checks rt::KeyValueStore, which keeps the values of one named store in an SQLite file: what it
 * saves, what it serves from memory, and what it does when the file is damaged, foreign or refuses
 * a write. Several tests reach around the store, changing its file as raw bytes or over their own
 * SQLite connection, then look at what a store reads and how many warnings it logged. The last
 * ones fork a writer that dies without cleaning up and reopen the file in the parent, which holds
 * no store open across the fork.
 */
#include "runtime/store/KeyValueStore.h"

#include "runtime/core/Log.h"
#include "harness/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdint>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Gives an empty string for a file that cannot be opened as well as for an empty one.
std::string readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string{};
}

void writeFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Gives the permission bits alone, or 0 when the file cannot be examined, which matches neither of
// the modes expected below.
unsigned mode(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// Runs `sql` on the file at `path` behind the store's back.
void execOn(const QString& path, const std::string& sql)
{
    // A connection of its own, closed before returning, so that no lock is left in the way of the
    // store under test.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class KeyValueStoreTest : public testing::Test {
protected:
    static void SetUpTestSuite() { rt::test::ensureApplication(); }

    void SetUp() override
    {
        rt::log::setSink([this](rt::log::Level level, const std::string& line) { logged.push_back({level, line}); });
    }
    void TearDown() override { rt::log::setSink(nullptr); }

    // The fixture does not create this folder. Opening a store does, so a test that plants a file
    // first has to make the folder itself.
    std::string dir() const { return tmp.path().toStdString() + "/store"; }
    QString file() const { return tmp.path() + "/store/app.store"; }
    // Relies on the log levels being declared in rising order: a warning or anything graver
    // counts.
    std::vector<std::string> warnings() const
    {
        std::vector<std::string> out;
        for (const auto& [level, line] : logged)
            if (level >= rt::log::Level::Warning)
                out.push_back(line);
        return out;
    }

    QTemporaryDir tmp;
    std::vector<std::pair<rt::log::Level, std::string>> logged;
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopeningOwnerOnly)
{
    const rt::Record user = {{"token", "abc"}, {"teams", {1, 2, 3}}, {"nested", {{"x", nullptr}}}};
    {
        // The inner scope closes this store, so the reads after it come from one opened anew.
        rt::KeyValueStore store("app", dir());
        ASSERT_TRUE(store.isOpen());
        EXPECT_TRUE(store.set("user", user));
        EXPECT_TRUE(store.set("version", "1.0.0"));
        EXPECT_TRUE(store.set("lastDay", 12));
        EXPECT_TRUE(store.set("gone", true));
        EXPECT_TRUE(store.set("lastDay", 13));  // replaces
        EXPECT_TRUE(store.remove("gone"));
        // Removing a key that is not there counts as success.
        EXPECT_TRUE(store.remove("never there"));
        // Invalid UTF-8 is stored (replaced), not thrown over.
        EXPECT_TRUE(store.set("odd", std::string("\xFF\xFE")));
    }
    rt::KeyValueStore store("app", dir());
    EXPECT_EQ(store.get("user"), user);
    EXPECT_EQ(store.get("version"), rt::Record("1.0.0"));
    EXPECT_EQ(store.get("lastDay"), rt::Record(13));
    EXPECT_EQ(store.get("gone"), std::nullopt);
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"lastDay", "odd", "user", "version"}));
    // Owner-only: the file is read and write for its owner, the folder adds search, and nobody
    // else gets access.
    EXPECT_EQ(mode(file()), 0600u);
    EXPECT_EQ(mode(QString::fromStdString(dir())), 0700u);
    EXPECT_TRUE(warnings().empty());

    EXPECT_TRUE(store.clear());
    EXPECT_TRUE(rt::KeyValueStore("app", dir()).keys().empty());
}

TEST_F(KeyValueStoreTest, StoresOpenAtOnceStayApart)
{
    // Held by pointer so that it can be closed while the other two stores are open.
    auto first = std::make_unique<rt::KeyValueStore>("first", dir());
    rt::KeyValueStore second("second", dir());
    rt::KeyValueStore secondAgain("second", dir());
    first->set("k", "one");
    second.set("k", "two");
    first.reset();  // removing one connection must leave the others working
    EXPECT_EQ(secondAgain.get("k"), rt::Record("two"));
    EXPECT_TRUE(second.set("k", "three"));
    EXPECT_EQ(rt::KeyValueStore("first", dir()).get("k"), rt::Record("one"));
}

TEST_F(KeyValueStoreTest, InvalidNamesAreRefused)
{
    // A refused name leaves a store that can still be called: writes return false and reads find
    // nothing.
    for (const std::string name : {"", "../escape", "a/b", ".hidden", "sp ace"}) {
        rt::KeyValueStore store(name, dir());
        EXPECT_FALSE(store.isOpen()) << name;
        EXPECT_FALSE(store.set("k", 1)) << name;
        EXPECT_EQ(store.get("k"), std::nullopt) << name;
    }
    // Where "../escape" would have landed had the name been joined to the folder unchecked.
    EXPECT_FALSE(QFile::exists(tmp.path() + "/escape.store"));
}

struct BadFileCase {
    const char* label;
    std::string bytes;
};

class KeyValueStoreBadFileTest : public KeyValueStoreTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(KeyValueStoreBadFileTest, StartsFreshAndKeepsTheBadFileAside)
{
    QDir().mkpath(QString::fromStdString(dir()));
    writeFile(file(), GetParam().bytes);

    rt::KeyValueStore store("app", dir());
    ASSERT_TRUE(store.isOpen());
    EXPECT_TRUE(store.keys().empty());
    EXPECT_TRUE(store.set("k", "v"));
    // A second store on the file shows that the replacement is sound for later openings too.
    EXPECT_EQ(rt::KeyValueStore("app", dir()).get("k"), rt::Record("v"));

    const QStringList aside = QDir(QString::fromStdString(dir())).entryList({"app.store.corrupt-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    // The bad file is kept byte for byte under its new name, so its contents can still be
    // examined.
    EXPECT_EQ(readFile(QString::fromStdString(dir()) + "/" + aside.front()), GetParam().bytes);
    // One warning for two openings: the second found a good file.
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings().front().find("moved aside"), std::string::npos);
}

std::string sqliteHeaderThenNoise()
{
    // The length is given because the 16-byte signature ends in a zero byte, where the string
    // would otherwise stop. The file passes as SQLite by its first bytes and fails on what
    // follows.
    std::string bytes("SQLite format 3\0", 16);
    bytes.append(8192 - bytes.size(), '\x5A');
    return bytes;
}

// The labels become part of the test names, so they have to stay free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Files, KeyValueStoreBadFileTest,
                         testing::Values(BadFileCase{"text", "this is not a database"},
                                         BadFileCase{"noise", std::string(4096, '\xFF')},
                                         BadFileCase{"header", sqliteHeaderThenNoise()}),
                         [](const auto& row) { return std::string(row.param.label); });

// Files that SQLite opens but refuses, or whose schema is not the store's own: made by
// SQLite itself from `sql`, then, for `formatByte`, one byte of the header changed.
struct ForeignFileCase {
    const char* label;
    std::string sql;
    // The default of -1 means no change; 0 could not serve, being an offset itself.
    int formatByte = -1;  // offset of a header byte set to 5
};

class KeyValueStoreForeignFileTest : public KeyValueStoreTest, public testing::WithParamInterface<ForeignFileCase> {};

TEST_P(KeyValueStoreForeignFileTest, IsMovedAsideAndTheFreshStoreKeepsValuesAcrossARestart)
{
    QDir().mkpath(QString::fromStdString(dir()));
    execOn(file(), GetParam().sql);
    // The byte is patched after SQLite has written a valid file, since SQLite would not produce
    // such a header itself. The number is stored big-endian, so setting byte 47, its lowest, to 5
    // makes the whole number 5.
    if (GetParam().formatByte >= 0) {
        std::string bytes = readFile(file());
        ASSERT_GT(bytes.size(), static_cast<std::size_t>(GetParam().formatByte));
        bytes[static_cast<std::size_t>(GetParam().formatByte)] = '\x05';
        writeFile(file(), bytes);
    }
    {
        rt::KeyValueStore store("app", dir());
        ASSERT_TRUE(store.isOpen());
        EXPECT_EQ(store.get("user"), std::nullopt);
        // A write that reports success proves little here, as a trigger could drop the row
        // silently; the restart below has to find the value.
        EXPECT_TRUE(store.set("user", rt::Record{{"user_token", "u-1"}}));
    }
    rt::KeyValueStore restarted("app", dir());
    EXPECT_EQ(restarted.get("user"), (rt::Record{{"user_token", "u-1"}}));
    // Still one file aside and one warning after the restart, so the fresh store was recognised as
    // the store's own.
    EXPECT_EQ(QDir(QString::fromStdString(dir())).entryList({"app.store.corrupt-*"}, QDir::Files).size(), 1);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings().front().find("moved aside"), std::string::npos);
}

// After the format row come other columns, a missing primary key, a view in the table's place,
// triggers that would block or swallow inserts, and a file with no entries table. A check for a
// table called entries alone would let several of these through.
INSTANTIATE_TEST_SUITE_P(
    Files, KeyValueStoreForeignFileTest,
    testing::Values(
        // Bytes 44 to 47 hold the schema format number; SQLite knows 1 to 4.
        ForeignFileCase{"unsupportedFormat", "CREATE TABLE entries (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL);"
                                             "INSERT INTO entries VALUES (CAST('k' AS BLOB), CAST('1' AS BLOB));",
                        47},
        ForeignFileCase{"otherEntries", "CREATE TABLE entries (id INTEGER PRIMARY KEY, key TEXT, value TEXT);"},
        ForeignFileCase{"entriesWithoutItsKey", "CREATE TABLE entries (key BLOB, value BLOB);"},
        ForeignFileCase{"aView", "CREATE VIEW entries AS SELECT 1 AS key, 2 AS value;"},
        ForeignFileCase{"anAbortingTrigger",
                        "CREATE TABLE entries (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL);"
                        "CREATE TRIGGER refuse BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END;"},
        ForeignFileCase{"anIgnoringTrigger",
                        "CREATE TABLE entries (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL);"
                        "CREATE TRIGGER drop_it BEFORE INSERT ON entries BEGIN SELECT RAISE(IGNORE); END;"},
        ForeignFileCase{"anotherTable", "CREATE TABLE accounts (name TEXT);"}),
    [](const auto& row) { return std::string(row.param.label); });

// A write the file does not take, refused or silently dropped, returns false with one
// warning, and the reads give what the file holds.
TEST_F(KeyValueStoreTest, WriteTheFileDoesNotTakeSaysSoOnce)
{
    // Opened before the triggers go in, because a file that already holds one is moved aside on
    // opening.
    rt::KeyValueStore store("app", dir());
    ASSERT_TRUE(store.set("a", 1));
    const struct {
        const char* label;
        std::string trigger;
    } cases[] = {
        {"aborted", "CREATE TRIGGER t BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END;"},
        {"ignored", "CREATE TRIGGER t BEFORE INSERT ON entries BEGIN SELECT RAISE(IGNORE); END;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        execOn(file(), c.trigger);
        // Cleared so that the count covers this case's write alone.
        logged.clear();
        EXPECT_FALSE(store.set("a", 2));
        EXPECT_EQ(warnings().size(), 1u);
        // The value refused must not stay in memory either: the read gives the 1 that the file
        // still holds.
        EXPECT_EQ(store.get("a"), rt::Record(1));
        // Lets the next case create its trigger under the same name.
        execOn(file(), "DROP TRIGGER t;");
    }
    rt::KeyValueStore closed("../bad", dir());
    // Drops whatever the refused name logged on opening; the one warning counted is that of set().
    logged.clear();
    EXPECT_FALSE(closed.set("a", 2));
    EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(KeyValueStoreTest, EmptyFileIsAFreshStore)
{
    QDir().mkpath(QString::fromStdString(dir()));
    // SQLite takes a file of zero bytes as a new database, so nothing is moved aside and nothing
    // is logged.
    writeFile(file(), "");
    rt::KeyValueStore store("app", dir());
    ASSERT_TRUE(store.isOpen());
    EXPECT_TRUE(store.set("k", 1));
    EXPECT_TRUE(warnings().empty());
    EXPECT_TRUE(QDir(QString::fromStdString(dir())).entryList({"*.corrupt-*"}).isEmpty());
}

TEST_F(KeyValueStoreTest, FreshStoreInPlaceOfABadFileKeepsNothingReadBefore)
{
    rt::KeyValueStore first("app", dir());
    // Leaves k in the first store's memory as well as in the file.
    ASSERT_TRUE(first.set("k", 1));
    writeFile(file(), "this is not a database");  // damaged while the first store is open
    rt::KeyValueStore second("app", dir());
    ASSERT_TRUE(second.isOpen());
    // The replacement file has no k, so the 1 that the first store knew must not show up here.
    EXPECT_EQ(second.get("k"), std::nullopt);
}

// Writes `text` as the stored value of `key` behind the store's back, as a damaged or
// tampered file would hold it.
void storeRawText(const QString& path, const std::string& key, const std::string& text)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    // Needs the entries table to exist, so a store must have written to the file before. OR
    // REPLACE covers a key that is already there as well as a new one.
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)", -1, &insert, nullptr),
              SQLITE_OK);
    // Bound as a blob because the store's keys are blobs: to SQLite, text with the same bytes
    // would be a different key.
    sqlite3_bind_blob(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(insert, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// Makes every later write to `key` fail, as a full disk or a failing file would.
void refuseWritesTo(const QString& path, const std::string& key)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // The key goes into the SQL and into the trigger names as it is, so it has to be a plain word
    // without quotes.
    const std::string blob = "CAST('" + key + "' AS BLOB)";
    // The insert trigger stops a set(), the delete trigger a remove() or a clear(). The WHEN
    // clause leaves writes to other keys working.
    const std::string sql = "CREATE TRIGGER refuse_insert_" + key + " BEFORE INSERT ON entries WHEN NEW.key = " + blob +
                            " BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                            "CREATE TRIGGER refuse_delete_" + key + " BEFORE DELETE ON entries WHEN OLD.key = " + blob +
                            " BEGIN SELECT RAISE(ABORT, 'refused'); END;";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Takes the triggers of refuseWritesTo away again, as a disk that works again would.
void allowWrites(const QString& path, const std::string& key)
{
    // IF EXISTS lets this run for a key whose triggers are already gone.
    execOn(path, "DROP TRIGGER IF EXISTS refuse_insert_" + key + "; DROP TRIGGER IF EXISTS refuse_delete_" + key + ";");
}

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// `why` is the part of the warning that follows "stored value ".
struct StoredTextCase {
    const char* label;
    std::string text;
    const char* why;
};

class KeyValueStoreStoredTextTest : public KeyValueStoreTest, public testing::WithParamInterface<StoredTextCase> {};

TEST_P(KeyValueStoreStoredTextTest, ValueThatIsNoRecordReadsAsMissingWithOneWarning)
{
    { rt::KeyValueStore("app", dir()).set("other", "kept"); }
    // The store above created the table and was closed, so the raw text goes into a valid file and
    // is met by a store that has not read it before.
    storeRawText(file(), "user", GetParam().text);

    rt::KeyValueStore store("app", dir());
    EXPECT_FALSE(store.get("user").has_value());
    // The second read logs nothing more: the value is remembered as missing.
    EXPECT_FALSE(store.get("user").has_value());
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings().front().find(std::string("KeyValueStore(app)::get: stored value ") + GetParam().why),
              std::string::npos)
        << warnings().front();
    // One bad value harms neither its neighbour nor later writes to its own key.
    EXPECT_EQ(store.get("other"), rt::Record("kept"));
    EXPECT_TRUE(store.set("user", rt::Record{{"user_token", "u-1"}}));
    EXPECT_EQ(store.get("user"), (rt::Record{{"user_token", "u-1"}}));
}

// Both deep rows must stop at the depth limit, before a recursive parser could exhaust the stack;
// "deepObjects" is also never closed, so depth has to be noticed before the missing ends. In
// "nulThenMore" the length of 15 is 7 + 1 + 7, which keeps the zero byte and the second object;
// reading up to the zero would wrongly accept the first.
INSTANTIATE_TEST_SUITE_P(
    Texts, KeyValueStoreStoredTextTest,
    testing::Values(StoredTextCase{"deep", std::string(100'000, '[') + std::string(100'000, ']'), "nests deeper than 64 levels"},
                    StoredTextCase{"deepObjects", repeated("{\"a\":", 5'000), "nests deeper than 64 levels"},
                    StoredTextCase{"nulThenMore", std::string("{\"a\":1}\0{\"b\":2}", 15), "does not parse"},
                    StoredTextCase{"cut", "{\"user_token\":", "does not parse"}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(KeyValueStoreTest, ValuesReadOrWrittenOnceAreServedFromMemory)
{
    rt::KeyValueStore store("app", dir());
    ASSERT_TRUE(store.set("user", rt::Record{{"role", "dc"}}));
    // Reading a missing key makes the store remember the miss, which the later read of "absent"
    // relies on.
    EXPECT_EQ(store.get("absent"), std::nullopt);
    // Changed behind the store's back, as only a writer in another process could.
    storeRawText(file(), "user", R"({"role":"ceo"})");
    storeRawText(file(), "absent", "1");
    // The old values are expected here: a caching store does not notice a change made outside the
    // stores of its own process.
    EXPECT_EQ(store.get("user"), (rt::Record{{"role", "dc"}}));
    EXPECT_EQ(store.get("absent"), std::nullopt);

    rt::KeyValueStore bypass("app", dir(), rt::KeyValueStore::ReadCache::Bypass);
    EXPECT_EQ(bypass.get("user"), (rt::Record{{"role", "ceo"}}));
    EXPECT_EQ(bypass.get("absent"), rt::Record(1));
}

TEST_F(KeyValueStoreTest, StoresOfOneFileSeeEachOthersWrites)
{
    rt::KeyValueStore reader("app", dir());
    // The path differs as text but leads to the same folder, so stores have to be matched by file,
    // not by the path they were given.
    rt::KeyValueStore writer("app", dir() + "/../store");  // the same file by another path
    rt::KeyValueStore bypass("app", dir(), rt::KeyValueStore::ReadCache::Bypass);
    // These reads put two misses into the reader's memory, so that the writes below must correct
    // something already cached.
    EXPECT_EQ(reader.get("k"), std::nullopt);
    EXPECT_EQ(reader.get("j"), std::nullopt);

    ASSERT_TRUE(writer.set("k", 1));
    EXPECT_EQ(reader.get("k"), rt::Record(1));
    // A store that bypasses the cache for its reads must still tell the others about its writes.
    ASSERT_TRUE(bypass.set("k", 2));
    EXPECT_EQ(reader.get("k"), rt::Record(2));
    ASSERT_TRUE(writer.set("j", 3));
    ASSERT_TRUE(writer.remove("k"));
    EXPECT_EQ(reader.get("k"), std::nullopt);
    EXPECT_EQ(reader.get("j"), rt::Record(3));
    ASSERT_TRUE(bypass.clear());
    EXPECT_EQ(reader.get("j"), std::nullopt);
}

// One step of a sequence run on a store that reads through its cache.
struct Step {
    // RefuseWrites is no call on the store: it adds triggers to the file that make later writes to
    // `key` fail.
    enum class Kind { Set, Remove, Clear, Get, RefuseWrites } kind;
    std::string key = {};
    rt::Record value = nullptr;
    bool succeeds = true;  // of a write
};

struct SequenceCase {
    const char* label;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument type and prints the label in place of the raw bytes of the
// row.
void PrintTo(const SequenceCase& row, std::ostream* out) { *out << row.label; }

// Wraps the number 1 in `depth` arrays, so 2 gives [[1]]. The 100 used below is past the 64 levels
// a read accepts.
rt::Record nestedArrays(int depth)
{
    rt::Record value = 1;
    for (int i = 0; i < depth; ++i)
        value = rt::Record::array({std::move(value)});
    return value;
}

// A step lists kind, key, value and whether a write succeeds; what is left out takes its default.
// In "failedWrites", a is 1 and b is 2 when writes to a are refused. Setting a to 3, removing it
// and clearing the store all fail, so both values stay, and b can still become 4. In
// "tooDeepToRead" the write succeeds, yet both reads after it find nothing, as a reader of the
// file would.
std::vector<SequenceCase> sequences()
{
    using enum Step::Kind;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {
        {"missThenWrites", {{Get, "a"}, {Set, "a", 1}, {Get, "a"}, {Get, "b"}, {Set, "b", {{"x", 1}}}, {Get, "b"}}},
        {"replace", {{Set, "a", {{"x", 1}}}, {Get, "a"}, {Set, "a", {1, 2}}, {Get, "a"}}},
        {"remove", {{Set, "a", 1}, {Get, "a"}, {Remove, "a"}, {Get, "a"}, {Remove, "a"}, {Set, "a", 2}, {Get, "a"}}},
        {"clear", {{Set, "a", 1}, {Set, "b", 2}, {Get, "a"}, {Clear}, {Get, "a"}, {Get, "b"}, {Set, "b", 3}, {Get, "b"}}},
        // The text written is what is read back: replaced UTF-8, NaN as null.
        {"readAsWritten", {{Set, "a", std::string("\xFF\xFE")}, {Get, "a"}, {Set, "b", nan}, {Get, "b"}}},
        {"tooDeepToRead", {{Set, "a", 1}, {Get, "a"}, {Set, "a", nestedArrays(100)}, {Get, "a"}, {Get, "a"}}},
        {"failedWrites",
         {{Set, "a", 1}, {Set, "b", 2}, {Get, "a"}, {RefuseWrites, "a"}, {Set, "a", 3, false}, {Get, "a"},
          {Remove, "a", {}, false}, {Get, "a"}, {Clear, "", {}, false}, {Get, "a"}, {Get, "b"}, {Set, "b", 4}, {Get, "b"}}},
        {"failedWriteUnread", {{Set, "a", 1}, {RefuseWrites, "a"}, {Set, "a", 2, false}, {Get, "a"}}},
    };
}

class KeyValueStoreSequenceTest : public KeyValueStoreTest, public testing::WithParamInterface<SequenceCase> {};

// At every read the cached store agrees with the file, and at the end a store opened
// afresh on the file agrees with it.
TEST_P(KeyValueStoreSequenceTest, CachedReadsGiveWhatTheFileHolds)
{
    std::map<std::string, std::optional<rt::Record>> finalReads;
    {
        rt::KeyValueStore cached("app", dir());
        // Serves as the yardstick: it reads the file at each get, so the table needs no expected
        // values.
        rt::KeyValueStore uncached("app", dir(), rt::KeyValueStore::ReadCache::Bypass);
        int index = 0;
        for (const Step& step : GetParam().steps) {
            SCOPED_TRACE("step " + std::to_string(index++));
            switch (step.kind) {
            case Step::Kind::Set:
                EXPECT_EQ(cached.set(step.key, step.value), step.succeeds);
                break;
            case Step::Kind::Remove:
                EXPECT_EQ(cached.remove(step.key), step.succeeds);
                break;
            case Step::Kind::Clear:
                EXPECT_EQ(cached.clear(), step.succeeds);
                break;
            case Step::Kind::RefuseWrites:
                refuseWritesTo(file(), step.key);
                break;
            case Step::Kind::Get:
                EXPECT_EQ(cached.get(step.key), uncached.get(step.key));
                break;
            }
        }
        // Both keys are read even if the sequence used just one; the other must then be missing
        // after reopening too.
        for (const std::string key : {"a", "b"})
            finalReads[key] = cached.get(key);
    }
    // A file holding the refusing triggers would be set aside, not reopened.
    for (const Step& step : GetParam().steps)
        if (step.kind == Step::Kind::RefuseWrites)
            allowWrites(file(), step.key);
    // Opened once the scope above has closed both stores, so it stands for a restart.
    rt::KeyValueStore reopened("app", dir());
    for (const auto& [key, value] : finalReads)
        EXPECT_EQ(reopened.get(key), value) << key;
}

INSTANTIATE_TEST_SUITE_P(Sequences, KeyValueStoreSequenceTest, testing::ValuesIn(sequences()),
                         [](const auto& row) { return std::string(row.param.label); });

// Kills the process just before SQLite's k-th file write from now, through the
// system-call hooks of its default file layer: a kill inside a write that a signal
// from outside would only hit by luck.
namespace crash {

// Writes left until the kill. Past zero it goes on into the negatives without effect.
int writesLeft = 0;
// The layer's own functions, to which the replacements pass their calls on. One stays null if the
// layer has no call of that name.
sqlite3_syscall_ptr realWrite = nullptr;
sqlite3_syscall_ptr realPwrite = nullptr;
sqlite3_syscall_ptr realPwrite64 = nullptr;

void countDown()
{
    // With a count of 1 the process dies before the first write. SIGKILL cannot be caught, so no
    // destructor or exit handler gets to tidy the file.
    if (--writesLeft == 0)
        ::raise(SIGKILL);
}

ssize_t write(int fd, const void* bytes, size_t size)
{
    countDown();
    // The stored pointer has a generic type and must be cast back to the real signature before the
    // call.
    return reinterpret_cast<decltype(&::write)>(realWrite)(fd, bytes, size);
}
ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset)
{
    countDown();
    return reinterpret_cast<decltype(&::pwrite)>(realPwrite)(fd, bytes, size, offset);
}
ssize_t pwrite64(int fd, const void* bytes, size_t size, off64_t offset)
{
    countDown();
    return reinterpret_cast<decltype(&::pwrite64)>(realPwrite64)(fd, bytes, size, offset);
}

// The hooks apply to the whole process and are not taken out again, so this belongs in a forked
// child.
void killBeforeWrite(int k)
{
    // Set before the hooks go in, so that the first hooked write already finds the right count.
    writesLeft = k;
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const auto hook = [vfs](const char* name, sqlite3_syscall_ptr& real, sqlite3_syscall_ptr replacement) {
        // Saved before the replacement is installed, since the replacement calls through it.
        // SQLite gives null for a name it does not know, and that one is left alone.
        real = vfs->xGetSystemCall(vfs, name);
        if (real)
            vfs->xSetSystemCall(vfs, name, replacement);
    };
    hook("write", realWrite, reinterpret_cast<sqlite3_syscall_ptr>(&crash::write));
    hook("pwrite", realPwrite, reinterpret_cast<sqlite3_syscall_ptr>(&crash::pwrite));
    hook("pwrite64", realPwrite64, reinterpret_cast<sqlite3_syscall_ptr>(&crash::pwrite64));
}

}  // namespace crash

// A writer killed before each write of a few commits in turn (a commit of a value
// this size takes about seven): every time, the store opens intact with the last
// value whose set() had returned.
TEST_F(KeyValueStoreTest, WriterKilledMidWriteLeavesTheLastCommittedValue)
{
    // Larger than a usual database page, so a commit takes several writes and a kill can land
    // between them.
    constexpr std::size_t kPayloadSize = 16 * 1024;
    // The letter changes with i: 1 gives 'b', 2 gives 'c'. A payload left from the commit before
    // would therefore not match.
    const auto payload = [](std::uint32_t i) { return std::string(kPayloadSize, static_cast<char>('a' + i % 26)); };
    { rt::KeyValueStore("app", dir()).set("stable", "kept"); }
    std::uint32_t committed = 0;
    // At about seven writes a commit, 16 positions cover the first two commits of a writer and the
    // start of its third.
    for (int killAt = 1; killAt <= 16; ++killAt) {
        // Carries the number of each finished commit from the child to the parent, and keeps it
        // readable after the child is killed.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // Opened before the countdown is armed, so writes made while opening do not use it up.
            rt::KeyValueStore store("app", dir());
            crash::killBeforeWrite(killAt);
            // Has no end of its own: the kill stops it, or an exit code tells what failed, 2 for
            // the store and 3 for the pipe. _exit() keeps the child from running on into the
            // parent's part of the test.
            for (std::uint32_t i = committed + 1;; ++i) {
                if (!store.set("counter", rt::Record{{"i", i}, {"payload", payload(i)}}))
                    ::_exit(2);
                // Goes straight to the system, past SQLite's hooks, so it neither counts nor gets
                // killed. The kill falls inside a later set(), by which time every commit that
                // returned has been reported.
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i)
                    ::_exit(3);
            }
        }
        ::close(pipeFds[1]);
        // If the child dies before its first set() returns, the value of the round before must
        // still be there.
        std::uint32_t reported = committed;
        std::uint32_t value = 0;
        // Ends when the child is dead: the parent has closed its own writing end, so the pipe then
        // reads as finished.
        while (::read(pipeFds[0], &value, sizeof value) == sizeof value)
            reported = value;
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A kill by signal is the one accepted end; an exit code means the writer gave up before
        // reaching write `killAt`.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped on its own, status " << status;

        rt::KeyValueStore store("app", dir());
        ASSERT_TRUE(store.isOpen());
        const auto counter = store.get("counter");
        // No writer has yet had a set() return, so the key must be wholly absent rather than half
        // written.
        if (reported == 0) {
            EXPECT_EQ(counter, std::nullopt) << "killed at write " << killAt;
        } else {
            ASSERT_TRUE(counter.has_value()) << "killed at write " << killAt;
            EXPECT_EQ(counter->at("i").get<std::uint32_t>(), reported) << "killed at write " << killAt;
            EXPECT_EQ(counter->at("payload"), payload(reported)) << "killed at write " << killAt;
        }
        EXPECT_EQ(store.get("stable"), rt::Record("kept"));
        // The next writer goes on from here. This round's store closes at the end of the loop
        // body, so no SQLite connection is carried over the next fork.
        committed = reported;
    }
    // Recovering from a kill is no damage: no round may have moved the file aside or warned about
    // it.
    EXPECT_TRUE(warnings().empty());
}

// Values whose write had returned are on disk when the writer dies right after,
// without destructors: none waits in memory for a later flush.
TEST_F(KeyValueStoreTest, AcknowledgedWritesSurviveAnExitRightAfter)
{
    { rt::KeyValueStore("app", dir()).set("gone", "soon"); }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rt::KeyValueStore store("app", dir());
        // Stops at the first step that fails. The reads in between bring the values into the
        // cache, so the later set() and remove() have to reach the file although memory already
        // knows the keys.
        const bool written = store.get("gone") && store.set("user", rt::Record{{"role", "dc"}}) && store.get("user") &&
                             store.set("user", rt::Record{{"role", "ceo"}}) && store.remove("gone");
        ::_exit(written ? 0 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // WEXITSTATUS means something only after a normal exit, hence the order of the two checks.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer status " << status;

    rt::KeyValueStore store("app", dir());
    EXPECT_EQ(store.get("user"), (rt::Record{{"role", "ceo"}}));
    EXPECT_EQ(store.get("gone"), std::nullopt);
}

}  // namespace
