#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "domain/playerstatistics.h"
#include "domain/unfinishedgame.h"

#include <functional>
#include <map>
#include <memory>

// The finished games in an SQLite file, one row per stored text, oldest
// first. Used on the store thread only (see Storage); it opens on first use:
// a file that is not a database, is cut short or fails SQLite's quick check
// is kept aside under a dated name and an empty history starts; games still
// kept in the preference file are moved in.
//
// Tables:
//   games(id INTEGER PRIMARY KEY, text TEXT, readable INTEGER)
//     id orders the games as they were stored; text is the record exactly
//     as saved; readable is 1 when the text reads as a game (decided when
//     the row is written), so counting and paging skip the others.
//   player_games(game_id, date, name, score, holes, won, won_in_playoff,
//                played_playoff, s0 ... s7)
//     one line per player of each readable game, read from its text as it
//     is written, for the statistics; s0 to s7 count the shots per category
//     of the points table, best first.
//   player_totals(name PRIMARY KEY, first_game, games, won, ...)
//     each player's sums of those lines, kept by two triggers.
//   unfinished_game(id = 1, started, text)
//     at most one game in progress: `started` its start in ms since the
//     epoch (which identifies it), `text` as UnfinishedGame writes it.
//   meta(key TEXT PRIMARY KEY, value)
//     stored_games, readable_games: the number of rows, and of readable
//     ones, kept by two triggers.
//     imported_preferences: a digest of the preference file's list of games
//     once moved in, so an import cut short after its commit never runs twice.
class HistoryDatabase
{
public:
    HistoryDatabase(const QString &path, const QString &preferencesPath);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase &) = delete;
    HistoryDatabase &operator=(const HistoryDatabase &) = delete;

    struct Row
    {
        qint64 id = 0;
        QString text;
    };
    struct Page
    {
        QList<Row> rows;
        qint64 readableCount = -1; // asked for only with the first page
        bool ok = false;
        QString error;
    };
    struct Saved
    {
        bool ok = false;
        qint64 count = 0; // stored texts after the save, readable or not
        QString error;
    };

    // Opens the file now (checks, the move from the preference file), so the
    // first reader does not wait for it. True when the history can be used.
    bool prepare() { return open(); }

    // Appends one text as the newest game. With `finished` set, the game in
    // progress that started then goes in the same transaction.
    Saved append(const QString &text, qint64 finished = 0);
    // Readable games newest first, older than `beforeId` (0: from the newest).
    Page newest(qint64 beforeId, int limit, bool withCount);
    // Removes exactly the row `id`; true when it was there and is gone.
    bool remove(qint64 id, QString *error = nullptr);
    // Every stored text, oldest first, readable or not.
    QStringList texts();
    // Replaces the whole history with `texts`, oldest first (tests and benchmarks).
    bool replaceAll(const QStringList &texts);

    // Every player of the readable games with their totals: most games won
    // first, then the lowest average per hole, then the name met first.
    QList<PlayerStatistics::Totals> playerTotals(bool *ok);
    struct PlayedGame
    {
        QString date;
        int score = 0;
    };
    // The games of the player called `name`, oldest first.
    QList<PlayedGame> playerGames(const QString &name);
    // Stored texts that do not read as a game.
    qint64 unreadableCount();

    // Keeps `text` as the one game in progress, in place of any other.
    bool saveUnfinished(qint64 started, const QString &text, QString *error = nullptr);
    // Forgets the game in progress that started at `started`; another one stays.
    bool removeUnfinished(qint64 started, QString *error = nullptr);
    // The game in progress, if one is kept and reads as one. One that does not
    // is never offered: its text goes to a file beside the database (the log
    // says where) and out of the table.
    std::optional<UnfinishedGame> unfinishedGame();

    // Log lines written since the last call, for the window's thread to print.
    QStringList takeLog();
    // Called once the file was found damaged and started anew.
    void setReplacedHandler(std::function<void()> handler) { m_replaced = std::move(handler); }
    // With a runner, the quick check of a file just opened is handed to it, to
    // run elsewhere through quickCheck(), instead of holding up the first
    // reader (a large history takes a second or more); without one it runs here.
    void setCheckRunner(std::function<void(const QString &path)> runner) { m_checkRunner = std::move(runner); }
    // SQLite's quick check of the file at `path` through a read-only
    // connection of its own: the first problem found, or empty.
    static QString quickCheck(const QString &path);
    // The open file turned out damaged: keeps it aside and starts anew.
    void replaceDamaged(const QString &problem);

private:
    bool open();
    bool openConnection();
    void close();
    // A reason when the file is plainly no database or cut short, else empty.
    QString damage() const;
    void keepAside(const QString &reason);
    bool createSchema(bool *damaged);
    void importPreferences();
    bool exec(const QString &statement, QString *error = nullptr);
    // The statement prepared once for this connection; null when it cannot be.
    QSqlQuery *prepared(const QString &statement, QString *error = nullptr);
    // Runs that statement with `values` bound in order.
    bool execPrepared(const QString &statement, QString *error = nullptr, const QVariantList &values = {});
    bool deleteUnfinished(qint64 started, QString *error);
    class Inserter;
    void log(const QString &line) { m_log.append(line); }

    QString m_path;
    QString m_preferencesPath;
    QString m_connection;
    bool m_open = false;
    bool m_lastErrorWasDamage = false;
    QStringList m_log;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_prepared;
    std::function<void()> m_replaced;
    std::function<void(const QString &)> m_checkRunner;
};
