/*
 * Reduces one game's record to a line per named player, with score, win, holes and shots per
 * category, and turns an average into signed text. linesOf() reads the JSON leniently: entries or
 * shots of the wrong type are passed over, so one odd value does not lose the rest of the game.
 */
#include "playerstatistics.h"

#include "gamerecord.h"
#include "historyformat.h"
#include "pointstable.h"

#include <algorithm>
#include <cmath>

using Json = nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace PlayerStatistics {

QList<GameLine> linesOf(const GameRecord &record)
{
    QList<GameLine> lines;
    const auto &categories = PointsTable::categories();
    for (const Json &entry : record.players) {
        if (!entry.is_object())
            continue;
        const auto member = [&entry](const char *key) -> const Json * {
            const auto it = entry.find(key);
            return it == entry.end() ? nullptr : &*it;
        };
        GameLine line;
        line.name = HistoryFormat::textValue(member("name"));
        // Players are told apart by name: an entry without one counts for nobody.
        if (line.name.isEmpty())
            continue;
        line.score = HistoryFormat::intValue(member("score"));
        line.won = line.name == record.winner;
        line.wonInPlayoff = line.won && record.wonInPlayoff;
        if (const Json *history = member("history"); history && history->is_array()) {
            for (const Json &shot : *history) {
                if (!shot.is_object())
                    continue;
                const auto playoff = shot.find("isPlayoff");
                const bool isPlayoff = playoff != shot.end() && playoff->is_boolean() && playoff->get<bool>();
                if (isPlayoff)
                    line.playedPlayoff = true;
                else
                    ++line.holes;
                // Reached by playoff shots too: they stay out of `holes` but do count in their
                // category.
                const auto points = shot.find("points");
                if (points == shot.end() || !points->is_number())
                    continue;
                const int value = int(points->get<double>());
                // A value that fits no category adds to no counter, though its hole was counted
                // above.
                for (size_t i = 0; i < categories.size(); ++i)
                    if (categories[i].points == value)
                        ++line.shots[i];
            }
        }
        lines.append(line);
    }
    return lines;
}

QString formatAverage(double average)
{
    // Rounded before the sign is chosen, so -0.004 becomes zero and reads "0.00" without a minus,
    // while 1.239 reads "+1.24".
    const double rounded = std::round(average * 100.0) / 100.0;
    const QString text = QString::number(std::abs(rounded), 'f', 2);
    if (rounded > 0)
        return u'+' + text;
    return rounded < 0 ? u'-' + text : text;
}

} // namespace PlayerStatistics
