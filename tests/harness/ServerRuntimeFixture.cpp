#include "harness/ServerRuntimeFixture.h"

#include "server/StandInServer.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

ServerRuntimeFixture::ServerRuntimeFixture(int stageWidth, int stageHeight) : RuntimeFixture(stageWidth, stageHeight) {}
ServerRuntimeFixture::~ServerRuntimeFixture() = default;

void ServerRuntimeFixture::SetUp()
{
    RuntimeFixture::SetUp();  // the runtime makes the Qt application the server needs
    std::random_device random;
    dataDirectory_ = (fs::temp_directory_path() / ("circle-server-" + std::to_string(random()))).string();
    server::StandInServerOptions options;
    options.dataDirectory = QString::fromStdString(dataDirectory_);
    options.edition = siblingEdition ? server::Edition::Revivizuze : server::Edition::Tolvane;
    server_ = std::make_unique<server::StandInServer>(options);
    ASSERT_NE(server_->start(), 0) << server_->errorString().toStdString();
    rootUrl_ = server_->rootUrl().toString().toStdString();
    if (startServerLate)
        server_->stop();
}

void ServerRuntimeFixture::TearDown()
{
    server_.reset();
    std::error_code ignored;
    fs::remove_all(dataDirectory_, ignored);
    RuntimeFixture::TearDown();
}

void ServerRuntimeFixture::stopServer()
{
    server_->stop();
}

void ServerRuntimeFixture::startServer()
{
    ASSERT_NE(server_->start(), 0) << server_->errorString().toStdString();
}

void ServerRuntimeFixture::answerConnectionTest(bool answers)
{
    server_->setAnswersConnectionTest(answers);
}

void ServerRuntimeFixture::loseNextReplyOf(const std::string& action)
{
    server_->loseNextReplyOf(QString::fromStdString(action));
}

void ServerRuntimeFixture::changeData(const std::string& sql, const std::vector<std::string>& values)
{
    const QString connection = QStringLiteral("test-data-change");
    {
        QSqlDatabase data = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        data.setDatabaseName(QDir(QString::fromStdString(dataDirectory_)).filePath(QStringLiteral("circle.sqlite")));
        ASSERT_TRUE(data.open());
        QSqlQuery change(data);
        ASSERT_TRUE(change.prepare(QString::fromStdString(sql))) << sql;
        for (const std::string& value : values)
            change.addBindValue(QString::fromStdString(value));
        ASSERT_TRUE(change.exec()) << sql;
    }
    QSqlDatabase::removeDatabase(connection);
}
