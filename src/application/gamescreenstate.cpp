/*
 * Keeps the choice of scoring grid and the open leaderboard row in step with a running game.
 * Engine signals and taps end in two setters, which return early on an unchanged value, update the
 * leaderboard model and only then notify. The open row is a position, so it is worked out again
 * from the engine's sorted players after a passed turn, and dropped when the list has become too
 * short for it.
 */
#include "gamescreenstate.h"

#include "domain/gameengine.h"
#include "leaderboardmodel.h"
#include "domain/player.h"

#include <algorithm>

GameScreenState::GameScreenState(QObject *parent)
    : QObject(parent), m_leaderboard(new LeaderboardModel(this))
{
}

void GameScreenState::setEngine(GameEngine *engine)
{
    if (engine == m_engine)
        return;
    // Otherwise a replaced engine would go on moving the rows of the new game.
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    if (engine) {
        connect(engine, &GameEngine::shotRecorded, this, [this] { setShowGreenMenu(false); });
        connect(engine, &GameEngine::turnPassed, this, &GameScreenState::openShooterRow);
        connect(engine, &GameEngine::stateChanged, this, &GameScreenState::followEngine);
    }
    m_leaderboard->setEngine(engine);
    Q_EMIT engineChanged();
}

void GameScreenState::setShowGreenMenu(bool show)
{
    if (show == m_showGreenMenu)
        return;
    m_showGreenMenu = show;
    // A grid switch redraws the screen, the open column back to its newest shot.
    m_leaderboard->refresh();
    Q_EMIT showGreenMenuChanged();
}

void GameScreenState::setExpandedIndex(int index)
{
    if (index == m_expandedIndex)
        return;
    m_expandedIndex = index;
    m_leaderboard->setOpenRow(index);
    Q_EMIT expandedIndexChanged();
}

void GameScreenState::toggleRow(int position)
{
    if (!m_engine)
        return;
    const QList<Player *> sorted = m_engine->sortedPlayers();
    if (position < 0 || position >= sorted.size() || !m_engine->canExpand(sorted.at(position)))
        return;
    // With row 2 open, a tap on 2 gives noRow and a tap on 0 opens row 0 instead.
    setExpandedIndex(m_expandedIndex == position ? noRow : position);
}

void GameScreenState::openShooterRow(Player *shooter)
{
    // Matched by name, as the leaderboard matches players.
    const QList<Player *> sorted = m_engine->sortedPlayers();
    // Both iterators must come from the one local list, since sortedPlayers() builds a new list
    // per call.
    const auto found = std::find_if(sorted.cbegin(), sorted.cend(),
                                    [shooter](const Player *p) { return p->name() == shooter->name(); });
    setExpandedIndex(m_engine->canExpand(shooter) && found != sorted.cend() ? int(found - sorted.cbegin()) : noRow);
}

// With no row open this changes nothing, as noRow (-1) is below any list size.
void GameScreenState::followEngine()
{
    // The players gone with their list: no row left to show open.
    if (m_expandedIndex >= int(m_engine->sortedPlayers().size()))
        setExpandedIndex(noRow);
}
