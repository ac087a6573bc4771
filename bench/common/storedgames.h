/*
 * Derives each player's shots and score from n by plain arithmetic, without randomness, and joins
 * them with the record's summary fields into one JSON text.
 */
#pragma once

// The stored text of one finished game of 4 players x 18 holes, as the
// engine writes it; `n` varies the shots and the duration.
#include "domain/gamerecord.h"

#include <QString>

#include <string>

namespace BenchGames {

inline QString gameText(int n)
{
    using Json = nlohmann::ordered_json;
    using namespace Qt::StringLiterals;
    static const char *labels[] = {"Hole in One", "Green Flag -4", "Green -1", "Fairway / Rough", "Bunker", "Water / OB"};
    // Paired with labels by index; the % 6 below must match the length of both arrays.
    static const int points[] = {-8, -4, -1, 0, 1, 2};
    GameRecord record;
    record.date = u"07/03/2026 18:05"_s;
    record.totalRounds = 18;
    record.winnerShots = 18;
    record.durationSeconds = 1800 + n % 600;
    Json players = Json::array();
    for (int p = 0; p < 4; ++p) {
        Json history = Json::array();
        int score = 0;
        for (int shot = 18; shot >= 1; --shot) {
            // As shot * 3 is 0 or 3 modulo 6, a player alternates between two entries: n = 0, p =
            // 0 gives -8 on even shots and 0 on odd ones, in total -72.
            const int k = (n + p * 7 + shot * 3) % 6;
            score += points[k];
            history.push_back({{"label", labels[k]}, {"points", points[k]}, {"shot", shot}});
        }
        players.push_back({{"name", "Player " + std::to_string(p + 1)}, {"score", score}, {"shots", 18}, {"history", history}});
    }
    record.winner = u"Player 1"_s;
    record.winnerScore = players[0]["score"].get<int>();
    Json object = record.toJson();
    // Set after toJson(), since the record itself is never given these players.
    object["players"] = players;
    return QString::fromStdString(object.dump());
}

} // namespace BenchGames
