#include "HttpLayerLog.h"

#include <QByteArrayView>
#include <QLoggingCategory>

#include <atomic>

namespace server {

namespace {

// The filter that applied the logging rules before ours; categories are created on
// any thread, so it is read atomically.
std::atomic<QLoggingCategory::CategoryFilter> previousFilter{nullptr};

// Runs for every category when it is created and whenever the rules change: the
// rules first, then the HTTP layer's categories are turned off over them.
void filterCategory(QLoggingCategory* category)
{
    // Null only while the filter is being installed: the categories then keep the
    // state the rules gave them.
    if (const auto previous = previousFilter.load())
        previous(category);
    if (QByteArrayView(category->categoryName()).startsWith("qt.httpserver")) {
        for (const QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
            category->setEnabled(type, false);
    }
}

}  // namespace

void silenceHttpLayerLog()
{
    static const bool installed = [] {
        previousFilter = QLoggingCategory::installFilter(filterCategory);
        return true;
    }();
    (void)installed;
}

}  // namespace server
