/*
 * Turns the application's requests into chores for the store thread and hands their results to
 * `answer` on the Storage object's thread. A request copies what it needs into its chore, because
 * the chore runs after the call has returned. History requests go to the parts of HistoryDatabase,
 * while preference requests ignore the database and open a PreferenceStore of their own on the
 * file. An export spans several chores that share one CsvExport, and a restore first reads the
 * picked file on the side thread and then queues a chore for the store.
 */
#include "backupreader.h"
#include "historydatabase.h"
#include "preferencestore.h"
#include "prefkeys.h"
#include "storage.h"

#include <QSaveFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The error text of a part's call that reports one: empty when the call held.
template <typename Call> QString failureOf(Call call)
{
    // The call's bool decides: text written by a call that returned true is dropped, so an empty
    // answer stands for success.
    QString error;
    return call(&error) ? QString() : error;
}

} // namespace

// Nothing is opened here. The first exportCsv() step creates the file, so that it is touched on
// the store thread.
CsvExport::CsvExport(const QString &path, const QByteArray &header, Line line)
    : path(path), header(header), line(std::move(line))
{
}

// Defined here because storage.h only declares QSaveFile, and destroying the unique_ptr needs the
// complete type.
CsvExport::~CsvExport() = default;

void Storage::prepareHistory()
{
    run([](HistoryDatabase &db) { db.prepare(); });
}

void Storage::readFinishedGames(QObject *context, qint64 beforeId, int limit, bool withCount,
                                Answer<FinishedGames::Page> answer)
{
    run(
        context, [=](HistoryDatabase &db) { return db.games().newest(beforeId, limit, withCount); },
        std::move(answer));
}

void Storage::saveFinishedGame(QObject *context, const StoredGame &game, qint64 finished,
                               Answer<FinishedGames::Saved> answer)
{
    run(
        context, [game, finished](HistoryDatabase &db) { return db.games().append(game, finished); },
        std::move(answer));
}

void Storage::deleteFinishedGame(QObject *context, qint64 id, Answer<Deleted> answer)
{
    run(
        context,
        [id](HistoryDatabase &db) {
            Deleted deleted;
            // A row already gone (another instance deleted it) is no error.
            db.games().remove(id, &deleted.error);
            // Asks for 0 games, as just the count is wanted. After an error the count keeps its
            // -1, so a caller can tell "not counted" from "no games left".
            if (deleted.error.isEmpty())
                deleted.readableCount = db.games().newest(0, 0, true).readableCount;
            return deleted;
        },
        std::move(answer));
}

void Storage::readGameInProgress(QObject *context, Answer<std::optional<UnfinishedGame>> answer)
{
    run(
        context, [](HistoryDatabase &db) { return db.gameInProgress().read(); }, std::move(answer));
}

// The key and the text are made on the caller's thread, before the chore is queued. Later changes
// to `game` therefore do not reach the store, and the object is not shared between threads.
void Storage::keepGameInProgress(QObject *context, const UnfinishedGame &game, Answer<QString> answer)
{
    run(
        context,
        [key = game.key(), text = game.toText()](HistoryDatabase &db) {
            return failureOf([&](QString *error) { return db.gameInProgress().save(key, text, error); });
        },
        std::move(answer));
}

void Storage::reopenFinishedGame(QObject *context, const UnfinishedGame &game, Answer<QString> answer)
{
    run(
        context,
        [key = game.key(), text = game.toText()](HistoryDatabase &db) {
            return failureOf([&](QString *error) { return db.games().reopen(key, text, error); });
        },
        std::move(answer));
}

void Storage::forgetGameInProgress(QObject *context, qint64 started, Answer<QString> answer)
{
    run(
        context,
        [started](HistoryDatabase &db) {
            return failureOf([&](QString *error) { return db.gameInProgress().remove(started, error); });
        },
        std::move(answer));
}

// Both reads sit in one chore, so no other chore of this store can change the history between
// them. `ok` speaks for the player totals alone.
void Storage::readStatistics(QObject *context, Answer<StatisticsRows> answer)
{
    run(
        context,
        [](HistoryDatabase &db) {
            StatisticsRows rows;
            rows.players = db.statistics().playerTotals(&rows.ok);
            rows.unreadable = db.games().unreadableCount();
            return rows;
        },
        std::move(answer));
}

void Storage::readPlayerGames(QObject *context, const QString &name,
                              Answer<QList<StatisticsQueries::PlayedGame>> answer)
{
    run(
        context, [name](HistoryDatabase &db) { return db.statistics().playerGames(name); },
        std::move(answer));
}

// Runs one step of an export; the caller repeats it with the same `job` until a step is complete.
// Other chores may run between two steps, so the position is kept in the job as the last game's
// id. `ok` has to be looked at first: a failed commit() returns `complete` true with `ok` false.
void Storage::exportCsv(QObject *context, const std::shared_ptr<CsvExport> &job, int games,
                        Answer<ExportStep> answer)
{
    run(
        context,
        [job, games](HistoryDatabase &db) {
            ExportStep step;
            // `cancelled` is atomic because it can be set from another thread while steps are
            // still queued; those steps then end here without reading a game.
            if (job->cancelled) {
                job->file.reset(); // never committed: the chosen file stays as it was
                return step;
            }
            // A missing file marks the first step: it opens the file, writes the header once and
            // counts the games for the progress display.
            if (!job->file) {
                job->file = std::make_unique<QSaveFile>(job->path);
                if (!job->file->open(QIODevice::WriteOnly) || job->file->write(job->header) < 0)
                    return step;
                job->total = db.csvRows().readableCount();
            }
            const CsvRows::Batch batch = db.csvRows().after(job->lastGameId, games);
            if (!batch.ok)
                return step;
            QString text;
            text.reserve(batch.rows.size() * 64);
            qint64 game = 0;
            int rank = 0;
            // Numbers the games across the whole export and the players within a game. With
            // nothing written yet, rows of games 7, 7 and 9 get (1, 1), (1, 2) and (2, 1) as game
            // number and rank. `game` starts anew in each step, so this relies on a batch holding
            // whole games: one split over two batches would be counted twice.
            for (const CsvRows::Row &row : batch.rows) {
                if (row.gameId != game) {
                    game = row.gameId;
                    rank = 0;
                    ++job->written;
                }
                text += job->line(row, job->written, ++rank);
            }
            if (job->file->write(text.toUtf8()) < 0)
                return step;
            // Moves on only after the text was accepted, so that the next step starts behind the
            // games already written.
            job->lastGameId = batch.lastGameId;
            step.complete = batch.complete;
            // Renamed over the chosen file only now: never half a file there.
            if (step.complete && !job->file->commit())
                return step;
            step.ok = true;
            step.written = job->written;
            // The total was counted in the first step, and games saved since then can take the
            // export past it. With a total of 40 and 41 games written, 41 is reported, so progress
            // does not pass its end.
            step.total = std::max(job->total, job->written);
            return step;
        },
        std::move(answer));
}

// Queued like a step, so it runs after the steps already asked for and the file is not taken away
// from under one. Destroying a QSaveFile that was not committed discards what it wrote.
void Storage::dropExport(const std::shared_ptr<CsvExport> &job)
{
    run([job](HistoryDatabase &) { job->file.reset(); });
}

void Storage::backUpTo(QObject *context, const QString &path, Answer<bool> answer)
{
    run(
        context, [path](HistoryDatabase &db) { return db.backups().writeTo(path).ok; }, std::move(answer));
}

void Storage::restoreFrom(QObject *context, const QString &path, Answer<HistoryBackups::Restored> answer)
{
    // The picked file is read beside the store thread, its games into a file
    // of our own; the store thread only takes them from there.
    auto games = std::make_shared<QTemporaryDir>();
    const QString gamesFile = games->filePath(u"games"_s);
    // A QPointer rather than the bare pointer, since the context may be destroyed while the file
    // is being read. The second callback below runs only while it is alive, so data() is not null
    // there.
    const QPointer<QObject> guard(context);
    runAside(
        context,
        [path, gamesFile, ready = games->isValid()](const std::atomic_bool &stop) {
            // A temporary folder that could not be made is reported as a failed read, so it takes
            // the same way back to `answer` as the reader's own problems.
            if (!ready)
                return BackupReader::Read{HistoryBackups::Problem::Failed, u"no temporary folder"_s};
            return BackupReader::read(path, gamesFile, stop);
        },
        [this, guard, games, gamesFile, answer = std::move(answer)](const BackupReader::Read &read) {
            // On a problem nothing is queued for the store, and the answer carries 0 games.
            // Otherwise `answer` is passed on to the second chore, so it is called once on either
            // path. `games` is captured for its lifetime: the folder is deleted with the last copy
            // of that pointer.
            if (read.problem != HistoryBackups::Problem::None) {
                answer(HistoryBackups::Restored{read.problem, 0, read.error});
                return;
            }
            // The temporary folder lives until the store has taken the games.
            run(
                guard.data(),
                [gamesFile, games](HistoryDatabase &db) { return db.backups().addFrom(gamesFile); }, answer);
        });
}

void Storage::readLastSession(QObject *context, Answer<LastSession> answer)
{
    run(
        context,
        [path = preferencesPath()](HistoryDatabase &) {
            const PreferenceStore store(path);
            // Missing names become an empty list, while a missing number of holes stays
            // std::nullopt, so the caller can choose its own default.
            return LastSession{store.getStringList(PrefKeys::lastPlayerNames).value_or(QStringList()),
                               store.getInt(PrefKeys::lastTotalRounds)};
        },
        std::move(answer));
}

// Names and holes go into the file in one write, so a failure between two writes cannot leave the
// names of one session beside the holes of another.
void Storage::keepLastSession(QObject *context, const QStringList &names, int holes, Answer<bool> answer)
{
    run(
        context,
        [path = preferencesPath(), names, holes](HistoryDatabase &) {
            return PreferenceStore(path).setStringListAndInt(PrefKeys::lastPlayerNames, names,
                                                             PrefKeys::lastTotalRounds, holes);
        },
        std::move(answer));
}

void Storage::forgetLastSession()
{
    run([path = preferencesPath()](HistoryDatabase &) {
        // One store serves both keys, but each removal is a write of its own. The kind passed
        // along is the type that readLastSession() expects; a value of another type is copied
        // aside before it goes.
        PreferenceStore store(path);
        // Nothing to forget is the usual case; only a change is written.
        if (store.contains(PrefKeys::lastPlayerNames))
            store.remove(PrefKeys::lastPlayerNames, PreferenceStore::Kind::TextList);
        if (store.contains(PrefKeys::lastTotalRounds))
            store.remove(PrefKeys::lastTotalRounds, PreferenceStore::Kind::Integer);
    });
}

void Storage::keepLanguage(QObject *context, const QString &code, Answer<bool> answer)
{
    run(
        context,
        [path = preferencesPath(), code](HistoryDatabase &) {
            return PreferenceStore(path).setString(PrefKeys::appLanguage, code);
        },
        std::move(answer));
}

// An absent value, or one that does not read as a boolean, answers false, so speech is off until
// keepSpeakShots() has stored true.
void Storage::readSpeakShots(QObject *context, Answer<bool> answer)
{
    run(
        context,
        [path = preferencesPath()](HistoryDatabase &) {
            return PreferenceStore(path).getBool(PrefKeys::speakShots).value_or(false);
        },
        std::move(answer));
}

// Chores run in the order asked, so a readSpeakShots() asked for after this sees the new value if
// the write succeeded. The answer is false when the value did not reach the disk.
void Storage::keepSpeakShots(QObject *context, bool on, Answer<bool> answer)
{
    run(
        context,
        [path = preferencesPath(), on](HistoryDatabase &) {
            return PreferenceStore(path).setBool(PrefKeys::speakShots, on);
        },
        std::move(answer));
}
