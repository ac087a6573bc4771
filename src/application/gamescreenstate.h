#pragma once

#include "domain/gameengine.h"
#include "leaderboardmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

// What the game screen shows of a game beside its rules: which scoring grid is
// up and which leaderboard row is open. It follows the engine's signals (a shot
// returns to the main grid, a passed turn opens the shooter's row) and holds
// the leaderboard model that shows the open row.
class GameScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameEngine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    // The green grid shows instead of the main grid.
    Q_PROPERTY(bool showGreenMenu READ showGreenMenu WRITE setShowGreenMenu NOTIFY showGreenMenuChanged)
    // Position in the engine's sorted players of the open row; noRow when none.
    // A position, not a player: a correction that reorders leaves it where it is.
    Q_PROPERTY(int expandedIndex READ expandedIndex NOTIFY expandedIndexChanged)
    Q_PROPERTY(LeaderboardModel *leaderboard READ leaderboard CONSTANT)

public:
    static constexpr int noRow = -1;

    explicit GameScreenState(QObject *parent = nullptr);

    GameEngine *engine() const { return m_engine; }
    // Set before the engine starts, so that a resumed game opens its last shooter's row.
    void setEngine(GameEngine *engine);
    bool showGreenMenu() const { return m_showGreenMenu; }
    void setShowGreenMenu(bool show);
    int expandedIndex() const { return m_expandedIndex; }
    LeaderboardModel *leaderboard() const { return m_leaderboard; }

    // A tap on the leaderboard row at `position`: closes it when open, opens it
    // otherwise; nothing for a row that cannot open.
    Q_INVOKABLE void toggleRow(int position);

Q_SIGNALS:
    void engineChanged();
    void showGreenMenuChanged();
    void expandedIndexChanged();

private:
    void setExpandedIndex(int index);
    // Opens the row of `shooter` at its place now, or none when the shooter has no shot.
    void openShooterRow(Player *shooter);
    void followEngine();

    QPointer<GameEngine> m_engine;
    bool m_showGreenMenu = false;
    int m_expandedIndex = noRow;
    LeaderboardModel *m_leaderboard;
};
