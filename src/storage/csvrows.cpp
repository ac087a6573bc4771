/*
 * Reads the finished games in batches, as one row for each player of a game. A caller passes the
 * lastGameId of one batch to after() to get the next, until `complete` is set. Each call first
 * finds the id of its last game and then fetches the rows up to that id, so the limit counts games
 * and never cuts one in two.
 */
#include "csvrows.h"

#include "databasefile.h"

#include <QSqlQuery>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A number in a record's JSON can be wider than an int: 3000000000 becomes 2147483647 instead of
// wrapping to a negative. NULL becomes 0.
int clampedInt(const QVariant &value)
{
    const qint64 wide = value.toLongLong();
    return int(std::clamp<qint64>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

CsvRows::CsvRows(DatabaseFile &file) : m_file(file) {}

CsvRows::Batch CsvRows::after(qint64 afterGameId, int games)
{
    Batch batch;
    if (!m_file.isOpen()) {
        batch.error = u"cannot open "_s + m_file.path();
        return batch;
    }
    SqlConnection &sql = m_file.connection();
    // The last game of this batch, so the batch holds whole games.
    const QVariant last = sql.value(u"SELECT max(id) FROM (SELECT id FROM games WHERE readable = 1 AND id > ? "
                                    "ORDER BY id LIMIT ?)"_s,
                                    {afterGameId, games}, &batch.error);
    // The error text tells a failed query from an empty answer, as both give a null value.
    if (!batch.error.isEmpty())
        return batch;
    // max() over no rows is NULL: no game is left, and the id handed back is the one passed in, so
    // asking again from it is harmless.
    if (last.isNull()) {
        batch.ok = batch.complete = true;
        batch.lastGameId = afterGameId;
        return batch;
    }
    // With ids 3, 5, 9 and 12, a call after 3 for two games ends at 9. Taken from `games` and not
    // from the rows, it also moves past a game without any player rows.
    batch.lastGameId = last.toLongLong();
    // The game's holes as its card counts them: its regular holes, or the
    // winner's shots for a record without them.
    batch.ok = sql.run(
        // Each game's text is read once, not once per player.
        u"WITH g AS MATERIALIZED (SELECT id, CAST(json_extract(text, '$.totalRounds') AS INTEGER) AS rounds, "
        "CAST(json_extract(text, '$.winnerShots') AS INTEGER) AS shots FROM games "
        "WHERE readable = 1 AND id > ? AND id <= ?) "
        "SELECT p.game_id, p.date, g.rounds, g.shots, p.name, p.score, "
        "p.s0 + p.s1 + p.s2 + p.s3 + p.s4 + p.s5 + p.s6 + p.s7, p.won, p.won_in_playoff, p.s0, p.s7 "
        "FROM g JOIN player_games p ON p.game_id = g.id ORDER BY p.game_id, p.rowid"_s,
        {afterGameId, batch.lastGameId}, &batch.error, [&batch](const QSqlQuery &query) {
            Row row;
            row.gameId = query.value(0).toLongLong();
            row.date = query.value(1).toString();
            const int rounds = clampedInt(query.value(2));
            // A record without totalRounds gives NULL, hence 0, and falls back to the winner's
            // shots.
            row.holes = rounds >= 1 ? rounds : clampedInt(query.value(3));
            row.name = query.value(4).toString();
            row.score = query.value(5).toInt();
            row.shots = query.value(6).toInt();
            row.won = query.value(7).toInt() != 0;
            row.wonInPlayoff = query.value(8).toInt() != 0;
            row.holesInOne = query.value(9).toInt();
            row.waterShots = query.value(10).toInt();
            batch.rows.append(row);
        });
    // Looking for one more game lets the last batch be marked complete at once, even when it is
    // exactly full.
    if (batch.ok)
        batch.complete = !sql.value(u"SELECT 1 FROM games WHERE readable = 1 AND id > ? LIMIT 1"_s,
                                    {batch.lastGameId}, &batch.error)
                              .isValid();
    return batch;
}

qint64 CsvRows::readableCount()
{
    if (!m_file.isOpen())
        return 0;
    // Reads a stored count instead of counting the table; without that entry the result is 0.
    return m_file.connection().value(u"SELECT value FROM meta WHERE key = 'readable_games'"_s).toLongLong();
}
