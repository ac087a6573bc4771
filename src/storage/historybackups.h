#pragma once

#include <QString>

class DatabaseFile;
class FinishedGames;

// Copies of the history the user keeps elsewhere: writing one while the
// application runs, and taking back the games of one that the history lacks.
class HistoryBackups
{
public:
    HistoryBackups(DatabaseFile &file, FinishedGames &games);

    struct Written
    {
        bool ok = false;
        QString error;
    };
    // A consistent copy of the whole file at `path`, replacing what is there
    // only once the copy is complete.
    Written writeTo(const QString &path);

    enum class Problem {
        None,
        NotABackup, // not a database, or one without stored games
        Damaged,
        Newer,      // made by a build with a newer schema
        Failed,     // the history itself could not take the games
    };
    struct Restored
    {
        Problem problem = Problem::Failed;
        qint64 added = 0;
        QString error;
    };
    // Adds every stored text of the backup at `path` that the history does not
    // hold yet, oldest first, in one transaction. The backup is only read, and
    // nothing in the history changes unless the whole of it can be added.
    Restored restoreFrom(const QString &path);

private:
    DatabaseFile &m_file;
    FinishedGames &m_games;
};
