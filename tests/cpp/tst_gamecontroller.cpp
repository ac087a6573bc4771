/*
 * Plays games shot by shot through GameController and its GameEngine, then checks the scores, turn
 * order, ties, signals and what was written to disk. A fresh folder, Storage and settable clock
 * are set up before each test function or data row. The usual path is to build a controller from a
 * GameStart, attach signal spies or a GameScreenState, call start(), press shots while the event
 * loop runs, and then read the result back. A playoff hole is a new controller over the same
 * PlayerList. Writes have to be waited for before the files are read, so the reading helpers do
 * that themselves.
 */
#include "application/gamecontroller.h"
#include "domain/gamerecord.h"
#include "domain/pointstable.h"
#include "application/gamescreenstate.h"
#include "application/leaderboardmodel.h"
#include "application/statisticsmodel.h"
#include "storage/prefkeys.h"
#include "l10n/translations.h"
#include "storage/historydatabase.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"
#include "domain/unfinishedgame.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Hole = QList<int>;

// Turns a list of players held as variants into their names in the same order, so that a failed
// comparison prints names and not pointers.
QStringList namesOf(const QVariantList &players)
{
    QStringList names;
    for (const Player *player : PlayerList::fromVariantList(players))
        names << player->name();
    return names;
}

} // namespace

// The fixture shared by all tests here. Controllers and player lists are locals of the tests, with
// the list declared before the controller that uses it: locals die in reverse order, so the engine
// goes before its players, and both go before init() replaces the Storage they were given.
class TestGameController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder;
    QString m_store; // the preference file in m_folder
    std::unique_ptr<Storage> m_storage;
    // A fixed start makes stored texts predictable: it appears in a record as "07/03/2026 17:20".
    const QDateTime m_start{QDate(2026, 3, 7), QTime(17, 20, 0)};
    // What the controllers read as the current time. It stands still until a test moves it, and
    // init() puts it back.
    QDateTime m_now = m_start;

    // A controller whose engine is made but not started, so that a test can watch it first.
    struct TestGame
    {
        std::unique_ptr<GameController> controller;
        // Null for an empty TestGame, such as one after reset(). The arrow and star operators
        // below go through this without a check, so they need a live controller. Writing engine->x
        // reaches the engine, while engine.controller->x reaches the controller, which has signals
        // of its own such as playoffRequired.
        GameEngine *get() const { return controller ? controller->engine() : nullptr; }
        GameEngine *operator->() const { return get(); }
        GameEngine &operator*() const { return *get(); }
        void reset() { controller.reset(); }
    };

    // The one place where controllers are made. Delay, storage and clock are all set before
    // prepare(), so the engine is made with them in place. The caller still has to call start(),
    // which leaves room to attach spies that must see what start() itself emits.
    TestGame makeGame(const GameStart &start, int delayMs = 0)
    {
        TestGame game{std::make_unique<GameController>()};
        game.controller->setTurnDelay(delayMs);
        game.controller->setStorage(m_storage.get());
        // The lambda reads m_now through this at the time of the call, so a test can move the
        // clock of a controller that already exists.
        game.controller->setClock([this] { return m_now; });
        game.controller->prepare(start);
        return game;
    }

    // A regular game from its first turn. Setting playoff flips just that flag on a new game,
    // without the tied players or hole number that makePlayoffEngine supplies.
    TestGame makeEngine(PlayerList *players, int rounds, int delayMs = 0, bool playoff = false)
    {
        GameStart start = GameStart::newGame(players, rounds);
        start.playoff = playoff;
        return makeGame(start, delayMs);
    }

    // Starts directly on a playoff hole, without playing the tie that leads to it. The turn delay
    // is 0, and start is the time the whole game began, not the time of this hole.
    TestGame makePlayoffEngine(PlayerList *players, const QVariantList &tied, int round, const QDateTime &start,
                               int regularRounds)
    {
        return makeGame(GameStart::playoffHole(players, PlayerList::fromVariantList(tied), round, start, regularRounds));
    }

    // One press, then wait until the turn has passed.
    static void shoot(GameEngine &engine, int points)
    {
        // Turns points into a button key through the points table. The result is used unchecked,
        // so points must be a value the table holds.
        engine.recordShot(PointsTable::byPoints(points)->key);
        // The lock is expected even with a delay of 0: the turn passes later, from the event loop,
        // and not inside recordShot(). Tests that act between a press and its turn change rely on
        // this.
        QVERIFY(engine.inputLocked());
        // Runs the event loop until the turn has passed. The 2000 ms limit has to stay above the
        // longest delay a test uses with this helper, which includes defaultTurnDelayMs.
        QTRY_VERIFY_WITH_TIMEOUT(!engine.inputLocked(), 2000);
    }
    static void shootAll(GameEngine &engine, const QList<int> &points)
    {
        for (int p : points) {
            shoot(engine, p);
            // A failed QVERIFY inside shoot() returns from shoot() alone, so the failure has to be
            // asked for here. Without this the remaining shots would be pressed on a game already
            // out of step.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Waits for the writes asked for so far and the log lines they left.
    void settle() const
    {
        m_storage->wait();
        // Log lines reach this thread as queued calls. They are delivered after the wait, because
        // delivering them first would miss those posted by writes still running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    // Reads the finished games through a database object of its own, so the result is what reached
    // the disk and not what the controller holds in memory.
    QStringList storedHistory() const
    {
        settle();
        return HistoryDatabase(m_storage->historyPath(), m_store).games().texts();
    }
    // No finished game and no last session; the game in progress may be kept.
    bool nothingStored() const
    {
        settle();
        // Two places are checked: the preference file, which holds the last session, must not
        // exist at all, and the history must have no finished game.
        return !QFile::exists(m_store) && HistoryDatabase(m_storage->historyPath(), m_store).games().texts().isEmpty();
    }
    // The game in progress as read back from disk, or an empty optional when none is kept. Each
    // call waits and reads again, so two calls can differ if play went on between them.
    std::optional<UnfinishedGame> kept() const
    {
        settle();
        return HistoryDatabase(m_storage->historyPath(), m_store).gameInProgress().read();
    }
    // Points the fixture at another folder. Controllers made earlier hold a plain pointer to the
    // old Storage, which is destroyed here, so call this before making one.
    void useFolder(const QString &folder)
    {
        m_folder = folder;
        m_storage = std::make_unique<Storage>(m_folder);
        m_store = m_storage->preferencesPath();
    }

private Q_SLOTS:
    // Stored labels are the English texts.
    void initTestCase() { QVERIFY(Translations::install(u"en"_s)); }

    // Qt Test runs this before each test function, and before each row of a data-driven one.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Function name and row name together give every run its own folder, so nothing stored by
        // one row is seen by the next. Without a data row the tag is null, which gives an empty
        // last part.
        useFolder(m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + u"/"_s
                                 + QString::fromLatin1(QTest::currentDataTag())));
        m_now = m_start;
    }

    void secondPressWithinLockIgnored()
    {
        PlayerList list({u"Anna"_s, u"Ben"_s});
        auto engine = makeEngine(&list, 2, GameEngine::defaultTurnDelayMs);
        GameScreenState view;
        // The view is attached before start() so that it follows the game from the first turn.
        view.setEngine(engine.get());
        engine->start();
        Player *anna = list.at(0);
        Player *ben = list.at(1);
        QSignalSpy popups(engine.get(), &GameEngine::scoreAnimationRequested);

        view.setShowGreenMenu(true);
        QElapsedTimer clock;
        clock.start();
        engine->recordShot(u"green_flag"_s);
        QVERIFY(!view.showGreenMenu()); // back to the main grid
        // The second press must fall inside the lock, so this wait has to stay shorter than
        // defaultTurnDelayMs.
        QTest::qWait(300);
        engine->recordShot(u"water"_s);
        QCOMPARE(anna->shots(), 1);
        // The green flag shot alone counts, -4. Had the water press been taken too, Anna would
        // have two shots and a score of -2.
        QCOMPARE(anna->score(), -4);
        QCOMPARE(ben->shots(), 0);
        QCOMPARE(engine->currentPlayer(), anna); // the header still shows the shooter
        QCOMPARE(popups.count(), 1);

        QTRY_COMPARE(engine->currentPlayer(), ben);
        // The clock was started just before the press, so this shows that the turn did not pass
        // early.
        QVERIFY(clock.elapsed() >= GameEngine::defaultTurnDelayMs);
        QCOMPARE(engine->totalShots(), 1);
        QCOMPARE(view.expandedIndex(), 0); // Anna's row, first on the board
        // The lock is over, so the next press is taken and goes to Ben.
        shoot(*engine, 2);
        QCOMPARE(ben->shots(), 1);
    }

    void destroyedWithinLockDoesNothing()
    {
        PlayerList list({u"Solo"_s});
        auto engine = makeEngine(&list, 1, GameEngine::defaultTurnDelayMs);
        engine->start();
        QSignalSpy winner(engine.get(), &GameEngine::winnerDecided);
        QSignalSpy playoff(engine.controller.get(), &GameController::playoffRequired);
        engine->recordShot(u"green_out"_s); // the last shot of the game
        // Part of the delay goes by first, so the controller is destroyed while the end of the
        // game is still pending.
        QTest::qWait(300);
        engine.reset();
        // Waits beyond the moment the turn would have passed. A timer that outlived the engine
        // would fire in this time.
        QTest::qWait(GameEngine::defaultTurnDelayMs + 300);
        QCOMPARE(winner.count(), 0);
        QCOMPARE(playoff.count(), 0);
        QVERIFY(nothingStored()); // nothing saved, not even the last session
    }

    // The screen left within the delay after the last shot: the turn never
    // passes, nothing is saved, the stack is not moved.
    void abandonedWithinLockDoesNothing()
    {
        PlayerList list({u"Ann"_s, u"Bob"_s});
        auto engine = makeEngine(&list, 1, GameEngine::defaultTurnDelayMs);
        engine->start();
        QSignalSpy winner(engine.get(), &GameEngine::winnerDecided);
        QSignalSpy playoff(engine.controller.get(), &GameController::playoffRequired);
        QSignalSpy fairPlay(engine.get(), &GameEngine::fairPlayCheckDue);
        shoot(*engine, -4);
        // Ann's turn change has already asked for a fair play check. Clearing the spy makes the
        // later count of 0 speak of Bob's shot alone.
        fairPlay.clear();
        engine->recordShot(u"fairway"_s); // Bob's shot ends the game...
        // Stops 100 ms short of the turn change. The full delay waited after abandon() then
        // carries the test well past the moment it was due.
        QTest::qWait(GameEngine::defaultTurnDelayMs - 100);
        engine.controller->abandon(); // ...but the screen is left first
        QTest::qWait(GameEngine::defaultTurnDelayMs);
        QCOMPARE(winner.count(), 0);
        QCOMPARE(playoff.count(), 0);
        QCOMPARE(fairPlay.count(), 0);
        // Bob's shot is already on his own list, as the check of his shots below shows, but the
        // engine's total moves on with the turn, which never passed.
        QCOMPARE(engine->totalShots(), 1);
        QVERIFY(!QFile::exists(m_store));
        // And no press is taken afterwards.
        engine->recordShot(u"green_out"_s);
        QCOMPARE(list.at(1)->shots(), 1);
        QVERIFY(!engine->inputLocked());
    }

    // After every change the game in progress is kept as play will stand once
    // the turn has passed; the end of the game removes it.
    void keepsGameInProgress()
    {
        PlayerList list({u"A"_s, u"B"_s});
        auto engine = makeEngine(&list, 2, GameEngine::defaultTurnDelayMs);
        engine->start();
        // start() alone already keeps the game, before any shot.
        QCOMPARE(kept(), engine->progress());
        QCOMPARE(kept()->turn(), 0);

        engine->recordShot(u"green_flag"_s); // kept before the turn passes
        std::optional<UnfinishedGame> game = kept();
        QVERIFY(engine->inputLocked());
        QVERIFY(game);
        QCOMPARE(game->players.at(0).history, (QList<ShotEntry>{{u"Green – flag circle"_s, -4, 1}}));
        // The kept turn is 1, Ben's place in the list here being B's, although the engine is still
        // locked on A's turn. A game taken up from this state does not ask A to shoot again.
        QCOMPARE(game->turn(), 1);
        QCOMPARE(game->startTime, m_start);
        QTRY_VERIFY(!engine->inputLocked());

        // The lock on the first shot is over. From here on no delay is needed, as the remaining
        // steps look at states after the turn has passed.
        engine->setTurnDelay(0);
        // Replaces A's first shot, -4, by one of -3. The kept game must follow a correction as
        // well as a press.
        engine->correctShot(list.at(0), 0, u"green_yellow"_s);
        QCOMPARE(kept()->players.at(0).score, -3);
        // Shots go B 0, A 0, B -3. A ends on -3 + 0 and B on 0 - 3, which is a tie on -3.
        shootAll(*engine, {0, 0, -3}); // A -3, B -3: a tie
        game = kept();
        // A tie keeps the game with the playoff screen as the place to return to, naming hole 1
        // and the positions of both tied players.
        QCOMPARE(game->screen, UnfinishedGame::Screen::Playoff);
        QCOMPARE(game->playoffRound, 1);
        QCOMPARE(game->activePlayers, (QList<int>{0, 1}));
        QVERIFY(nothingStored());

        // The same list goes on into the playoff hole, so the regular scores stay and the playoff
        // scores are counted beside them.
        auto hole = makePlayoffEngine(&list, PlayerList::toVariantList(list.players()), 1, m_start, 2);
        hole->start();
        QCOMPARE(kept()->screen, UnfinishedGame::Screen::Game);
        QCOMPARE(kept()->isPlayoff(), true);
        shoot(*hole, -2);
        QCOMPARE(kept()->players.at(0).playoffScore, -2);
        shoot(*hole, -1); // A wins the playoff
        // With the winner known, the kept game is gone and one finished record takes its place.
        QVERIFY(!kept());
        QCOMPARE(storedHistory().size(), 1);
    }

    // A game ends once: a correction lands before the end (and the end uses
    // it) or is refused; the record agrees with the scores left on screen,
    // and nothing stays kept as in progress.
    void correctionAroundTheEnd_data()
    {
        QTest::addColumn<bool>("afterEnd");
        QTest::addColumn<QString>("winner");
        QTest::addColumn<int>("annScore");
        // Ann has -4 and Bob's shot is the last. Corrected in time, Ann goes to 2 and Bob wins;
        // corrected too late, her -4 stands and so does her win.
        QTest::newRow("within the turn delay") << false << u"Bob"_s << 2;
        QTest::newRow("once the end has begun") << true << u"Ann"_s << -4;
    }
    void correctionAroundTheEnd()
    {
        QFETCH(bool, afterEnd);
        QFETCH(QString, winner);
        QFETCH(int, annScore);
        PlayerList list({u"Ann"_s, u"Bob"_s});
        auto engine = makeEngine(&list, 1);
        engine->start();
        shoot(*engine, -4);
        // shoot() is not used here because it would wait for the turn to pass. With a delay of 0
        // the end still needs the event loop, so when afterEnd is false the correction below comes
        // first.
        engine->recordShot(u"fairway"_s); // the last shot; the end follows the turn delay
        if (afterEnd)
            QTRY_VERIFY(engine->finished());
        engine->correctShot(list.at(0), 0, u"water"_s);
        // In the row where the end has not begun, this is what lets it happen. In the other row it
        // holds at once.
        QTRY_VERIFY(engine->finished());
        QCOMPARE(list.at(0)->score(), annScore);
        const QStringList stored = storedHistory();
        QCOMPARE(stored.size(), 1);
        // Date and winner open the stored text, so comparing the beginning is enough to see who
        // was recorded as the winner.
        const QString start = u"{\"date\":\"07/03/2026 17:20\",\"winner\":\""_s + winner + u'"';
        QVERIFY2(stored.first().startsWith(start), qPrintable(stored.first()));
        QVERIFY(!kept());
    }

    // Abandon forgets the game in progress; a screen merely left keeps it.
    void abandonForgetsGameInProgress()
    {
        PlayerList list({u"A"_s, u"B"_s});
        auto engine = makeEngine(&list, 2);
        engine->start();
        shoot(*engine, 1);
        // stop() stands for leaving the screen: the kept game has to survive it, and just
        // abandon() after it removes it.
        engine->stop();
        QVERIFY(kept());
        engine.controller->abandon();
        QVERIFY(!kept());
    }

    void resumesWhereItStood_data()
    {
        QTest::addColumn<int>("rounds");
        QTest::addColumn<QList<int>>("regular");
        QTest::addColumn<QList<int>>("playoff"); // shots of playoff hole 1, if one is played
        QTest::addColumn<QString>("turn");
        QTest::addColumn<bool>("ends");
        // Four shots by three players: A, B and C play hole 1, A opens hole 2, and B is next.
        QTest::newRow("hole 2, B to play") << 3 << QList<int>{-1, 0, 1, -2} << QList<int>{} << u"B"_s << false;
        // A and B tie on -2 after one hole while C has 0. A has then taken the first playoff shot,
        // so B is to play.
        QTest::newRow("playoff hole, B to play") << 1 << QList<int>{-2, -2, 0} << QList<int>{-1} << u"B"_s << false;
        // The last press was C's and no turn is left. The scores -1, 0 and 1 give A the win
        // without a playoff.
        QTest::newRow("all shots in") << 1 << QList<int>{-1, 0, 1} << QList<int>{} << QString() << true;
    }
    // A kept game taken up again by a new engine: same turn, the last
    // shooter's row open, nothing pending; with all shots in, play ends at once.
    void resumesWhereItStood()
    {
        QFETCH(int, rounds);
        QFETCH(QList<int>, regular);
        QFETCH(QList<int>, playoff);
        QFETCH(QString, turn);
        QFETCH(bool, ends);

        // The last press is stopped before its turn passes, as a kill would.
        const auto playStopping = [](GameEngine &engine, const QList<int> &presses) {
            shootAll(engine, presses.mid(0, presses.size() - 1));
            // A minute is far longer than the test runs, so the last turn cannot pass on its own.
            // The press is on disk all the same, since a game is kept before its turn passes.
            engine.setTurnDelay(60000);
            engine.recordShot(PointsTable::byPoints(presses.last())->key);
        };
        PlayerList first({u"A"_s, u"B"_s, u"C"_s});
        auto engine = makeEngine(&first, rounds);
        engine->start();
        TestGame hole;
        if (playoff.isEmpty()) {
            playStopping(*engine, regular);
        } else {
            shootAll(*engine, regular);
            QVariantList tied;
            for (Player *p : first.players())
                if (p->score() == -2)
                    tied << QVariant::fromValue(p);
            hole = makePlayoffEngine(&first, tied, 1, engine->gameStartTime(), rounds);
            hole->start();
            playStopping(*hole, playoff);
        }
        // Read before the engines are destroyed, and used afterwards as the sole source for the
        // new player list and game.
        const std::optional<UnfinishedGame> game = kept();
        QVERIFY(game);
        engine.reset();
        hole.reset();

        PlayerList list(game->players);
        // The list is rebuilt from the kept players and has to outlive the resumed engine, which
        // works on it.
        auto resumed = makeGame(GameStart::resume(&list, *game));
        QSignalSpy winner(resumed.get(), &GameEngine::winnerDecided);
        QSignalSpy fairPlay(resumed.get(), &GameEngine::fairPlayCheckDue);
        GameScreenState view;
        view.setEngine(resumed.get());
        resumed->start();
        // Taking up a game must not change it: what the engine would keep now equals what was
        // read.
        QCOMPARE(resumed->progress(), *game);
        QVERIFY(!resumed->inputLocked());
        if (ends) {
            // Even with all shots in, the end comes from the event loop and not inside start(),
            // which is why the checks above still see the game as it was kept.
            QTRY_COMPARE(winner.count(), 1);
            QVERIFY(!kept());
            QCOMPARE(storedHistory().size(), 1);
            return;
        }
        QCOMPARE(resumed->currentPlayer()->name(), turn);
        QCOMPARE(fairPlay.count(), 1);
        // The row of the player who shot last is open.
        const Player *last = list.at(game->activePlayers.at((game->totalShots() - 1) % game->activePlayers.size()));
        QCOMPARE(resumed->sortedPlayers().at(view.expandedIndex()), last);
        QVERIFY(!view.showGreenMenu());
        // Gives the event loop time to run something left pending, so that the count of 0 below
        // means something.
        QTest::qWait(50);
        QCOMPARE(winner.count(), 0);
    }

    void unreadableGameInProgress_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Each row changes one value of a game in which A has taken one shot of -4 and B is next.
        // Here A claims two shots with one in the history.
        QTest::newRow("a shot too many") << uR"("shots":1,)"_s << uR"("shots":2,)"_s;
        // The history adds up to -4, so a score of -3 contradicts it.
        QTest::newRow("score does not add up") << uR"("score":-4,)"_s << uR"("score":-3,)"_s;
        QTest::newRow("points not in the table") << uR"("points":-4,)"_s << uR"("points":-5,)"_s;
        // One shot by two players puts the turn at 1, so 0 does not fit.
        QTest::newRow("turn") << uR"("turn":1,)"_s << uR"("turn":0,)"_s;
        // There are two players, at positions 0 and 1, so 2 points past the end.
        QTest::newRow("player out of range") << uR"("activePlayers":[0,1])"_s << uR"("activePlayers":[0,2])"_s;
        QTest::newRow("holes") << uR"("totalRounds":2,)"_s << uR"("totalRounds":0,)"_s;
    }
    // Only a game in progress that adds up is read back.
    void unreadableGameInProgress()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        PlayerList list({u"A"_s, u"B"_s});
        auto engine = makeEngine(&list, 2, GameEngine::defaultTurnDelayMs);
        engine->start();
        engine->recordShot(u"green_flag"_s);
        const QString text = engine->progress().toText();
        QCOMPARE(UnfinishedGame::fromText(text), engine->progress());
        // Guards the test itself: if the written form changed and the text to replace were not
        // found, the replacement would do nothing and the test would examine an unharmed game.
        QVERIFY2(text.contains(from), qPrintable(text));
        QString problem;
        QVERIFY(!UnfinishedGame::fromText(QString(text).replace(from, to), &problem));
        QVERIFY(!problem.isEmpty());
    }

    void turnOrderAndRound_data()
    {
        QTest::addColumn<int>("playerCount");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("shots");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("round");
        QTest::addColumn<bool>("lastRound");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<int>("shownRound");
        QTest::newRow("start") << 3 << 9 << 0 << 0 << 1 << false << false << 1;
        QTest::newRow("third turn of hole 1") << 3 << 9 << 2 << 2 << 1 << false << false << 1;
        // With 4 shots by 3 players, 4 % 3 = 1 gives the second player, and 4 / 3 + 1 = 2 gives
        // the hole.
        QTest::newRow("hole 2 after 4 shots") << 3 << 9 << 4 << 1 << 2 << false << false << 2;
        QTest::newRow("last hole") << 2 << 3 << 5 << 1 << 3 << true << false << 3;
        // Until the screen is replaced the header keeps naming the last hole.
        QTest::newRow("all 6 shots in") << 2 << 3 << 6 << 0 << 4 << false << true << 3;
        QTest::newRow("one player, one hole") << 1 << 1 << 1 << 0 << 2 << false << true << 1;
    }
    void turnOrderAndRound()
    {
        QFETCH(int, playerCount);
        QFETCH(int, rounds);
        QFETCH(int, shots);
        QStringList names;
        for (int i = 0; i < playerCount; ++i)
            names << u"P%1"_s.arg(i);
        PlayerList list(names);
        auto engine = makeEngine(&list, rounds);
        engine->start();
        QSignalSpy winner(engine.get(), &GameEngine::winnerDecided);
        QCOMPARE(engine->totalShotsLimit(), playerCount * rounds);
        for (int i = 0; i < shots; ++i) {
            QCOMPARE(engine->currentPlayer(), list.at(i % playerCount)); // entry order
            // P0 takes -1 on each hole and the others 0, so there is a sole leader at the end. A
            // tie would lead to a playoff and winnerDecided would not be counted.
            shoot(*engine, i % playerCount == 0 ? -1 : 0); // P0 leads
        }
        QTEST(engine->currentPlayerIndex(), "current");
        QTEST(engine->currentRound(), "round");
        QTEST(engine->isLastRound(), "lastRound");
        QTEST(engine->shownRound(), "shownRound");
        QTEST(engine->finished(), "finished");
        QCOMPARE(winner.count(), engine->finished() ? 1 : 0);
        for (int i = 0; i < playerCount; ++i)
            QCOMPARE(list.at(i)->shots(), shots / playerCount + (i < shots % playerCount ? 1 : 0));

        // After the end no press records anything.
        engine->recordShot(u"hole_in_one"_s);
        if (engine->finished()) {
            QVERIFY(!engine->inputLocked());
            QCOMPARE(list.at(0)->shots(), rounds);
        }
    }

    void fairPlay_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("scores"); // the first player is about to shoot
        QTest::addColumn<int>("rounds");
        QTest::addColumn<bool>("playoff");
        QTest::addColumn<bool>("shown");
        const QStringList three{u"Anna"_s, u"Ben"_s, u"Carl"_s};
        // The lead is counted against the next best score: -7 - (-11) = 4 brings the warning,
        // while the 3 of the row below does not.
        QTest::newRow("lead of 4") << three << QList<int>{-11, -7, -6} << 1 << false << true;
        QTest::newRow("lead of 3") << three << QList<int>{-10, -7, -6} << 1 << false << false;
        // A lead of 20 does not matter while the hole being played is 1 of 2.
        QTest::newRow("not the last hole") << three << QList<int>{-20, 0, 0} << 2 << false << false;
        // With nobody to compare with, a score of 0 on the last hole is enough.
        QTest::newRow("single player") << QStringList{u"Anna"_s} << QList<int>{0} << 1 << false << true;
        QTest::newRow("playoff mode never") << three << QList<int>{-20, 0, 0} << 1 << true << false;
        // The second Anna also has -11, which would make the lead 0. Players with the shooter's
        // name are left out, so the comparison is with Ben: -7 - (-11) = 4.
        QTest::newRow("same name counts as the shooter")
            << QStringList{u"Anna"_s, u"Anna"_s, u"Ben"_s} << QList<int>{-11, -11, -7} << 1 << false << true;
    }
    void fairPlay()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, scores);
        QFETCH(int, rounds);
        QFETCH(bool, playoff);
        PlayerList list(names);
        for (int i = 0; i < scores.size(); ++i)
            list.at(i)->addShot(scores.at(i), u"earlier"_s);
        auto engine = makeEngine(&list, rounds, 0, playoff);
        QSignalSpy due(engine.get(), &GameEngine::fairPlayCheckDue);
        QSignalSpy warning(engine.get(), &GameEngine::fairPlayWarningRequested);
        engine->start();
        // start() emits this directly. The test then makes the check itself, in place of the
        // screen.
        QCOMPARE(due.count(), 1); // the check after the first frame

        QTEST(engine->checkAndShowFairPlayWarning(), "shown");
        QTEST(warning.count() == 1, "shown");
        QTEST(engine->fairPlayWarningShown(), "shown");
        // The second call returns false in every row, also where the first one showed the warning,
        // because that turn has had its warning.
        QVERIFY(!engine->checkAndShowFairPlayWarning()); // once per turn
    }

    void fairPlayLeaderOnlyOncePerTurn()
    {
        PlayerList list({u"Anna"_s, u"Ben"_s});
        list.at(0)->addShot(-12, u"earlier"_s);
        list.at(1)->addShot(-5, u"earlier"_s);
        auto engine = makeEngine(&list, 1);
        QSignalSpy due(engine.get(), &GameEngine::fairPlayCheckDue);
        engine->start();
        QVERIFY(engine->checkAndShowFairPlayWarning());
        shoot(*engine, 0);
        QCOMPARE(due.count(), 2); // again after the turn change
        // The turn change clears the flag, so the false result below comes from the scores: Ben
        // has -5 against Anna's -12.
        QVERIFY(!engine->fairPlayWarningShown());
        QVERIFY(!engine->checkAndShowFairPlayWarning()); // Ben does not lead
    }

    void playoffLeaderboard()
    {
        PlayerList list({u"A"_s, u"B"_s, u"C"_s});
        list.at(0)->addShot(-10, u"x"_s);
        list.at(1)->addShot(-10, u"x"_s);
        list.at(2)->addShot(-3, u"x"_s);
        // The regular game is not played. A and B are tied on -10 through the shots added above,
        // and C stays outside the playoff.
        auto engine = makePlayoffEngine(&list, PlayerList::toVariantList({list.at(0), list.at(1)}), 1, m_start, 1);
        GameScreenState view;
        // Checks the model's signals and indexes against Qt's model rules while rows change below,
        // and reports a breach as a test failure.
        QAbstractItemModelTester tester(view.leaderboard(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        view.setEngine(engine.get());
        engine->start();
        // What each row shows: name, score text, tag, whether it opens.
        const auto rows = [&view] {
            const LeaderboardModel *model = view.leaderboard();
            QStringList shown;
            for (int i = 0; i < model->rowCount(); ++i) {
                const QModelIndex at = model->index(i);
                shown << u"%1 %2%3%4"_s.arg(at.data(LeaderboardModel::NameRole).toString(),
                                            at.data(LeaderboardModel::ScoreTextRole).toString(),
                                            at.data(LeaderboardModel::InPlayoffRole).toBool() ? u" tag"_s : u""_s,
                                            at.data(LeaderboardModel::CanOpenRole).toBool() ? u" opens"_s : u""_s);
            }
            return shown;
        };
        // Playoff players show their playoff score, 0 and not -10, and stand above C, whose -3 is
        // the regular score. No row opens yet, as nobody has shot on this hole.
        QCOMPARE(rows(), (QStringList{u"A 0 tag"_s, u"B 0 tag"_s, u"C -3"_s}));
        QSignalSpy changed(view.leaderboard(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(view.leaderboard(), &QAbstractItemModel::modelReset);
        shoot(*engine, -1);
        QCOMPARE(rows(), (QStringList{u"A -1 tag opens"_s, u"B 0 tag"_s, u"C -3"_s}));
        QVERIFY(!changed.isEmpty());
        // A shot has to arrive as changed data. A reset would make an attached view build all its
        // rows anew.
        QCOMPARE(reset.count(), 0);
        QCOMPARE(namesOf(engine->property("sortedPlayers").toList()), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
        QCOMPARE(view.expandedIndex(), 0);
        shoot(*engine, -4);
        // B's -4 beats A's -1, so the two change places. C stays last, since it is not compared
        // with the playoff scores.
        QCOMPARE(namesOf(engine->property("sortedPlayers").toList()), (QStringList{u"B"_s, u"A"_s, u"C"_s}));
        QCOMPARE(rows(), (QStringList{u"B -4 tag opens"_s, u"A -1 tag opens"_s, u"C -3"_s}));
        QCOMPARE(view.expandedIndex(), 0); // B's row, at its new place
        QCOMPARE(engine->holesPlayed(list.at(2)), 0);
        QVERIFY(!engine->canExpand(list.at(2))); // not in the playoff
    }

    // A tap opens or closes a row that can open and does nothing else; a
    // correction that reorders leaves the open position where it is.
    void rowTaps_data()
    {
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<int>("open");
        QTest::newRow("none") << QList<int>{} << 0;              // the shooter's row after the turn
        QTest::newRow("close") << QList<int>{0} << -1;
        QTest::newRow("reopen") << QList<int>{0, 0} << 0;
        QTest::newRow("other row") << QList<int>{2} << 2;
        QTest::newRow("no shot yet") << QList<int>{1} << 0;      // Carl has not shot
        QTest::newRow("outside") << QList<int>{-1, 3} << 0;
    }
    void rowTaps()
    {
        QFETCH(QList<int>, taps);
        QFETCH(int, open);
        PlayerList list({u"Anna"_s, u"Ben"_s, u"Carl"_s});
        auto engine = makeEngine(&list, 2);
        GameScreenState view;
        view.setEngine(engine.get());
        engine->start();
        // Anna takes 1 and Ben -4 while Carl has not shot and stands at 0. That puts Ben at
        // position 0, Carl at 1 and Anna at 2, and opens Ben's row as the last shooter's.
        shootAll(*engine, {1, -4}); // Ben, Carl, Anna
        for (int position : taps)
            view.toggleRow(position);
        QCOMPARE(view.expandedIndex(), open);
        // The model's open role must agree with expandedIndex. For -1 no row may be open.
        for (int i = 0; i < view.leaderboard()->rowCount(); ++i)
            QCOMPARE(view.leaderboard()->index(i).data(LeaderboardModel::OpenRole).toBool(), i == open);

        engine->correctShot(list.at(0), 0, u"hole_in_one"_s); // Anna now first
        // The open place is a position, not a player: with 0 open, the row showing is now Anna's
        // where it was Ben's.
        QCOMPARE(view.expandedIndex(), open);
    }

    void tiesAndPlayoffs_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<QList<int>>("regular");        // every turn of the regular game
        QTest::addColumn<QList<Hole>>("playoffHoles");   // every turn of each playoff hole
        QTest::addColumn<QList<QStringList>>("tied");    // who plays each playoff hole
        QTest::addColumn<QStringList>("ranking");        // the stored order
        QTest::addColumn<QList<int>>("storedPlayoffShots"); // playoff objects per stored player
        const QStringList abc{u"A"_s, u"B"_s, u"C"_s};
        // A and B reach -8 - 1 = -9 and C -4 + 0 = -4. Hole 1 ties on -2, then B's -3 beats A's
        // -1. The stored count for A and B is 1 each, not 2, because a new playoff hole clears the
        // shots of the one before.
        QTest::newRow("-9 -9 -4, tie again, B wins hole 2")
            << abc << 2 << QList<int>{-8, -8, -4, -1, -1, 0} << QList<Hole>{{-2, -2}, {-1, -3}}
            << QList<QStringList>{{u"A"_s, u"B"_s}, {u"A"_s, u"B"_s}} << QStringList{u"B"_s, u"A"_s, u"C"_s}
            << QList<int>{1, 1, 0};
        // All three reach -9. C's 0 drops out on hole 1 and keeps that one playoff shot, so each
        // player is stored with 1.
        QTest::newRow("three tied, one out after hole 1")
            << abc << 2 << QList<int>{-8, -8, -8, -1, -1, -1} << QList<Hole>{{-4, -4, 0}, {-1, -8}}
            << QList<QStringList>{abc, {u"A"_s, u"B"_s}} << QStringList{u"B"_s, u"A"_s, u"C"_s}
            << QList<int>{1, 1, 1};
        // A tie on 0 counts like a tie on another score. The playoff shots 1, 2 and -1 rank C, A,
        // B.
        QTest::newRow("all on 0 go into the playoff")
            << abc << 1 << QList<int>{0, 0, 0} << QList<Hole>{{1, 2, -1}} << QList<QStringList>{abc}
            << QStringList{u"C"_s, u"A"_s, u"B"_s} << QList<int>{1, 1, 1};
        QTest::newRow("one player wins alone") << QStringList{u"A"_s} << 2 << QList<int>{2, 2}
                                              << QList<Hole>{} << QList<QStringList>{} << QStringList{u"A"_s}
                                              << QList<int>{0};
    }
    void tiesAndPlayoffs()
    {
        QFETCH(QStringList, names);
        QFETCH(int, rounds);
        QFETCH(QList<int>, regular);
        QFETCH(QList<Hole>, playoffHoles);
        QFETCH(QList<QStringList>, tied);
        QFETCH(QStringList, ranking);
        QFETCH(QList<int>, storedPlayoffShots);

        PlayerList list(names);
        auto engine = makeEngine(&list, rounds);
        engine->start();
        const QDateTime start = engine->gameStartTime();
        QSignalSpy playoff(engine.controller.get(), &GameController::playoffRequired);
        QSignalSpy winner(engine.get(), &GameEngine::winnerDecided);
        shootAll(*engine, regular);
        if (QTest::currentTestFailed())
            return;

        for (int hole = 0; hole < playoffHoles.size(); ++hole) {
            QCOMPARE(winner.count(), 0);
            // The spy holds one entry at the start of each hole: from the regular game the first
            // time, later copied over from the hole just played.
            QCOMPARE(playoff.count(), 1);
            const GameStart given = playoff.takeFirst().at(0).value<GameStart>();
            QVERIFY(given.playoff);
            QCOMPARE(namesOf(given.activePlayerList()), tied.at(hole)); // entry order
            QCOMPARE(given.playoffRound, hole + 1);
            QCOMPARE(given.startTime, start);
            QCOMPARE(given.regularHoles, rounds);
            QVERIFY(nothingStored()); // nothing saved while the playoff runs

            // Players out of the playoff keep what their last playoff hole left.
            QHash<Player *, QList<ShotEntry>> before;
            for (Player *p : list.players())
                before.insert(p, p->playoffHistory());
            // The next hole starts from the value given, as the screens hand it on.
            auto next = makeGame(given);
            next->start();
            for (Player *p : list.players()) {
                if (next->activePlayers().contains(p))
                    QCOMPARE(p->playoffShots(), 0);
                else
                    QCOMPARE(p->playoffHistory(), before.value(p));
            }
            // Moving next in destroys the previous controller, so the outer spies hear nothing
            // more. The spies below listen to the new one, and their entries are copied out
            // because they die with this pass of the loop.
            engine = std::move(next);
            playoff.clear();
            QSignalSpy nextPlayoff(engine.controller.get(), &GameController::playoffRequired);
            QSignalSpy nextWinner(engine.get(), &GameEngine::winnerDecided);
            shootAll(*engine, playoffHoles.at(hole));
            if (QTest::currentTestFailed())
                return;
            for (const auto &signal : std::as_const(nextPlayoff))
                playoff.append(signal);
            for (const auto &signal : std::as_const(nextWinner))
                winner.append(signal);
        }
        QCOMPARE(playoff.count(), 0);
        QCOMPARE(winner.count(), 1);
        const bool inPlayoff = !playoffHoles.isEmpty();
        // The signal carries whether a playoff decided the game and, if so, the winner. Without a
        // playoff the player is null.
        QCOMPARE(winner.first().at(0).toBool(), inPlayoff);
        Player *playoffWinner = qvariant_cast<Player *>(winner.first().at(1));
        QCOMPARE(playoffWinner ? playoffWinner->name() : QString(), inPlayoff ? ranking.first() : QString());

        const QStringList stored = storedHistory();
        QCOMPARE(stored.size(), 1);
        const GameRecord record = GameRecord::fromText(stored.first());
        QCOMPARE(record.winner, ranking.first());
        QCOMPARE(record.wonInPlayoff, inPlayoff);
        QCOMPARE(record.totalRounds, rounds);
        // The winner's shots count the regular holes plus the one playoff shot that is kept: 2 + 1
        // = 3 in the first row, although B played two playoff holes.
        QCOMPARE(record.winnerShots, rounds + (inPlayoff ? 1 : 0));
        QCOMPARE(qsizetype(record.players.size()), ranking.size());
        for (qsizetype i = 0; i < ranking.size(); ++i) {
            const auto &entry = record.players.at(i);
            QCOMPARE(entry.name, ranking.at(i));
            int playoffObjects = 0;
            for (const RecordedShot &shot : entry.history)
                playoffObjects += shot.isPlayoff ? 1 : 0;
            QCOMPARE(playoffObjects, storedPlayoffShots.at(i));
            QCOMPARE(entry.shots, rounds + playoffObjects);
        }
        settle();
        // The last session is written with the finished game, with the names in entry order and
        // the regular number of holes.
        QCOMPARE(PreferenceStore(m_store).getStringList(PrefKeys::lastPlayerNames), std::optional(names));
        QCOMPARE(PreferenceStore(m_store).getInt(PrefKeys::lastTotalRounds), std::optional(rounds));
    }

    void annaBenCarlRecord()
    {
        QFile expectedFile(QStringLiteral(MT_TEST_DATA_DIR "/anna-ben-carl.json"));
        QVERIFY(expectedFile.open(QIODevice::ReadOnly));
        const QByteArray expected = expectedFile.readAll().trimmed();

        PlayerList list({u"Anna"_s, u"Ben"_s, u"Carl"_s});
        auto engine = makeEngine(&list, 9);
        engine->start();
        QSignalSpy playoff(engine.controller.get(), &GameController::playoffRequired);
        // Anna and Ben both add up to -6 and Carl to -2, so Anna and Ben go into the playoff.
        const QList<int> anna{-4, 0, 0, -1, 1, 0, -2, 0, 0};
        const QList<int> ben{-1, -1, -1, -1, -1, -1, 0, 0, 0};
        const QList<int> carl{0, 0, -1, 0, -1, 0, 0, 0, 0};
        for (int hole = 0; hole < 9; ++hole)
            shootAll(*engine, {anna.at(hole), ben.at(hole), carl.at(hole)});
        QCOMPARE(playoff.count(), 1);

        auto hole = makeGame(playoff.first().at(0).value<GameStart>());
        hole->start();
        // Set before the last shot, because the time of the end is read when the game ends.
        m_now = m_start.addSecs(2742).addMSecs(999); // 18:05:42.999 rounds down
        // Qt Test fails the test if this message does not come, so it also shows that the save was
        // reported. It is delivered by the wait inside storedHistory().
        QTest::ignoreMessage(QtInfoMsg, "Save history: true (1 games)");
        shootAll(*hole, {-1, -3});

        const QStringList stored = storedHistory();
        QCOMPARE(stored.size(), 1);
        // Compared byte for byte, so a change in key order, number format or labels of the stored
        // text shows up here.
        QCOMPARE(stored.first().toUtf8(), expected);
    }

    // A finished game reaches the statistics, read through a sound model.
    void statisticsFollowSavedGame()
    {
        PlayerList list({u"Ann"_s, u"Bob"_s});
        auto engine = makeEngine(&list, 1);
        engine->start();
        shootAll(*engine, {-4, 0});
        settle();
        StatisticsModel model;
        model.setStorage(m_storage.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.load();
        // load() does not have its rows ready on return, so the event loop runs until they are
        // there.
        QTRY_VERIFY(model.loaded());
        QCOMPARE(model.rowCount(), 2);
        // The sum over both rows is checked, so the test does not depend on which player comes
        // first.
        QCOMPARE(model.index(0).data(StatisticsModel::GamesWonRole).toInt() + model.index(1).data(StatisticsModel::GamesWonRole).toInt(), 1);
    }

    void unwritableStoreStillEndsGame()
    {
        QFile blocker(m_dir.filePath(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A plain file stands where the parent folder should be, so the folder cannot be created
        // and neither the history nor the preferences can be written.
        useFolder(m_dir.filePath(u"blocker/sub"_s));
        PlayerList list({u"Anna"_s});
        auto engine = makeEngine(&list, 1);
        engine->start();
        QSignalSpy winner(engine.get(), &GameEngine::winnerDecided);
        // The expected messages are registered before the shot that causes them. Each one must
        // come, or the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^ERROR opening history: "_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^ERROR saving history: "_s));
        QTest::ignoreMessage(QtWarningMsg, "ERROR saving last session: could not write " + m_store.toUtf8());
        shoot(*engine, -1);
        // The winner is still announced when nothing can be saved.
        QCOMPARE(winner.count(), 1);
        // Waits so that the failed writes have logged their messages before the test function
        // returns and the list of expected ones is checked.
        settle();
    }

    void formatScore_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << u"0"_s;
        QTest::newRow("one") << 1 << u"+1"_s;
        QTest::newRow("positive") << 7 << u"+7"_s;
        QTest::newRow("negative") << -7 << u"-7"_s;
    }
    void formatScore()
    {
        QFETCH(int, score);
        // The leading colons are needed: inside the class the plain name means this slot, not the
        // function being tested.
        QTEST(::formatScore(score), "text");
    }
};

QTEST_GUILESS_MAIN(TestGameController)
#include "tst_gamecontroller.moc"
