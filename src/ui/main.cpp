#include "appsetup.h"
#include "golfscoreapp.h"
#include "platform/mallocarenas.h"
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
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>

Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)
Q_IMPORT_QML_PLUGIN(MarrowbyTrevanto_ApplicationPlugin)

using namespace Qt::StringLiterals;

namespace {

// Qt's own start-up options, which pass through to the window: those that
// take the next argument as their value, and those that stand alone.
constexpr const char *qtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                               "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                               "display", "geometry", "name", "title", "style"};
constexpr const char *qtFlags[] = {"reverse", "nograb", "dograb", "sync"};

bool oneOf(const char *name, auto &names)
{
    return std::any_of(std::begin(names), std::end(names), [name](const char *option) { return qstrcmp(name, option) == 0; });
}

// Whether the command line holds only what starts the window: our launcher
// options and Qt's own. Anything else (help, the version, an unknown option
// or a stray argument) goes to the parser.
bool onlyStartOptions(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (qstrcmp(arg, "--new-game") == 0 || qstrcmp(arg, "--history") == 0)
            continue;
        if (arg[0] != '-' || arg[1] == '\0')
            return false;
        const char *name = arg + (arg[1] == '-' ? 2 : 1); // Qt takes -platform and --platform alike
        if (oneOf(name, qtOptionsWithValue) && i + 1 < argc)
            ++i;
        else if (!oneOf(name, qtFlags) && qstrncmp(name, "qmljsdebugger=", 14) != 0)
            return false;
    }
    return true;
}

// --help, --version and a command line that cannot be understood are answered
// without opening a window, so they work without a display. An unknown option
// or argument ends the run with status 2, as other command-line programs do.
void answerCommandLine(int argc, char *argv[])
{
    // Only an unusual command line pays for a parser on the start-up path.
    if (onlyStartOptions(argc, argv))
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
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char *name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), {}, u"value"_s);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    QCommandLineOption debugger(u"qmljsdebugger"_s, {}, u"value"_s);
    debugger.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(debugger);
    QString problem;
    if (!parser.parse(QCoreApplication::arguments()))
        problem = parser.errorText();
    else if (parser.isSet(u"help"_s))
        parser.showHelp(0);
    else if (parser.isSet(u"version"_s))
        parser.showVersion();
    else if (!parser.positionalArguments().isEmpty())
        problem = u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().first());
    if (problem.isEmpty())
        return;
    std::fprintf(stderr, "%s\n%s\n", qPrintable(problem), "Try 'marrowby-trevanto --help' for the options.");
    std::exit(2);
}

} // namespace

int main(int argc, char *argv[])
{
    MallocArenas::limitToOne();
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
