#pragma once

#include "domain/gameengine.h"
#include "enginestorage.h"
#include "storage/storage.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>
#include <QVariantMap>

#include <functional>

// What a game screen plays through: made from one start, it owns the turn
// engine and keeps what the engine reports: the game in progress after every
// change, the finished game with the last session, and forgets the game in
// progress when the user gives it up. All of it goes to the store thread.
class Voice;

class GameController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The engine of this screen; an inert one until start().
    Q_PROPERTY(GameEngine *engine READ engine NOTIFY engineChanged)
    // The date of the finished game as saved ("dd/MM/yyyy HH:mm"); empty before the end.
    Q_PROPERTY(QString finishedDate READ finishedDate NOTIFY finishedDateChanged)

public:
    explicit GameController(QObject *parent = nullptr);

    GameEngine *engine() const { return m_engine; }
    QString finishedDate() const { return m_finishedDate; }

    // Makes the engine for `start` without starting it, for a caller that
    // watches it first. Once; later calls (and start()s) do nothing.
    void prepare(const GameStart &start);
    // prepare(), then the engine starts.
    void start(const GameStart &start);
    // The same from the screen's arguments: players, totalRounds, isPlayoff,
    // playoffRound, activePlayers, startTime, regularTotalRounds, resumed,
    // reopened (absent ones as for a new game). A reopened game's stored record
    // gives way to it as the game in progress, in one store transaction.
    Q_INVOKABLE void start(const QVariantMap &setup);
    static GameStart startFrom(const QVariantMap &setup);
    // start() from a value the engine gave, such as the next playoff hole.
    Q_INVOKABLE void startWith(const GameStart &start) { this->start(start); }

    // The screen is being left: see GameEngine::stop(). The game in progress stays kept.
    Q_INVOKABLE void stop();
    // The user gave the game up: stop(), and the game in progress is forgotten.
    Q_INVOKABLE void abandon();
    // Forgets the kept game in progress that started at `started` (ms since
    // the epoch), off this thread; a failure is logged. Another game stays.
    static void forgetGameInProgress(Storage *store, qint64 started);

    // For tests: another storage, and a turn delay and clock for the engine start() makes.
    void setStorage(Storage *storage) { m_store.set(storage); }
    // For tests: the voice prepare() announces through (the engine's when not set).
    void setVoice(Voice *voice);
    void setTurnDelay(int ms) { m_turnDelayMs = ms; }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

Q_SIGNALS:
    void engineChanged();
    void finishedDateChanged();
    // The engine's, for the screen.
    void scoreAnimationRequested(int points);
    void fairPlayCheckDue();
    void fairPlayWarningRequested();
    void winnerDecided(bool wonInPlayoff, Player *playoffWinner);
    void playoffRequired(const GameStart &next);

private:
    Storage *storage() const { return m_store.get(); }
    void keepProgress(const UnfinishedGame &game);
    // The stored game gives way to it, in the same transaction.
    void reopen(const UnfinishedGame &game);
    void writeProgress(const UnfinishedGame &game, bool reopening);
    void saveGame(const GameRecord &record);

    GameEngine *m_engine;
    bool m_prepared = false;
    StoreLink m_store{this};
    QPointer<Voice> m_voice;
    int m_turnDelayMs = GameEngine::defaultTurnDelayMs;
    std::function<QDateTime()> m_clock;
    QString m_finishedDate;
};
