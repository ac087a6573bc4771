/*
 * Keeps the players' totals as rows and builds the detail map of one opened player. Both reads go
 * through the storage and finish in callbacks: load() replaces all rows at once, while
 * openDetail() clears the detail first and fills it when the games arrive. figures() is the single
 * place where totals become named values, used by the rows as well as the detail.
 */
#include "statisticsmodel.h"

#include "applicationlog.h"
#include "domain/playerlist.h"
#include "domain/pointstable.h"
#include "historyformat.h"
#include "storage/storage.h"

using namespace Qt::StringLiterals;

namespace {
// Must stay in the order of the Role enum, since data() and roleNames() find a name by its
// distance from NameRole. The names must also match the keys in figures(), or the role reads as an
// invalid value.
const QList<QByteArray> roles = {"name", "gamesPlayed", "gamesWon", "playoffWins", "average", "bestScore",
                                 "bestScoreText", "bestDate", "holesInOne", "waterShots", "playoffsPlayed"};
// Positions in a player's shots, which run parallel to PointsTable::categories(); a reordered
// table needs these two changed with it.
constexpr size_t holeInOne = 0; // the points table's best category
constexpr size_t water = 7;     // and its worst
} // namespace

StatisticsModel::StatisticsModel(QObject *parent) : QAbstractListModel(parent)
{
}

int StatisticsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_players.size());
}

QVariantMap StatisticsModel::figures(const PlayerStatistics::Totals &player)
{
    return {{u"name"_s, player.name},
            {u"gamesPlayed"_s, player.games},
            {u"gamesWon"_s, player.won},
            {u"playoffWins"_s, player.playoffWins},
            // Written in the language of the screen (HistoryFormat.formatAverage).
            {u"average"_s, player.averagePerHole()},
            {u"bestScore"_s, player.bestScore},
            {u"bestScoreText"_s, formatScore(player.bestScore)},
            {u"bestDate"_s, player.bestDate},
            {u"holesInOne"_s, qlonglong(player.shots[holeInOne])},
            {u"waterShots"_s, qlonglong(player.shots[water])},
            {u"playoffsPlayed"_s, player.playoffs}};
}

QVariant StatisticsModel::data(const QModelIndex &index, int role) const
{
    // The role range check keeps the lookup below inside the list; Qt's built-in roles such as
    // DisplayRole end here too.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || role < NameRole || role > PlayoffsPlayedRole)
        return {};
    // AverageRole is NameRole + 4, so it takes the fifth name, "average", as the key into the
    // figures.
    return figures(m_players.at(index.row())).value(QString::fromLatin1(roles.at(role - NameRole)));
}

QHash<int, QByteArray> StatisticsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles.size(); ++i)
        names.insert(NameRole + i, roles.at(i));
    return names;
}

void StatisticsModel::load()
{
    Storage *storage = this->storage();
    if (!storage)
        return;
    // Numbers this request. With two loads under way, the first answer carries 1 while the counter
    // stands at 2 and is ignored, so only the latest request fills the rows.
    const quint64 generation = ++m_generation;
    // A second load during a running one does not signal again; loading stays true until the
    // latest answer arrives.
    if (!m_loading) {
        m_loading = true;
        Q_EMIT loadingChanged();
    }
    storage->readStatistics(this, [this, generation](const Storage::StatisticsRows &result) {
        if (generation != m_generation)
            return;
        qCInfo(lcGames).noquote() << u"Statistics: %1 players; %2 unreadable stored games skipped"_s
                                         .arg(result.players.size())
                                         .arg(result.unreadable);
        // The rows must change between these two calls, because views drop their indexes and read
        // everything again on a reset.
        beginResetModel();
        m_players = result.players;
        endResetModel();
        m_loading = false;
        Q_EMIT loadingChanged();
        // Becomes true with the first applied answer and stays so through later loads.
        if (!m_loaded) {
            m_loaded = true;
            Q_EMIT loadedChanged();
        }
    });
}

void StatisticsModel::openDetail(int row)
{
    Storage *storage = this->storage();
    if (!storage || row < 0 || row >= m_players.size())
        return;
    // A copy, because a load may replace m_players before the games arrive and the row could then
    // be another player or gone.
    const PlayerStatistics::Totals player = m_players.at(row);
    m_detail.clear();
    Q_EMIT detailChanged();
    storage->readPlayerGames(
        this, player.name, [this, player](const QList<StatisticsQueries::PlayedGame> &games) {
            QVariantMap detail = figures(player);
            QVariantList series;
            QList<int> scores;
            scores.reserve(games.size());
            for (const StatisticsQueries::PlayedGame &game : games) {
                series.append(QVariantMap{{u"date"_s, game.date},
                                          {u"score"_s, game.score},
                                          {u"scoreText"_s, formatScore(game.score)}});
                scores.append(game.score);
            }
            detail.insert(u"games"_s, series);
            QVariantList trend;
            // The trend works on the bare scores, in the same order as the series above.
            for (const PlayerStatistics::TrendPoint &point : PlayerStatistics::trend(scores, trendPoints))
                trend.append(QVariantMap{{u"score"_s, point.score}, {u"first"_s, point.first}, {u"last"_s, point.last}});
            detail.insert(u"trend"_s, trend);
            // The total over all categories, the base of each share below.
            qint64 shots = 0;
            for (const qint64 count : player.shots)
                shots += count;
            QVariantList categories;
            const auto &table = PointsTable::categories();
            // One index serves both the table and the player's counts. A count of 3 among 12 shots
            // gives a share of 0.25; with no shots the share is 0.0, which avoids dividing by
            // zero.
            for (size_t i = 0; i < table.size(); ++i)
                categories.append(QVariantMap{{u"key"_s, table[i].key},
                                              {u"points"_s, table[i].points},
                                              {u"count"_s, qlonglong(player.shots[i])},
                                              {u"share"_s, shots > 0 ? double(player.shots[i]) / double(shots) : 0.0}});
            detail.insert(u"categories"_s, categories);
            m_detail = detail;
            Q_EMIT detailChanged();
        });
}
