/*
 * Logs how many milliseconds after begin() each step of the start was reached. The marks share one
 * timer, so begin() has to run before them; it starts the timer even when the category is off.
 */
#include "startupmarks.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QQuickWindow>

#include <atomic>
#include <memory>

Q_LOGGING_CATEGORY(lcStartup, "marrowby.startup", QtWarningMsg)

namespace {
QElapsedTimer sinceMain;
}

namespace StartupMarks {

void begin()
{
    sinceMain.start();
    if (lcStartup().isInfoEnabled())
        qCInfo(lcStartup, "main() entered at %lld ms since the epoch", QDateTime::currentMSecsSinceEpoch());
}

void mark(const char *step)
{
    if (lcStartup().isInfoEnabled())
        qCInfo(lcStartup, "%7.1f ms  %s", double(sinceMain.nsecsElapsed()) / 1e6, step);
}

void markFirstFrame(QQuickWindow *window)
{
    if (!lcStartup().isInfoEnabled())
        return;
    // Swapped on the render thread; the mark's time is taken there.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [marked = std::make_shared<std::atomic_bool>(false)] {
            // exchange() returns the old value, so only the first swap finds false and logs.
            if (!marked->exchange(true))
                mark("first frame swapped");
        },
        Qt::DirectConnection);
}

} // namespace StartupMarks
