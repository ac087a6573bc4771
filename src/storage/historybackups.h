#pragma once

#include <QString>

class DatabaseFile;
class FinishedGames;

// Copies of the history the user keeps elsewhere: writing one while the
// application runs, and taking back the games of one (read by BackupReader)
// that the history lacks.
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
    // Adds every game of `gamesFile` (written by BackupReader) that the
    // history does not hold yet, in its order, in one transaction: nothing in
    // the history changes unless the whole of it can be added.
    Restored addFrom(const QString &gamesFile);

private:
    DatabaseFile &m_file;
    FinishedGames &m_games;
};
