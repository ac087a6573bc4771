/*
 * Runs the game behind one screen. start() turns the screen's arguments into a GameStart,
 * prepare() swaps the constructor's inert engine for the real one and connects its signals, and
 * from then on the engine's reports drive the work. Progress and the finished game become writes
 * to the store, which is looked up anew for each of them; the remaining signals pass straight on
 * to the screen. Voice, clock and turn delay are read once, in prepare(), so setting them later
 * has no effect.
 */
#include "gamecontroller.h"

#include "applicationlog.h"
#include "l10n/translations.h"
#include "shotannouncer.h"
#include "storage/storage.h"
#include "voice.h"

using namespace Qt::StringLiterals;

// m_engine is never null: this engine without players stands in until prepare(), so stop() and
// abandon() need no check.
GameController::GameController(QObject *parent) : QObject(parent), m_engine(new GameEngine({}, {}, this)) {}

GameStart GameController::startFrom(const QVariantMap &setup)
{
    // An unset screen property arrives as undefined: treated as absent.
    const auto given = [&setup](const QString &key) {
        const QVariant value = setup.value(key);
        return value.isValid() && !value.isNull();
    };
    GameStart start;
    start.players = setup.value(u"players"_s).value<PlayerList *>();
    // With no totalRounds the default of GameStart stands; toInt() on the missing value would make
    // it 0. The fields read without this test do become 0 or false when absent.
    if (given(u"totalRounds"_s))
        start.holes = setup.value(u"totalRounds"_s).toInt();
    start.playoff = setup.value(u"isPlayoff"_s).toBool();
    start.playoffRound = setup.value(u"playoffRound"_s).toInt();
    if (given(u"activePlayers"_s))
        start.activePlayers = PlayerList::fromVariantList(setup.value(u"activePlayers"_s).toList());
    if (given(u"startTime"_s))
        start.startTime = setup.value(u"startTime"_s).toDateTime();
    start.regularHoles = setup.value(u"regularTotalRounds"_s).toInt();
    start.resumed = setup.value(u"resumed"_s).toBool();
    start.reopened = setup.value(u"reopened"_s).toBool();
    return start;
}

void GameController::start(const QVariantMap &setup)
{
    start(startFrom(setup));
}

void GameController::start(const GameStart &start)
{
    // Also returns after a separate prepare(): that caller starts the engine itself, through
    // engine().
    if (m_prepared)
        return;
    prepare(start);
    m_engine->start();
    // Comes after the engine's start, so the progress written is that of the game as taken up.
    if (m_engine->reopened())
        reopen(m_engine->progress());
}

void GameController::prepare(const GameStart &start)
{
    if (m_prepared)
        return;
    // Set before any signal goes out, so a handler of engineChanged that calls start() cannot make
    // a second engine.
    m_prepared = true;
    // Labels follow the language of the moment of each shot.
    auto *engine = new GameEngine(
        start, [](int points) { return Translations::shotLabel(points); }, this);
    engine->setTurnDelay(m_turnDelayMs);
    if (m_clock)
        engine->setClock(m_clock);
    // Connected before the engine starts, so nothing it reports while starting is lost.
    connect(engine, &GameEngine::progressChanged, this, &GameController::keepProgress);
    connect(engine, &GameEngine::gameFinished, this, &GameController::saveGame);
    connect(engine, &GameEngine::scoreAnimationRequested, this, &GameController::scoreAnimationRequested);
    connect(engine, &GameEngine::fairPlayCheckDue, this, &GameController::fairPlayCheckDue);
    connect(engine, &GameEngine::fairPlayWarningRequested, this, &GameController::fairPlayWarningRequested);
    connect(engine, &GameEngine::winnerDecided, this, &GameController::winnerDecided);
    connect(engine, &GameEngine::playoffRequired, this, &GameController::playoffRequired);
    new ShotAnnouncer(engine, m_voice ? m_voice.data() : Voice::of(this), engine);
    GameEngine *inert = m_engine;
    m_engine = engine;
    // The screen's watchers move to the new engine before it says anything.
    Q_EMIT engineChanged();
    // Deferred to the event loop, since code further up the call stack may still be using the old
    // engine.
    inert->deleteLater();
}

void GameController::setVoice(Voice *voice)
{
    m_voice = voice;
}

void GameController::stop()
{
    m_engine->stop();
}

void GameController::abandon()
{
    m_engine->stop();
    // An engine that never started has no start time to find a kept game by. The key is that time
    // in milliseconds, so a start 1.5 s after the epoch gives 1500.
    if (m_engine->started())
        forgetGameInProgress(storage(), m_engine->gameStartTime().toMSecsSinceEpoch());
}

void GameController::forgetGameInProgress(Storage *store, qint64 started)
{
    if (!store)
        return;
    store->forgetGameInProgress(store, started, [](const QString &error) {
        if (!error.isEmpty())
            qCWarning(lcGames).noquote() << u"ERROR forgetting the game in progress: "_s + error;
    });
}

void GameController::keepProgress(const UnfinishedGame &game)
{
    writeProgress(game, false);
}

void GameController::reopen(const UnfinishedGame &game)
{
    writeProgress(game, true);
}

void GameController::writeProgress(const UnfinishedGame &game, bool reopening)
{
    Storage *store = storage();
    // Without a store progress is dropped silently; only saveGame() warns about it.
    if (!store)
        return;
    const auto logged = [reopening](const QString &error) {
        if (!error.isEmpty())
            qCWarning(lcGames).noquote() << (reopening ? u"ERROR taking the game back from its end: "_s
                                                       : u"ERROR saving the game in progress: "_s) +
                                                error;
    };
    if (reopening)
        store->reopenFinishedGame(store, game, logged);
    else
        store->keepGameInProgress(store, game, logged);
}

void GameController::saveGame(const GameRecord &record)
{
    // Before the winner is announced: the winner screen shares this date.
    m_finishedDate = record.date;
    Q_EMIT finishedDateChanged();
    const PlayerList *players = m_engine->players();
    const QStringList names = players ? players->names() : QStringList();
    const int rounds = record.totalRounds;
    // Written once: the store keeps the text and counts the record as it is.
    std::optional<StoredGame> stored;
    // An exception must not leave through the signal that called this. On failure `stored` stays
    // empty and the finished game is not written, but the last session below still is.
    try {
        stored = StoredGame::of(record);
    } catch (const std::exception &e) {
        qCWarning(lcGames).noquote() << u"ERROR saving history: "_s + QString::fromUtf8(e.what());
    }
    // The game row first, then the last session: a failure of the second
    // never costs the game. Log lines follow on this thread.
    Storage *storage = this->storage();
    if (!storage) {
        qCWarning(lcGames).noquote() << u"ERROR saving history: nowhere to store it"_s;
        return;
    }
    if (stored) {
        // The finished game in, the game in progress out, in one transaction.
        const qint64 key = m_engine->gameStartTime().toMSecsSinceEpoch();
        // The key is the start time abandon() also uses, so the entry removed is the one kept for
        // this game.
        storage->saveFinishedGame(storage, *stored, key, [](const FinishedGames::Saved &saved) {
            if (saved.ok)
                qCInfo(lcGames).noquote()
                    << u"Save history: true ("_s + QString::number(saved.count) + u" games)"_s;
            else
                qCWarning(lcGames).noquote() << u"ERROR saving history: "_s + saved.error;
        });
    }
    // The path is copied into the callback now, so the warning needs neither the controller nor
    // the store later. The callback's `stored` is a success flag that hides the optional of the
    // same name.
    storage->keepLastSession(storage, names, rounds, [preferences = storage->preferencesPath()](bool stored) {
        if (!stored)
            qCWarning(lcGames).noquote() << u"ERROR saving last session: could not write "_s + preferences;
    });
}
