#include "detail/QtApplication.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>

namespace rt::detail {

void ensureQtApplication(bool window)
{
    if (QCoreApplication::instance())
        return;
    if (!window)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "circle";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives as long as the process
}

}  // namespace rt::detail
