#pragma once

#include "gamerecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// The stored list of finished games under `game_history`, oldest first.
// Changes re-read the list under a lock file beside the store, so two
// running instances never drop each other's games.
namespace GameHistory {

// A readable game with the place and text it is stored as.
struct StoredGame
{
    GameRecord record;
    qsizetype storedIndex = -1;
    QString text;
};

// Every readable game, newest first. Unreadable texts are logged and skipped.
QList<StoredGame> load(const QString &storeFilePath);

// Appends one text to the history and logs the outcome. True once stored.
bool append(const QString &storeFilePath, const QString &text);

// The end of a game: writes the last game's names and holes, then appends
// its text (none when null) as append() does. A large store in the plain
// form this program writes gets all three in one replacement of the file.
// True once the text is stored.
bool saveFinishedGame(const QString &storeFilePath, const QStringList &names, int rounds, const QString &text);

// Removes the stored text of `game`, found again in the current list even
// when other texts were added or removed since it was loaded. Every other
// text keeps its place. True when a text was removed and written.
bool remove(const QString &storeFilePath, const StoredGame &game);

} // namespace GameHistory
