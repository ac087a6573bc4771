#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <array>

struct GameRecord;

// What the statistics count of one player in one stored game, and of one
// player over all of them. Players are matched by name, as the game does.
namespace PlayerStatistics {

// Shots per category, in the points table's order (best to worst).
using ShotCounts = std::array<int, 8>;

struct GameLine
{
    QString name;
    int score = 0;          // the game score, playoff points not included
    int holes = 0;          // regular holes with a recorded shot
    bool won = false;
    bool wonInPlayoff = false;
    bool playedPlayoff = false;
    ShotCounts shots{};     // every recorded shot, playoff shots included
};

// One line per player entry of a readable record that names its player;
// entries without a name are left out and, with `skipped` given, added to it.
QList<GameLine> linesOf(const GameRecord &record, int *skipped = nullptr);

struct Totals
{
    QString name;
    int games = 0;
    int won = 0;
    int playoffWins = 0;
    qint64 points = 0; // sum of game scores
    qint64 holes = 0;
    int bestScore = 0;
    QString bestDate;
    int playoffs = 0;
    std::array<qint64, 8> shots{};

    double averagePerHole() const { return holes > 0 ? double(points) / double(holes) : 0.0; }
};

// "-1.25", "0.00", "+0.50": two decimals, signed as scores are, with the
// decimal separator of `locale` ("-1,25" in French and German).
QString formatAverage(double average, const QLocale &locale = QLocale::c());

// One point of a player's trend: the mean total of the games first..last
// (0-based, oldest first).
struct TrendPoint
{
    double score = 0;
    int first = 0;
    int last = 0;
};
// The totals of a player's games, oldest first, as at most `maxPoints` points:
// one per game while they fit, otherwise the means of runs of consecutive
// games of (nearly) equal length, so thousands of games still read as a line.
QList<TrendPoint> trend(const QList<int> &scores, int maxPoints);

} // namespace PlayerStatistics
