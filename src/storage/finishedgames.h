#pragma once

#include "domain/gamerecord.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class DatabaseFile;
class GameInProgress;

// The finished games, one row per stored text, oldest first:
//   games(id INTEGER PRIMARY KEY, text TEXT, readable INTEGER)
//     id orders the games as they were stored; text is the record exactly
//     as saved; readable is 1 when the text reads as a game (decided when
//     the row is written), so counting and paging skip the others.
//   meta: stored_games, readable_games count the rows, and the readable ones.
// Each readable game's statistics lines are written with it (PlayerLines).
class FinishedGames
{
public:
    FinishedGames(DatabaseFile &file, GameInProgress &inProgress);

    struct Row
    {
        qint64 id = 0;
        GameRecord record;
    };
    struct Page
    {
        QList<Row> rows;
        bool complete = false;     // no older readable games
        qint64 readableCount = -1; // asked for only with the first page
        bool ok = false;
        QString error;
        QStringList unreadable; // why a row counted readable could not be read after all
    };
    struct Saved
    {
        bool ok = false;
        qint64 count = 0; // stored texts after the save, readable or not
        int skippedEntries = 0; // player entries the statistics could not count
        QString error;
    };

    // Appends one game as the newest. With `finished` set, the game in
    // progress that started then goes in the same transaction.
    Saved append(const StoredGame &game, qint64 finished = 0);
    // The same for a text from elsewhere, read here once.
    Saved append(const QString &text, qint64 finished = 0);
    // Takes the game that started at `started` back from its end: the row this
    // store appended for it goes and `inProgress` is kept as its game in progress,
    // in one transaction. Without such a row only the game in progress is kept.
    bool reopen(qint64 started, const QString &inProgress, QString *error = nullptr);
    // Readable games newest first, older than `beforeId` (0: from the newest).
    Page newest(qint64 beforeId, int limit, bool withCount);
    // Removes exactly the row `id`; true when it was there and is gone.
    bool remove(qint64 id, QString *error = nullptr);
    // Every stored text, oldest first, readable or not.
    QStringList texts();
    // Replaces the whole history with `texts`, oldest first (tests and benchmarks).
    bool replaceAll(const QStringList &texts);
    // Stored texts that do not read as a game.
    qint64 unreadableCount();

    // Adds `game` as the newest row, inside a transaction the caller holds; `id` gets its id.
    bool add(const StoredGame &game, int *skipped, QString *error, qint64 *id = nullptr);
    // Whether a text from elsewhere reads as a game, and its record when it does.
    static StoredGame read(const QString &text);

private:
    bool opened(QString *error) const;

    DatabaseFile &m_file;
    GameInProgress &m_inProgress;
    // The row appended for each game finished through this store (start → id).
    QHash<qint64, qint64> m_appended;
};
