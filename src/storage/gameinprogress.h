#pragma once

#include "domain/unfinishedgame.h"

#include <QString>

#include <optional>

class DatabaseFile;

// At most one game in progress:
//   unfinished_game(id = 1, started, text)
//     `started` its start in ms since the epoch (which identifies it),
//     `text` as UnfinishedGame writes it.
class GameInProgress
{
public:
    explicit GameInProgress(DatabaseFile &file);

    // Keeps `text` as the one game in progress, in place of any other.
    bool save(qint64 started, const QString &text, QString *error = nullptr);
    // Forgets the game in progress that started at `started`; another one stays.
    bool remove(qint64 started, QString *error = nullptr);
    // The game in progress, if one is kept and reads as one. One that does not
    // is never offered: its text goes to a file beside the database (the log
    // says where) and out of the table.
    std::optional<UnfinishedGame> read();

    // remove() inside a transaction the caller holds.
    bool forget(qint64 started, QString *error);

private:
    bool opened(QString *error) const;

    DatabaseFile &m_file;
};
