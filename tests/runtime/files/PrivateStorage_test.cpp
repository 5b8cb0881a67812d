/*
 * Exercises a storage area inside a temporary directory: how relative paths are resolved, and how
 * files are written, read, listed and removed. A path is first normalised and checked against the
 * root, and reads and writes through a link out of the area must be refused. Tests look at the
 * real file system beside the storage's own answers, so that permissions, leftover files and
 * anything created outside are noticed. Asynchronous writes report through callbacks, which need
 * the event loop to run.
 */
#include "runtime/files/PrivateStorage.h"

#include "harness/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

// The permission bits alone, without the file type. A path that cannot be examined gives 0, which
// matches none of the modes expected below.
unsigned mode(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

class PrivateStorageTest : public testing::Test {
protected:
    // Runs once, before the first fixture of the suite is built.
    static void SetUpTestSuite() { rt::test::ensureApplication(); }

    // A sibling of the storage root, so a single step up from the root is enough to reach it.
    std::string outside() const { return tmp.path().toStdString() + "/outside"; }

    // Must stay ahead of the storage, whose initialiser reads its path. Members are destroyed in
    // reverse order, so the directory also outlives the storage.
    QTemporaryDir tmp;
    rt::PrivateStorage storage{tmp.path().toStdString() + "/area"};
};

struct ResolveCase {
    std::string relative;
    // Appended to the root as it stands. An empty string therefore means the root itself, which is
    // a valid answer and not a refusal.
    std::optional<std::string> underRoot;  // nothing: refused
};

class PrivateStorageResolveTest : public PrivateStorageTest, public testing::WithParamInterface<ResolveCase> {};

TEST_P(PrivateStorageResolveTest, NormalisesOrRefuses)
{
    const auto resolved = storage.resolve(GetParam().relative);
    if (!GetParam().underRoot)
        EXPECT_EQ(resolved, std::nullopt);
    else
        EXPECT_EQ(resolved, storage.root() + *GetParam().underRoot);
}

// A ".." takes back one step and may not go above the root: "a/../b" goes down, up and down again
// to "/b", while "a/../../x" passes above the root and is refused although it ends in a name.
// Three dots are an ordinary name. The last case gives its length because a plain literal would
// end at the zero byte and test only "a".
INSTANTIATE_TEST_SUITE_P(Paths, PrivateStorageResolveTest,
                         testing::Values(ResolveCase{"a/b.txt", "/a/b.txt"},
                                         ResolveCase{"./a//b/", "/a/b"},
                                         ResolveCase{"a/../b", "/b"},
                                         ResolveCase{"", ""},
                                         ResolveCase{".", ""},
                                         ResolveCase{"...", "/..."},
                                         ResolveCase{"..", std::nullopt},
                                         ResolveCase{"a/../../x", std::nullopt},
                                         ResolveCase{"a/b/../../..", std::nullopt},
                                         ResolveCase{"/etc/passwd", std::nullopt},
                                         ResolveCase{std::string("a\0b", 3), std::nullopt}));

TEST_F(PrivateStorageTest, SymbolicLinksAreNeverFollowed)
{
    QDir().mkpath(QString::fromStdString(outside()));
    // Opening for writing creates the empty file, and the temporary object closes it at the end of
    // the statement.
    QFile(QString::fromStdString(outside() + "/secret")).open(QIODevice::WriteOnly);
    // "link/secret" has no ".." in it, so only a look at the file system can show that it leads
    // out of the area.
    ASSERT_TRUE(QFile::link(QString::fromStdString(outside()), QString::fromStdString(storage.root() + "/link")));

    EXPECT_EQ(storage.resolve("link/secret"), std::nullopt);
    EXPECT_EQ(storage.readAll("link/secret"), std::nullopt);
    EXPECT_FALSE(storage.writeAtomic("link/new", "x"));
    // A false result is not enough; nothing may have been created behind the link either.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(outside() + "/new")));
    // Removing a directory that holds a link removes the link, not what it points to.
    ASSERT_TRUE(storage.makeDirectory("cache"));
    ASSERT_TRUE(QFile::link(QString::fromStdString(outside()), QString::fromStdString(storage.root() + "/cache/link")));
    EXPECT_TRUE(storage.removeDirectory("cache"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(outside() + "/secret")));
}

TEST_F(PrivateStorageTest, AtomicWritesMakeOwnerOnlyFilesAndDirectories)
{
    // The root is there, with its permissions, before anything has been written.
    EXPECT_EQ(mode(storage.root()), 0700u);
    // Six bytes with a zero in front and one that is not valid UTF-8, so treating the data as text
    // or as a C string would damage it. The two missing directories are made on the way.
    ASSERT_TRUE(storage.writeAtomic("pictures/user/1.jpg", std::string("\0\xFFjpeg", 6)));
    EXPECT_EQ(storage.readAll("pictures/user/1.jpg"), std::string("\0\xFFjpeg", 6));
    ASSERT_TRUE(storage.writeAtomic("pictures/user/1.jpg", "replaced"));
    EXPECT_EQ(storage.readAll("pictures/user/1.jpg"), "replaced");
    EXPECT_EQ(storage.list("pictures/user"), std::vector<std::string>{"1.jpg"}) << "a temporary file was left";
    EXPECT_EQ(mode(storage.root() + "/pictures/user/1.jpg"), 0600u);
    EXPECT_EQ(mode(storage.root() + "/pictures"), 0700u);
    EXPECT_EQ(mode(storage.root() + "/pictures/user"), 0700u);
    EXPECT_TRUE(storage.writeAtomic("empty", ""));
    // An empty file reads as an empty string, which differs from the empty optional of a failed
    // read.
    EXPECT_EQ(storage.readAll("empty"), "");
}

TEST_F(PrivateStorageTest, FailedWriteLeavesWhatWasThere)
{
    ASSERT_TRUE(storage.writeAtomic("file", "old"));
    ASSERT_TRUE(storage.makeDirectory("dir"));
    EXPECT_FALSE(storage.writeAtomic("file/child", "x"));  // a file where a directory should be
    EXPECT_FALSE(storage.writeAtomic("dir", "x"));         // a directory where the file should be
    EXPECT_FALSE(storage.writeAtomic("", "x"));            // the root itself
    EXPECT_EQ(storage.readAll("file"), "old");
    // The listing also shows that the three failed writes left no temporary file behind.
    EXPECT_EQ(storage.list(""), (std::vector<std::string>{"dir", "file"}));
}

TEST_F(PrivateStorageTest, AsyncWriteReportsLater)
{
    std::vector<bool> results;
    storage.writeAsync("a/b", "bytes", rt::Callback<bool>("ok", [&](bool ok) { results.push_back(ok); }));
    // A refused path is reported through the callback as well, and no earlier than a write that
    // worked.
    storage.writeAsync("../escape", "bytes", rt::Callback<bool>("refused", [&](bool ok) { results.push_back(ok); }));
    EXPECT_TRUE(results.empty()) << "reported inside the call";
    // The callbacks hold a reference to the local results, so both must have arrived before the
    // test ends.
    ASSERT_TRUE(rt::test::runUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(storage.readAll("a/b"), "bytes");
}

TEST_F(PrivateStorageTest, ListAndRemove)
{
    for (const char* path : {"c/z", "c/a", "c/.hidden", "c/sub/deep/f"})
        ASSERT_TRUE(storage.writeAtomic(path, "x"));
    // One level only, sorted, with the hidden file and the directory included; what lies below
    // "sub" is not shown.
    EXPECT_EQ(storage.list("c"), (std::vector<std::string>{".hidden", "a", "sub", "z"}));
    EXPECT_TRUE(storage.list("missing").empty());

    EXPECT_FALSE(storage.removeFile("c/sub"));  // a directory
    EXPECT_TRUE(storage.removeFile("c/z"));
    EXPECT_FALSE(storage.removeFile("c/z"));
    EXPECT_FALSE(storage.removeDirectory(""));  // never the root
    EXPECT_FALSE(storage.removeDirectory("c/a"));  // a file
    // The directory still holds files and a nested tree, so removal has to work all the way down.
    EXPECT_TRUE(storage.removeDirectory("c"));
    EXPECT_FALSE(storage.exists("c"));
    EXPECT_TRUE(storage.exists(""));
    // Removing what is already gone counts as a failure, as it does for files.
    EXPECT_FALSE(storage.removeDirectory("c"));
}

}  // namespace
