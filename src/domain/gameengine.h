#pragma once

#include "gamerecord.h"
#include "player.h"
#include "playerlist.h"
#include "unfinishedgame.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <functional>
#include <optional>

class QTimer;

// What one game screen plays: a new game, a game in progress taken up again,
// or one playoff hole. The players are the shared list the screens hand on.
// A value the screens can hold: a playoff hole goes from the engine that
// called it through the announcement to the engine that plays it.
struct GameStart
{
    Q_GADGET
    Q_PROPERTY(PlayerList *players READ playerList)
    Q_PROPERTY(int holes MEMBER holes)
    Q_PROPERTY(bool playoff MEMBER playoff)
    Q_PROPERTY(int playoffRound MEMBER playoffRound)
    // The players who take turns; empty for everyone.
    Q_PROPERTY(QVariantList activePlayers READ activePlayerList)

public:
    QPointer<PlayerList> players;
    int holes = 1; // of this screen: 1 for a playoff hole
    bool playoff = false;
    int playoffRound = 0;
    // The players who take turns; everyone when absent.
    std::optional<QList<Player *>> activePlayers;
    // When the game began; when the engine starts if invalid.
    QDateTime startTime;
    // Holes of the regular game, for a playoff hole; 0 otherwise.
    int regularHoles = 0;
    // Play goes on from the shots the players hold instead of starting afresh.
    bool resumed = false;
    // With resumed, all shots in: the game is taken back from its end so that
    // its last shot can be corrected; it ends again on endReopened().
    bool reopened = false;

    static GameStart newGame(PlayerList *players, int holes);
    static GameStart playoffHole(PlayerList *players, const QList<Player *> &tied, int round,
                                 const QDateTime &startTime, int regularHoles);
    // A kept game taken up again, for the players `players` made from its states.
    static GameStart resume(PlayerList *players, const UnfinishedGame &game);

    PlayerList *playerList() const { return players; }
    QVariantList activePlayerList() const
    {
        return activePlayers ? PlayerList::toVariantList(*activePlayers) : QVariantList();
    }
};

// The turn engine of one game screen: the regular game or one playoff hole.
// Made from one GameStart; start() once, then one call per user action. It
// keeps nothing itself: what must be kept leaves through its signals. The
// turn timer is a child, so an engine destroyed with its screen passes no
// turn and ends nothing.
class GameEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int totalRounds READ totalRounds CONSTANT)
    Q_PROPERTY(bool isPlayoff READ isPlayoff CONSTANT)
    Q_PROPERTY(int playoffRound READ playoffRound CONSTANT)
    Q_PROPERTY(QVariantList activePlayers READ activePlayersForQml NOTIFY stateChanged)

    Q_PROPERTY(int currentPlayerIndex READ currentPlayerIndex NOTIFY stateChanged)
    Q_PROPERTY(int totalShots READ totalShots NOTIFY stateChanged)
    // When the game began: the start's time when given, else when start() ran.
    Q_PROPERTY(QDateTime gameStartTime READ gameStartTime NOTIFY stateChanged)
    Q_PROPERTY(bool fairPlayWarningShown READ fairPlayWarningShown NOTIFY stateChanged)
    Q_PROPERTY(bool inputLocked READ inputLocked NOTIFY stateChanged)
    // All shots of this screen are in; no press is taken any more.
    Q_PROPERTY(bool finished READ finished NOTIFY stateChanged)
    // Taken back from its end for a correction: no press is taken, the end waits for endReopened().
    Q_PROPERTY(bool reopened READ reopened NOTIFY stateChanged)
    // Who made the newest shot of the regular game (null before the first, and in a playoff).
    Q_PROPERTY(Player *lastShooter READ lastShooter NOTIFY stateChanged)

    Q_PROPERTY(int totalShotsLimit READ totalShotsLimit NOTIFY stateChanged)
    Q_PROPERTY(Player *currentPlayer READ currentPlayer NOTIFY stateChanged)
    Q_PROPERTY(int currentRound READ currentRound NOTIFY stateChanged)
    // The hole the header names: the current one, and the last one once all shots are in.
    Q_PROPERTY(int shownRound READ shownRound NOTIFY stateChanged)
    Q_PROPERTY(bool isLastRound READ isLastRound NOTIFY stateChanged)
    Q_PROPERTY(QVariantList sortedPlayers READ sortedPlayersForQml NOTIFY stateChanged)

public:
    static constexpr int defaultTurnDelayMs = 900;
    // The stored label of a shot of `points`, in the language of the moment.
    using ShotLabels = std::function<QString(int points)>;

    // No start (or no players) makes an engine that takes no press.
    explicit GameEngine(const GameStart &start = {}, ShotLabels labels = {}, QObject *parent = nullptr);

    PlayerList *players() const { return m_players; }
    int totalRounds() const { return m_totalRounds; }
    const QList<Player *> &activePlayers() const { return m_activePlayers; }
    bool isPlayoff() const { return m_isPlayoff; }
    int playoffRound() const { return m_playoffRound; }
    // Holes of the regular game, as kept and saved.
    int savedRounds() const;

    int currentPlayerIndex() const { return m_currentPlayerIndex; }
    int totalShots() const { return m_totalShots; }
    QDateTime gameStartTime() const { return m_startTime; }
    bool fairPlayWarningShown() const { return m_fairPlayWarningShown; }
    bool inputLocked() const { return m_inputLocked; }
    bool finished() const { return m_finished; }
    bool reopened() const { return m_reopened; }
    bool started() const { return m_started; }
    Player *lastShooter() const;

    int totalShotsLimit() const;
    Player *currentPlayer() const;
    int currentRound() const;
    int shownRound() const;
    bool isLastRound() const;
    // A fresh list each time; the players themselves are shared.
    QList<Player *> sortedPlayers() const;

    // Sets up the state from the start. Once; later calls do nothing.
    Q_INVOKABLE void start();

    // The screen is being left (popped or replaced): the pending turn is
    // dropped and play never ends from here, so nothing is finished and the
    // stack is not moved. Lasts for the engine's life.
    Q_INVOKABLE void stop();

    // Where play stands, as kept after every change.
    UnfinishedGame progress() const;

    // A reopened game ends again, by the usual rules, from the shots as they now stand.
    Q_INVOKABLE void endReopened();

    // A scoring press: records one shot of `category` (a points table key)
    // for the current player and passes the turn after the delay. Ignored
    // while locked, after the end, and for a key the table does not hold.
    Q_INVOKABLE void recordShot(const QString &category);

    Q_INVOKABLE int holesPlayed(Player *player) const;

    // Whether `player` plays this playoff hole (matched by name, as the leaderboard does).
    Q_INVOKABLE bool isPlayoffParticipant(Player *player) const;
    // Whether the player's leaderboard row can be opened.
    Q_INVOKABLE bool canExpand(Player *player) const;
    // A confirmed correction of entry `k` (0 is the newest) of the player's
    // game history to `category` (a points table key). Regular play only,
    // and refused once the end has begun or for a key the table does not hold.
    Q_INVOKABLE void correctShot(Player *player, int k, const QString &category);

    Q_INVOKABLE bool shouldShowFairPlayWarning() const;
    // The screen calls this after the frame that follows fairPlayCheckDue.
    // When the rule holds it marks the warning shown, emits
    // fairPlayWarningRequested and returns true.
    Q_INVOKABLE bool checkAndShowFairPlayWarning();

    // For tests: a shorter turn delay, a fixed clock.
    void setTurnDelay(int ms);
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

Q_SIGNALS:
    void stateChanged();
    // Where play stands changed: the game in progress to keep. The state of a
    // shot's turn is given as it will be once the turn has passed.
    void progressChanged(const UnfinishedGame &game);
    // The game is over: the record to save. winnerDecided follows.
    void gameFinished(const GameRecord &record);
    // Show the points pop-up for a shot just recorded.
    void scoreAnimationRequested(int points);
    // A press recorded a shot.
    void shotRecorded();
    // A confirmed correction changed the player's shot of `hole` to `points`.
    void shotCorrected(Player *player, int hole, int points);
    // The turn passed on from `shooter`; also when a resumed game takes up
    // after the shooter's turn.
    void turnPassed(Player *shooter);
    // Check the fair-play rule after the next frame has been drawn.
    void fairPlayCheckDue();
    // Show the fair-play warning dialog now.
    void fairPlayWarningRequested();
    // The game is saved; replace the screen with the winner screen.
    void winnerDecided(bool wonInPlayoff, Player *playoffWinner);
    // A tie: the next playoff hole, its players the tied ones in entry order
    // of rank. Its announcement was given to progressChanged first.
    void playoffRequired(const GameStart &next);

private:
    QVariantList activePlayersForQml() const { return PlayerList::toVariantList(m_activePlayers); }
    QVariantList sortedPlayersForQml() const { return PlayerList::toVariantList(sortedPlayers()); }
    const QList<Player *> &allPlayers() const;
    bool isActiveName(const QString &name) const;
    QString labelFor(int points) const;
    void dropPlayers();

    void nextPlayer();
    void finishRound();
    void checkForTieOrFinish();
    void checkPlayoffResult();
    // The lowest `score` wins alone, or the tied players go to playoff round `nextPlayoffRound`.
    void decide(const QList<Player *> &players, int (Player::*score)() const, bool inPlayoff, int nextPlayoffRound);
    void finishGame(Player *winner, bool wonInPlayoff);
    GameRecord record(Player *winner, bool wonInPlayoff) const;
    void keepProgress(const UnfinishedGame &game);
    void keepProgress() { keepProgress(progress()); }
    void keepAnnouncedPlayoff(const QList<Player *> &tied, int round);

    QPointer<PlayerList> m_players;
    int m_totalRounds = 1;
    std::optional<QList<Player *>> m_activePlayersArgument;
    bool m_isPlayoff = false;
    int m_playoffRound = 0;
    QDateTime m_startTimeArgument;
    int m_regularTotalRounds = 0;
    bool m_resumed = false;
    bool m_reopened = false;
    ShotLabels m_labels;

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
};
