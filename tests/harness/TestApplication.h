#pragma once

// Test support for runtime code that needs the event loop: one application object
// for the whole test binary, and bounded waits on its loop.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <chrono>
#include <functional>

namespace rt::test {

// Makes the binary's application object on first use (gtest_main owns main()). It
// lives until the process ends.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "circle-test";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// Runs the event loop until `done` holds or `limit` has passed; gives done().
inline bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    QTimer wake;  // wakes the wait below now and then, so the limit is checked
    wake.start(5);
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= limit.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the event loop for `duration`, to see that nothing more arrives.
inline void runFor(std::chrono::milliseconds duration)
{
    runUntil([] { return false; }, duration);
}

}  // namespace rt::test
