/*
 * Holds the players of one game, ranks them and formats scores. Both constructors create each
 * Player with the list as its parent, so the players die with the list, and the pointers and
 * variants handed out do not own them. The member ranking() wraps the static one for QML.
 */
#include "playerlist.h"

#include <algorithm>

PlayerList::PlayerList(const QStringList &names, QObject *parent) : QObject(parent)
{
    for (const QString &name : names) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty())
            m_players.append(new Player(trimmed, this));
    }
}

PlayerList::PlayerList(const QList<PlayerState> &states, QObject *parent) : QObject(parent)
{
    for (const PlayerState &state : states)
        m_players.append(new Player(state, this));
}

QStringList PlayerList::names() const
{
    QStringList result;
    for (const Player *player : m_players)
        result.append(player->name());
    return result;
}

Player *PlayerList::at(int index) const
{
    return index >= 0 && index < m_players.size() ? m_players.at(index) : nullptr;
}

QList<Player *> PlayerList::ranking(const QList<Player *> &players, bool wonInPlayoff, Player *playoffWinner)
{
    // Scores 2, -1, -1 entered as A, B, C sort to B, C, A; with C as playoff winner the move makes
    // it C, B, A. Playoff points take no part in the sort, so the winner has to be lifted
    // separately.
    QList<Player *> sorted = players;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Player *a, const Player *b) { return a->score() < b->score(); });
    if (wonInPlayoff && playoffWinner) {
        const qsizetype at = sorted.indexOf(playoffWinner);
        // indexOf gives -1 for a player not in the list and 0 for one already first; neither needs
        // a move.
        if (at > 0)
            sorted.move(at, 0);
    }
    return sorted;
}

QVariantList PlayerList::ranking(bool wonInPlayoff, Player *playoffWinner) const
{
    return toVariantList(ranking(m_players, wonInPlayoff, playoffWinner));
}

QString formatScore(int score)
{
    return score >= 1 ? QLatin1Char('+') + QString::number(score) : QString::number(score);
}

QString signedPoints(int points)
{
    return points >= 0 ? u'+' + QString::number(points) : QString::number(points);
}

QVariantList PlayerList::toVariantList(const QList<Player *> &players)
{
    QVariantList list;
    list.reserve(players.size());
    for (Player *player : players)
        list.append(QVariant::fromValue(player));
    return list;
}

QList<Player *> PlayerList::fromVariantList(const QVariantList &list)
{
    QList<Player *> players;
    for (const QVariant &value : list) {
        // Entries that hold no Player, null included, are dropped, so the result can be shorter
        // than the input.
        if (auto *player = qobject_cast<Player *>(value.value<QObject *>()))
            players.append(player);
    }
    return players;
}

PlayerList *PlayerListFactory::fromNames(const QStringList &names) const
{
    return new PlayerList(names);
}
