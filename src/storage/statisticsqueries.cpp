/*
 * Turns rows of the two statistics tables into plain lists, using the connection of a DatabaseFile
 * it borrows and which must outlive it. Neither query opens the file: while it is closed, both
 * return an empty list.
 */
#include "statisticsqueries.h"

#include "databasefile.h"
#include "debuglog.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

StatisticsQueries::StatisticsQueries(DatabaseFile &file) : m_file(file) {}

// The subquery picks one row per player, so the join cannot multiply them: scores 52, 48, 48 in
// games 3, 5, 9 select game 5. The cast avoids integer division, where 50 and 45 points over 18
// holes would both average 2, and max() keeps zero holes from dividing by zero.
QList<PlayerStatistics::Totals> StatisticsQueries::playerTotals(bool *ok)
{
    QList<PlayerStatistics::Totals> players;
    *ok = m_file.isOpen();
    if (!*ok)
        return players;
    QString error;
    // The best game's date: the first game with the lowest score.
    *ok = m_file.connection().run(
        u"SELECT t.name, t.games, t.won, t.won_in_playoff, t.score, t.holes, best.score, best.date, "
        "t.played_playoff, t.s0, t.s1, t.s2, t.s3, t.s4, t.s5, t.s6, t.s7 FROM player_totals AS t "
        "JOIN player_games AS best ON best.rowid = (SELECT rowid FROM player_games "
        "WHERE name = t.name ORDER BY score, game_id LIMIT 1) "
        "ORDER BY t.won DESC, CAST(t.score AS REAL) / max(t.holes, 1), t.first_game"_s,
        {}, &error, [&players](const QSqlQuery &query) {
            PlayerStatistics::Totals player;
            player.name = query.value(0).toString();
            player.games = query.value(1).toInt();
            player.won = query.value(2).toInt();
            player.playoffWins = query.value(3).toInt();
            player.points = query.value(4).toLongLong();
            player.holes = query.value(5).toLongLong();
            player.bestScore = query.value(6).toInt();
            player.bestDate = query.value(7).toString();
            player.playoffs = query.value(8).toInt();
            // Columns 0 to 8 are read above, so s0 is column 9 and s7 column 16; a change to the
            // SELECT list must shift these indexes too.
            for (int i = 0; i < int(player.shots.size()); ++i)
                player.shots[size_t(i)] = query.value(9 + i).toLongLong();
            players.append(player);
        });
    if (!*ok)
        qCWarning(lcHistory).noquote() << u"ERROR reading statistics: "_s + error;
    return players;
}

// Errors are not reported: an empty list can mean an unknown name, a closed file or a failed read.
QList<StatisticsQueries::PlayedGame> StatisticsQueries::playerGames(const QString &name)
{
    QList<PlayedGame> games;
    if (m_file.isOpen())
        m_file.connection().run(u"SELECT date, score FROM player_games WHERE name = ? ORDER BY game_id"_s, {name},
                                nullptr, [&games](const QSqlQuery &query) {
                                    games.append({query.value(0).toString(), query.value(1).toInt()});
                                });
    return games;
}
