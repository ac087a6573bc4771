/*
 * Plays short scripted games through real GameController objects and compares the sentences that
 * reach a fake speaker with a fixed list per language. Each data row names a language, a scenario
 * and the expected sentences; spoken() installs the language, plays the matching shots and then
 * checks text and language codes together. One Storage serves all rows, while init() empties the
 * speaker and builds a new Voice before each row. The language has to be installed before play
 * starts, because the sentences are produced while the shots are recorded.
 */
#include "fakespeaker.h"

#include "application/gamecontroller.h"
#include "application/voice.h"
#include "domain/pointstable.h"
#include "l10n/translations.h"
#include "storage/storage.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// What the voice says through a game, a correction and a playoff, in each
// language, heard by a fake speaker.
class TestShotAnnouncer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Storage> m_storage;
    // Declared before m_voice, which is given its address: members are destroyed in reverse order,
    // so the voice goes before the speaker it points to.
    FakeSpeaker m_speaker;
    std::unique_ptr<Voice> m_voice;

    // The caller owns the returned controller and must hold it for as long as it uses the engine.
    // Storage and voice are passed as plain pointers and stay owned by the test class. They are
    // set before start(), so the game has both from its first turn.
    std::unique_ptr<GameController> play(const GameStart &start)
    {
        auto controller = std::make_unique<GameController>();
        controller->setTurnDelay(0);
        controller->setStorage(m_storage.get());
        controller->setVoice(m_voice.get());
        controller->start(start);
        return controller;
    }

    // Each press, then the turn passing (or the end).
    static void shoot(GameEngine *engine, const QList<int> &points)
    {
        // Input is locked as soon as a shot is recorded and opens again once the turn has passed,
        // so the next shot has to wait for that. Two seconds is only the upper limit, as the turn
        // delay is 0. Each value must exist in the points table, because the lookup result is
        // dereferenced directly.
        for (int p : points) {
            engine->recordShot(PointsTable::byPoints(p)->key);
            QVERIFY(engine->inputLocked());
            QTRY_VERIFY_WITH_TIMEOUT(!engine->inputLocked(), 2000);
        }
    }

private Q_SLOTS:
    void initTestCase() { m_storage = std::make_unique<Storage>(m_dir.path()); }
    void init()
    {
        // The speaker outlives the rows, so sentences left from one row would otherwise be counted
        // in the next.
        m_speaker.said.clear();
        m_speaker.languages.clear();
        m_voice = std::make_unique<Voice>(nullptr);
        m_voice->setSpeaker(&m_speaker);
        m_voice->setSpeakShots(true);
    }
    void cleanupTestCase()
    {
        m_storage.reset();
        Translations::install(u"en"_s);
    }

    void spoken_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("expected");

        // Two holes: Anna -4 and -3, Ben 0 and +2; Anna wins on -7.
        QTest::newRow("en game") << u"en"_s << u"game"_s
            << QStringList{u"Anna, minus 4"_s, u"Ben's turn"_s, u"Ben, zero"_s, u"Anna's turn"_s,
                           u"Anna, minus 3"_s, u"Ben's turn"_s, u"Ben, plus 2"_s, u"Anna wins on minus 7"_s};
        QTest::newRow("fr game") << u"fr"_s << u"game"_s
            << QStringList{u"Anna, moins 4"_s, u"À Ben de jouer"_s, u"Ben, zéro"_s, u"À Anna de jouer"_s,
                           u"Anna, moins 3"_s, u"À Ben de jouer"_s, u"Ben, plus 2"_s, u"Anna gagne avec moins 7"_s};
        // Each shot yields two sentences: its own score, then whose turn it is, or the winner
        // after the last shot. The score spoken is that of the single shot, so Anna's second reads
        // minus 3, and her total of minus 7 comes only at the end.
        QTest::newRow("de game") << u"de"_s << u"game"_s
            << QStringList{u"Anna, minus 4"_s, u"Ben ist dran"_s, u"Ben, null"_s, u"Anna ist dran"_s,
                           u"Anna, minus 3"_s, u"Ben ist dran"_s, u"Ben, plus 2"_s, u"Anna gewinnt mit minus 7"_s};

        // Hole 1: Anna -1, Ben -2; Anna's hole 1 corrected to -2, then once
        // more to the same points, which changes nothing and says nothing.
        QTest::newRow("en correction") << u"en"_s << u"correction"_s
            << QStringList{u"Anna, minus 1"_s, u"Ben's turn"_s, u"Ben, minus 2"_s, u"Anna's turn"_s,
                           u"Anna's hole 1 is now minus 2"_s};
        QTest::newRow("fr correction") << u"fr"_s << u"correction"_s
            << QStringList{u"Anna, moins 1"_s, u"À Ben de jouer"_s, u"Ben, moins 2"_s, u"À Anna de jouer"_s,
                           u"Correction pour Anna : trou 1, moins 2"_s};
        // Five sentences: two for each of the two shots and one for the correction. A repeat that
        // was not ignored would add a sixth.
        QTest::newRow("de correction") << u"de"_s << u"correction"_s
            << QStringList{u"Anna, minus 1"_s, u"Ben ist dran"_s, u"Ben, minus 2"_s, u"Anna ist dran"_s,
                           u"Korrektur für Anna: Loch 1, minus 2"_s};

        // One hole, all three on -2: a playoff hole that Anna wins with -4.
        QTest::newRow("en playoff") << u"en"_s << u"playoff"_s
            << QStringList{u"Anna, minus 2"_s, u"Ben's turn"_s, u"Ben, minus 2"_s, u"Carl's turn"_s,
                           u"Carl, minus 2"_s, u"Anna, Ben, and Carl go to a playoff"_s,
                           u"Anna, minus 4"_s, u"Ben's turn"_s, u"Ben, minus 1"_s, u"Carl's turn"_s,
                           u"Carl, zero"_s, u"Anna wins the playoff"_s};
        QTest::newRow("fr playoff") << u"fr"_s << u"playoff"_s
            << QStringList{u"Anna, moins 2"_s, u"À Ben de jouer"_s, u"Ben, moins 2"_s, u"À Carl de jouer"_s,
                           u"Carl, moins 2"_s, u"Anna, Ben et Carl vont en play-off"_s,
                           u"Anna, moins 4"_s, u"À Ben de jouer"_s, u"Ben, moins 1"_s, u"À Carl de jouer"_s,
                           u"Carl, zéro"_s, u"Anna remporte le play-off"_s};
        // Six sentences per hole, twelve in all. The third shot of the first hole is followed by
        // the playoff sentence instead of a turn.
        QTest::newRow("de playoff") << u"de"_s << u"playoff"_s
            << QStringList{u"Anna, minus 2"_s, u"Ben ist dran"_s, u"Ben, minus 2"_s, u"Carl ist dran"_s,
                           u"Carl, minus 2"_s, u"Anna, Ben und Carl gehen ins Stechen"_s,
                           u"Anna, minus 4"_s, u"Ben ist dran"_s, u"Ben, minus 1"_s, u"Carl ist dran"_s,
                           u"Carl, null"_s, u"Anna gewinnt das Stechen"_s};

        // The switch off: the same game says nothing.
        QTest::newRow("switch off") << u"en"_s << u"off"_s << QStringList{};
    }
    void spoken()
    {
        QFETCH(QString, code);
        QFETCH(QString, scenario);
        QFETCH(QStringList, expected);
        QVERIFY(Translations::install(code));
        // Overrides the true set by init(), for the "off" scenario alone.
        m_voice->setSpeakShots(scenario != u"off"_s);

        QStringList names{u"Anna"_s, u"Ben"_s};
        if (scenario == u"playoff"_s)
            names << u"Carl"_s;
        // Both games of the playoff scenario point to this list, so it is declared ahead of the
        // controllers and outlives them.
        PlayerList players(names);
        if (scenario == u"playoff"_s) {
            const auto game = play(GameStart::newGame(&players, 1));
            shoot(game->engine(), {-2, -2, -2});
            const auto playoff = play(GameStart::playoffHole(&players, players.players(), 1,
                                                             game->engine()->gameStartTime(), 1));
            shoot(playoff->engine(), {-4, -1, 0});
        } else if (scenario == u"correction"_s) {
            // With two holes the game is still open after two shots, so Anna's turn is announced
            // rather than a winner, and the correction falls in a running game.
            const auto game = play(GameStart::newGame(&players, 2));
            shoot(game->engine(), {-1, -2});
            // Holes count from 0 here and from 1 in speech: index 0 is spoken as hole 1. The key
            // green_orange is worth -2, replacing Anna's -1.
            game->engine()->correctShot(players.at(0), 0, u"green_orange"_s);
            game->engine()->correctShot(players.at(0), 0, u"green_orange"_s);
        } else {
            // Serves both "game" and "off", so the silent row plays exactly the shots that are
            // spoken in the other.
            const auto game = play(GameStart::newGame(&players, 2));
            shoot(game->engine(), {-4, 0, -3, 2});
        }
        // Joined into one string, so a failure shows the sentences in sequence and not just the
        // first differing entry.
        QCOMPARE(m_speaker.said.join(u" / "_s), expected.join(u" / "_s));
        // One language code is expected per sentence, which for the "off" row means an empty list.
        QCOMPARE(m_speaker.languages, QStringList(expected.size(), code));
    }
};

QTEST_MAIN(TestShotAnnouncer)
#include "tst_shotannouncer.moc"
