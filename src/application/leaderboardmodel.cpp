/*
 * Keeps a copy of what each leaderboard row shows and compares it with the engine's present state
 * to find the rows to repaint. A state change, another engine or another open row leads to
 * refresh(), which builds fresh rows with rowFor(), swaps them in and signals the differences. The
 * view then reads the stored copies through data(). setShowAll() needs no new rows, since it
 * changes only how much of the open row's shots data() hands out.
 */
#include "leaderboardmodel.h"

#include "domain/gameengine.h"
#include "domain/playerlist.h"

using namespace Qt::StringLiterals;

LeaderboardModel::LeaderboardModel(QObject *parent) : QAbstractListModel(parent) {}

void LeaderboardModel::setEngine(GameEngine *engine)
{
    if (engine == m_engine)
        return;
    // Without this the former engine's state changes would go on triggering refreshes.
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    if (engine)
        connect(engine, &GameEngine::stateChanged, this, &LeaderboardModel::refresh);
    refresh();
}

void LeaderboardModel::setOpenRow(int position)
{
    if (position == m_openRow)
        return;
    m_openRow = position;
    refresh();
}

int LeaderboardModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LeaderboardModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return row.name;
    case PlayerRole:
        return QVariant::fromValue(row.player.data());
    case ScoreTextRole:
        return row.scoreText;
    case HolesRole:
        return row.holes;
    case CanOpenRole:
        return row.canOpen;
    case InPlayoffRole:
        return row.inPlayoff;
    case OpenRole:
        return row.open;
    case ShotsRole:
        // The stored list is complete; it is cut to its first entry on reading. ShotCountRole
        // still gives the full number, so a row with 5 shots shows 1 and reports 5.
        return row.open && !m_showAll ? row.shots.mid(0, 1) : row.shots;
    case ShotCountRole:
        return int(row.shots.size());
    }
    return {};
}

QHash<int, QByteArray> LeaderboardModel::roleNames() const
{
    return {
        {PlayerRole, "player"},
        {NameRole, "name"},
        {ScoreTextRole, "scoreText"},
        {HolesRole, "holes"},
        {CanOpenRole, "canOpen"},
        {InPlayoffRole, "inPlayoff"},
        {OpenRole, "open"},
        {ShotsRole, "shots"},
        {ShotCountRole, "shotCount"},
    };
}

void LeaderboardModel::setShowAll(bool all)
{
    if (all == m_showAll)
        return;
    m_showAll = all;
    Q_EMIT showAllChanged();
    // The open position may be -1 or lie past the last row, and then no row has to be told.
    if (m_openRow >= 0 && m_openRow < m_rows.size())
        Q_EMIT dataChanged(index(m_openRow), index(m_openRow), {ShotsRole});
}

// Needs an engine; refresh() meets this because it has no players to pass without one.
LeaderboardModel::Row LeaderboardModel::rowFor(Player *player, int position) const
{
    Row row;
    row.player = player;
    row.name = player->name();
    row.inPlayoff = m_engine->isPlayoffParticipant(player);
    row.scoreText = formatScore(row.inPlayoff ? player->playoffScore() : player->score());
    row.holes = m_engine->holesPlayed(player);
    row.canOpen = m_engine->canExpand(player);
    row.open = position == m_openRow;
    // Other rows keep an empty list, so their shots are neither copied nor compared.
    if (row.open) {
        const QList<ShotEntry> &entries = m_engine->isPlayoff() ? player->playoffHistory() : player->history();
        for (const ShotEntry &entry : entries) {
            row.shots.append(QVariantMap{{u"label"_s, entry.label},
                                         {u"points"_s, entry.points},
                                         {u"shot"_s, entry.shot},
                                         {u"pointsText"_s, signedPoints(entry.points)}});
        }
    }
    return row;
}

void LeaderboardModel::refresh()
{
    const QList<Player *> sorted = m_engine ? m_engine->sortedPlayers() : QList<Player *>();
    QList<Row> rows;
    rows.reserve(sorted.size());
    for (int i = 0; i < sorted.size(); ++i)
        rows.append(rowFor(sorted.at(i), i));

    // Remembered because Row does not hold showAll: going back to the newest shot changes what the
    // open row shows even when its old and new Row are equal.
    const bool wasAll = m_showAll;
    m_showAll = false;
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else {
        // The new rows are in place before the first signal, since a view may call data() from
        // within it. If the players at positions 0 and 1 swap, those two rows are signalled and
        // unchanged ones stay quiet.
        const QList<Row> old = std::exchange(m_rows, rows);
        for (int i = 0; i < rows.size(); ++i) {
            if (!(old.at(i) == rows.at(i)) || (wasAll && rows.at(i).open))
                Q_EMIT dataChanged(index(i), index(i));
        }
    }
    if (wasAll)
        Q_EMIT showAllChanged();
}
