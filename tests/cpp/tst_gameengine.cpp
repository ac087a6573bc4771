/*
 * Plays short games without any screen and checks what the engine reports. A test wraps a
 * PlayerList in a GameStart, builds an engine from it, then drives it with start() and shots while
 * Events logs the signals to compare. Engines in one test may share a PlayerList, so shots and
 * scores carry over from a regular game into a playoff hole or a reopened game. The fixed clock
 * has to be in place before start(), and the next shot has to wait until the input lock lifts.
 */
#include "domain/gameengine.h"
#include "domain/pointstable.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Handed to the engines as their source of label texts: -4 gives "L-4", the form the expected
// histories use.
QString label(int points)
{
    return u"L"_s + QString::number(points);
}

// Every signal the engine gives, in the order it gave them.
struct Events
{
    // One word per signal, all kinds mixed, so the sequence between kinds can be compared; the
    // other lists keep what the signals carried.
    QStringList order;
    QList<UnfinishedGame> progress;
    QList<GameRecord> records;
    QList<QList<Player *>> tied;
    QList<GameStart> playoffs;

    // The lambdas capture this and the connections name no receiver object, so destroying an
    // Events does not cut them. It must stay at its address, uncopied, for as long as the engine
    // may still give signals.
    explicit Events(GameEngine &engine)
    {
        QObject::connect(&engine, &GameEngine::progressChanged, [this](const UnfinishedGame &game) {
            order << u"progress"_s;
            progress << game;
        });
        QObject::connect(&engine, &GameEngine::gameFinished, [this](const GameRecord &record) {
            order << u"finished"_s;
            records << record;
        });
        QObject::connect(&engine, &GameEngine::winnerDecided, [this] { order << u"winner"_s; });
        QObject::connect(&engine, &GameEngine::playoffRequired, [this](const GameStart &next) {
            order << u"playoff"_s;
            // activePlayers is optional in a GameStart; without it an empty list is logged, which
            // keeps tied and playoffs the same length.
            tied << next.activePlayers.value_or(QList<Player *>());
            playoffs << next;
        });
    }
};

} // namespace

// The rules alone: driven through a start value and watched through signals.
class TestGameEngine : public QObject
{
    Q_OBJECT

    const QDateTime m_start{QDate(2026, 3, 7), QTime(17, 20, 0)};

    // Call this before start(): the start time is read from the clock set here, 17:20:00 plus 65
    // seconds, so 17:21:05. The lambda reads m_start through this, which outlives the engines
    // local to a test.
    void prepare(GameEngine &engine) const
    {
        engine.setTurnDelay(0);
        engine.setClock([this] { return m_start.addSecs(65); });
    }
    // Plays the shots in turn order, one per player. The points must be in the table, since the
    // lookup result is dereferenced at once. A failed wait returns from this helper only, not from
    // the calling test.
    static void shootAll(GameEngine &engine, const QList<int> &points)
    {
        for (int p : points) {
            engine.recordShot(PointsTable::byPoints(p)->key);
            // Even with a delay of 0 the lock is still on when recordShot() returns. QTRY_VERIFY
            // runs the event loop until it lifts; without that wait the next press would come too
            // early.
            QTRY_VERIFY(!engine.inputLocked());
        }
    }

private Q_SLOTS:
    void finishedGameLeavesAsRecord()
    {
        PlayerList list({u"Ann"_s, u"Bob"_s});
        GameEngine engine(GameStart::newGame(&list, 1), label);
        prepare(engine);
        Events events(engine);
        engine.start();
        QCOMPARE(events.progress.size(), 1);
        QCOMPARE(events.progress.last().startTime, QDateTime(m_start.addSecs(65)));

        engine.recordShot(u"green_flag"_s);
        // Kept at once, as play stands once the turn has passed.
        QCOMPARE(events.progress.size(), 2);
        QCOMPARE(events.progress.last().turn(), 1);
        QCOMPARE(events.progress.last().players.at(0).history, (QList<ShotEntry>{{u"L-4"_s, -4, 1}}));
        QTRY_VERIFY(!engine.inputLocked());
        shootAll(engine, {0});

        // One progress comes from start() and one from each of the two shots; the record then goes
        // out before the winner is announced. Ann wins with -4 against 0, as the lower score is
        // the better one.
        QCOMPARE(events.order, (QStringList{u"progress"_s, u"progress"_s, u"progress"_s, u"finished"_s, u"winner"_s}));
        const GameRecord &record = events.records.first();
        QCOMPARE(record.winner, u"Ann"_s);
        QCOMPARE(record.totalRounds, 1);
        // The clock stands still at 17:21:05, so start and end are the same moment.
        QCOMPARE(record.durationSeconds, 0);
        QCOMPARE(QString::fromStdString(record.toJson().at("players").at(0).at("history").dump()),
                 uR"([{"label":"L-4","points":-4,"shot":1}])"_s);
    }

    // A tie: the announced playoff is kept first, then the hole is asked for;
    // a playoff hole made from those values is played by the tied alone.
    void tieAnnouncesPlayoff()
    {
        PlayerList list({u"Ann"_s, u"Bob"_s, u"Cy"_s});
        GameEngine engine(GameStart::newGame(&list, 1), label);
        prepare(engine);
        Events events(engine);
        engine.start();
        // Ann and Cy share the best score, -2, and Bob is out with 0.
        shootAll(engine, {-2, 0, -2});
        QCOMPARE(events.order.mid(events.order.size() - 2), (QStringList{u"progress"_s, u"playoff"_s}));
        QCOMPARE(events.progress.last().screen, UnfinishedGame::Screen::Playoff);
        // The kept state names the tied by their index in the list, while the signal below hands
        // out the player pointers themselves.
        QCOMPARE(events.progress.last().activePlayers, (QList<int>{0, 2}));
        QCOMPARE(events.tied.first(), (QList<Player *>{list.at(0), list.at(2)}));
        // The hole is played from the start the engine gave.
        const GameStart &next = events.playoffs.first();
        QCOMPARE(next.players, &list);
        QVERIFY(next.playoff);
        QCOMPARE(next.playoffRound, 1);
        QCOMPARE(next.startTime, engine.gameStartTime());
        QCOMPARE(next.regularHoles, 1);

        GameEngine hole(next, label);
        prepare(hole);
        Events playoff(hole);
        hole.start();
        QCOMPARE(hole.currentPlayer(), list.at(0));
        shootAll(hole, {-1, 0});
        QCOMPARE(playoff.records.size(), 1);
        QCOMPARE(playoff.records.first().winner, u"Ann"_s);
        QVERIFY(playoff.records.first().wonInPlayoff);
        // Bob is still in the shared list but takes no part in the hole, so it must not count a
        // playoff shot for him.
        QCOMPARE(list.at(1)->playoffShots(), 0);
    }

    void resumesFromKeptGame_data()
    {
        QTest::addColumn<QList<int>>("regular");
        QTest::addColumn<QList<int>>("playoff");
        // Three shots fill hole 1 and the fourth opens hole 2. In the other row A and B tie at -2
        // and A has played the playoff shot. Both therefore stop with B, index 1, to shoot.
        QTest::newRow("regular hole 2") << QList<int>{-1, 0, 1, -2} << QList<int>{};
        QTest::newRow("playoff hole") << QList<int>{-2, -2, 0} << QList<int>{-1};
    }
    // A game made from its kept state stands where the first one stood.
    void resumesFromKeptGame()
    {
        QFETCH(QList<int>, regular);
        QFETCH(QList<int>, playoff);
        PlayerList list({u"A"_s, u"B"_s, u"C"_s});
        // The playoff row needs a single hole so that its three shots end in a tie; the other row
        // needs holes left over after its four shots.
        GameEngine engine(GameStart::newGame(&list, playoff.isEmpty() ? 3 : 1), label);
        prepare(engine);
        Events events(engine);
        engine.start();
        shootAll(engine, regular);
        UnfinishedGame kept = events.progress.last();
        std::unique_ptr<GameEngine> hole;
        if (!playoff.isEmpty()) {
            hole = std::make_unique<GameEngine>(
                GameStart::playoffHole(&list, events.tied.first(), 1, engine.gameStartTime(), 1), label);
            prepare(*hole);
            Events holeEvents(*hole);
            hole->start();
            shootAll(*hole, playoff);
            // Copied out here because holeEvents ends with this block.
            kept = holeEvents.progress.last();
        }

        // A second list built from the kept players alone, so the resumed engine cannot lean on
        // the objects the first engine changed.
        PlayerList again(kept.players);
        GameEngine resumed(GameStart::resume(&again, kept), label);
        resumed.start();
        QCOMPARE(resumed.progress(), kept);
        QCOMPARE(resumed.currentPlayer(), again.at(1));
    }

    // A press and a correction hand on a category; the engine alone gives its
    // points and label, and a key the table does not hold records nothing.
    void categoryGivesPointsAndLabel_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("points");
        QTest::newRow("hole in one") << u"hole_in_one"_s << true << -8;
        QTest::newRow("water") << u"water"_s << true << 2;
        QTest::newRow("unknown key") << u"green"_s << false << 0;
        QTest::newRow("points as text") << u"-4"_s << false << 0;
        QTest::newRow("empty") << QString() << false << 0;
    }
    void categoryGivesPointsAndLabel()
    {
        QFETCH(QString, category);
        QFETCH(bool, known);
        QFETCH(int, points);
        PlayerList list({u"Ann"_s, u"Bob"_s});
        GameEngine engine(GameStart::newGame(&list, 2), label);
        prepare(engine);
        engine.start();
        // Attached after start(), so its progress is not counted: a known category then gives
        // exactly one, an unknown one none.
        Events events(engine);

        engine.recordShot(category);
        QCOMPARE(engine.inputLocked(), known);
        QCOMPARE(events.progress.size(), known ? 1 : 0);
        QCOMPARE(list.at(0)->history(), (known ? QList<ShotEntry>{{label(points), points, 1}} : QList<ShotEntry>{}));
        QCOMPARE(list.at(0)->score(), points);
        QTRY_VERIFY(!engine.inputLocked());

        // After a known category the turn has passed to Bob; after an unknown one Ann is still to
        // shoot.
        Player *shooter = engine.currentPlayer();
        shootAll(engine, {0});
        // For an unknown key the correction must leave the shot of 0 points as it was. Those rows
        // carry points 0, so the expected entry is "L0", 0; for water it becomes "L2", 2.
        engine.correctShot(shooter, 0, category);
        QCOMPARE(shooter->history(), (QList<ShotEntry>{{label(points), points, 1}}));
    }

    // The newest shot's maker, for Backspace: during its turn's pause, after
    // it, and none before the first shot or in a playoff.
    void lastShooter()
    {
        PlayerList list({u"Ann"_s, u"Bob"_s});
        GameEngine engine(GameStart::newGame(&list, 2), label);
        // A delay above 0 keeps the turn's pause open while the first check after the shot is
        // made.
        engine.setTurnDelay(50);
        engine.start();
        QCOMPARE(engine.lastShooter(), nullptr);
        engine.recordShot(u"green_flag"_s);
        QCOMPARE(engine.lastShooter(), list.at(0));
        QTRY_VERIFY(!engine.inputLocked());
        QCOMPARE(engine.lastShooter(), list.at(0));
        shootAll(engine, {0});
        QCOMPARE(engine.lastShooter(), list.at(1));

        GameEngine hole(GameStart::playoffHole(&list, {list.at(0), list.at(1)}, 1, engine.gameStartTime(), 2), label);
        prepare(hole);
        hole.start();
        shootAll(hole, {0});
        // Both players have regular shots in this shared list and one has just played the hole,
        // yet no last shooter is given.
        QCOMPARE(hole.lastShooter(), nullptr);
    }

    // A finished game taken back from its end: nothing ends and no press is
    // taken until endReopened(), the last shot can be corrected meanwhile, and
    // the end then follows the shots as they stand.
    void reopenedGameEndsAgain()
    {
        PlayerList list({u"Ann"_s, u"Bob"_s});
        GameEngine first(GameStart::newGame(&list, 1), label);
        prepare(first);
        Events before(first);
        first.start();
        shootAll(first, {-1, 0});
        QCOMPARE(before.records.size(), 1);

        GameStart start = GameStart::resume(&list, first.progress());
        // Set before the engine is built, since the constructor takes the start value.
        start.reopened = true;
        GameEngine engine(start, label);
        prepare(engine);
        Events events(engine);
        engine.start();
        QVERIFY(engine.reopened());
        QVERIFY(!engine.finished());
        QCOMPARE(engine.lastShooter(), list.at(1));
        // The turn stays with Bob, who made the last shot, instead of moving on.
        QCOMPARE(engine.currentPlayer(), list.at(1));
        engine.recordShot(u"hole_in_one"_s);
        QCOMPARE(list.at(1)->shots(), 1);
        QVERIFY(events.order.isEmpty());

        // Bob goes from 0 to -4 and passes Ann's -1. The correction gives progress only; the new
        // winner is not announced before endReopened().
        engine.correctShot(list.at(1), 0, u"green_flag"_s);
        QCOMPARE(events.order, QStringList{u"progress"_s});
        engine.endReopened();
        QCOMPARE(events.order, (QStringList{u"progress"_s, u"finished"_s, u"winner"_s}));
        QCOMPARE(events.records.last().winner, u"Bob"_s);
        // A second call must not end the game again, so the record count stays at 1.
        engine.endReopened();
        QCOMPARE(events.records.size(), 1);
    }
};

// No window is needed, but the turn delay needs the event loop of a core application.
QTEST_GUILESS_MAIN(TestGameEngine)
#include "tst_gameengine.moc"
