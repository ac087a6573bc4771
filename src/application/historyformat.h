#pragma once

#include "application/tone.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <QtQmlIntegration>

struct PlayerResult;

// How the history screen writes scores, durations, counts and rank marks.
// What a value means is a tone; the screens give it its colour.
namespace HistoryFormat {

QString formatDuration(int seconds, const QString &minuteUnit);
// Below 0 good, 0 neutral, above 0 bad.
Tone::Value scoreTone(int score);
// As a score, but +1 is a warning of its own.
Tone::Value shotTone(int points);
struct RankLook
{
    int place; // 0, 1, 2 for the three trophies, 3 for everyone else
    QString icon; // "trophy" or "personOutline"
};
RankLook rankIconData(int rank);
// "3 player": the column word is singular for every count.
QString playerCountText(int players, const QString &playerWord);
QString holeCountText(int holes, const QString &holeWord, const QString &holesWord);
// The hole count of a card: totalRounds when positive, else winnerShots.
int cardHoles(int totalRounds, int winnerShots);


// One player entry for the detail sheet: name, score, scoreText, scoreTone,
// rowCount and rows, the history in the reverse of its stored order.
QVariantMap playerDetail(const PlayerResult &entry);

} // namespace HistoryFormat

// The same rules for QML, as the singleton HistoryFormat.
class HistoryFormatter : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HistoryFormat)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString formatDuration(int seconds, const QString &minuteUnit) const
    {
        return HistoryFormat::formatDuration(seconds, minuteUnit);
    }
    Q_INVOKABLE Tone::Value scoreTone(int score) const { return HistoryFormat::scoreTone(score); }
    Q_INVOKABLE Tone::Value shotTone(int points) const { return HistoryFormat::shotTone(points); }
    // {place, icon}
    Q_INVOKABLE QVariantMap rankIconData(int rank) const;
    Q_INVOKABLE QString playerCountText(int players, const QString &playerWord) const
    {
        return HistoryFormat::playerCountText(players, playerWord);
    }
    Q_INVOKABLE QString holeCountText(int holes, const QString &holeWord, const QString &holesWord) const
    {
        return HistoryFormat::holeCountText(holes, holeWord, holesWord);
    }
    // The texts below are in the installed language. QML passes Qt.uiLanguage,
    // which the engine sets on every change, so that the binding follows it.
    // An average per hole with the language's decimal separator.
    Q_INVOKABLE QString formatAverage(double average, const QString &language) const;
    // "3 games".
    Q_INVOKABLE QString gamesCount(int n, const QString &language) const;
    // A stored date the way the language writes it.
    Q_INVOKABLE QString formatDate(const QString &stored, const QString &language) const;
};
