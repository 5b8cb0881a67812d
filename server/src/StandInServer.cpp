#include "server/StandInServer.h"

#include "ActionRequest.h"
#include "ActionRouter.h"
#include "ChallengeBook.h"
#include "ConnectionGuard.h"
#include "Database.h"
#include "FonctionBook.h"
#include "HttpLayerLog.h"
#include "LabelPatches.h"
#include "PictureLibrary.h"
#include "LiveFigures.h"
#include "MemberBook.h"
#include "MessageStore.h"
#include "PollFeeds.h"
#include "SalesBook.h"
#include "AlertBook.h"
#include "DemoAlerts.h"
#include "UserDirectory.h"
#include "actions/CatalogueActions.h"
#include "actions/ChallengeActions.h"
#include "actions/FonctionActions.h"
#include "actions/MessageActions.h"
#include "actions/PictureActions.h"
#include "actions/PollActions.h"
#include "actions/ObjectifActions.h"
#include "actions/ProfileActions.h"
#include "actions/RankingActions.h"
#include "actions/SalesActions.h"
#include "actions/AlertActions.h"
#include "actions/ChallengeInfoActions.h"
#include "actions/SelectorActions.h"
#include "actions/SettingsActions.h"
#include "actions/SigninActions.h"
#include "actions/TeamActions.h"
#include "actions/UserActions.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QLoggingCategory>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcRequests, "circle.server")

namespace server {

namespace {

const QString kLabelsResource = QStringLiteral(":/circle-server/labels.xml");

// The log names what was asked for and nothing else: the query carries tokens and the
// hash. An action name is outside text, so it is cut short and kept printable.
QString loggableName(const QString& name)
{
    QString shown = name.left(64);
    for (QChar& ch : shown) {
        if (!ch.isLetterOrNumber() && ch != u'_' && ch != u'-' && ch != u'.')
            ch = u'?';
    }
    return shown;
}

QHttpServerResponse jsonResponse(const Json& reply)
{
    return QHttpServerResponse(QByteArrayLiteral("application/json"),
                               QByteArray::fromStdString(reply.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

}  // namespace

struct StandInServer::Impl {
    StandInServerOptions options;
    std::unique_ptr<Database> database;
    std::unique_ptr<UserDirectory> users;
    std::unique_ptr<FonctionBook> fonctions;
    std::unique_ptr<LabelPatches> labelPatches;
    std::unique_ptr<PictureLibrary> pictures;
    std::unique_ptr<PollFeeds> pollFeeds;
    std::unique_ptr<LiveFigures> liveFigures;
    std::unique_ptr<MessageStore> messages;
    std::unique_ptr<SalesBook> sales;
    std::unique_ptr<AlertBook> alerts;
    std::unique_ptr<MemberBook> members;
    std::unique_ptr<ChallengeBook> challenges;
    std::unique_ptr<ActionRouter> router;
    std::unique_ptr<QHttpServer> http;
    quint16 port = 0;
    QString error;
    bool answersConnectionTest = true;
    QString losesReplyOf;  // the action whose next reply is lost, if any

    bool openData();
    void addRoutes(QHttpServer& server);
    // The reply to an action request; `action` names the action (empty when unreadable).
    QHttpServerResponse answerAction(const QHttpServerRequest& request, QString& action) const;
};

bool StandInServer::Impl::openData()
{
    database = Database::open(options.dataDirectory, options.resetData, error);
    if (!database)
        return false;
    users = std::make_unique<UserDirectory>(*database);
    fonctions = std::make_unique<FonctionBook>(*database);
    labelPatches = std::make_unique<LabelPatches>(*database);
    pictures = std::make_unique<PictureLibrary>(*database);
    pollFeeds = std::make_unique<PollFeeds>(*database);
    liveFigures = std::make_unique<LiveFigures>();
    messages = std::make_unique<MessageStore>(*database);
    sales = std::make_unique<SalesBook>(*database);
    members = std::make_unique<MemberBook>(*database);
    alerts = std::make_unique<AlertBook>(*database);
    challenges = std::make_unique<ChallengeBook>(*database, *users);
    router = std::make_unique<ActionRouter>(options.edition, *users);

    // One line per family of actions.
    const ActionContext context{options.edition, *users, *fonctions, *labelPatches, *pictures,
                                *pollFeeds, *liveFigures, *messages, *database, *sales, *alerts};
    addUserActions(*router, context);
    addProfileActions(*router, context);
    addPictureActions(*router, context);
    addPollActions(*router, context);
    addSelectorActions(*router, context);
    addSettingsActions(*router, context);
    addSigninActions(*router, context);
    addObjectifActions(*router, context, *database);
    addFonctionActions(*router, context);
    addMessageActions(*router, context);
    addRankingActions(*router, context);
    addSalesActions(*router, context);
    addCatalogueActions(*router, context);
    addTeamDeletionActions(*router, context, *members);
    addMemberCreationActions(*router, context, *members);
    addChallengeActions(*router, context, *challenges);
    addAlertActions(*router, context, *alerts);
    addChallengeInfoActions(*router, context);
    for (const QString& alert : options.queuedAlerts)
        if (!DemoAlerts(*users, *pollFeeds, *alerts).queue(alert))
            qCWarning(lcRequests) << "no demo alert queued for" << alert;
    return true;
}

// Errors and HTTP status: every POST to the root address answers 200 with a JSON
// reply (or a picture's bytes), the error form {type "error", success false, message}
// included (unknown action, wrong hash, unreadable body, refused data). The app reads
// only the JSON, and a failed status would reach its callers as an I/O error instead
// of the server's refusal. Addresses the app never asks for answer 404.
void StandInServer::Impl::addRoutes(QHttpServer& server)
{
    using Method = QHttpServerRequest::Method;

    // The app's connectivity test only waits for a reply; it never reads it.
    server.route("/testConnection.php", Method::Get | Method::Post,
                 [this](const QHttpServerRequest&, QHttpServerResponder&& responder) {
                     qCInfo(lcRequests) << "request testConnection.php";
                     if (!answersConnectionTest) {
                         responder.socket()->disconnectFromHost();  // dropped, unanswered
                         return;
                     }
                     responder.write(QByteArrayLiteral("OK"), QByteArrayLiteral("text/plain"));
                 });
    server.route("/labels/labels.xml", Method::Get, [] {
        qCInfo(lcRequests) << "request labels/labels.xml";
        return QHttpServerResponse::fromFile(kLabelsResource);
    });
    server.route("/", Method::Post, [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        QString action;
        QHttpServerResponse response = answerAction(request, action);
        if (!losesReplyOf.isEmpty() && action == losesReplyOf) {
            losesReplyOf.clear();
            // Cut off after its first bytes: a client may resend a request whose
            // connection closed before any answer, but not one whose answer broke off.
            QTcpSocket* socket = responder.socket();
            socket->write(QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                            "Content-Length: 1000\r\n\r\n{"));
            socket->disconnectFromHost();
            return;
        }
        response.write(std::move(responder));
    });
}

QHttpServerResponse StandInServer::Impl::answerAction(const QHttpServerRequest& request, QString& actionName) const
{
    QString readError;
    const auto action = readActionRequest(request.url().query(QUrl::FullyEncoded).toUtf8(), request.body(),
                                          request.value(QByteArrayLiteral("Content-Type")), readError);
    if (!action) {
        qCInfo(lcRequests) << "request with unreadable data";
        return jsonResponse(errorReply(readError.toStdString()));
    }
    actionName = action->action;
    qCInfo(lcRequests).noquote() << "request" << loggableName(action->action);
    const ActionReply reply = router->dispatch(*action);
    return reply.isFile() ? QHttpServerResponse(reply.contentType, reply.bytes) : jsonResponse(reply.json);
}

StandInServer::StandInServer(StandInServerOptions options) : impl_(std::make_unique<Impl>())
{
    impl_->options = std::move(options);
    silenceHttpLayerLog();
}

StandInServer::~StandInServer() = default;

quint16 StandInServer::start()
{
    if (impl_->http)
        return impl_->port;
    if (!impl_->database && !impl_->openData())
        return 0;

    auto http = std::make_unique<QHttpServer>();
    impl_->addRoutes(*http);
    const quint16 wanted = impl_->port != 0 ? impl_->port : impl_->options.port;
    auto guard = std::make_unique<ConnectionGuard>(impl_->options.limits);
    if (!guard->listen(QHostAddress::LocalHost, wanted)) {
        impl_->error = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(wanted);
        return 0;
    }
    const quint16 bound = guard->serverPort();
    http->bind(guard.release());  // the HTTP server owns it from here
    impl_->port = bound;
    impl_->http = std::move(http);
    impl_->error.clear();
    return bound;
}

void StandInServer::stop()
{
    // The listening socket and every open connection belong to the HTTP server.
    impl_->http.reset();
}

void StandInServer::setAnswersConnectionTest(bool answers)
{
    impl_->answersConnectionTest = answers;
}

void StandInServer::loseNextReplyOf(const QString& action)
{
    impl_->losesReplyOf = action;
}

bool StandInServer::isRunning() const
{
    return impl_->http != nullptr;
}

quint16 StandInServer::port() const
{
    return impl_->port;
}

QUrl StandInServer::rootUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(impl_->port));
}

QString StandInServer::errorString() const
{
    return impl_->error;
}

}  // namespace server
