/*
 * Turns stored games into figures per player. linesOf reads a record into lines, formatAverage
 * writes a mean as signed text, and trend condenses a series of scores into a limited number of
 * means. Shot counters are indexed by position in PointsTable::categories(), so ShotCounts must
 * keep the same length and order as that table.
 */
#include "playerstatistics.h"

#include "gamerecord.h"
#include "jsonvalue.h"
#include "pointstable.h"

#include <algorithm>
#include <cmath>

using Json = nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace PlayerStatistics {

// `skipped` is added to and not reset, so one counter can run over many records.
QList<GameLine> linesOf(const GameRecord &record, int *skipped)
{
    QList<GameLine> lines;
    const auto &categories = PointsTable::categories();
    for (const Json &entry : record.players) {
        if (!entry.is_object()) {
            if (skipped)
                ++*skipped;
            continue;
        }
        const auto member = [&entry](const char *key) -> const Json * {
            const auto it = entry.find(key);
            return it == entry.end() ? nullptr : &*it;
        };
        GameLine line;
        line.name = JsonValue::textValue(member("name"));
        // Players are told apart by name: an entry without one counts for nobody.
        if (line.name.isEmpty()) {
            if (skipped)
                ++*skipped;
            continue;
        }
        line.score = JsonValue::intValue(member("score"));
        line.won = line.name == record.winner;
        line.wonInPlayoff = line.won && record.wonInPlayoff;
        if (const Json *history = member("history"); history && history->is_array()) {
            for (const Json &shot : *history) {
                if (!shot.is_object())
                    continue;
                const auto playoff = shot.find("isPlayoff");
                // Only a boolean true marks a playoff shot; a missing or differently typed flag
                // counts as a regular hole.
                const bool isPlayoff = playoff != shot.end() && playoff->is_boolean() && playoff->get<bool>();
                if (isPlayoff)
                    line.playedPlayoff = true;
                else
                    ++line.holes;
                // The hole is already counted here, so a shot without numeric points still adds to
                // `holes` but to no category.
                const auto points = shot.find("points");
                if (points == shot.end() || !points->is_number())
                    continue;
                const int value = int(points->get<double>());
                // Points of -4 raise index 1; a value outside the table raises nothing.
                for (size_t i = 0; i < categories.size(); ++i)
                    if (categories[i].points == value)
                        ++line.shots[i];
            }
        }
        lines.append(line);
    }
    return lines;
}

QString formatAverage(double average, const QLocale &locale)
{
    // Rounding comes before the choice of sign, so -0.004 gives "0.00" and not "-0.00".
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
        // Ten scores in four runs split at 0, 2, 5, 7 and 10, giving lengths 2, 3, 2 and 3. As
        // `runs` never exceeds `count`, no run is empty and the division below cannot be by zero.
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
