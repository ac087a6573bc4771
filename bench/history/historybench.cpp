// Opens the history screen through the application's screen stack, as its
// buttons do, on a store of many games (4 players x 18 holes each) and reports
// when the first card shows and the longest gap between frames meanwhile; then
// the same for deleting the newest game (until the list shows without it).
#include "ui/appsetup.h"
#include "common/storedgames.h"
#include "storage/prefkeys.h"
#include "ui/golfscoreapp.h"
#include "storage/historydatabase.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)
Q_IMPORT_QML_PLUGIN(MarrowbyTrevanto_ApplicationPlugin)

using namespace Qt::StringLiterals;

namespace {

struct Frames
{
    QMutex mutex;
    std::vector<qint64> times;
    qint64 longestGapSince(qint64 from, qint64 to)
    {
        QMutexLocker lock(&mutex);
        qint64 last = from, longest = 0;
        for (qint64 t : times) {
            if (t < from || t > to)
                continue;
            longest = qMax(longest, t - last);
            last = t;
        }
        return qMax(longest, to - last);
    }
};

QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// The newest game's card once its entry has begun.
QQuickItem *firstCard(QQuickItem *screen)
{
    QQuickItem *list = findItem(screen, u"historyList"_s);
    if (!list || list->property("count").toInt() == 0)
        return nullptr;
    const auto content = qvariant_cast<QQuickItem *>(list->property("contentItem"));
    for (QQuickItem *card : content->childItems())
        if (card->objectName() == u"gameCard"_s && card->property("index").toInt() == 0 && card->opacity() > 0)
            return card;
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    const int games = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    // A folder given as the second argument keeps the written history for the next run.
    QTemporaryDir temporary;
    const QString config = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    qputenv("XDG_CONFIG_HOME", config.toUtf8());

    QGuiApplication app(argc, argv);
    AppSetup::prepareToolkit();

    QElapsedTimer clock;
    clock.start();
    {
        const QString folder = Storage::defaultFolder();
        PreferenceStore store(folder + u"/preferences.ini"_s);
        HistoryDatabase db(folder + u"/history.sqlite"_s, store.filePath());
        // A kept history lost one game per run to the delete below; a few do not matter.
        const qint64 stored = db.games().newest(0, 1, true).readableCount;
        if (stored < games - 50 || stored > games) {
            QStringList texts;
            texts.reserve(games);
            for (int i = 0; i < games; ++i)
                texts << BenchGames::gameText(i);
            if (!store.setString(PrefKeys::appLanguage, u"en"_s) || !db.games().replaceAll(texts))
                return 1;
        }
        std::printf("history: %lld games, %.1f MB, ready in %lld ms\n", db.games().newest(0, 1, true).readableCount,
                    QFileInfo(folder + u"/history.sqlite"_s).size() / 1e6, clock.elapsed());
    }

    // As at start-up: the history is opened and checked after the first frame.
    Storage storage(Storage::defaultFolder());
    QQmlEngine engine;
    AppSetup::prepareEngine(engine, &storage);
    GolfScoreApp *golf = GolfScoreApp::fromStorage(&storage, &app);
    QQuickWindow window;
    window.resize(424, 960);
    AppSetup::openHistoryAfterFirstFrame(&window, &storage);
    window.show();

    Frames frames;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        QMutexLocker lock(&frames.mutex);
        frames.times.push_back(clock.elapsed());
    }, Qt::DirectConnection);

    QQuickItem *shell = nullptr;
    QQuickItem *screen = nullptr;
    qint64 opened = -1, shown = -1, deleted = -1, reshown = -1, statsAsked = -1, statsShown = -1;
    int countBeforeDelete = -1;
    // The readable games the screen counts; a delete takes one away once it is done.
    const auto storedCount = [&] {
        const auto model = qvariant_cast<QObject *>(screen->property("historyModel"));
        return model ? model->property("count").toInt() : -1;
    };
    QObject::connect(&window, &QQuickWindow::afterAnimating, &app, [&] {
        if (!screen && opened >= 0) {
            screen = findItem(shell, u"historyScreen"_s);
        }
        if (!screen)
            return;
        const qint64 now = clock.elapsed();
        if (shown < 0 && firstCard(screen)) {
            shown = now;
            std::printf("first card shown after %lld ms; longest frame gap meanwhile %lld ms\n", shown - opened,
                        frames.longestGapSince(opened, shown));
            QTimer::singleShot(1500, &app, [&] {
                std::printf("longest frame gap in the 1.5 s after it (cards fading in) %lld ms\n",
                            frames.longestGapSince(shown, clock.elapsed()));
                countBeforeDelete = storedCount();
                deleted = clock.elapsed();
                QMetaObject::invokeMethod(screen, "_deleteGame", Q_ARG(int, 0));
            });
        } else if (deleted >= 0 && reshown < 0 && storedCount() == countBeforeDelete - 1 && firstCard(screen)) {
            // Only that card goes: the list shows again once its row is out.
            reshown = now;
            std::printf("delete of the newest game: list shown without it again after %lld ms; longest frame gap %lld ms\n",
                        reshown - deleted, frames.longestGapSince(deleted, reshown));
            // Then the statistics screen from the history's header.
            QTimer::singleShot(1000, &app, [&] {
                statsAsked = clock.elapsed();
                QMetaObject::invokeMethod(screen, "statisticsRequested");
            });
        } else if (statsAsked >= 0 && statsShown < 0) {
            QQuickItem *statistics = findItem(shell, u"statisticsScreen"_s);
            QQuickItem *row = statistics ? findItem(statistics, u"playerStatsRow"_s) : nullptr;
            if (row && row->isVisible() && statistics->isVisible()) {
                statsShown = now;
                std::printf("statistics screen: rows shown after %lld ms; longest frame gap %lld ms\n",
                            statsShown - statsAsked, frames.longestGapSince(statsAsked, statsShown));
                QTimer::singleShot(0, &app, &QGuiApplication::quit);
            }
        }
    });

    // The application's screen stack, opening the history as its buttons do.
    engine.setIncubationController(window.incubationController());
    QQmlComponent shellComponent(&engine, QUrl(u"qrc:/MarrowbyTrevanto/screens/shell/AppShell.qml"_s));
    shell = qobject_cast<QQuickItem *>(shellComponent.createWithInitialProperties(
        {{u"app"_s, QVariant::fromValue(golf)}, {u"width"_s, 424}, {u"height"_s, 960}}));
    if (!shell) {
        std::printf("%s\n", qPrintable(shellComponent.errorString()));
        return 1;
    }
    shell->setParentItem(window.contentItem());

    // Something always moves, so frames come continuously and a gap means the
    // window was held; the second before the tap is the reference.
    QQmlComponent tickerComponent(&engine);
    tickerComponent.setData("import QtQuick\nItem { NumberAnimation on x { from: 0; to: 1; duration: 1000; "
                            "loops: Animation.Infinite } }",
                            QUrl());
    std::unique_ptr<QObject> ticker(tickerComponent.create());
    qobject_cast<QQuickItem *>(ticker.get())->setParentItem(window.contentItem());

    // The window runs for a moment before the screen opens, as after a tap.
    QTimer::singleShot(3000, &app, [&] {
        opened = clock.elapsed();
        std::printf("longest frame gap in the second before opening (reference) %lld ms\n",
                    frames.longestGapSince(opened - 1000, opened));
        QMetaObject::invokeMethod(shell, "openHistory", Q_ARG(bool, false));
    });
    QTimer::singleShot(120000, &app, [] {
        std::printf("timed out\n");
        QGuiApplication::exit(2);
    });
    return QGuiApplication::exec();
}
