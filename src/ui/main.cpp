#include "appsetup.h"
#include "golfscoreapp.h"
#include "startupframes.h"
#include "startupmarks.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"

#include "buildconfig.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QEventLoop>
#include <QIcon>
#include <QOpenGLContext>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <iterator>
#include <memory>

Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)
Q_IMPORT_QML_PLUGIN(MarrowbyTrevanto_ApplicationPlugin)

using namespace Qt::StringLiterals;

namespace {

// --help and --version answer without opening a window, so they work without a display.
void answerCommandLine(int argc, char *argv[])
{
    // Only a request for help or the version pays for a parser on the start-up path.
    static const char *const answered[] = {"-h", "-?", "--help", "--help-all", "-v", "--version"};
    const bool asked = std::any_of(argv + 1, argv + argc, [](const char *arg) {
        return std::any_of(std::begin(answered), std::end(answered),
                           [arg](const char *option) { return qstrcmp(arg, option) == 0; });
    });
    if (!asked)
        return;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"marrowby-trevanto"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(MT_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Marrowby Trevanto: score tracker for a points game on a golf simulator."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({u"new-game"_s, u"Open on the setup of a new game (asking first when a game in progress is kept)."_s});
    parser.addOption({u"history"_s, u"Open on the history of finished games."_s});
    // Qt's own options (-platform, -style, …) pass through to the window.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(u"help"_s))
        parser.showHelp(0);
    if (parser.isSet(u"version"_s))
        parser.showVersion();
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // One malloc arena for every thread: the driver, loader, render and store
    // threads would each keep pages of their own arena resident, for an
    // application that allocates little once it runs.
    mallopt(M_ARENA_MAX, 1);
#endif
    StartupMarks::begin();
    answerCommandLine(argc, argv);
    QGuiApplication app(argc, argv);
    StartupMarks::mark("application made (display connected)");
    QGuiApplication::setApplicationName(u"marrowby-trevanto"_s);
    QGuiApplication::setApplicationVersion(QStringLiteral(MT_VERSION));
    QGuiApplication::setWindowIcon(QIcon(u":/icon/marrowby-trevanto-256.png"_s));
    QGuiApplication::setApplicationDisplayName(u"Marrowby Trevanto"_s);
    AppSetup::prepareToolkit();
    StartupMarks::mark("style chosen, fonts registered");

    Storage storage(Storage::defaultFolder());
    GolfScoreApp *rootApp = GolfScoreApp::fromStorage(&storage, &app);
    StartupMarks::mark("store thread started, language read");

    // The graphics driver loads on a thread of its own (asking whether GL can
    // render on a thread makes and drops a first context) while Main.qml is
    // read and compiled; this thread touches no GL until both are done.
    std::unique_ptr<QThread> driver(QThread::create([] { QOpenGLContext::supportsThreadedOpenGL(); }));
    driver->start();
    QQmlApplicationEngine engine;
    AppSetup::prepareEngine(engine, &storage);
    StartupMarks::mark("QML engine made");
    // Qt.exit() and Qt.quit() end the run (the engine connects them only for what it loads itself).
    QObject::connect(&engine, &QQmlEngine::exit, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    QObject::connect(&engine, &QQmlEngine::quit, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QQmlComponent component(&engine);
    component.loadUrl(QUrl(u"qrc:/MarrowbyTrevanto/Main.qml"_s), QQmlComponent::Asynchronous);
    if (component.isLoading()) {
        QEventLoop loading;
        QObject::connect(&component, &QQmlComponent::statusChanged, &loading, &QEventLoop::quit);
        loading.exec(QEventLoop::ExcludeUserInputEvents);
    }
    StartupMarks::mark("main.qml compiled");
    driver->wait();
    StartupMarks::mark("graphics driver loaded");
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{u"app"_s, QVariant::fromValue(rootApp)},
         {u"startScreen"_s, AppSetup::startScreen(QCoreApplication::arguments())}}));
    StartupMarks::mark("window and welcome screen made");
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        qWarning().noquote() << component.errorString();
        return 1;
    }
    AppSetup::reportFirstFrameIfAsked(window);
    StartupFrames::recordIfAsked(window);
    StartupMarks::markFirstFrame(window);
    AppSetup::openHistoryAfterFirstFrame(window, &storage);
    AppSetup::showWhenReady(window);
    return QGuiApplication::exec(); // the storage finishes every write before it goes
}
