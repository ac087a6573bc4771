/*
 * Reduces stored games to the numbers the statistics need: linesOf counts one game per named
 * player entry, trend condenses a series of scores, and formatAverage prints a mean. The functions
 * keep no state between calls.
 */
#include "playerstatistics.h"

#include "gamerecord.h"
#include "pointstable.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace PlayerStatistics {

QList<GameLine> linesOf(const GameRecord &record, int *skipped)
{
    QList<GameLine> lines;
    const ShotCategory *first = PointsTable::categories().data();
    for (const PlayerResult &entry : record.players) {
        // Players are told apart by name: an entry without one counts for nobody.
        if (entry.name.isEmpty()) {
            if (skipped)
                ++*skipped;
            continue;
        }
        GameLine line;
        line.name = entry.name;
        line.score = entry.score;
        line.won = line.name == record.winner;
        line.wonInPlayoff = line.won && record.wonInPlayoff;
        for (const RecordedShot &shot : entry.history) {
            if (shot.blank)
                continue;
            if (shot.isPlayoff)
                line.playedPlayoff = true;
            else
                ++line.holes;
            // A shot without a category still counts as a hole but fills no slot. The subtraction
            // yields a slot only if category() points into the same array that `first` starts.
            if (const ShotCategory *category = shot.category())
                ++line.shots[size_t(category - first)];
        }
        lines.append(line);
    }
    return lines;
}

QString formatAverage(double average, const QLocale &locale)
{
    // Rounding comes before the choice of sign, so -0.004 prints as "0.00" and not as "-0.00".
    const double rounded = std::round(average * 100.0) / 100.0;
    const QString text = locale.toString(std::abs(rounded), 'f', 2);
    if (rounded > 0)
        return u'+' + text;
    return rounded < 0 ? u'-' + text : text;
}

QList<TrendPoint> trend(const QList<int> &scores, int maxPoints)
{
    QList<TrendPoint> points;
    const qsizetype count = scores.size();
    if (count == 0 || maxPoints < 1)
        return points;
    const qsizetype runs = qMin<qsizetype>(count, maxPoints);
    points.reserve(runs);
    for (qsizetype run = 0; run < runs; ++run) {
        // Integer bounds put every score in exactly one run: 10 scores in 4 runs start at 0, 2, 5
        // and 7. As there are never more runs than scores, no run is empty and the mean below
        // never divides by zero.
        const qsizetype first = run * count / runs;
        const qsizetype end = (run + 1) * count / runs;
        qint64 sum = 0;
        for (qsizetype i = first; i < end; ++i)
            sum += scores.at(i);
        points.append({double(sum) / double(end - first), int(first), int(end - 1)});
    }
    return points;
}

} // namespace PlayerStatistics
