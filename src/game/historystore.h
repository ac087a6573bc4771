#pragma once

#include "gamehistory.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

// What is remembered between runs about finished games: the last session's
// names and holes and the history. Screens make one and call it per action.
class HistoryStore : public QObject
{
    Q_OBJECT

public:
    explicit HistoryStore(QObject *parent = nullptr);

    // Tests point it at a file of their own; the default is the user's store.
    void setStoreFilePath(const QString &path) { m_storeFilePath = path; }
    QString storeFilePath() const { return m_storeFilePath; }

    // Forgets the names and holes of the last finished game.
    Q_INVOKABLE void clearLastSession();

    // The last finished game's names (none when absent) and holes (9 when absent).
    Q_INVOKABLE QStringList lastPlayerNames() const;
    Q_INVOKABLE int lastTotalRounds() const;

    // Every readable game, newest first, each a map with the stored keys.
    Q_INVOKABLE QVariantList loadHistory();

    // Removes the game at `index` of the list the latest loadHistory returned,
    // then announces historyChanged so the screen loads again.
    Q_INVOKABLE void deleteGame(int index);

    // The games of the latest load, for C++ callers.
    const QList<GameHistory::StoredGame> &loadedGames() const { return m_loaded; }

Q_SIGNALS:
    void historyChanged();

private:
    QString m_storeFilePath;
    QList<GameHistory::StoredGame> m_loaded;
};
