/*
 * Queues a function for the application's event loop, run through guarded; without an application
 * it returns false and drops the function.
 */
#include "runtime/services/CallLater.h"

#include "runtime/core/Guard.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace rt {

bool callLater(std::function<void()> fn)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    QMetaObject::invokeMethod(
        app, [fn = std::move(fn)] { guarded("callLater", fn); }, Qt::QueuedConnection);
    return true;
}

}  // namespace rt
