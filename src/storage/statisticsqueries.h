#pragma once

#include "domain/playerstatistics.h"

#include <QList>
#include <QString>

class DatabaseFile;

// The statistics, read from the lines kept beside each readable game:
//   player_games(game_id, date, name, score, holes, won, won_in_playoff,
//                played_playoff, s0 ... s7)
//     one line per player of each readable game; s0 to s7 count the shots
//     per category of the points table, best first.
//   player_totals(name PRIMARY KEY, first_game, games, won, ...)
//     each player's sums of those lines, kept by two triggers.
class StatisticsQueries
{
public:
    explicit StatisticsQueries(DatabaseFile &file);

    // Every player of the readable games with their totals: most games won
    // first, then the lowest average per hole, then the name met first.
    QList<PlayerStatistics::Totals> playerTotals(bool *ok);

    struct PlayedGame
    {
        QString date;
        int score = 0;
    };
    // The games of the player called `name`, oldest first.
    QList<PlayedGame> playerGames(const QString &name);

private:
    DatabaseFile &m_file;
};
