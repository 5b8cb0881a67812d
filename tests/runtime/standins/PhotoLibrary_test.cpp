/*
 * Checks rt::FolderPhotoLibrary, which plays the user's photo picker over a folder of files. A
 * browse answers through a callback from the event loop and gives nothing without permission,
 * without pictures or when the user is set to cancel. The fixture turns the permission request and
 * the browse into waits, so that a test reads as plain steps: ask, browse, compare the pick.
 */
#include "runtime/standins/PhotoLibrary.h"

#include "harness/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class PhotoLibraryTest : public testing::Test {
protected:
    static void SetUpTestSuite() { rt::test::ensureApplication(); }

    void SetUp() override
    {
        // Each file holds its own name, so the bytes read back tell which file they came from.
        // "a.PNG" is written second and in capitals to test the sorting and the extension match;
        // "c.txt" must not be listed.
        for (const char* name : {"b.jpg", "a.PNG", "c.txt"}) {
            QFile file(folder.path() + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
    }

    std::string path(const char* name) const { return QDir(folder.path()).filePath(name).toStdString(); }

    // Waits for the answer but ignores what it is: with a library built to refuse, the permission
    // ends up Denied.
    void allow(rt::PhotoLibrary& library)
    {
        bool answered = false;
        library.requestPermission(rt::Callback<bool>("answer", [&](bool) { answered = true; }));
        ASSERT_TRUE(rt::test::runUntil([&] { return answered; }));
    }

    // Browses and waits for the pick (nothing: the user cancelled).
    std::optional<rt::MediaItem> browse(rt::PhotoLibrary& library)
    {
        // Kept apart from `picked`, because an empty pick is an answer too.
        bool answered = false;
        std::optional<rt::MediaItem> picked;
        library.browse(rt::Callback<std::optional<rt::MediaItem>>("picked", [&](std::optional<rt::MediaItem> item) {
            answered = true;
            picked = std::move(item);
        }));
        EXPECT_FALSE(answered) << "picked inside the call";
        EXPECT_TRUE(rt::test::runUntil([&] { return answered; })) << "never picked";
        return picked;
    }

    QTemporaryDir folder;
};

TEST_F(PhotoLibraryTest, UserPicksTheFirstPictureUnlessToldOtherwise)
{
    rt::FolderPhotoLibrary library(folder.path().toStdString());
    EXPECT_EQ(library.items(), (std::vector<rt::MediaItem>{{path("a.PNG")}, {path("b.jpg")}}));

    EXPECT_EQ(browse(library), std::nullopt) << "browsed without permission";
    allow(library);
    EXPECT_EQ(browse(library), rt::MediaItem{path("a.PNG")});

    library.setChoice(rt::MediaItem{path("b.jpg")});
    const auto chosen = browse(library);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(library.readBytes(*chosen), "b.jpg");

    // An empty choice means a cancel, unlike a choice that was not set, which picks the first
    // picture.
    library.setChoice(std::nullopt);
    EXPECT_EQ(browse(library), std::nullopt) << "the user cancelled";
    EXPECT_EQ(library.readBytes({path("missing.jpg")}), std::nullopt);
}

TEST_F(PhotoLibraryTest, EmptyFolderOrRefusalGivesNothing)
{
    QTemporaryDir empty;
    rt::FolderPhotoLibrary nothingThere(empty.path().toStdString());
    allow(nothingThere);
    EXPECT_EQ(browse(nothingThere), std::nullopt);

    // The false is the answer a request will get; until one is made the permission stays Unknown.
    rt::FolderPhotoLibrary refused(folder.path().toStdString(), false);
    EXPECT_EQ(refused.permission(), rt::Permission::Unknown);
    allow(refused);
    EXPECT_EQ(refused.permission(), rt::Permission::Denied);
    EXPECT_EQ(browse(refused), std::nullopt);
}

TEST_F(PhotoLibraryTest, RefusedBeforeBrowsesNothingUntilGranted)
{
    rt::FolderPhotoLibrary library(folder.path().toStdString());
    library.setPermission(rt::Permission::Denied);
    EXPECT_EQ(browse(library), std::nullopt);
    // A standing refusal is not final: a new request can still turn it into a grant.
    allow(library);
    EXPECT_EQ(library.permission(), rt::Permission::Granted);
    EXPECT_EQ(browse(library), rt::MediaItem{path("a.PNG")});
}

}  // namespace
