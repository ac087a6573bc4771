#include "appsetup.h"

#include "application/enginestorage.h"
#include "l10n/translations.h"
#include "startupmarks.h"
#include "storage/historydatabase.h"
#include "storage/storage.h"

#include <QCursor>
#include <QEventLoop>
#include <QFont>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QResource>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <xcb/xcb.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <utility>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize windowSize(424, 960);

QScreen *screenWithPointer()
{
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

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

// An X11 window shows black from the moment it is mapped until the first
// frame is swapped; painted in the window's colour instead, it opens as the
// first screen's background.
void paintBackgroundOnMap(QQuickWindow *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    const uint32_t pixel = window->color().rgba();
    xcb_change_window_attributes(x11->connection(), xcb_window_t(window->winId()), XCB_CW_BACK_PIXEL, &pixel);
}

} // namespace

namespace AppSetup {

void useOneMallocArena()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

std::unique_ptr<QObject> createBesideDriverLoad(QQmlEngine &engine, const QUrl &url, const QVariantMap &properties)
{
    // Asking whether GL can render on a thread makes and drops a first
    // context, which loads the driver; this thread touches no GL meanwhile.
    std::unique_ptr<QThread> driver(QThread::create([] { QOpenGLContext::supportsThreadedOpenGL(); }));
    driver->start();
    QQmlComponent component(&engine);
    component.loadUrl(url, QQmlComponent::Asynchronous);
    if (component.isLoading()) {
        QEventLoop loading;
        QObject::connect(&component, &QQmlComponent::statusChanged, &loading, &QEventLoop::quit);
        loading.exec(QEventLoop::ExcludeUserInputEvents);
    }
    StartupMarks::mark("QML compiled");
    driver->wait();
    StartupMarks::mark("graphics driver loaded");
    std::unique_ptr<QObject> root(component.createWithInitialProperties(properties));
    if (!root)
        qWarning().noquote() << component.errorString();
    return root;
}

void prepareToolkit()
{
    // The application's own texts come from its translations; Qt's built-in ones stay US English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(u"Material"_s);

    // Stored uncompressed: registered in place, without a copy. The emoji font
    // is large, and only the pages of the emoji drawn are ever touched.
    static const char *const fonts[] = {
        ":/fonts/Roboto-Regular.ttf", ":/fonts/Roboto-Medium.ttf", ":/fonts/Roboto-Bold.ttf",
        ":/fonts/Roboto-Black.ttf",   ":/fonts/Roboto-Light.ttf",  ":/fonts/MarrowbyIcons.ttf",
        ":/fonts/MarrowbyEmoji.ttf",
    };
    for (const char *font : fonts) {
        const QResource resource(QString::fromLatin1(font));
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
        else
            QFontDatabase::addApplicationFont(QString::fromLatin1(font));
    }
    // Emoji from the colour emoji font before any other fallback: a joined
    // sequence (a golfer and a sign) is then drawn by one font, as one picture.
    QGuiApplication::setFont(QFont(QStringList{u"Roboto"_s, u"Marrowby Emoji"_s}));
}

void prepareEngine(QQmlEngine &engine, Storage *storage)
{
    engine.addImportPath(u"qrc:/"_s);
    EngineStorage::attach(engine, storage);
    // Every translated binding, on every screen shown or stacked, redraws
    // itself; bindings that format through C++ follow Qt.uiLanguage.
    engine.setUiLanguage(Translations::languageCode());
    QObject::connect(Translations::changes(), &TranslationChanges::installed, &engine, [&engine] {
        engine.setUiLanguage(Translations::languageCode());
        engine.retranslate();
    });
}

void prepareWindow(QQuickWindow *window)
{
    window->setWindowStates(Qt::WindowNoState);
    window->setTitle(u"Marrowby Trevanto"_s);
    centre(window);
    window->resize(windowSize);
    window->setMinimumSize(windowSize);
    centre(window);
    window->setFlag(Qt::WindowStaysOnTopHint, true);
    paintBackgroundOnMap(window);
    window->show();
    window->requestActivate();
}

} // namespace AppSetup

namespace {

// Shows the window once, at the first of its `ready` change and the time limit.
class WindowShower : public QObject
{
    Q_OBJECT
public:
    WindowShower(QQuickWindow *window, int limitMs) : QObject(window), m_window(window)
    {
        connect(window, SIGNAL(readyChanged()), this, SLOT(showIfReady()));
        QTimer::singleShot(limitMs, this, &WindowShower::show);
    }

public Q_SLOTS:
    void showIfReady()
    {
        if (m_window->property("ready").toBool()) {
            StartupMarks::mark("welcome picture decoded");
            show();
        }
    }
    void show()
    {
        if (std::exchange(m_shown, true))
            return;
        AppSetup::prepareWindow(m_window);
        StartupMarks::mark("window shown");
        deleteLater();
    }

private:
    QQuickWindow *m_window;
    bool m_shown = false;
};

} // namespace

namespace AppSetup {

void showWhenReady(QQuickWindow *window, int limitMs)
{
    const QVariant ready = window->property("ready");
    if (!ready.isValid() || ready.toBool()) {
        prepareWindow(window);
        return;
    }
    new WindowShower(window, limitMs);
}

void openHistoryAfterFirstFrame(QQuickWindow *window, Storage *storage)
{
    auto *once = new QObject(window);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, once,
        [once, storage = QPointer<Storage>(storage)] {
            if (storage)
                storage->run([](HistoryDatabase &db) { db.prepare(); });
            once->deleteLater();
        },
        Qt::QueuedConnection);
}

QString startScreen(const QStringList &arguments)
{
    QString screen;
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"--new-game")
            screen = u"setup"_s;
        else if (argument == u"--history")
            screen = u"history"_s;
    }
    return screen;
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
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

} // namespace AppSetup

#include "appsetup.moc"
