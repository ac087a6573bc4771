// The application's window left alone on one screen, reached through the
// screen stack as its buttons reach it. Prints "settled" once the screen has
// been on top for a while, then stays open until it is ended: bench/idle/run.sh
// measures its CPU time meanwhile.
// Usage: bench-idle welcome|setup|history|statistics|about [games]
#include "ui/appsetup.h"
#include "common/storedgames.h"
#include "storage/prefkeys.h"
#include "ui/golfscoreapp.h"
#include "storage/historydatabase.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)
Q_IMPORT_QML_PLUGIN(MarrowbyTrevanto_ApplicationPlugin)

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    const QByteArray screen = argc > 1 ? QByteArray(argv[1]) : QByteArray("welcome");
    const int games = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());

    QGuiApplication app(argc, argv);
    AppSetup::prepareToolkit();
    {
        const QString folder = Storage::defaultFolder();
        PreferenceStore store(folder + u"/preferences.ini"_s);
        HistoryDatabase db(folder + u"/history.sqlite"_s, store.filePath());
        QStringList texts;
        for (int i = 0; i < games; ++i)
            texts << BenchGames::gameText(i);
        if (!store.setString(PrefKeys::appLanguage, u"en"_s) || !db.games().replaceAll(texts))
            return 1;
    }

    // As main.cpp starts the application.
    Storage storage(Storage::defaultFolder());
    GolfScoreApp *golf = GolfScoreApp::fromStorage(&storage, &app);
    QQmlApplicationEngine engine;
    AppSetup::prepareEngine(engine, &storage);
    engine.setInitialProperties({{u"app"_s, QVariant::fromValue(golf)}});
    engine.load(QUrl(u"qrc:/MarrowbyTrevanto/Main.qml"_s));
    auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                  : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    AppSetup::openHistoryAfterFirstFrame(window, &storage);
    AppSetup::prepareWindow(window);

    auto *stack = window->findChild<QQuickItem *>(u"screenStack"_s);
    QObject *shell = stack ? stack->parentItem() : nullptr;
    if (!shell)
        return 1;
    auto routes = [shell] {
        QVariant routes;
        QMetaObject::invokeMethod(shell, "routes", Q_RETURN_ARG(QVariant, routes));
        return routes.value<QObject *>();
    };
    auto currentName = [stack] {
        auto *item = stack->property("currentItem").value<QQuickItem *>();
        return item ? item->objectName() : QString();
    };

    // One step each second, as a user would tap: welcome, setup, then the screen asked for.
    QStringList steps;
    if (screen != "welcome")
        steps << u"setup"_s;
    if (screen == "history" || screen == "statistics")
        steps << u"history"_s;
    if (screen == "statistics")
        steps << u"statistics"_s;
    if (screen == "about")
        steps << u"about"_s;
    const QHash<QString, QString> shown = {{u"setup"_s, u"setupScreen"_s}, {u"history"_s, u"historyScreen"_s},
                                           {u"statistics"_s, u"statisticsScreen"_s}, {u"about"_s, u"infoScreen"_s}};

    auto *ticker = new QTimer(&app);
    ticker->setInterval(1000);
    int settledTicks = 0;
    QObject::connect(ticker, &QTimer::timeout, &app, [&] {
        if (stack->property("busy").toBool())
            return;
        if (!steps.isEmpty()) {
            const QString step = steps.takeFirst();
            QObject *table = routes();
            if (step == u"setup")
                QMetaObject::invokeMethod(table, "startFromWelcome");
            else if (step == u"history")
                QMetaObject::invokeMethod(table, "openHistory", Q_ARG(bool, false));
            else if (step == u"statistics")
                QMetaObject::invokeMethod(stack->property("currentItem").value<QObject *>(), "statisticsRequested");
            else if (step == u"about")
                QMetaObject::invokeMethod(stack->property("currentItem").value<QObject *>(), "aboutRequested");
            return;
        }
        const QString expected = screen == "welcome" ? u"welcomeScreen"_s : shown.value(QString::fromLatin1(screen));
        if (currentName() != expected)
            return;
        // Entry animations and the first loads are over after a few seconds.
        if (++settledTicks == 3) {
            // Nothing of the benchmark's own runs from here on.
            ticker->stop();
            std::printf("settled on %s\n", qPrintable(expected));
            std::fflush(stdout);
        }
    });
    ticker->start();
    QTimer::singleShot(120000, &app, [] {
        std::printf("timed out\n");
        QGuiApplication::exit(2);
    });
    return QGuiApplication::exec();
}
