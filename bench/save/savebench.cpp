// Saving one more game onto a history of many games (4 players x 18 holes
// each) through the game controller's own save, beside a bare SQLite insert of
// the same text into the same database; and keeping the game in progress
// after each press, beside the 900 ms turn. Also: writing a large store for the
// start-up benchmark, and moving a preference file's games into a database.
#include "common/storedgames.h"
#include "application/gamecontroller.h"
#include "storage/prefkeys.h"
#include "storage/historydatabase.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"
#include "domain/unfinishedgame.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QStringList gameTexts(int games)
{
    QStringList texts;
    texts.reserve(games);
    for (int i = 0; i < games; ++i)
        texts << BenchGames::gameText(i);
    return texts;
}

// The pause before the save and before the reference insert alike: a write
// after an idle pause takes about three times as long as one in a busy loop
// (caches and an idle processor), so both are timed from the same state.
constexpr int idleBeforeSaveMs = 200;

// When the log said the game was stored, in the clock of the last press.
QElapsedTimer *pressClock = nullptr;
double storedAt = -1;
QtMessageHandler defaultHandler = nullptr;
void noteStored(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(u"Save history: true"_s) && pressClock)
        storedAt = pressClock->nsecsElapsed() / 1e6;
    else if (!message.startsWith(u"Save history"_s))
        defaultHandler(type, context, message);
}

struct SaveTimes
{
    double stored = -1; // the game row committed and logged
    double all = -1;    // and the last session written to the preference file
    std::vector<double> pressCalls; // a press on the window's thread, ms
    std::vector<double> kept;       // a press until the game in progress is on disk, ms
};

// Plays a whole 18-hole game of four and times its save from the end of play
// (the last turn passing), and the keeping of the game in progress after
// every other press.
SaveTimes playAndTimeSave(Storage &storage)
{
    SaveTimes times;
    PlayerList players({u"Anna"_s, u"Ben"_s, u"Carla"_s, u"Dmitri"_s});
    GameController game;
    game.setTurnDelay(0);
    game.setStorage(&storage);
    game.start(GameStart::newGame(&players, 18));
    GameEngine &engine = *game.engine();
    static const QString others[] = {u"green_out"_s, u"fairway"_s, u"bunker"_s, u"water"_s};
    QEventLoop loop;
    bool decided = false;
    QObject::connect(&engine, &GameEngine::winnerDecided, &loop, [&] { decided = true; });
    QElapsedTimer clock;
    pressClock = &clock;
    storedAt = -1;
    // The clock of the save starts as play ends, after the last press's own write.
    QObject::connect(&engine, &GameEngine::stateChanged, &loop, [&] {
        if (engine.finished() && !clock.isValid())
            clock.start();
    });
    QObject marker;
    for (int hole = 0; hole < 18; ++hole) {
        for (int p = 0; p < 4; ++p) {
            const bool last = hole == 17 && p == 3;
            // The last press waits for its write as the turn delay would.
            engine.setTurnDelay(last ? idleBeforeSaveMs : 0);
            QElapsedTimer press;
            press.start();
            engine.recordShot(p == 0 ? u"green_flag"_s : others[(hole + p) % 4]);
            times.pressCalls.push_back(press.nsecsElapsed() / 1e6);
            if (!last) {
                // Chores run in order: this one runs once the press's write is committed.
                bool written = false;
                storage.run(&marker, [](HistoryDatabase &) {}, [&] {
                    times.kept.push_back(press.nsecsElapsed() / 1e6);
                    written = true;
                });
                while (!written)
                    loop.processEvents(QEventLoop::WaitForMoreEvents);
            }
            while (engine.inputLocked() && !decided)
                loop.processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    while (decided && storedAt < 0)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    storage.wait();
    if (decided) {
        times.stored = storedAt;
        times.all = clock.nsecsElapsed() / 1e6;
    }
    pressClock = nullptr;
    return times;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A game left at its fifth hole, kept for the next start to offer back.
UnfinishedGame keptGame()
{
    UnfinishedGame game;
    game.startTime = QDateTime::fromMSecsSinceEpoch(1765000000000);
    game.totalRounds = 18;
    game.activePlayers = {0, 1};
    QList<ShotEntry> shots; // newest first
    for (int shot = 4; shot >= 1; --shot)
        shots.append({u"Green"_s, -4, shot});
    game.players = {PlayerState{u"Player 1"_s, -16, 4, shots, 0, 0, {}},
                    PlayerState{u"Player 2"_s, -16, 4, shots, 0, 0, {}}};
    return game;
}

// A folder as the application keeps it: preferences, `games` stored games and
// a game in progress.
bool writeStore(const QString &folder, int games)
{
    QDir().mkpath(folder);
    PreferenceStore store(folder + u"/preferences.ini"_s);
    HistoryDatabase db(folder + u"/history.sqlite"_s, store.filePath());
    const UnfinishedGame kept = keptGame();
    return store.setString(PrefKeys::appLanguage, u"en"_s)
        && store.setStringListAndInt(PrefKeys::lastPlayerNames, {u"Player 1"_s, u"Player 2"_s},
                                     PrefKeys::lastTotalRounds, 18)
        && db.games().replaceAll(gameTexts(games)) && db.gameInProgress().save(kept.key(), kept.toText());
}

int measureImport(int games)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"preferences.ini"_s);
    {
        PreferenceStore store(ini);
        if (!store.setString(PrefKeys::appLanguage, u"en"_s)
            || !store.setStringList(PrefKeys::gameHistory, gameTexts(games)))
            return 1;
    }
    const double megabytes = QFileInfo(ini).size() / 1e6;
    QElapsedTimer clock;
    clock.start();
    HistoryDatabase db(dir.filePath(u"history.sqlite"_s), ini);
    if (!db.prepare())
        return 1;
    const qint64 ms = clock.elapsed();
    if (db.games().texts().size() != games)
        return 1;
    std::printf("import of a preference file of %d games (%.1f MB) into the history database: %lld ms\n", games,
                megabytes, ms);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The start-up benchmark's large store: --write-store <folder> <games>.
    if (argc == 4 && qstrcmp(argv[1], "--write-store") == 0)
        return writeStore(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt()) ? 0 : 1;
    if (argc == 3 && qstrcmp(argv[1], "--import") == 0)
        return measureImport(QByteArray(argv[2]).toInt());

    const int games = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 7;
    // Only the figures: the engine's log lines would interleave with them.
    defaultHandler = qInstallMessageHandler(noteStored);

    QTemporaryDir dir;
    if (!writeStore(dir.path(), games))
        return 1;
    Storage storage(dir.path());
    const QString text = BenchGames::gameText(games);

    // The reference: the same text inserted alone by a connection of its own,
    // with the same journal and sync settings, after the same idle pause.
    QSqlDatabase bare = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"bare"_s);
    bare.setDatabaseName(storage.historyPath());
    if (!bare.open())
        return 1;
    QSqlQuery insert(bare);
    insert.exec(u"PRAGMA journal_mode=WAL"_s);
    insert.exec(u"PRAGMA synchronous=FULL"_s);
    insert.prepare(u"INSERT INTO games (text, readable) VALUES (?, 1)"_s);

    std::vector<double> saves, alls, references, pressCalls, kept;
    for (int run = 0; run < runs; ++run) {
        const SaveTimes save = playAndTimeSave(storage);
        if (save.stored < 0) {
            std::printf("the game was not saved\n");
            return 1;
        }
        saves.push_back(save.stored);
        alls.push_back(save.all);
        pressCalls.insert(pressCalls.end(), save.pressCalls.begin(), save.pressCalls.end());
        kept.insert(kept.end(), save.kept.begin(), save.kept.end());
        insert.bindValue(0, text);
        QThread::msleep(idleBeforeSaveMs);
        QElapsedTimer clock;
        clock.start();
        if (!insert.exec())
            return 1;
        references.push_back(clock.nsecsElapsed() / 1e6);
    }
    qsizetype stored = 0;
    storage.run([&stored](HistoryDatabase &db) { stored = db.games().texts().size(); });
    storage.wait();
    if (stored != games + 2 * runs) {
        std::printf("expected %d stored games, found %lld\n", games + 2 * runs, qlonglong(stored));
        return 1;
    }
    const double save = median(saves), reference = median(references);
    std::printf("history: %d games, %.1f MB\n", games, QFileInfo(storage.historyPath()).size() / 1e6);
    std::printf("save one more game (median of %d, ms): a bare insert of the same text %.2f, saving %.2f, ratio %.2f\n",
                runs, reference, save, save / reference);
    std::printf("with the last session written to the preference file as well (median, ms): %.2f\n",
                median(alls));
    std::printf("keeping the game in progress after a press (median of %zu presses; the turn passes after %d ms): "
                "the press on the window's thread %.3f ms, the game in progress committed %.2f ms after it "
                "(slowest %.2f)\n",
                kept.size(), GameEngine::defaultTurnDelayMs, median(pressCalls), median(kept),
                *std::max_element(kept.begin(), kept.end()));
    return 0;
}
