#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class GameEngine;
struct GameRecord;
struct GameStart;
class Player;
class Voice;

// Says what happens on one game screen, through the voice, in the language of
// the moment: each shot ("Anna, minus 4"), whose turn follows ("Ben's turn"),
// a correction, and the end (the winner, or the players going to a playoff).
// The voice outlives the screen, so the last words are not cut off when the
// screen goes.
class ShotAnnouncer : public QObject
{
    Q_OBJECT

public:
    ShotAnnouncer(GameEngine *engine, Voice *voice, QObject *parent = nullptr);

    // Points as said aloud: a word for the sign and for zero ("minus 4",
    // "plus 2", "zero"), so that no speech service drops the sign.
    static QString spokenPoints(int points);

private:
    void shotRecorded();
    void turnPassed();
    void shotCorrected(Player *player, int hole, int points);
    void gameFinished(const GameRecord &record);
    void playoffRequired(const GameStart &next);
    void say(const QString &text);

    GameEngine *m_engine;
    QPointer<Voice> m_voice;
};
