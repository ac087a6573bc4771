#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <nlohmann/json.hpp>

class AppLocalizations;

// How the history screen writes scores, durations, counts and rank marks.
// Colours are "#AARRGGBB" texts so the rules stay in Qt Core.
namespace HistoryFormat {

QString formatScore(int score);
// The points of one shot: signed from 0 up ("+0"), bare below.
QString formatShotPoints(int points);
QString formatDuration(int seconds, const QString &minuteUnit);
QString scoreColor(int score);
QString shotColor(int points);
struct RankLook
{
    QString color;
    QString icon; // "trophy" or "personOutline"
};
RankLook rankIconData(int rank);
// "3 player": the column word is singular for every count.
QString playerCountText(int players, const QString &playerWord);
QString holeCountText(int holes, const QString &holeWord, const QString &holesWord);
// The hole count of a card: totalRounds when positive, else winnerShots.
int cardHoles(int totalRounds, int winnerShots);


// One player entry for the detail sheet: name, score, scoreText, scoreColor,
// rowCount and rows, the history in the reverse of its stored order.
QVariantMap playerDetail(const nlohmann::ordered_json &entry);

} // namespace HistoryFormat

// The same rules for QML, as the singleton HistoryFormat.
class HistoryFormatter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QString formatScore(int score) const { return HistoryFormat::formatScore(score); }
    Q_INVOKABLE QString formatDuration(int seconds, AppLocalizations *strings) const;
    Q_INVOKABLE QString scoreColor(int score) const { return HistoryFormat::scoreColor(score); }
    Q_INVOKABLE QString shotColor(int points) const { return HistoryFormat::shotColor(points); }
    // {color, icon}
    Q_INVOKABLE QVariantMap rankIconData(int rank) const;
    Q_INVOKABLE QString playerCountText(int players, AppLocalizations *strings) const;
    Q_INVOKABLE QString holeCountText(int holes, AppLocalizations *strings) const;
    // An average per hole with the decimal separator of the current language.
    Q_INVOKABLE QString formatAverage(double average, AppLocalizations *strings) const;
};
