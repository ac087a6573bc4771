#include "historyformat.h"

#include "domain/jsonvalue.h"
#include "domain/playerlist.h"
#include "domain/playerstatistics.h"
#include "l10n/translations.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace HistoryFormat {

using JsonValue::intValue;
using JsonValue::textValue;

namespace {
const Json *member(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
} // namespace

QString formatDuration(int seconds, const QString &minuteUnit)
{
    // A clock set back during a game can store a negative length; no game lasts less than nothing.
    const int total = qMax(0, seconds);
    return QString::number(total / 60) + minuteUnit + u' '
        + QStringLiteral("%1").arg(qlonglong(total % 60), 2, 10, QChar(u'0')) + u's';
}

Tone::Value scoreTone(int score)
{
    return score < 0 ? Tone::Good : score == 0 ? Tone::Neutral : Tone::Bad;
}

Tone::Value shotTone(int points)
{
    return points == 1 ? Tone::Warning : scoreTone(points);
}

RankLook rankIconData(int rank)
{
    if (rank >= 0 && rank <= 2)
        return {rank, u"trophy"_s};
    return {3, u"personOutline"_s};
}

QString playerCountText(int players, const QString &playerWord)
{
    return QString::number(players) + u' ' + playerWord.toLower();
}

QString holeCountText(int holes, const QString &holeWord, const QString &holesWord)
{
    return QString::number(holes) + u' ' + (holes <= 1 ? holeWord : holesWord).toLower();
}

int cardHoles(int totalRounds, int winnerShots)
{
    return totalRounds >= 1 ? totalRounds : winnerShots;
}

QVariantMap playerDetail(const Json &entry)
{
    const int score = intValue(member(entry, "score"));
    QVariantList rows;
    if (const Json *history = member(entry, "history"); history && history->is_array()) {
        rows.reserve(qsizetype(history->size()));
        // Stored newest first: shown from the oldest, so a playoff's first shot leads.
        for (auto it = history->rbegin(); it != history->rend(); ++it) {
            const Json &shot = *it;
            const Json *playoffFlag = member(shot, "isPlayoff");
            const bool playoff = playoffFlag && playoffFlag->is_boolean() && playoffFlag->get<bool>();
            const Json *playoffShot = member(shot, "playoffShot");
            const int points = intValue(member(shot, "points"));
            const Json *number = member(shot, "shot");
            rows.append(QVariantMap{
                {u"shot"_s, number && number->is_number() ? QString::number(intValue(number)) : QString()},
                {u"label"_s, textValue(member(shot, "label"))},
                {u"playoff"_s, playoff},
                {u"playoffTag"_s,
                 u"Playoff "_s +
                     QString::number(playoffShot && playoffShot->is_number() ? intValue(playoffShot) : 1)},
                {u"pointsText"_s, signedPoints(points)},
                {u"pointsTone"_s, int(shotTone(points))},
            });
        }
    }
    return {{u"name"_s, textValue(member(entry, "name"))},
            {u"score"_s, score},
            {u"scoreText"_s, formatScore(score)},
            {u"scoreTone"_s, int(scoreTone(score))},
            {u"rowCount"_s, rows.size()},
            {u"rows"_s, rows}};
}

} // namespace HistoryFormat

QString HistoryFormatter::formatAverage(double average, const QString &language) const
{
    return PlayerStatistics::formatAverage(average, QLocale(language));
}

QString HistoryFormatter::gamesCount(int n, const QString &language) const
{
    Q_UNUSED(language)
    return Translations::gamesCount(n);
}

QString HistoryFormatter::formatDate(const QString &stored, const QString &language) const
{
    Q_UNUSED(language)
    return Translations::formatStoredDate(stored);
}

QVariantMap HistoryFormatter::rankIconData(int rank) const
{
    const HistoryFormat::RankLook look = HistoryFormat::rankIconData(rank);
    return {{u"place"_s, look.place}, {u"icon"_s, look.icon}};
}
