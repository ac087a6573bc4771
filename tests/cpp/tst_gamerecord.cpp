/*
 * Checks how a GameRecord is read from JSON text, written back, and turned into a variant map.
 * Reading is strict about the outer shape and throws when it is wrong, but it is lenient with
 * numbers out of range, unknown keys and odd values inside player entries. The two data-driven
 * tests split the work: fromText() settles which texts are readable and what they give, and
 * roundTrip() checks that written text loses nothing. Key order is part of the written format, so
 * texts are compared as bytes.
 */
#include "domain/gamerecord.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class TestGameRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In rows marked unreadable the values after the flag are fillers, as the test returns before
    // it compares them.
    void fromText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("winnerScore");
        QTest::addColumn<QString>("winner");
        QTest::addColumn<int>("playerCount");
        QTest::addColumn<bool>("wonInPlayoff");
        constexpr int max = std::numeric_limits<int>::max();
        // Fractions are cut toward zero, not rounded down: -3.9 in the next row gives -3, not -4.
        QTest::newRow("3.9 reads 3") << QByteArray(R"({"players":[],"winnerScore":3.9})") << true << 3 << QString() << 0 << false;
        QTest::newRow("-3.9 reads -3") << QByteArray(R"({"players":[],"winnerScore":-3.9})") << true << -3 << QString() << 0 << false;
        // The players list is the one key a text must have; the rest fall back to 0, false or an
        // empty string.
        QTest::newRow("only an empty players list")
            << QByteArray(R"({"players":[]})") << true << 0 << QString() << 0 << false;
        QTest::newRow("nulls read as absent")
            << QByteArray(R"({"date":null,"winner":null,"winnerScore":null,"players":[],"wonInPlayoff":null})") << true
            << 0 << QString() << 0 << false;
        // Unknown keys are passed over inside a player entry as well as at the top level, and
        // escapes and UTF-8 text arrive as plain characters.
        QTest::newRow("other keys ignored")
            << QByteArray("{\"winner\":\"Zoë \\\"Q\\\" \\\\ 🏌\",\"players\":[{\"name\":\"x\",\"odd\":[1,{}]}],\"wonInPlayoff\":true,\"extra\":{\"a\":1}}")
            << true << 0 << u"Zoë \"Q\" \\ 🏌"_s << 1 << true;
        // 1e300 becomes the largest int instead of overflowing. The totalRounds value is beyond 64
        // bits and must not make the text unreadable either.
        QTest::newRow("huge numbers held at the int range")
            << QByteArray(R"({"players":[],"winnerScore":1e300,"totalRounds":-99999999999999999999})") << true << max << QString()
            << 0 << false;
        // At the top level a value of the wrong type refuses the whole text; inside player entries
        // it does not, as the odd rows of roundTrip_data() show.
        QTest::newRow("string score") << QByteArray(R"({"players":[],"winnerScore":"3"})") << false << 0 << QString() << 0 << false;
        QTest::newRow("empty object") << "{}"_ba << false << 0 << QString() << 0 << false;
        // Null counts as absent elsewhere, and an absent players list is refused.
        QTest::newRow("players null") << QByteArray(R"({"players":null})") << false << 0 << QString() << 0 << false;
        QTest::newRow("players an object") << QByteArray(R"({"players":{}})") << false << 0 << QString() << 0 << false;
        QTest::newRow("player entry not an object") << QByteArray(R"({"players":[{}, 1]})") << false << 0 << QString() << 0 << false;
        QTest::newRow("flag as a number") << QByteArray(R"({"players":[],"wonInPlayoff":1})") << false << 0 << QString() << 0 << false;
        QTest::newRow("date as a number") << QByteArray(R"({"players":[],"date":7})") << false << 0 << QString() << 0 << false;
        // 100,000 arrays inside each other, placed under a key the reader would otherwise ignore:
        // the depth has to be refused with an exception there too, not run the stack out.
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
        // An unreadable text is reported by an exception. A throw on a readable row fails in the
        // catch block, and an unreadable text that does not throw fails at the check after it.
        try {
            record = GameRecord::fromText(QString::fromUtf8(text));
        } catch (const std::exception &) {
            QVERIFY(!readable);
            return;
        }
        QVERIFY(readable);
        QTEST(record.winnerScore, "winnerScore");
        QTEST(record.winner, "winner");
        // QTEST needs the type of the data column, and size() gives a wider integer than int.
        QTEST(int(record.players.size()), "playerCount");
        QTEST(record.wonInPlayoff, "wonInPlayoff");
        // No readable row sets these three keys to a value, so this checks their defaults.
        QCOMPARE(record.winnerShots, 0);
        QCOMPARE(record.durationSeconds, 0);
        QCOMPARE(record.date, QString());
    }

    // Compares the dumped text, since comparing parsed objects could miss a changed order. Sorted
    // keys would put durationSeconds before winner. The markup in the name must come out as it
    // went in.
    void toJsonKeepsKeyOrder()
    {
        GameRecord record;
        record.date = u"07/03/2026 18:05"_s;
        record.winner = u"<b>Ann</b>"_s;
        record.winnerScore = -12;
        record.winnerShots = 9;
        record.durationSeconds = 61;
        record.totalRounds = 9;
        QCOMPARE(QByteArray::fromStdString(record.toJson().dump()),
                 QByteArray(R"({"date":"07/03/2026 18:05","winner":"<b>Ann</b>","winnerScore":-12,"winnerShots":9,)"
                            R"("players":[],"durationSeconds":61,"wonInPlayoff":false,"totalRounds":9})"));
    }

    // A text as the game writes it comes back byte for byte; any readable text
    // gives a record whose text reads back as the same record.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("asWritten");
        // The winnerScore of 0 does not match Anna's -4, and it must still come back: the numbers
        // are carried as read, not worked out again from the shots.
        QTest::newRow("two players, one hole")
            << QByteArray(R"({"date":"05/03/2026 18:00","winner":"Anna","winnerScore":0,"winnerShots":1,"players":[)"
                          R"({"name":"Anna","score":-4,"shots":1,"history":[{"label":"x","points":-4,"shot":1}]},)"
                          R"({"name":"Ben","score":1,"shots":1,"history":[{"label":"y","points":1,"shot":1}]}],)"
                          R"("durationSeconds":60,"wonInPlayoff":false,"totalRounds":1})")
            << true;
        // Shot 2 stands before shot 1 and has to stay there. Only playoff shots carry isPlayoff
        // and playoffShot, and their points stay out of the score: -4 and -4 make -8, without the
        // 2 for water.
        QTest::newRow("won in a playoff")
            << QByteArray("{\"date\":\"07/03/2026 18:05\",\"winner\":\"Zoë \\\"Q\\\"\",\"winnerScore\":-8,\"winnerShots\":3,\"players\":[{\"name\":\"Zoë \\\"Q\\\"\","
                          R"("score":-8,"shots":3,"history":[{"label":"Green","points":-4,"shot":2},)"
                          R"({"label":"Green","points":-4,"shot":1},{"label":"Water","points":2,"shot":3,"isPlayoff":true,"playoffShot":1}]},)"
                          "{\"name\":\"🏌\\n\","
                          R"("score":-8,"shots":3,"history":[{"label":"Hole in One","points":-8,"shot":2},)"
                          R"({"label":"Fairway","points":0,"shot":1},{"label":"Water","points":2,"shot":3,"isPlayoff":true,"playoffShot":1}]}],)"
                          R"("durationSeconds":0,"wonInPlayoff":true,"totalRounds":2})")
            << true;
        // Cannot come back as the same bytes, since -3.9 is written as -3 and the large values as
        // the limits of int. Only the second reading is compared.
        QTest::newRow("numbers as floats and beyond int")
            << QByteArray(R"({"players":[],"winnerScore":-3.9,"totalRounds":-99999999999999999999,"durationSeconds":1e300})")
            << false;
        QTest::newRow("nulls and other keys")
            << QByteArray(R"({"date":null,"winner":null,"players":[{"name":"x","odd":[1,{}]}],"wonInPlayoff":null,"extra":{}})")
            << false;
        // Empty entries, a number as name and text as score are all accepted here, as long as the
        // entry itself is an object.
        QTest::newRow("odd player entries")
            << QByteArray(R"({"players":[{},{"name":42,"score":"7","shots":2.5,"history":"x"},{"name":true,"score":1.5}]})")
            << false;
        // History items that are not objects, and fields of the wrong type, must not make the text
        // unreadable.
        QTest::newRow("odd shots")
            << QByteArray(R"({"players":[{"name":"A","history":[1,null,{},{"label":5,"points":"3","shot":"2",)"
                          R"("isPlayoff":"true","playoffShot":0},{"label":[],"points":1e300,"shot":-3.7,"isPlayoff":true},)"
                          R"({"points":-8.5,"playoffShot":2}]}]})")
            << false;
    }
    void roundTrip()
    {
        QFETCH(QByteArray, text);
        // Not wrapped in a try block: every row here has to be readable, so a throw fails the
        // test.
        const GameRecord record = GameRecord::fromText(QString::fromUtf8(text));
        const QString written = record.toText();
        QFETCH(bool, asWritten);
        if (asWritten)
            QCOMPARE(written.toUtf8(), text);
        // Holds for all rows: once read and written, a record must not change again, whatever was
        // dropped or cut on the first reading.
        QVERIFY(GameRecord::fromText(written) == record);
    }

    // The map is nested plain maps and lists down to the single shot. A missing key or entry gives
    // an empty value here, so it shows up as a failed comparison and not as a crash.
    void toVariantMapForScreens()
    {
        const GameRecord record = GameRecord::fromText(QString::fromUtf8(
            R"({"winner":"A","players":[{"name":"A","score":-3,"history":[{"label":"x","points":-3,"shot":1,"isPlayoff":true}]}]})"));
        const QVariantMap map = record.toVariantMap();
        QCOMPARE(map.value(u"winner"_s).toString(), u"A"_s);
        const QVariantMap player = map.value(u"players"_s).toList().value(0).toMap();
        QCOMPARE(player.value(u"score"_s).toInt(), -3);
        const QVariantMap shot = player.value(u"history"_s).toList().value(0).toMap();
        QCOMPARE(shot.value(u"isPlayoff"_s).toBool(), true);
        QCOMPARE(shot.value(u"label"_s).toString(), u"x"_s);
    }
};

QTEST_GUILESS_MAIN(TestGameRecord)
#include "tst_gamerecord.moc"
