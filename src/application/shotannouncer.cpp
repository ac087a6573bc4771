/*
 * Turns the engine's signals into translated sentences for the voice. The constructor makes the
 * connections; each connected method builds at most one sentence and passes it to say(), the one
 * place that touches the voice. Shot and turn sentences read the engine's current player at the
 * moment of the signal, so they depend on when the engine moves the turn on.
 */
#include "shotannouncer.h"

#include "voice.h"
#include "domain/gameengine.h"
#include "l10n/translations.h"

#include <QLocale>

ShotAnnouncer::ShotAnnouncer(GameEngine *engine, Voice *voice, QObject *parent)
    : QObject(parent), m_engine(engine), m_voice(voice)
{
    connect(engine, &GameEngine::shotRecorded, this, &ShotAnnouncer::shotRecorded);
    connect(engine, &GameEngine::turnPassed, this, &ShotAnnouncer::turnPassed);
    connect(engine, &GameEngine::shotCorrected, this, &ShotAnnouncer::shotCorrected);
    connect(engine, &GameEngine::gameFinished, this, &ShotAnnouncer::gameFinished);
    connect(engine, &GameEngine::playoffRequired, this, &ShotAnnouncer::playoffRequired);
}

QString ShotAnnouncer::spokenPoints(int points)
{
    if (points == 0)
        return qtTrId("voice_zero");
    // Widened to 64 bits first, because the smallest int has no positive int counterpart. Points
    // of -4 give the size "4" inside the minus text.
    const QString size = QString::number(qAbs(qint64(points)));
    return points > 0 ? qtTrId("voice_plus").arg(size)
                      : qtTrId("voice_minus").arg(size);
}

void ShotAnnouncer::say(const QString &text)
{
    // The QPointer reads null once the voice is destroyed; the text is then dropped.
    if (m_voice)
        m_voice->say(text);
}

void ShotAnnouncer::shotRecorded()
{
    // The turn passes later: the current player is the one who just played.
    const Player *shooter = m_engine->currentPlayer();
    if (!shooter)
        return;
    // Playoff shots have a list of their own. first() must not be called on an empty list, hence
    // the check below.
    const QList<ShotEntry> &shots = m_engine->isPlayoff() ? shooter->playoffHistory() : shooter->history();
    if (!shots.isEmpty())
        say(qtTrId("voice_shot").arg(shooter->name(), spokenPoints(shots.first().points)));
}

void ShotAnnouncer::turnPassed()
{
    // After the last shot the end is said instead.
    if (m_engine->totalShots() >= m_engine->totalShotsLimit())
        return;
    if (const Player *next = m_engine->currentPlayer())
        say(qtTrId("voice_turn").arg(next->name()));
}

void ShotAnnouncer::shotCorrected(Player *player, int hole, int points)
{
    say(qtTrId("voice_corrected").arg(player->name(), QString::number(hole), spokenPoints(points)));
}

void ShotAnnouncer::gameFinished(const GameRecord &record)
{
    if (record.wonInPlayoff)
        say(qtTrId("voice_playoff_winner").arg(record.winner));
    else
        say(qtTrId("voice_winner").arg(record.winner, spokenPoints(record.winnerScore)));
}

void ShotAnnouncer::playoffRequired(const GameStart &next)
{
    QStringList names;
    // activePlayers is optional: unset, it counts as an empty list and adds no names.
    for (const Player *player : next.activePlayers.value_or(QList<Player *>()))
        names << player->name();
    // "Anna, Ben and Carl" as the language joins a list.
    const QString joined = QLocale(Translations::languageCode()).createSeparatedList(names);
    say(qtTrId("voice_playoff").arg(joined));
}
