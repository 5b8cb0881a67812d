#include "base/QtApplication.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <unistd.h>

namespace rt::detail {

void ensureQtApplication(bool window)
{
    if (QCoreApplication::instance())
        return;
    if (!window)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder; where the session gives none (a container,
    // a CI job) make the one Qt would fall back to, so that it need not complain.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString folder = QDir::tempPath() + QStringLiteral("/runtime-") + QString::number(getuid());
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", folder.toUtf8());
    }
    static int argc = 1;
    static char name[] = "circle";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives as long as the process
}

}  // namespace rt::detail
