/*
 * Turns stored game values into the texts, tones and small maps that the history screens show. The
 * namespace functions hold the rules and keep no state; playerDetail() applies the tone rules to
 * each shot and to the score. The HistoryFormatter methods at the end wrap them for QML or pass on
 * to Translations and PlayerStatistics.
 */
#include "historyformat.h"

#include "l10n/translations.h"
#include "domain/gamerecord.h"
#include "domain/playerlist.h"
#include "domain/playerstatistics.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace HistoryFormat {

QString formatDuration(int seconds, const QString &minuteUnit)
{
    // A clock set back during a game can store a negative length; no game lasts less than nothing.
    const int total = qMax(0, seconds);
    // Minutes are not split into hours, and seconds are padded to two digits: 3725 gives 62, the
    // unit, then " 05s".
    return QString::number(total / 60) + minuteUnit + u' '
        + QStringLiteral("%1").arg(qlonglong(total % 60), 2, 10, QChar(u'0')) + u's';
}

Tone::Value scoreTone(int score)
{
    return score < 0 ? Tone::Good : score == 0 ? Tone::Neutral : Tone::Bad;
}

Tone::Value shotTone(int points)
{
    // One point has to be tested first, since scoreTone() would call it Bad.
    return points == 1 ? Tone::Warning : scoreTone(points);
}

RankLook rankIconData(int rank)
{
    // Ranks count from zero; a negative rank also falls through to the plain icon.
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
    // Zero takes the singular word too, as in "0 hole".
    return QString::number(holes) + u' ' + (holes <= 1 ? holeWord : holesWord).toLower();
}

int cardHoles(int totalRounds, int winnerShots)
{
    return totalRounds >= 1 ? totalRounds : winnerShots;
}

QVariantMap playerDetail(const PlayerResult &entry)
{
    const int score = entry.score;
    QVariantList rows;
    rows.reserve(entry.history.size());
    // Stored newest first: shown from the oldest, so a playoff's first shot leads.
    for (auto it = entry.history.crbegin(); it != entry.history.crend(); ++it) {
        const RecordedShot &shot = *it;
        // A shot without points counts as 0 and so gets the neutral tone.
        const int points = shot.points.value_or(0);
        rows.append(QVariantMap{
            {u"shot"_s, shot.hole ? QString::number(*shot.hole) : QString()},
            {u"label"_s, shot.label},
            {u"playoff"_s, shot.isPlayoff},
            {u"playoffTag"_s, u"Playoff "_s + QString::number(shot.playoffShot.value_or(1))},
            {u"pointsText"_s, signedPoints(points)},
            {u"pointsTone"_s, int(shotTone(points))},
        });
    }
    return {{u"name"_s, entry.name},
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
    // The argument goes unused here, while formatAverage() builds its locale from it.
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
    // QML can't read the plain struct, so its two fields travel as a map.
    const HistoryFormat::RankLook look = HistoryFormat::rankIconData(rank);
    return {{u"place"_s, look.place}, {u"icon"_s, look.icon}};
}
