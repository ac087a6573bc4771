/*
 * Keeps a player's score, shot count and history, with a second set of the three for the playoff.
 * Adding a shot moves count, score and list together before changed() is emitted, so listeners see
 * them in step. state() copies everything out, and the constructor taking a PlayerState puts it
 * back without checking it.
 */
#include "player.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

Player::Player(const QString &name, QObject *parent) : QObject(parent), m_name(name) {}

Player::Player(const PlayerState &state, QObject *parent)
    : QObject(parent),
      m_name(state.name),
      m_score(state.score),
      m_shots(state.shots),
      m_history(state.history),
      m_playoffScore(state.playoffScore),
      m_playoffShots(state.playoffShots),
      m_playoffHistory(state.playoffHistory)
{
}

PlayerState Player::state() const
{
    // Filled by position, so the order must follow PlayerState's fields; two swapped ints would
    // still compile.
    return {m_name, m_score, m_shots, m_history, m_playoffScore, m_playoffShots, m_playoffHistory};
}

void Player::addShot(int points, const QString &label)
{
    ++m_shots;
    m_score += points;
    // The count is raised first because the entry takes it as its number: the first shot is 1.
    m_history.prepend({label, points, m_shots});
    Q_EMIT changed();
}

void Player::addPlayoffShot(int points, const QString &label)
{
    ++m_playoffShots;
    m_playoffScore += points;
    m_playoffHistory.prepend({label, points, m_playoffShots});
    Q_EMIT changed();
}

void Player::resetPlayoff()
{
    m_playoffScore = 0;
    m_playoffShots = 0;
    m_playoffHistory.clear();
    Q_EMIT changed();
}

bool Player::correctShot(int shot, int points, const QString &label)
{
    for (ShotEntry &entry : m_history) {
        if (entry.shot != shot)
            continue;
        // Needs the old points, so it comes before they are overwritten: correcting a 2 to -1
        // moves the score by -3.
        m_score += points - entry.points;
        entry.points = points;
        entry.label = label;
        Q_EMIT changed();
        return true;
    }
    return false;
}

QVariantList Player::toVariantList(const QList<ShotEntry> &entries)
{
    QVariantList result;
    result.reserve(entries.size());
    for (const ShotEntry &entry : entries)
        result.append(QVariantMap{{u"label"_s, entry.label},
                                  {u"points"_s, entry.points},
                                  {u"shot"_s, entry.shot}});
    return result;
}
