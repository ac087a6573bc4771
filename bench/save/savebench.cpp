// Saving one more game onto a store of many games (4 players x 18 holes
// each) through the game engine's own save, beside writing the resulting
// store file's bytes once the same way (temporary file, fsync, rename).
#include "common/storedgames.h"
#include "game/gameengine.h"
#include "game/prefkeys.h"
#include "platform/preferencestore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool writeOnce(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Plays a whole 18-hole game of four and returns the milliseconds of its last
// press, the one that ends the game and saves it. Player 1 wins alone.
double playAndTimeSave(const QString &storePath)
{
    PlayerList players({u"Anna"_s, u"Ben"_s, u"Carla"_s, u"Dmitri"_s});
    GameEngine engine;
    engine.setPlayers(&players);
    engine.setTotalRounds(18);
    engine.setTurnDelay(0);
    engine.setStoreFilePath(storePath);
    engine.start();
    static const int others[] = {-1, 0, 1, 2};
    QEventLoop loop;
    bool decided = false;
    QElapsedTimer clock;
    double elapsed = -1;
    QObject::connect(&engine, &GameEngine::winnerDecided, &loop, [&] {
        elapsed = clock.nsecsElapsed() / 1e6;
        decided = true;
        loop.quit();
    });
    for (int hole = 0; hole < 18; ++hole) {
        for (int p = 0; p < 4; ++p) {
            const bool last = hole == 17 && p == 3;
            if (last)
                clock.start();
            engine._applyPoints(p == 0 ? -4 : others[(hole + p) % 4]);
            while (engine.inputLocked() && !decided)
                loop.processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    if (!decided)
        loop.exec();
    return elapsed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The start-up benchmark's large store: --write-store <file> <games>.
    if (argc == 4 && qstrcmp(argv[1], "--write-store") == 0) {
        QStringList texts;
        for (int i = 0, n = QByteArray(argv[3]).toInt(); i < n; ++i)
            texts << BenchGames::gameText(i);
        PreferenceStore store(QString::fromLocal8Bit(argv[2]));
        const bool written = store.setString(PrefKeys::appLanguage, u"en"_s)
            && store.setStringList(PrefKeys::lastPlayerNames, {u"Player 1"_s, u"Player 2"_s})
            && store.setInt(PrefKeys::lastTotalRounds, 18) && store.setStringList(PrefKeys::gameHistory, texts);
        return written ? 0 : 1;
    }
    const int games = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 7;
    // Only the figures: the engine's log lines would interleave with them.
    QLoggingCategory::setFilterRules(u"default.debug=false"_s);

    QTemporaryDir dir;
    const QString storePath = dir.filePath(u"preferences.ini"_s);
    {
        QStringList texts;
        texts.reserve(games);
        for (int i = 0; i < games; ++i)
            texts << BenchGames::gameText(i);
        PreferenceStore store(storePath);
        store.setString(PrefKeys::appLanguage, u"en"_s);
        if (!store.setStringList(PrefKeys::gameHistory, texts))
            return 1;
    }
    const QByteArray before = readAll(storePath);

    std::vector<double> saves, references;
    QByteArray after;
    for (int run = 0; run < runs; ++run) {
        // The same starting store every time, on disk before the clock starts.
        if (!writeOnce(storePath, before))
            return 1;
        const double save = playAndTimeSave(storePath);
        after = readAll(storePath);
        if (save < 0 || after.size() <= before.size()) {
            std::printf("the game was not saved\n");
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        if (!writeOnce(dir.filePath(u"reference.ini"_s), after))
            return 1;
        references.push_back(clock.nsecsElapsed() / 1e6);
        saves.push_back(save);
    }
    const QStringList stored = PreferenceStore(storePath).getStringList(PrefKeys::gameHistory).value_or(QStringList());
    if (stored.size() != games + 1) {
        std::printf("expected %d stored games, found %lld\n", games + 1, qlonglong(stored.size()));
        return 1;
    }
    const double save = median(saves), reference = median(references);
    std::printf("store: %d games, %.1f MB\n", games, after.size() / 1e6);
    std::printf("save one more game (median of %d, ms): writing the bytes once %.1f, saving %.1f, ratio %.2f\n",
                runs, reference, save, save / reference);
    return 0;
}
