// circle-server: the stand-in for the app's server, for running the app by hand.

#include "server/StandInServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

namespace {

constexpr quint16 kDefaultPort = 8642;

// Writes the message to stderr and returns. Ending the program is left to main, which picks the
// exit code: 2 for a bad option value, 1 for a server that did not start.
void fail(const QString& message)
{
    std::fprintf(stderr, "circle-server: %s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Set before the options are built, because the default of --data below comes from
    // AppDataLocation, a path Qt derives from the application name.
    QCoreApplication::setApplicationName(QStringLiteral("circle-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in server of the circle app, on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on (default %1).").arg(kDefaultPort),
                                        QStringLiteral("N"), QString::number(kDefaultPort));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Folder of the server's data."),
                                        QStringLiteral("DIR"),
                                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption editionOption(QStringLiteral("edition"),
                                           QStringLiteral("App edition to serve: tolvane or revivizuze (default %1).")
                                               .arg(QStringLiteral(CIRCLE_DEFAULT_EDITION)),
                                           QStringLiteral("NAME"), QStringLiteral(CIRCLE_DEFAULT_EDITION));
    const QCommandLineOption resetOption(QStringLiteral("reset"), QStringLiteral("Recreate the demo data."));
    const QCommandLineOption alertOption(
        QStringLiteral("queue-alert"),
        QStringLiteral("Queue an alert of TYPE for DemoRep00003, or for the member of ACCESS_CODE (repeatable)."),
        QStringLiteral("TYPE[:ACCESS_CODE]"));
    parser.addOptions({portOption, dataOption, editionOption, resetOption, alertOption});
    // Ends the process itself on --help or an unknown option, so the lines below see only options
    // that parsed.
    parser.process(app);

    bool portIsNumber = false;
    const uint port = parser.value(portOption).toUInt(&portIsNumber);
    // toUInt alone would let 70000 through, which the cast to quint16 below would turn into 4464.
    // 0 is refused too, since StandInServerOptions reads it as a request for a free port.
    if (!portIsNumber || port == 0 || port > 65535) {
        fail(QStringLiteral("--port takes a number from 1 to 65535"));
        return 2;
    }
    const auto edition = server::editionFromName(parser.value(editionOption));
    if (!edition) {
        fail(QStringLiteral("--edition takes tolvane or revivizuze"));
        return 2;
    }

    // A relative --data is resolved against the working directory here, so the server gets a full
    // path.
    server::StandInServer standIn({.dataDirectory = QDir(parser.value(dataOption)).absolutePath(),
                                   .port = static_cast<quint16>(port),
                                   .edition = *edition,
                                   .resetData = parser.isSet(resetOption),
                                   .queuedAlerts = parser.values(alertOption)});
    if (standIn.start() == 0) {
        fail(standIn.errorString());
        return 1;
    }
    std::printf("circle-server listening on %s\n", qPrintable(standIn.rootUrl().toString()));
    // stdout is usually block-buffered when piped, so without the flush a script waiting for this
    // line might not see it while the event loop runs.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
