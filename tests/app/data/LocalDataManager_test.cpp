/*
 * Checks what the local store keeps over a restart, and what happens when its file is damaged,
 * cannot be opened or is cleared. AppCoreState holds the store open for as long as it lives, so an
 * inner scope followed by a second AppCoreState stands for the app closing and starting again. The
 * unique identifier exists twice, in Model for the process and in the store for the device, and
 * several tests compare the two.
 */
#include "harness/AppCoreState.h"
#include "harness/LogCapture.h"
#include "harness/UidShape.h"

#include "harness/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

class LocalDataManagerTest : public RuntimeFixture {
protected:
    fs::path storeFile() const { return fs::path(storageDirectory()) / "Tolvane.store"; }
    // Call it before an AppCoreState exists, since the store takes in its file when it opens. The
    // temporary stream is flushed and closed at the end of the statement.
    void writeStoreFile(const std::string& bytes) const { std::ofstream(storeFile(), std::ios::binary) << bytes; }
};

TEST_F(LocalDataManagerTest, ValuesAndTheIdentifierSurviveARestart)
{
    const rt::Record user{{"user_token", "u-1"}, {"periods", "s,m"}, {"tel", "+33612"}};
    std::string identifier;
    {
        AppCoreState core;
        identifier = Model::getText(Model::UNIQUE_ID);
        EXPECT_TRUE(LocalDataManager::setLocalData(LocalDataManager::USER, user));
        EXPECT_TRUE(LocalDataManager::setLocalData(LocalDataManager::ACCESS_TOKEN, "abc123"));
        EXPECT_TRUE(LocalDataManager::setLocalData(LocalDataManager::LAST_DAY_OF_WEEK, 17));
    }
    // Another process would start with another fresh identifier.
    Model::setInfos(Model::UNIQUE_ID, Model::uid(), AppCoreState::appNamespace);

    AppCoreState restarted;
    EXPECT_EQ(LocalDataManager::getLocalData(LocalDataManager::USER), user);
    EXPECT_EQ(LocalDataManager::getLocalData(LocalDataManager::ACCESS_TOKEN), rt::Record("abc123"));
    EXPECT_EQ(LocalDataManager::getLocalData(LocalDataManager::LAST_DAY_OF_WEEK), rt::Record(17));
    // A key that was never written gives an empty optional, not a null record.
    EXPECT_FALSE(LocalDataManager::getLocalData(LocalDataManager::VERSION).has_value());
    // The stored identifier has replaced the fresh one put into Model just before the restart.
    EXPECT_EQ(Model::getText(Model::UNIQUE_ID), identifier);
}

TEST_F(LocalDataManagerTest, DamagedStoreFileStartsAFreshStore)
{
    writeStoreFile("this is not a store, only some bytes that used to be one");
    LogCapture log;
    AppCoreState core;
    EXPECT_TRUE(log.contains("starting a fresh store"));
    // The fresh store has already been given the identifier that the process uses.
    EXPECT_EQ(LocalDataManager::getLocalData(LocalDataManager::UNIQUE_ID), Model::getInfos(Model::UNIQUE_ID));
    EXPECT_TRUE(LocalDataManager::setLocalData(LocalDataManager::VERSION, "1.2.0"));
    EXPECT_EQ(LocalDataManager::getLocalData(LocalDataManager::VERSION), rt::Record("1.2.0"));
}

TEST_F(LocalDataManagerTest, StoredIdentifierThatIsNoTextIsReplaced)
{
    {
        AppCoreState core;
        LocalDataManager::setLocalData(LocalDataManager::UNIQUE_ID, 12);
    }
    AppCoreState restarted;
    EXPECT_EQ(LocalDataManager::getLocalData(LocalDataManager::UNIQUE_ID), Model::getInfos(Model::UNIQUE_ID));
    // Equality alone would also hold if Model had taken over the stored 12, so the type is checked
    // too.
    EXPECT_TRUE(Model::getInfos(Model::UNIQUE_ID)->is_string());
}

TEST_F(LocalDataManagerTest, StoreThatCannotOpenLeavesTheAppRunning)
{
    fs::create_directories(storeFile());  // a folder where the file should be
    LogCapture log;
    AppCoreState core;
    EXPECT_TRUE(log.contains("nothing is kept after the app closes"));
    // A write without an open store reports false and does not throw, and the value cannot be read
    // back afterwards.
    EXPECT_FALSE(LocalDataManager::setLocalData(LocalDataManager::VERSION, "1.2.0"));
    EXPECT_FALSE(LocalDataManager::getLocalData(LocalDataManager::VERSION).has_value());
    EXPECT_TRUE(hasUidShape(Model::getText(Model::UNIQUE_ID)));
}

TEST_F(LocalDataManagerTest, ResetClearsEveryKeyAndScramblesTheChecksum)
{
    AppCoreState core;
    const std::string identifier = Model::getText(Model::UNIQUE_ID);
    // A known text, so that its replacement by a number shows.
    Model::setInfos(Model::LABELS_CHECKSUM, "patch-7", AppCoreState::appNamespace);
    LocalDataManager::setLocalData(LocalDataManager::USER, rt::Record{{"language", "fr"}});
    LocalDataManager::setLocalData(LocalDataManager::ACCESS_TOKEN, "abc123");

    LocalDataManager::reset();

    for (const char* key : {LocalDataManager::USER, LocalDataManager::ACCESS_TOKEN, LocalDataManager::UNIQUE_ID})
        EXPECT_FALSE(LocalDataManager::getLocalData(key).has_value()) << key;
    EXPECT_EQ(Model::getText(Model::UNIQUE_ID), identifier);  // the process keeps it
    const auto checksum = Model::getInfos(Model::LABELS_CHECKSUM);
    // Stops the test here if the value is missing or no float, because the next lines read it as a
    // double. The reset puts a number from 0 up to but not including 1 in place of the text.
    ASSERT_TRUE(checksum && checksum->is_number_float());
    EXPECT_GE(checksum->get<double>(), 0.0);
    EXPECT_LT(checksum->get<double>(), 1.0);
}

// The refusal itself is in SingleInstance_test; the refused store must not touch the open one.
TEST_F(LocalDataManagerTest, ARefusedSecondStoreLeavesTheFirstWriting)
{
    AppCoreState core;
    // An object whose constructor throws is never destroyed, so nothing would undo what it did to
    // shared state before the refusal. The write and the read below show that the open store still
    // works.
    EXPECT_THROW(LocalDataManager{}, std::logic_error);
    EXPECT_TRUE(LocalDataManager::setLocalData(LocalDataManager::VERSION, "1"));
    EXPECT_EQ(LocalDataManager::getLocalData(LocalDataManager::VERSION), rt::Record("1"));
}

}  // namespace
