// The demo data is loaded once per data folder, again on request, and again when the
// folder was made for another schema.

#include "harness/ServerFixture.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace server_test {
namespace {

class DataFolderTest : public ServerFixture {
protected:
    bool repCanSignIn() { return signIn(kRepCode).json().value("success", false); }

    // Changes the stored data behind the server's back, between two runs.
    void alterStoredData(const QStringList& statements)
    {
        server_.reset();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-edit"));
            db.setDatabaseName(QDir(dataDirectory()).filePath(QStringLiteral("circle.sqlite")));
            ASSERT_TRUE(db.open());
            for (const QString& statement : statements)
                ASSERT_TRUE(QSqlQuery(db).exec(statement)) << statement.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test-edit"));
    }
};

TEST_F(DataFolderTest, StoredDataIsKeptAcrossStarts)
{
    startServer();
    alterStoredData({QStringLiteral("DELETE FROM users WHERE user_token = 'u-dc-julie'")});
    startServer();
    EXPECT_FALSE(repCanSignIn());
}

TEST_F(DataFolderTest, ResetLoadsTheDemoDataAgain)
{
    startServer();
    alterStoredData({QStringLiteral("DELETE FROM users WHERE user_token = 'u-dc-julie'")});
    startServer(server::Edition::Tolvane, /*resetData=*/true);
    EXPECT_TRUE(repCanSignIn());
}

TEST_F(DataFolderTest, DataOfAnotherSchemaVersionIsRebuilt)
{
    startServer();
    alterStoredData({QStringLiteral("DELETE FROM users WHERE user_token = 'u-dc-julie'"),
                     QStringLiteral("PRAGMA user_version = 999")});
    startServer();
    EXPECT_TRUE(repCanSignIn());
}

}  // namespace
}  // namespace server_test
