/*
 * Turns a parsed game into player_games rows, one INSERT per line, stopping at the first that
 * fails; it opens no transaction, so undoing the rows already written is up to the caller.
 */
#include "playerlines.h"

#include "sqlconnection.h"

#include "domain/gamerecord.h"
#include "domain/playerstatistics.h"

using namespace Qt::StringLiterals;

namespace PlayerLines {

bool write(SqlConnection &connection, qint64 gameId, const GameRecord &record, int *skipped, QString *error)
{
    // Counted afresh for this game and then added, so a caller can keep one tally over many games.
    int left = 0;
    const QList<PlayerStatistics::GameLine> lines = PlayerStatistics::linesOf(record, &left);
    if (skipped)
        *skipped += left;
    // A game without a date keeps an empty one.
    const QString date = record.date.isNull() ? u""_s : record.date;
    for (const PlayerStatistics::GameLine &line : lines) {
        QVariantList values{gameId, date, line.name, line.score, line.holes, line.won ? 1 : 0,
                            line.wonInPlayoff ? 1 : 0, line.playedPlayoff ? 1 : 0};
        // Eight values precede the shots, so line.shots has to hold exactly eight to fill the 16
        // placeholders, in the order s0 to s7.
        for (const int shots : line.shots)
            values << shots;
        if (!connection.run(u"INSERT INTO player_games (game_id, date, name, score, holes, won, won_in_playoff, "
                            "played_playoff, s0, s1, s2, s3, s4, s5, s6, s7) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                            values, error))
            return false;
    }
    return true;
}

} // namespace PlayerLines
