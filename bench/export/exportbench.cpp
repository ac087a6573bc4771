// Exports a history of many games (4 players x 18 holes each) as CSV through
// the history's file actions while a window animates, and reports how long
// the export took and the longest gap between the window's frames meanwhile.
#include "application/historytransfer.h"
#include "common/storedgames.h"
#include "storage/historydatabase.h"
#include "storage/storage.h"

#include <QDir>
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

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    const int games = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    // A folder given as the second argument keeps the written history for the next run.
    QTemporaryDir temporary;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    QGuiApplication app(argc, argv);
    QDir().mkpath(folder);

    QElapsedTimer clock;
    clock.start();
    {
        HistoryDatabase db(folder + u"/history.sqlite"_s, folder + u"/preferences.ini"_s);
        if (db.games().newest(0, 1, true).readableCount != games) {
            QStringList texts;
            texts.reserve(games);
            for (int i = 0; i < games; ++i)
                texts << BenchGames::gameText(i);
            if (!db.games().replaceAll(texts))
                return 1;
        }
        std::printf("history: %d games, %.1f MB, ready in %lld ms\n", games,
                    QFileInfo(folder + u"/history.sqlite"_s).size() / 1e6, clock.elapsed());
    }

    Storage storage(folder);
    QQuickWindow window;
    window.resize(424, 960);
    window.show();
    QMutex mutex;
    std::vector<qint64> frames;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        QMutexLocker lock(&mutex);
        frames.push_back(clock.elapsed());
    }, Qt::DirectConnection);
    const auto longestGap = [&](qint64 from, qint64 to) {
        QMutexLocker lock(&mutex);
        qint64 last = from, longest = 0;
        for (const qint64 t : frames) {
            if (t < from || t > to)
                continue;
            longest = std::max(longest, t - last);
            last = t;
        }
        return std::max(longest, to - last);
    };
    // Something always moves, so frames come continuously and a gap means the window was held.
    QQmlEngine engine;
    QQmlComponent tickerComponent(&engine);
    tickerComponent.setData("import QtQuick\nRectangle { width: 50; height: 50; color: \"green\"; "
                            "NumberAnimation on x { from: 0; to: 300; duration: 1000; loops: Animation.Infinite } }",
                            QUrl());
    std::unique_ptr<QObject> ticker(tickerComponent.create());
    qobject_cast<QQuickItem *>(ticker.get())->setParentItem(window.contentItem());

    HistoryTransfer transfer;
    transfer.setStorage(&storage);
    const QString target = folder + u"/export.csv"_s;
    qint64 started = -1;
    int progressSteps = 0;
    QObject::connect(&transfer, &HistoryTransfer::progressChanged, &app, [&] { ++progressSteps; });
    QObject::connect(&transfer, &HistoryTransfer::exportFinished, &app, [&](HistoryTransfer::Outcome outcome, qint64 written) {
        const qint64 done = clock.elapsed();
        std::printf("longest frame gap in the second before the export (reference) %lld ms\n",
                    longestGap(started - 1000, started));
        std::printf("export of %lld games (%s): %lld ms, %.1f MB, %d progress steps; longest frame gap meanwhile %lld ms\n",
                    written, outcome == HistoryTransfer::Done ? "done" : "failed", done - started,
                    QFileInfo(target).size() / 1e6, progressSteps, longestGap(started, done));
        QTimer::singleShot(0, &app, &QGuiApplication::quit);
    });
    // The window runs for a moment first, as before a click.
    QTimer::singleShot(2000, &app, [&] {
        storage.run([](HistoryDatabase &db) { db.prepare(); });
        storage.wait();
        started = clock.elapsed();
        transfer.exportCsv(QUrl::fromLocalFile(target));
    });
    return app.exec();
}
