// The application's window left alone on one screen, reached through the
// screen stack as its buttons reach it. Prints "settled" once the screen has
// been on top for a while, then stays open until it is ended: bench/idle/run.sh
// measures its CPU time meanwhile. Over the next `seconds` it counts the frames
// drawn and, on a screen with a pulse, how far the pulsing item's edge moves
// from one frame to the next, and prints them.
// Usage: bench-idle welcome|setup|history|statistics|about|winner [games] [seconds]
#include "ui/appsetup.h"
#include "common/storedgames.h"
#include "storage/prefkeys.h"
#include "ui/golfscoreapp.h"
#include "storage/historydatabase.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <vector>

Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)
Q_IMPORT_QML_PLUGIN(MarrowbyTrevanto_ApplicationPlugin)

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    const QByteArray screen = argc > 1 ? QByteArray(argv[1]) : QByteArray("welcome");
    const int games = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
    const int seconds = argc > 3 ? QByteArray(argv[3]).toInt() : 10;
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
    // The winner screen comes at the end of a one-hole game of two, its confetti landed.
    QStringList steps;
    if (screen != "welcome")
        steps << u"setup"_s;
    if (screen == "history" || screen == "statistics")
        steps << u"history"_s;
    if (screen == "statistics")
        steps << u"statistics"_s;
    if (screen == "about")
        steps << u"about"_s;
    if (screen == "winner")
        steps << u"game"_s << u"shot green_flag"_s << u"shot fairway"_s;
    const QHash<QString, QString> shown = {{u"setup"_s, u"setupScreen"_s}, {u"history"_s, u"historyScreen"_s},
                                           {u"statistics"_s, u"statisticsScreen"_s}, {u"about"_s, u"infoScreen"_s},
                                           {u"winner"_s, u"winnerScreen"_s}};
    // The item each pulse scales.
    const QHash<QString, QString> pulsing = {{u"history"_s, u"newGameButton"_s}, {u"about"_s, u"monogram"_s},
                                             {u"winner"_s, u"trophy"_s}};

    // Frames drawn once settled: when, and the pulsing item's scale in each.
    // Read while the window's thread waits for the scene's sync.
    struct Frame {
        qint64 ms;
        double scale;
    };
    std::mutex mutex;
    std::vector<Frame> frames;
    frames.reserve(10000);
    QElapsedTimer clock;
    QPointer<QQuickItem> pulseItem;
    bool counting = false;
    QObject::connect(window, &QQuickWindow::afterSynchronizing, window, [&] {
        std::lock_guard lock(mutex);
        if (counting)
            frames.push_back({clock.elapsed(), pulseItem ? pulseItem->scale() : 1.0});
    }, Qt::DirectConnection);
    auto report = [&] {
        std::lock_guard lock(mutex);
        counting = false;
        const double extent = pulseItem ? qMax(pulseItem->width(), pulseItem->height()) : 0;
        std::vector<double> steps;
        for (size_t i = 1; i < frames.size(); ++i)
            steps.push_back(std::abs(frames[i].scale - frames[i - 1].scale) * extent / 2);
        std::sort(steps.begin(), steps.end());
        std::printf("frames %.1f/s", frames.size() / double(seconds));
        if (pulseItem && !steps.empty()) {
            std::printf(", pulse edge step median %.2f px, largest %.2f px (item %.0f px)",
                        steps[steps.size() / 2], steps.back(), extent);
            // The period: from one frame at the largest scale to the next.
            double high = 0;
            for (const Frame &f : frames)
                high = std::max(high, f.scale);
            std::vector<qint64> peaks;
            for (size_t i = 0; i < frames.size(); ++i)
                if (frames[i].scale > high - 1e-9 && (i == 0 || frames[i - 1].scale <= high - 1e-9))
                    peaks.push_back(frames[i].ms);
            if (peaks.size() > 1)
                std::printf(", scale %.3f at most, every %.0f ms", high,
                            double(peaks.back() - peaks.front()) / double(peaks.size() - 1));
        }
        std::printf("\n");
        std::fflush(stdout);
    };

    const QVariant players = QStringList{u"Ann"_s, u"Bob"_s};
    auto *ticker = new QTimer(&app);
    ticker->setInterval(1000);
    int settledTicks = 0;
    QObject::connect(ticker, &QTimer::timeout, &app, [&] {
        if (stack->property("busy").toBool())
            return;
        if (!steps.isEmpty()) {
            const QString step = steps.constFirst();
            QObject *table = routes();
            QObject *current = stack->property("currentItem").value<QObject *>();
            if (step == u"setup")
                QMetaObject::invokeMethod(table, "startFromWelcome");
            else if (step == u"history")
                QMetaObject::invokeMethod(table, "openHistory", Q_ARG(bool, false));
            else if (step == u"statistics")
                QMetaObject::invokeMethod(current, "statisticsRequested");
            else if (step == u"about")
                QMetaObject::invokeMethod(current, "aboutRequested");
            else if (step == u"game")
                QMetaObject::invokeMethod(table, "startGame", Q_ARG(QVariant, players), Q_ARG(int, 1));
            else if (step.startsWith(u"shot")) {
                // As the scoring buttons do, once the turn has passed.
                QObject *engine = current ? current->property("engine").value<QObject *>() : nullptr;
                if (!engine || engine->property("inputLocked").toBool())
                    return;
                QMetaObject::invokeMethod(engine, "recordShot", Q_ARG(QString, step.mid(5)));
            }
            steps.removeFirst();
            return;
        }
        const QString expected = screen == "welcome" ? u"welcomeScreen"_s : shown.value(QString::fromLatin1(screen));
        if (currentName() != expected)
            return;
        if (screen == "winner") {
            auto *confetti = stack->property("currentItem").value<QObject *>()->property("confetti").value<QObject *>();
            if (!confetti || !confetti->property("finished").toBool())
                return;
        }
        // Entry animations and the first loads are over after a few seconds.
        if (++settledTicks == 3) {
            // Nothing of the benchmark's own runs from here on but the frame count.
            ticker->stop();
            auto *current = stack->property("currentItem").value<QQuickItem *>();
            const QString pulse = pulsing.value(QString::fromLatin1(screen));
            if (!pulse.isEmpty())
                pulseItem = current->findChild<QQuickItem *>(pulse);
            {
                std::lock_guard lock(mutex);
                clock.start();
                counting = true;
            }
            QTimer::singleShot(seconds * 1000, &app, report);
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
