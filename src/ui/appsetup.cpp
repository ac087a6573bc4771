#include "appsetup.h"

#include "application/enginestorage.h"
#include "l10n/translations.h"
#include "platform/graphicsdriver.h"
#include "platform/peakmemory.h"
#include "platform/windowbackground.h"
#include "startupmarks.h"
#include "storage/storage.h"

#include <QCursor>
#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QResource>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <utility>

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

} // namespace

namespace AppSetup {

std::unique_ptr<QObject> createBesideDriverLoad(QQmlEngine &engine, const QUrl &url, const QVariantMap &properties)
{
    GraphicsDriverLoad driver;
    QQmlComponent component(&engine);
    component.loadUrl(url, QQmlComponent::Asynchronous);
    if (component.isLoading()) {
        QEventLoop loading;
        QObject::connect(&component, &QQmlComponent::statusChanged, &loading, &QEventLoop::quit);
        loading.exec(QEventLoop::ExcludeUserInputEvents);
    }
    StartupMarks::mark("QML compiled");
    driver.wait();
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
    // is large, and only the pages of the emoji drawn are ever touched; a
    // build without it draws emoji with the system's own colour emoji font.
    static const char *const fonts[] = {
        ":/fonts/Roboto-Regular.ttf", ":/fonts/Roboto-Medium.ttf", ":/fonts/Roboto-Bold.ttf",
        ":/fonts/Roboto-Black.ttf",   ":/fonts/Roboto-Light.ttf",  ":/fonts/MarrowbyIcons.ttf",
        ":/fonts/MarrowbyEmoji.ttf",
    };
    for (const char *font : fonts) {
        const QResource resource(QString::fromLatin1(font));
        if (!resource.isValid())
            continue;
        if (resource.compressionAlgorithm() == QResource::NoCompression)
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
    WindowBackground::paintBeforeFirstFrame(window);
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
                storage->prepareHistory();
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
            const QByteArray peak = PeakMemory::text();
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
