#pragma once

#include "storage/storage.h"
#include "domain/player.h"
#include "domain/playerlist.h"
#include "domain/unfinishedgame.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <functional>

class QTimer;

// The turn engine of one game screen: the regular game or one playoff hole.
// The screen creates it, sets the arguments, calls start() once and then
// forwards one call per user action. The turn timer is a child, so an engine
// destroyed with its screen passes no turn and ends nothing.
class GameEngine : public QObject
{
    Q_OBJECT
    // Arguments: set before start(), fixed afterwards.
    Q_PROPERTY(PlayerList *players READ players WRITE setPlayers NOTIFY argumentsChanged)
    Q_PROPERTY(int totalRounds READ totalRounds WRITE setTotalRounds NOTIFY argumentsChanged)
    Q_PROPERTY(QVariantList activePlayers READ activePlayersForQml WRITE setActivePlayersForQml NOTIFY stateChanged)
    Q_PROPERTY(bool isPlayoff READ isPlayoff WRITE setIsPlayoff NOTIFY argumentsChanged)
    Q_PROPERTY(int playoffRound READ playoffRound WRITE setPlayoffRound NOTIFY argumentsChanged)
    Q_PROPERTY(QDateTime startTime READ startTimeArgument WRITE setStartTime NOTIFY argumentsChanged)
    Q_PROPERTY(int regularTotalRounds READ regularTotalRounds WRITE setRegularTotalRounds NOTIFY argumentsChanged)
    // A game in progress taken up again: play goes on from the shots the
    // players hold instead of starting afresh.
    Q_PROPERTY(bool resumed READ resumed WRITE setResumed NOTIFY argumentsChanged)
    // The language new shot labels are written in.
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY languageCodeChanged)

    // State.
    Q_PROPERTY(int currentPlayerIndex READ currentPlayerIndex NOTIFY stateChanged)
    Q_PROPERTY(int totalShots READ totalShots NOTIFY stateChanged)
    // When the game began: the startTime argument when given, else when start() ran.
    Q_PROPERTY(QDateTime gameStartTime READ gameStartTime NOTIFY stateChanged)
    Q_PROPERTY(bool fairPlayWarningShown READ fairPlayWarningShown NOTIFY stateChanged)
    Q_PROPERTY(bool inputLocked READ inputLocked NOTIFY stateChanged)
    // All shots of this screen are in; no press is taken any more.
    Q_PROPERTY(bool finished READ finished NOTIFY stateChanged)

    // Derived values.
    Q_PROPERTY(int totalShotsLimit READ totalShotsLimit NOTIFY stateChanged)
    Q_PROPERTY(Player *currentPlayer READ currentPlayer NOTIFY stateChanged)
    Q_PROPERTY(int currentRound READ currentRound NOTIFY stateChanged)
    // The hole the header names: the current one, and the last one once all shots are in.
    Q_PROPERTY(int shownRound READ shownRound NOTIFY stateChanged)
    Q_PROPERTY(bool isLastRound READ isLastRound NOTIFY stateChanged)
    Q_PROPERTY(QVariantList sortedPlayers READ sortedPlayersForQml NOTIFY stateChanged)

public:
    static constexpr int defaultTurnDelayMs = 900;

    explicit GameEngine(QObject *parent = nullptr);

    PlayerList *players() const { return m_players; }
    void setPlayers(PlayerList *players);
    int totalRounds() const { return m_totalRounds; }
    void setTotalRounds(int rounds);
    const QList<Player *> &activePlayers() const { return m_activePlayers; }
    void setActivePlayers(const QList<Player *> &players);
    bool isPlayoff() const { return m_isPlayoff; }
    void setIsPlayoff(bool playoff);
    int playoffRound() const { return m_playoffRound; }
    void setPlayoffRound(int round);
    QDateTime startTimeArgument() const { return m_startTimeArgument; }
    void setStartTime(const QDateTime &time);
    // 0 when absent.
    int regularTotalRounds() const { return m_regularTotalRounds; }
    void setRegularTotalRounds(int rounds);
    bool resumed() const { return m_resumed; }
    void setResumed(bool resumed);
    QString languageCode() const { return m_languageCode; }
    void setLanguageCode(const QString &code);

    int currentPlayerIndex() const { return m_currentPlayerIndex; }
    int totalShots() const { return m_totalShots; }
    QDateTime gameStartTime() const { return m_startTime; }
    bool fairPlayWarningShown() const { return m_fairPlayWarningShown; }
    bool inputLocked() const { return m_inputLocked; }
    bool finished() const { return m_finished; }

    int totalShotsLimit() const;
    Player *currentPlayer() const;
    int currentRound() const;
    int shownRound() const;
    bool isLastRound() const;
    // A fresh list each time; the players themselves are shared.
    QList<Player *> sortedPlayers() const;

    // Set up the state from the arguments. Once; later calls do nothing.
    Q_INVOKABLE void start();

    // The screen is being left (popped or replaced): the pending turn is
    // dropped and play never ends from here, so nothing is saved and the stack
    // is not moved. Lasts for the engine's life. The game in progress stays kept.
    Q_INVOKABLE void stop();
    // The user gave the game up: stop(), and the game in progress is forgotten.
    Q_INVOKABLE void abandon();
    // Forgets the kept game in progress that started at `started` (ms since
    // the epoch), off this thread; a failure is logged. Another game stays.
    static void forgetGameInProgress(Storage *store, qint64 started);

    // Where play stands, as kept after every change.
    UnfinishedGame progress() const;

    // A scoring press: records one shot for the current player and passes the
    // turn after the delay. Ignored while locked, after the end, and for
    // points that are not in the points table.
    Q_INVOKABLE void applyPoints(int points);

    Q_INVOKABLE int holesPlayed(Player *player) const;
    Q_INVOKABLE QString formatScore(int score) const { return ::formatScore(score); }
    Q_INVOKABLE QString signedPoints(int points) const { return ::signedPoints(points); }

    // Whether `player` plays this playoff hole (matched by name, as the leaderboard does).
    Q_INVOKABLE bool isPlayoffParticipant(Player *player) const;
    // Whether the player's leaderboard row can be opened.
    Q_INVOKABLE bool canExpand(Player *player) const;
    // A confirmed correction of entry `k` (0 is the newest) of the player's
    // game history; the label follows the current language. Regular play only,
    // and refused once the end has begun.
    Q_INVOKABLE void correctShot(Player *player, int k, int points);

    Q_INVOKABLE bool shouldShowFairPlayWarning() const;
    // The screen calls this after the frame that follows fairPlayCheckDue.
    // When the rule holds it marks the warning shown, emits
    // fairPlayWarningRequested and returns true.
    Q_INVOKABLE bool checkAndShowFairPlayWarning();

    // For tests: a shorter turn delay, a fixed clock, another storage.
    void setTurnDelay(int ms);
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void setStorage(Storage *storage) { m_storage = storage; }

Q_SIGNALS:
    void argumentsChanged();
    void languageCodeChanged();
    void stateChanged();
    // Show the points pop-up for a shot just recorded.
    void scoreAnimationRequested(int points);
    // A press recorded a shot.
    void shotRecorded();
    // The turn passed on from `shooter`; also when a resumed game takes up
    // after the shooter's turn.
    void turnPassed(Player *shooter);
    // Check the fair-play rule after the next frame has been drawn.
    void fairPlayCheckDue();
    // Show the fair-play warning dialog now.
    void fairPlayWarningRequested();
    // The game is saved; replace the screen with the winner screen.
    void winnerDecided(bool wonInPlayoff, Player *playoffWinner);
    // A tie; replace the screen with the playoff screen for these players.
    void playoffRequired(const QVariantList &tiedPlayers, int playoffRound, const QDateTime &startTime,
                         int regularTotalRounds);

private:
    template<typename T>
    void setArgument(T &member, const T &value);
    QVariantList activePlayersForQml() const { return PlayerList::toVariantList(m_activePlayers); }
    void setActivePlayersForQml(const QVariantList &players);
    QVariantList sortedPlayersForQml() const { return PlayerList::toVariantList(sortedPlayers()); }
    const QList<Player *> &allPlayers() const;
    bool isActiveName(const QString &name) const;
    int savedRounds() const;
    void dropPlayers();

    void nextPlayer();
    void finishRound();
    void checkForTieOrFinish();
    void checkPlayoffResult();
    void savePlayoffResult(Player *winner);
    void saveGame(Player *winner, bool wonInPlayoff);
    // Keeps where play stands, off this thread. The state of a shot's turn is
    // kept as it will be once the turn has passed.
    void keepProgress(const UnfinishedGame &game);
    void keepProgress() { keepProgress(progress()); }
    void keepAnnouncedPlayoff(const QList<Player *> &tied, int round);
    Storage *storage() const;

    QPointer<PlayerList> m_players;
    int m_totalRounds = 1;
    QList<Player *> m_activePlayersArgument;
    bool m_hasActivePlayersArgument = false;
    bool m_isPlayoff = false;
    int m_playoffRound = 0;
    QDateTime m_startTimeArgument;
    int m_regularTotalRounds = 0;
    bool m_resumed = false;
    QString m_languageCode = QStringLiteral("en");

    bool m_started = false;
    QList<Player *> m_activePlayers;
    int m_currentPlayerIndex = 0;
    int m_totalShots = 0;
    QDateTime m_startTime;
    bool m_fairPlayWarningShown = false;
    bool m_inputLocked = false;
    bool m_finished = false;
    bool m_stopped = false;

    QTimer *m_turnTimer;
    std::function<QDateTime()> m_clock;
    QPointer<Storage> m_storage; // the application's when not set
};
