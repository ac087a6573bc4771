/*
 * The start-up steps around a QML window: toolkit defaults, the engine's import path, then placing
 * and showing the window. prepareToolkit() needs a QGuiApplication, for the fonts, and comes
 * before any QML is loaded. The two frame functions hang on the window's frameSwapped signal with
 * queued connections, so their work runs on the main thread even when a render thread draws;
 * connect them before the window is shown to catch its first frame.
 */
#include "appsetup.h"

#include "platform/historydatabase.h"
#include "platform/storage.h"

#include <QCursor>
#include <QFont>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize windowSize(424, 960);

// The pointer can lie on no screen, and then the primary one is taken; that is null too when no
// screen is connected, which centre() checks.
QScreen *screenWithPointer()
{
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

// Works from the window's current size. On a 1920 x 1040 work area at 0,0 a 424 x 960 window goes
// to 748,40; with a height of only 700 the top would be -130 and is raised to 0.
void centre(QQuickWindow *window)
{
    QScreen *screen = screenWithPointer();
    if (!screen)
        return;
    window->setScreen(screen);
    const QRect area = screen->availableGeometry();
    QRect frame(QPoint(), window->size());
    frame.moveCenter(area.center());
    // A work area smaller than the window: keep its title bar reachable.
    frame.moveTop(std::max(frame.top(), area.top()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    window->setPosition(frame.topLeft());
}

} // namespace

namespace AppSetup {

void prepareToolkit()
{
    // The application's own texts come from its table; Qt's built-in ones stay US English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Qt Quick Controls takes its style when first loaded; a later call has no effect.
    QQuickStyle::setStyle(u"Material"_s);

    static const char *const fonts[] = {
        ":/fonts/Roboto-Regular.ttf", ":/fonts/Roboto-Medium.ttf", ":/fonts/Roboto-Bold.ttf",
        ":/fonts/Roboto-Black.ttf",   ":/fonts/Roboto-Light.ttf",  ":/fonts/MaterialIcons-Regular.ttf",
        // Colour emoji (the heart on the about screen).
        ":/fonts/NotoColorEmoji.ttf",
    };
    for (const char *font : fonts)
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
    QGuiApplication::setFont(QFont(u"Roboto"_s));
}

void prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(u"qrc:/"_s);
}

void prepareWindow(QQuickWindow *window)
{
    window->setWindowStates(Qt::WindowNoState);
    window->setTitle(u"Marrowby Trevanto"_s);
    centre(window);
    window->resize(windowSize);
    window->setMinimumSize(windowSize);
    // Again, because the first call centred the size the window had before the resize.
    centre(window);
    window->setFlag(Qt::WindowStaysOnTopHint, true);
    window->show();
    window->requestActivate();
}

} // namespace AppSetup

namespace AppSetup {

void openHistoryAfterFirstFrame(QQuickWindow *window, Storage *storage)
{
    // The connection's context object: deleting it after the frame ends the connection, and as the
    // window's child it goes with the window if no frame ever comes.
    auto *once = new QObject(window);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, once,
        [once, storage = QPointer<Storage>(storage)] {
            // The store may be gone by the time the queued call arrives.
            if (storage)
                storage->run([](HistoryDatabase &db) { db.prepare(); });
            once->deleteLater();
        },
        Qt::QueuedConnection);
}

void reportFirstFrameIfAsked(QQuickWindow *window)
{
    if (qEnvironmentVariableIsEmpty("MT_BENCH_FIRST_FRAME"))
        return;
    // Queued, so a second frame may already be on its way: report only the first.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [reported = false]() mutable {
            if (reported)
                return;
            reported = true;
            // Wall-clock time since the epoch, so another process can subtract the moment at which
            // it launched this one.
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            QFile status(u"/proc/self/status"_s);
            QByteArray peak;
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray &line : status.readAll().split('\n'))
                    if (line.startsWith("VmHWM:"))
                        peak = line.mid(6).trimmed();
            std::printf("first_frame_ns=%lld peak_memory=%s\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                        peak.constData());
            // Output to a pipe is buffered; this sends the line before shutdown begins.
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

} // namespace AppSetup
