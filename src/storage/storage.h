#pragma once

#include "csvrows.h"
#include "domain/playerstatistics.h"
#include "domain/unfinishedgame.h"
#include "finishedgames.h"
#include "historybackups.h"
#include "statisticsqueries.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class HistoryDatabase;
class QSaveFile;
class QThread;

// A CSV file being written a batch of games at a time. The application gives
// the header and how a line is written; the file is only touched on the store
// thread and lands over the chosen one only when complete.
struct CsvExport
{
    using Line = std::function<QString(const CsvRows::Row &row, qint64 game, int rank)>;

    CsvExport(const QString &path, const QByteArray &header, Line line);
    ~CsvExport();

    const QString path;
    const QByteArray header;
    const Line line;
    std::atomic_bool cancelled = false;
    // Store thread only.
    std::unique_ptr<QSaveFile> file;
    qint64 total = 0;
    qint64 written = 0; // games
    qint64 lastGameId = 0;
};

// Where everything the application remembers is kept: the preference file and
// the history database, side by side in one folder.
//
// Thread policy: every read and write of either file runs on the store's own
// thread, one chore at a time in the order they were asked for. A chore's
// result comes back on the thread that made this object (the window's
// thread), through its event loop and never inside the call that asked. Log
// lines are written where they happen.
//
// The application makes one at start and hands it to whatever reads or
// writes the history; tests make their own.
class Storage : public QObject
{
    Q_OBJECT

public:
    explicit Storage(const QString &folder, QObject *parent = nullptr);
    // Runs every chore asked for so far, closes the database, stops the thread.
    ~Storage() override;

    // The user's folder for this program on this system (StoreFolder::path()).
    static QString defaultFolder();

    QString folder() const { return m_folder; }
    QString preferencesPath() const;
    QString historyPath() const;

    // Runs `work(database)` on the store thread. The database opens on first
    // use of one of its parts: db.games(), db.statistics(), db.gameInProgress().
    template<typename Work>
    void run(Work work)
    {
        post([work = std::move(work)](HistoryDatabase &db) mutable { work(db); });
    }

    // The same, then `done(result)` on this object's thread, and not at all
    // once `context` is gone.
    template<typename Work, typename Done>
    void run(QObject *context, Work work, Done done)
    {
        using Result = std::invoke_result_t<Work &, HistoryDatabase &>;
        QPointer<QObject> guard(context);
        post([this, guard, work = std::move(work), done = std::move(done)](HistoryDatabase &db) mutable {
            if constexpr (std::is_void_v<Result>) {
                work(db);
                deliver([guard, done] {
                    if (guard)
                        done();
                });
            } else {
                auto result = std::make_shared<Result>(work(db));
                deliver([guard, done, result] {
                    if (guard)
                        done(*result);
                });
            }
        });
    }

    // Runs `work(stop)` on a thread of its own beside the store thread, for
    // reading a file from outside without holding up the history; `stop` is
    // set once this object is going. `done(result)` follows on this object's
    // thread, and not at all once `context` is gone.
    template<typename Work, typename Done>
    void runAside(QObject *context, Work work, Done done)
    {
        using Result = std::invoke_result_t<Work &, const std::atomic_bool &>;
        QPointer<QObject> guard(context);
        m_aside.start([this, guard, work = std::move(work), done = std::move(done)]() mutable {
            auto result = std::make_shared<Result>(work(m_closing));
            deliver([guard, done, result] {
                if (guard)
                    done(*result);
            });
        });
    }

    // Blocks until every chore asked for so far has run (tests, benchmarks).
    void wait();

    // What the application asks of the store. Each runs on the store thread in
    // turn and answers on this object's thread, never inside the call and not
    // at all once `context` is gone. An error text is empty on success.
    template <typename T> using Answer = std::function<void(const T &)>;

    // Opens the history now, so the first screen that reads it does not wait.
    void prepareHistory();

    // The finished games, newest first, older than `beforeId` (0: from the newest).
    void readFinishedGames(QObject *context, qint64 beforeId, int limit, bool withCount,
                           Answer<FinishedGames::Page> answer);
    // A finished game in as the newest; the game in progress that started at
    // `finished` (when not 0) goes in the same transaction.
    void saveFinishedGame(QObject *context, const StoredGame &game, qint64 finished,
                          Answer<FinishedGames::Saved> answer);
    struct Deleted
    {
        QString error;
        qint64 readableCount = -1; // after the deletion
    };
    // Exactly the game `id`; one already gone is no error.
    void deleteFinishedGame(QObject *context, qint64 id, Answer<Deleted> answer);

    // The game in progress, as kept.
    void readGameInProgress(QObject *context, Answer<std::optional<UnfinishedGame>> answer);
    void keepGameInProgress(QObject *context, const UnfinishedGame &game, Answer<QString> answer);
    // The finished game that started with `game` gives way to it as the game in progress.
    void reopenFinishedGame(QObject *context, const UnfinishedGame &game, Answer<QString> answer);
    // The kept game that started at `started` (ms since the epoch); another stays.
    void forgetGameInProgress(QObject *context, qint64 started, Answer<QString> answer);

    struct StatisticsRows
    {
        QList<PlayerStatistics::Totals> players;
        qint64 unreadable = 0; // stored texts that are no game
        bool ok = false;
    };
    void readStatistics(QObject *context, Answer<StatisticsRows> answer);
    // The games of the player called `name`, oldest first.
    void readPlayerGames(QObject *context, const QString &name,
                         Answer<QList<StatisticsQueries::PlayedGame>> answer);

    struct ExportStep
    {
        bool ok = false;
        bool complete = false;
        qint64 written = 0;
        qint64 total = 0;
    };
    // Writes the next `games` games of `job`; the last one puts the file in place.
    void exportCsv(QObject *context, const std::shared_ptr<CsvExport> &job, int games,
                   Answer<ExportStep> answer);
    // An export given up: its file goes without touching the chosen one.
    void dropExport(const std::shared_ptr<CsvExport> &job);
    // A consistent copy of the whole history at `path`.
    void backUpTo(QObject *context, const QString &path, Answer<bool> answer);
    // The games of the backup at `path` that the history lacks. The file is
    // read beside the store thread; the store only takes its games.
    void restoreFrom(QObject *context, const QString &path, Answer<HistoryBackups::Restored> answer);

    // The preference file's values.
    struct LastSession
    {
        QStringList names;
        std::optional<int> holes;
    };
    void readLastSession(QObject *context, Answer<LastSession> answer);
    void keepLastSession(QObject *context, const QStringList &names, int holes, Answer<bool> answer);
    void forgetLastSession();
    void keepLanguage(QObject *context, const QString &code, Answer<bool> answer);
    void readSpeakShots(QObject *context, Answer<bool> answer);
    void keepSpeakShots(QObject *context, bool on, Answer<bool> answer);

Q_SIGNALS:
    // The history database was found damaged, kept aside and started anew.
    void historyReplaced();

private:
    void post(std::function<void(HistoryDatabase &)> chore);
    // Queues `then` on this object's thread.
    void deliver(std::function<void()> then);

    QString m_folder;
    QThread *m_thread;
    QObject *m_worker; // lives on m_thread; chores are queued to it
    std::unique_ptr<HistoryDatabase> m_database; // used on m_thread only
    QThreadPool m_checks; // the database's quick check, beside the store thread
    QThreadPool m_aside; // files from outside, read one at a time
    std::atomic_bool m_closing = false;
};
