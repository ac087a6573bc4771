#pragma once

#include <QString>

class SqlConnection;
struct GameRecord;

// The statistics lines of one readable stored game, in player_games.
namespace PlayerLines {

// Writes one line per player the statistics can count; an entry they cannot
// use is left out and added to `skipped`, and never fails the write.
bool write(SqlConnection &connection, qint64 gameId, const GameRecord &record, int *skipped, QString *error);

} // namespace PlayerLines
