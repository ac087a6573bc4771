#include "appsetup.h"
#include "golfscoreapp.h"
#include "startupframes.h"
#include "startupmarks.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"

#include "buildconfig.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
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
    AppSetup::useOneMallocArena();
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

    QQmlEngine engine;
    AppSetup::prepareEngine(engine, &storage);
    StartupMarks::mark("QML engine made");
    // Qt.exit() and Qt.quit() end the run.
    QObject::connect(&engine, &QQmlEngine::exit, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    QObject::connect(&engine, &QQmlEngine::quit, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    std::unique_ptr<QObject> root = AppSetup::createBesideDriverLoad(
        engine, QUrl(u"qrc:/MarrowbyTrevanto/Main.qml"_s),
        {{u"app"_s, QVariant::fromValue(rootApp)},
         {u"startScreen"_s, AppSetup::startScreen(QCoreApplication::arguments())}});
    StartupMarks::mark("window and welcome screen made");
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window)
        return 1;
    AppSetup::reportFirstFrameIfAsked(window);
    StartupFrames::recordIfAsked(window);
    StartupMarks::markFirstFrame(window);
    AppSetup::openHistoryAfterFirstFrame(window, &storage);
    AppSetup::showWhenReady(window);
    return QGuiApplication::exec(); // the storage finishes every write before it goes
}
