/*
 * Runs a game as a state machine driven by shots: start() picks the active players and works out
 * whose turn it is, recordShot() locks input and starts the timer, and the timeout unlocks it and
 * calls nextPlayer(). Once m_totalShots reaches players times holes, finishRound() passes the
 * scores to decide(), which ends in one winner or asks for another playoff hole. The shots are
 * held by the shared Player objects, so a kept game is resumed by counting them. m_inputLocked,
 * m_finished and m_stopped decide which calls still have an effect.
 */
#include "gameengine.h"

#include "pointstable.h"

#include <QTimer>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

GameStart GameStart::newGame(PlayerList *players, int holes)
{
    GameStart start;
    start.players = players;
    start.holes = holes;
    return start;
}

// Leaves holes at 1, so each tied player gets one shot. The start time and regular hole count
// travel along because the final record covers the whole game, not just this hole.
GameStart GameStart::playoffHole(PlayerList *players, const QList<Player *> &tied, int round,
                                 const QDateTime &startTime, int regularHoles)
{
    GameStart start;
    start.players = players;
    start.playoff = true;
    start.playoffRound = round;
    start.activePlayers = tied;
    start.startTime = startTime;
    start.regularHoles = regularHoles;
    return start;
}

GameStart GameStart::resume(PlayerList *players, const UnfinishedGame &game)
{
    GameStart start;
    start.players = players;
    start.resumed = true;
    start.startTime = game.startTime;
    // progress() stores the regular hole count as totalRounds even during a playoff, so here it
    // goes to regularHoles and holes keeps its default of 1.
    if (game.isPlayoff()) {
        start.playoff = true;
        start.playoffRound = game.playoffRound;
        start.regularHoles = game.totalRounds;
    } else {
        start.holes = game.totalRounds;
    }
    QList<Player *> active;
    // Kept positions index the full player list; those outside it are skipped. The list is set
    // even when it ends up empty, and start() then finds nobody to play rather than falling back
    // to everyone.
    for (int position : game.activePlayers) {
        if (players && position >= 0 && position < players->count())
            active.append(players->at(position));
    }
    start.activePlayers = active;
    return start;
}

GameEngine::GameEngine(const GameStart &start, ShotLabels labels, QObject *parent)
    : QObject(parent), m_players(start.players), m_totalRounds(start.holes),
      m_activePlayersArgument(start.activePlayers), m_isPlayoff(start.playoff), m_playoffRound(start.playoffRound),
      m_startTimeArgument(start.startTime), m_regularTotalRounds(start.regularHoles), m_resumed(start.resumed),
      m_reopened(start.resumed && start.reopened && !start.playoff), m_labels(std::move(labels)), m_turnTimer(new QTimer(this)),
      m_clock([] { return QDateTime::currentDateTime(); })
{
    m_turnTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the turn must not pass before 900 ms.
    m_turnTimer->setTimerType(Qt::PreciseTimer);
    m_turnTimer->setInterval(defaultTurnDelayMs);
    connect(m_turnTimer, &QTimer::timeout, this, [this] {
        // Unlocked together with the turn change: lastShooter() reads the lock to tell whether
        // m_totalShots already includes the newest shot.
        m_inputLocked = false;
        nextPlayer();
    });
    if (m_players)
        connect(m_players, &QObject::destroyed, this, &GameEngine::dropPlayers);
}

QString GameEngine::labelFor(int points) const
{
    return m_labels ? m_labels(points) : QString();
}

void GameEngine::setTurnDelay(int ms)
{
    m_turnTimer->setInterval(ms);
}

const QList<Player *> &GameEngine::allPlayers() const
{
    // The function returns a reference, so the empty case needs a list that outlives the call.
    static const QList<Player *> none;
    return m_players ? m_players->players() : none;
}

int GameEngine::totalShotsLimit() const
{
    // Three players on 18 holes give 54. A playoff hole has one round, so its limit is the number
    // of tied players.
    return m_totalRounds * int(m_activePlayers.size());
}

Player *GameEngine::currentPlayer() const
{
    return m_activePlayers.value(m_currentPlayerIndex, nullptr);
}

Player *GameEngine::lastShooter() const
{
    if (m_isPlayoff || !m_started || m_finished || m_activePlayers.isEmpty())
        return nullptr;
    // The shot of a turn not yet passed, or the one before the turn.
    if (m_inputLocked)
        return currentPlayer();
    if (m_totalShots == 0)
        return nullptr;
    // m_totalShots counts passed turns, so the newest shot has index m_totalShots - 1. With 3
    // players and 4 shots, 3 % 3 = 0 gives the first player.
    return m_activePlayers.value((m_totalShots - 1) % int(m_activePlayers.size()), nullptr);
}

int GameEngine::currentRound() const
{
    // With 3 players, 7 shots give 7 / 3 + 1 = round 3. After the last of 54 shots on 18 holes it
    // gives 19, which is why shownRound() caps it. The check for an empty list avoids dividing by
    // zero.
    return m_activePlayers.isEmpty() ? 1 : m_totalShots / int(m_activePlayers.size()) + 1;
}

int GameEngine::shownRound() const
{
    return std::min(currentRound(), m_totalRounds);
}

bool GameEngine::isLastRound() const
{
    return currentRound() == m_totalRounds;
}

bool GameEngine::isActiveName(const QString &name) const
{
    return std::any_of(m_activePlayers.cbegin(), m_activePlayers.cend(),
                       [&name](const Player *p) { return p->name() == name; });
}

QList<Player *> GameEngine::sortedPlayers() const
{
    QList<Player *> sorted = allPlayers();
    if (!m_isPlayoff) {
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Player *a, const Player *b) { return a->score() < b->score(); });
        return sorted;
    }
    // Playoff players first by this hole's score, then the rest by game score.
    const auto key = [this](const Player *p) {
        const bool active = isActiveName(p->name());
        // Pairs compare by their first part, so a playoff player with 9 on this hole still sorts
        // ahead of a non-participant whose game score is 5.
        return std::pair<int, int>(active ? 0 : 1, active ? p->playoffScore() : p->score());
    };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&key](const Player *a, const Player *b) { return key(a) < key(b); });
    return sorted;
}

int GameEngine::holesPlayed(Player *player) const
{
    if (!player)
        return 0;
    return m_isPlayoff ? player->playoffShots() : player->shots();
}

bool GameEngine::isPlayoffParticipant(Player *player) const
{
    return m_isPlayoff && player && isActiveName(player->name());
}

bool GameEngine::canExpand(Player *player) const
{
    if (!player)
        return false;
    if (m_isPlayoff)
        return isPlayoffParticipant(player) && !player->playoffHistory().isEmpty();
    return !player->history().isEmpty();
}

void GameEngine::correctShot(Player *player, int k, const QString &category)
{
    // Once the end has begun the scores are the record's: a late correction
    // would make the winner screen and the stored game disagree.
    const ShotCategory *chosen = PointsTable::byKey(category);
    // The input lock is deliberately absent from this test: a shot can be corrected while its turn
    // is pending, and so can the shots of a reopened game, which stays locked.
    if (m_finished || m_stopped || m_isPlayoff || !player || k < 0 || k >= player->history().size() || !chosen)
        return;
    const int points = chosen->points;
    const ShotEntry &entry = player->history().at(k);
    const int hole = entry.shot;
    // A category worth the same points counts as no change, so nothing is kept or announced for
    // it.
    if (entry.points != points && player->correctShot(hole, points, labelFor(points))) {
        keepProgress();
        Q_EMIT shotCorrected(player, hole, points);
    }
}

void GameEngine::start()
{
    if (m_started)
        return;
    m_started = true;
    m_totalRounds = std::max(1, m_totalRounds);
    m_startTime = m_startTimeArgument.isValid() ? m_startTimeArgument : m_clock();
    if (m_activePlayersArgument) {
        // Only players of this game can take turns: they live as long as the list.
        for (Player *player : std::as_const(*m_activePlayersArgument)) {
            if (allPlayers().contains(player))
                m_activePlayers.append(player);
        }
    } else {
        m_activePlayers = allPlayers();
    }
    if (m_activePlayers.isEmpty()) {
        m_finished = true; // nobody to play: stay inert
        Q_EMIT stateChanged();
        return;
    }
    // A resumed playoff hole must keep its shots, since the turn is worked out from them below;
    // only a fresh hole is cleared.
    if (m_isPlayoff && !m_resumed) {
        for (Player *player : std::as_const(m_activePlayers))
            player->resetPlayoff();
    }
    // Corrections change scores directly; the leaderboard must follow.
    for (Player *player : allPlayers())
        connect(player, &Player::changed, this, &GameEngine::stateChanged);
    if (!m_resumed) {
        keepProgress();
        Q_EMIT stateChanged();
        Q_EMIT fairPlayCheckDue();
        return;
    }
    // Taken up again: the turn follows from the shots made, the shooter's row
    // open as after any turn, nothing pending.
    int made = 0;
    for (const Player *player : std::as_const(m_activePlayers))
        made += m_isPlayoff ? player->playoffShots() : player->shots();
    const int players = int(m_activePlayers.size());
    // Clamped so that kept shots beyond the limit cannot push the turn past the end. With 3
    // players on 2 holes, 4 shots made put index 1 on turn and report index 0 as the last shooter.
    m_totalShots = std::clamp(made, 0, totalShotsLimit());
    m_currentPlayerIndex = m_totalShots % players;
    if (m_totalShots > 0)
        Q_EMIT turnPassed(m_activePlayers.at((m_totalShots - 1) % players));
    if (m_totalShots < totalShotsLimit()) {
        m_reopened = false; // nothing ended: play simply goes on
        Q_EMIT stateChanged();
        Q_EMIT fairPlayCheckDue();
        return;
    }
    if (m_reopened) {
        // Back from the end: the last shooter is shown, no press is taken,
        // and the end waits for endReopened().
        m_currentPlayerIndex = (m_totalShots - 1) % players;
        // The lock refuses presses and makes lastShooter() return the current player, while
        // m_finished stays false so that correctShot() still works.
        m_inputLocked = true;
        Q_EMIT stateChanged();
        return;
    }
    // Stopped between the last shot and the end of play: the end comes now,
    // once the screen is on the stack.
    m_finished = true;
    Q_EMIT stateChanged();
    QTimer::singleShot(0, this, [this] {
        // stop() may run before this queued call does, and then the game must not end.
        if (!m_stopped)
            finishRound();
    });
}

void GameEngine::endReopened()
{
    // m_finished is set below before the result is worked out, so a second call returns here and
    // the game ends only once.
    if (!m_reopened || m_stopped || m_finished)
        return;
    m_reopened = false;
    m_inputLocked = false;
    m_finished = true;
    Q_EMIT stateChanged();
    finishRound();
}

// Runs when the player list is destroyed. The players go with it, so every pointer to them is
// dropped and the timer stopped before stateChanged() lets listeners read the state again.
void GameEngine::dropPlayers()
{
    m_players = nullptr;
    m_activePlayers.clear();
    m_activePlayersArgument.reset();
    m_turnTimer->stop();
    m_inputLocked = false;
    m_finished = true;
    Q_EMIT stateChanged();
}

void GameEngine::stop()
{
    // Set even when the engine is already finished, because start() may have queued an end that
    // checks this flag.
    m_stopped = true;
    m_turnTimer->stop();
    if (m_finished && !m_inputLocked)
        return;
    m_inputLocked = false;
    m_finished = true;
    Q_EMIT stateChanged();
}

UnfinishedGame GameEngine::progress() const
{
    UnfinishedGame game;
    game.startTime = m_startTime;
    game.totalRounds = savedRounds();
    // A playoff is kept as at least 1, because 0 is what a regular game carries.
    game.playoffRound = m_isPlayoff ? std::max(1, m_playoffRound) : 0;
    const QList<Player *> &all = allPlayers();
    for (const Player *player : all)
        game.players.append(player->state());
    // Saved as positions in the full list, the form GameStart::resume() turns back into players.
    for (Player *player : m_activePlayers)
        game.activePlayers.append(int(all.indexOf(player)));
    return game;
}

void GameEngine::keepProgress(const UnfinishedGame &game)
{
    // Without players there is nothing to resume, so an engine whose list is gone emits nothing
    // that could replace the kept game with an empty one.
    if (m_started && !game.players.isEmpty())
        Q_EMIT progressChanged(game);
}

void GameEngine::recordShot(const QString &category)
{
    const ShotCategory *shot = PointsTable::byKey(category);
    if (m_inputLocked || !m_started || m_finished || !shot)
        return;
    Player *shooter = currentPlayer();
    if (!shooter)
        return;
    const int points = shot->points;
    // Locked before the first signal, so a press made from a handler is refused. An unknown
    // category has already returned and leaves input open.
    m_inputLocked = true;
    Q_EMIT scoreAnimationRequested(points);
    const QString label = labelFor(points);
    if (m_isPlayoff)
        shooter->addPlayoffShot(points, label);
    else
        shooter->addShot(points, label);
    m_turnTimer->start();
    Q_EMIT shotRecorded();
    Q_EMIT stateChanged();
    // Kept after the shot is added. The turn index is not part of the state, so a game resumed
    // from here counts the shot and continues with the next player, even if the timer never fired.
    keepProgress();
}

void GameEngine::nextPlayer()
{
    Player *shooter = currentPlayer();
    if (!shooter)
        return;
    ++m_totalShots;
    m_currentPlayerIndex = (m_currentPlayerIndex + 1) % int(m_activePlayers.size());
    // Cleared at each turn, so every player of the last round can get the warning once for their
    // own turn.
    m_fairPlayWarningShown = false;
    Q_EMIT turnPassed(shooter);
    if (m_totalShots < totalShotsLimit()) {
        Q_EMIT stateChanged();
        Q_EMIT fairPlayCheckDue();
        return;
    }
    m_finished = true;
    Q_EMIT stateChanged();
    finishRound();
}

bool GameEngine::shouldShowFairPlayWarning() const
{
    const Player *current = currentPlayer();
    if (!current || !isLastRound() || m_isPlayoff || m_fairPlayWarningShown)
        return false;
    return std::all_of(m_activePlayers.cbegin(), m_activePlayers.cend(), [current](const Player *other) {
        // With the current player at 20, another at 24 passes (24 - 4 = 20) and one at 23 does
        // not. Widening to 64 bits keeps the subtraction from overflowing.
        return other->name() == current->name() || qint64(other->score()) - 4 >= current->score();
    });
}

bool GameEngine::checkAndShowFairPlayWarning()
{
    if (!m_started || m_finished || !shouldShowFairPlayWarning())
        return false;
    m_fairPlayWarningShown = true;
    Q_EMIT stateChanged();
    Q_EMIT fairPlayWarningRequested();
    return true;
}

void GameEngine::finishRound()
{
    if (m_isPlayoff)
        checkPlayoffResult();
    else
        checkForTieOrFinish();
}

int GameEngine::savedRounds() const
{
    // In a playoff m_totalRounds is only this hole's 1, so the regular count is used when it was
    // given.
    return m_regularTotalRounds > 0 ? m_regularTotalRounds : m_totalRounds;
}

void GameEngine::checkForTieOrFinish()
{
    // All players are compared, and a tie leads to playoff round 1. checkPlayoffResult() compares
    // only those who played the hole and counts one round further.
    decide(allPlayers(), &Player::score, false, 1);
}

void GameEngine::checkPlayoffResult()
{
    decide(m_activePlayers, &Player::playoffScore, true, m_playoffRound + 1);
}

void GameEngine::decide(const QList<Player *> &players, int (Player::*score)() const, bool inPlayoff,
                        int nextPlayoffRound)
{
    // Stable: tied players keep their entry order.
    QList<Player *> sorted = players;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [score](const Player *a, const Player *b) { return (a->*score)() < (b->*score)(); });
    // Needs at least one player; finishRound() is reached only after start() found someone to
    // play.
    const int best = (sorted.first()->*score)();
    QList<Player *> tied;
    for (Player *player : std::as_const(sorted)) {
        // Scores of 12, 9 and 9 leave two tied players and call a playoff; 12, 10 and 9 leave one,
        // who wins.
        if ((player->*score)() == best)
            tied.append(player);
    }
    if (tied.size() < 2) {
        finishGame(sorted.first(), inPlayoff);
        return;
    }
    // Kept before the signal, so the announced playoff is already stored when a listener acts on
    // the request.
    keepAnnouncedPlayoff(tied, nextPlayoffRound);
    Q_EMIT playoffRequired(GameStart::playoffHole(m_players, tied, nextPlayoffRound, m_startTime, savedRounds()));
}

void GameEngine::keepAnnouncedPlayoff(const QList<Player *> &tied, int round)
{
    UnfinishedGame game = progress();
    game.screen = UnfinishedGame::Screen::Playoff;
    game.playoffRound = round;
    game.activePlayers.clear();
    // In entry order, as the playoff screen lists them.
    const QList<Player *> &all = allPlayers();
    for (int i = 0; i < all.size(); ++i) {
        if (tied.contains(all.at(i)))
            game.activePlayers.append(i);
    }
    keepProgress(game);
}

void GameEngine::finishGame(Player *winner, bool wonInPlayoff)
{
    // The record goes out first, so it can be saved before winnerDecided() moves to the winner
    // screen.
    Q_EMIT gameFinished(record(winner, wonInPlayoff));
    Q_EMIT winnerDecided(wonInPlayoff, wonInPlayoff ? winner : nullptr);
}

GameRecord GameEngine::record(Player *winner, bool wonInPlayoff) const
{
    const QDateTime end = m_clock();
    // A clock set back during the game gives 0, not a negative length.
    const qint64 seconds = std::clamp<qint64>(m_startTime.msecsTo(end) / 1000, 0, std::numeric_limits<int>::max());
    const int rounds = savedRounds();

    GameRecord record;
    record.date = m_clock().toString(u"dd/MM/yyyy HH:mm"_s);
    record.winner = winner->name();
    record.winnerScore = winner->score();
    record.winnerShots = std::clamp(winner->shots(), 0, rounds) + winner->playoffShots();
    for (const Player *player : PlayerList::ranking(allPlayers(), wonInPlayoff, winner)) {
        // Shots beyond the regular holes are not counted, so the playoff numbering below starts
        // right after the last regular hole.
        const int gameShots = std::clamp(player->shots(), 0, rounds);
        PlayerResult result;
        result.name = player->name();
        result.score = player->score();
        result.shots = gameShots + player->playoffShots();
        result.history.reserve(player->history().size() + player->playoffHistory().size());
        for (const ShotEntry &entry : player->history())
            result.history.append(RecordedShot::of(entry));
        for (const ShotEntry &entry : player->playoffHistory()) {
            RecordedShot shot = RecordedShot::of(entry);
            // Playoff shots continue the regular numbering: after 18 game shots, playoff shot 1 is
            // recorded as hole 19, and playoffShot keeps the 1.
            shot.hole = gameShots + entry.shot;
            shot.isPlayoff = true;
            shot.playoffShot = entry.shot;
            result.history.append(std::move(shot));
        }
        record.players.append(std::move(result));
    }
    record.durationSeconds = int(seconds);
    record.wonInPlayoff = wonInPlayoff;
    record.totalRounds = rounds;
    return record;
}
