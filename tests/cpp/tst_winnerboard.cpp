/*
 * Checks how names are shortened for the podium and how a WinnerBoard ranks players. Scores are
 * made by giving real players a shot each; the board is then asked for its podium, the further
 * players and the winner. The lowest score leads, entry order settles ties, and a playoff winner
 * goes ahead of an equal score. The podium list runs from left to right as the steps stand, so
 * second place comes before first.
 */
#include "application/winnerboard.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestWinnerBoard : public QObject
{
    Q_OBJECT

    static QStringList podiumNames(const WinnerBoard &board)
    {
        QStringList names;
        // Each podium entry is a map; "player" holds a Player pointer, and "height" and "rank" are
        // read the same way further down.
        for (const QVariant &entry : board.podium())
            names << entry.toMap().value(u"player"_s).value<Player *>()->name();
        return names;
    }

private Q_SLOTS:
    void podiumName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << u"Ann"_s << u"Ann"_s;
        // Up to eight visible characters stay whole; a longer name keeps seven and gets an
        // ellipsis. "Emmanuel" has eight, while "Alexandra" has nine and becomes "Alexand…".
        QTest::newRow("eight whole") << u"Emmanuel"_s << u"Emmanuel"_s;
        QTest::newRow("nine cut") << u"Alexandra"_s << u"Alexand…"_s;
        QTest::newRow("Alexandrine") << u"Alexandrine"_s << u"Alexand…"_s;
        // U+1F3CC golfer and U+1F44D thumbs up with a skin tone: each one character.
        QTest::newRow("emoji at the cut") << u"Golfer\U0001F3CC\uFE0F\U0001F44D\U0001F3FD!"_s
                                          << u"Golfer\U0001F3CC\uFE0F…"_s;
        // Exactly eight: five for "Team " with its space, one for the joined family, one for the
        // flag and one for the exclamation mark. Counting code points would cut this name.
        QTest::newRow("emoji eight whole") << u"Team \U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F1EB\U0001F1F7!"_s
                                           << u"Team \U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F1EB\U0001F1F7!"_s;
        // A flag after an emoji is one character too.
        QTest::newRow("flag after emoji") << u"Go🏌🇫🇷🇩🇪🇮🇹🇪🇸🇵🇹x"_s
                                          << u"Go🏌🇫🇷🇩🇪🇮🇹🇪🇸…"_s;
        // Nine flags, each a pair of code points, so seven remain. A cut inside a pair would leave
        // half a flag.
        QTest::newRow("flags") << u"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EC\U0001F1E7\U0001F1EE\U0001F1F9"
                                  u"\U0001F1EA\U0001F1F8\U0001F1F5\U0001F1F9\U0001F1F3\U0001F1F1\U0001F1E7\U0001F1EA\U0001F1E6\U0001F1F9"_s
                               << u"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EC\U0001F1E7\U0001F1EE\U0001F1F9"
                                  u"\U0001F1EA\U0001F1F8\U0001F1F5\U0001F1F9\U0001F1F3\U0001F1F1…"_s;
        // Combining accents stay with their letter and do not count apart.
        QTest::newRow("accents eight whole") << u"Rene\u0301e Zo\u0308"_s << u"Rene\u0301e Zo\u0308"_s;
        // Both accents belong to the seventh letter, so the cut comes after them and not between
        // them.
        QTest::newRow("accent at the cut") << u"Gaetane\u0301\u0327lle"_s << u"Gaetane\u0301\u0327…"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void podiumName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        // The leading :: is needed, as the test slot of the same name hides the free function.
        QCOMPARE(::podiumName(name), shown);
    }

    void podiumAndFurtherLines_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("playoffWinner");
        QTest::addColumn<QStringList>("podium");
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<QStringList>("further");

        // A single player gets no podium, yet the board still has to name a winner.
        QTest::newRow("one player") << QStringList{u"Ann"_s} << QList<int>{-3} << -1 << QStringList()
                                    << QList<int>() << QStringList();
        // Bob leads with -5 and stands second in the list at height 100, with Ann to his left at
        // 70.
        QTest::newRow("two players") << QStringList{u"Ann"_s, u"Bob"_s} << QList<int>{-1, -5} << -1
                                     << QStringList{u"Ann"_s, u"Bob"_s} << QList<int>{70, 100} << QStringList();
        // Equal scores without a playoff keep entry order.
        QTest::newRow("five players") << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}
                                      << QList<int>{2, -4, 0, 0, 0} << -1 << QStringList{u"C"_s, u"B"_s, u"D"_s}
                                      << QList<int>{70, 100, 55} << QStringList{u"E"_s, u"A"_s};
        // Ann and Bob are level at -9, and entry order alone would put Ann first. The playoff
        // moves Bob to the middle step.
        QTest::newRow("playoff winner first") << QStringList{u"Ann"_s, u"Bob"_s, u"Cy"_s} << QList<int>{-9, -9, -4}
                                              << 1 << QStringList{u"Ann"_s, u"Bob"_s, u"Cy"_s}
                                              << QList<int>{70, 100, 55} << QStringList();
    }

    void podiumAndFurtherLines()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, scores);
        QFETCH(int, playoffWinner);
        QFETCH(QStringList, podium);
        QFETCH(QList<int>, heights);
        QFETCH(QStringList, further);

        PlayerList players(names);
        // One shot each makes a player's total equal to the row's score, so names and scores must
        // have the same length.
        for (int i = 0; i < scores.size(); ++i)
            players.at(i)->addShot(scores.at(i), u"shot"_s);
        WinnerBoard board;
        board.setPlayers(&players);
        board.setWonInPlayoff(playoffWinner >= 0);
        board.setPlayoffWinner(players.at(playoffWinner));

        QCOMPARE(podiumNames(board), podium);
        QCOMPARE(board.podiumCount(), podium.size());
        QList<int> shownHeights;
        QList<int> ranks;
        for (const QVariant &entry : board.podium()) {
            shownHeights << entry.toMap().value(u"height"_s).toInt();
            ranks << entry.toMap().value(u"rank"_s).toInt();
        }
        QCOMPARE(shownHeights, heights);
        // Ranks count from 0 in left-to-right order. Two players give 1, 0 and an empty podium
        // gives an empty list.
        QCOMPARE(ranks, (QList<int>{1, 0, 2}.mid(0, podium.size())));
        QStringList furtherNames;
        for (Player *player : PlayerList::fromVariantList(board.furtherPlayers()))
            furtherNames << player->name();
        QCOMPARE(furtherNames, further);
        QCOMPARE(board.furtherCount(), further.size());
        // The expected winner is the playoff winner if there is one, else the name on the middle
        // step at index 1. With no podium the fallback is the first name, so the single player Ann
        // gives index 0.
        const int first = playoffWinner >= 0 ? playoffWinner : int(names.indexOf(podium.value(1, names.first())));
        QCOMPARE(board.winner(), players.at(first));
    }

    // A playoff winner who is not one of the players cannot take anyone's place.
    void strangerAsPlayoffWinner()
    {
        PlayerList players({u"Ann"_s, u"Bob"_s});
        // Bob leads with -2 against Ann's 0, so the result must be the same as without a playoff.
        players.at(1)->addShot(-2, u"shot"_s);
        Player stranger(u"Zed"_s);
        WinnerBoard board;
        board.setPlayers(&players);
        board.setWonInPlayoff(true);
        board.setPlayoffWinner(&stranger);
        QCOMPARE(board.winner(), players.at(1));
        QCOMPARE(podiumNames(board), (QStringList{u"Ann"_s, u"Bob"_s}));
    }

    void redrawnWhenAScoreChanges()
    {
        PlayerList players({u"Ann"_s, u"Bob"_s});
        WinnerBoard board;
        board.setPlayers(&players);
        // Set up after setPlayers(), so only the signal caused by the shot is counted.
        QSignalSpy changed(&board, &WinnerBoard::changed);
        players.at(1)->addShot(-3, u"shot"_s);
        QCOMPARE(changed.count(), 1);
        // With no shots played Ann led by entry order; the one shot of -3 has to put Bob ahead.
        QCOMPARE(board.winner(), players.at(1));
    }
};

QTEST_GUILESS_MAIN(TestWinnerBoard)
#include "tst_winnerboard.moc"
