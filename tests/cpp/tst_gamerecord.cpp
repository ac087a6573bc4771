/*
 * Checks how a game record is read from JSON text and written out again, as text and as a map for
 * the screens. Reading is table driven: a row gives the text, whether it is readable and the
 * values expected from it. A text counts as unreadable when fromText() throws, so its rows end in
 * the catch block and their remaining columns are never compared. Missing and null fields take
 * defaults, but a value of the wrong type rejects the whole text.
 */
#include "domain/gamerecord.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class TestGameRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("winnerScore");
        QTest::addColumn<QString>("winner");
        QTest::addColumn<int>("playerCount");
        QTest::addColumn<bool>("wonInPlayoff");
        constexpr int max = std::numeric_limits<int>::max();
        // Fractions are cut toward zero, which the next row settles: -3.9 gives -3, where rounding
        // down would give -4.
        QTest::newRow("3.9 reads 3") << QByteArray(R"({"players":[],"winnerScore":3.9})") << true << 3 << QString() << 0 << false;
        QTest::newRow("-3.9 reads -3") << QByteArray(R"({"players":[],"winnerScore":-3.9})") << true << -3 << QString() << 0 << false;
        // The players list is the one key a record needs; the rows with "{}" and with null players
        // are refused for want of it.
        QTest::newRow("only an empty players list")
            << QByteArray(R"({"players":[]})") << true << 0 << QString() << 0 << false;
        QTest::newRow("nulls read as absent")
            << QByteArray(R"({"date":null,"winner":null,"winnerScore":null,"players":[],"wonInPlayoff":null})") << true
            << 0 << QString() << 0 << false;
        // Unknown keys are passed over inside a player as well as at the top, whatever their
        // values hold.
        QTest::newRow("other keys ignored")
            << QByteArray("{\"winner\":\"Zoë \\\"Q\\\" \\\\ 🏌\",\"players\":[{\"name\":\"x\",\"odd\":[1,{}]}],\"wonInPlayoff\":true,\"extra\":{\"a\":1}}")
            << true << 0 << u"Zoë \"Q\" \\ 🏌"_s << 1 << true;
        // 1e300 does not fit an int and is held at the largest one. The rounds are not compared
        // here; they only must not make the text unreadable.
        QTest::newRow("huge numbers held at the int range")
            << QByteArray(R"({"players":[],"winnerScore":1e300,"totalRounds":-99999999999999999999})") << true << max << QString()
            << 0 << false;
        QTest::newRow("string score") << QByteArray(R"({"players":[],"winnerScore":"3"})") << false << 0 << QString() << 0 << false;
        QTest::newRow("empty object") << "{}"_ba << false << 0 << QString() << 0 << false;
        QTest::newRow("players null") << QByteArray(R"({"players":null})") << false << 0 << QString() << 0 << false;
        QTest::newRow("players an object") << QByteArray(R"({"players":{}})") << false << 0 << QString() << 0 << false;
        QTest::newRow("player entry not an object") << QByteArray(R"({"players":[{}, 1]})") << false << 0 << QString() << 0 << false;
        QTest::newRow("flag as a number") << QByteArray(R"({"players":[],"wonInPlayoff":1})") << false << 0 << QString() << 0 << false;
        QTest::newRow("date as a number") << QByteArray(R"({"players":[],"date":7})") << false << 0 << QString() << 0 << false;
        // The brackets are balanced, so this is well-formed JSON and only its depth of 100000 can
        // be the reason to refuse it.
        const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
        QTest::newRow("nested too deeply") << "{\"players\":[{\"h\":" + deep + "}]}" << false << 0 << QString() << 0
                                           << false;
        QTest::newRow("not an object") << "[]"_ba << false << 0 << QString() << 0 << false;
        QTest::newRow("not JSON") << QByteArray(R"({"players":[)") << false << 0 << QString() << 0 << false;
    }
    void fromText()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, readable);
        GameRecord record;
        // Either way out checks the flag: a readable text that throws fails in the catch block,
        // and an unreadable one that is accepted fails after it.
        try {
            record = GameRecord::fromText(QString::fromUtf8(text));
        } catch (const std::exception &) {
            QVERIFY(!readable);
            return;
        }
        QVERIFY(readable);
        QTEST(record.winnerScore, "winnerScore");
        QTEST(record.winner, "winner");
        QTEST(int(record.players.size()), "playerCount");
        QTEST(record.wonInPlayoff, "wonInPlayoff");
        // No readable row gives these three fields a value, so they must keep their defaults.
        QCOMPARE(record.winnerShots, 0);
        QCOMPARE(record.durationSeconds, 0);
        QCOMPARE(record.date, QString());
    }

    void toJsonKeepsKeyOrder()
    {
        GameRecord record;
        record.date = u"07/03/2026 18:05"_s;
        record.winner = u"<b>Ann</b>"_s;
        record.winnerScore = -12;
        record.winnerShots = 9;
        record.durationSeconds = 61;
        record.totalRounds = 9;
        // Comparing the dumped bytes makes the order of the keys count. It also shows that empty
        // players are written as a list, that false is written out, and that markup in a name
        // stays as it is.
        QCOMPARE(QByteArray::fromStdString(record.toJson().dump()),
                 QByteArray(R"({"date":"07/03/2026 18:05","winner":"<b>Ann</b>","winnerScore":-12,"winnerShots":9,)"
                            R"("players":[],"durationSeconds":61,"wonInPlayoff":false,"totalRounds":9})"));
    }

    void toVariantMapForScreens()
    {
        const GameRecord record = GameRecord::fromText(QString::fromUtf8(
            R"({"winner":"A","players":[{"name":"A","score":-3,"history":[{"label":"x","points":-3,"shot":1,"isPlayoff":true}]}]})"));
        const QVariantMap map = record.toVariantMap();
        QCOMPARE(map.value(u"winner"_s).toString(), u"A"_s);
        // Taking value(0) of an empty list gives an invalid QVariant instead of an assertion, so a
        // missing entry shows up as a failed comparison.
        const QVariantMap player = map.value(u"players"_s).toList().value(0).toMap();
        QCOMPARE(player.value(u"score"_s).toInt(), -3);
        const QVariantMap shot = player.value(u"history"_s).toList().value(0).toMap();
        QCOMPARE(shot.value(u"isPlayoff"_s).toBool(), true);
        QCOMPARE(shot.value(u"label"_s).toString(), u"x"_s);
    }
};

QTEST_GUILESS_MAIN(TestGameRecord)
#include "tst_gamerecord.moc"
