/*
 * Checks how stored game values become the texts, tones and icons of the history screens, and how
 * loosely typed JSON is read into them. Most tests are tables: a _data function lists inputs with
 * expected results, and the function of the same name runs once per row. Nothing is stored on
 * disk; player details go from JSON through PlayerResult into the variant map that is examined.
 * Where a result depends on the language, the translation is installed first, because the texts
 * are looked up at the moment of the call.
 */
#include "application/historyformat.h"
#include "domain/gamerecord.h"
#include "domain/jsonvalue.h"
#include "domain/playerlist.h"
#include "l10n/translations.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

class TestHistoryFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scores_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("shotPoints");
        QTest::addColumn<Tone::Value>("scoreTone");
        QTest::addColumn<Tone::Value>("shotTone");
        QTest::newRow("-12") << -12 << u"-12"_s << u"-12"_s << Tone::Good << Tone::Good;
        QTest::newRow("-1") << -1 << u"-1"_s << u"-1"_s << Tone::Good << Tone::Good;
        // The two formats part at zero: a total is a bare "0", while a single shot still carries a
        // sign, "+0".
        QTest::newRow("0") << 0 << u"0"_s << u"+0"_s << Tone::Neutral << Tone::Neutral;
        // One point over is bad for a total but just a warning for a single shot; from two on both
        // are bad.
        QTest::newRow("1") << 1 << u"+1"_s << u"+1"_s << Tone::Bad << Tone::Warning;
        QTest::newRow("2") << 2 << u"+2"_s << u"+2"_s << Tone::Bad << Tone::Bad;
        QTest::newRow("int max") << std::numeric_limits<int>::max() << u"+2147483647"_s << u"+2147483647"_s
                                 << Tone::Bad << Tone::Bad;
        // The smallest int has no positive counterpart, so code that negated the value before
        // printing it would overflow here.
        QTest::newRow("int min") << std::numeric_limits<int>::min() << u"-2147483648"_s << u"-2147483648"_s
                                 << Tone::Good << Tone::Good;
    }
    void scores()
    {
        QFETCH(QString, score);
        QFETCH(QString, shotPoints);
        QFETCH(Tone::Value, scoreTone);
        QFETCH(Tone::Value, shotTone);
        QFETCH(int, value);
        QCOMPARE(formatScore(value), score);
        QCOMPARE(signedPoints(value), shotPoints);
        QCOMPARE(HistoryFormat::scoreTone(value), scoreTone);
        QCOMPARE(HistoryFormat::shotTone(value), shotTone);
    }

    void duration_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("125") << u"en"_s << 125 << u"2m 05s"_s;
        QTest::newRow("0") << u"en"_s << 0 << u"0m 00s"_s;
        // Minutes run on past sixty: 3725 = 62 * 60 + 5, so no hour part appears.
        QTest::newRow("no hours") << u"en"_s << 3725 << u"62m 05s"_s;
        QTest::newRow("59") << u"fr"_s << 59 << u"0m 59s"_s;
        QTest::newRow("de") << u"de"_s << 125 << u"2Min 05s"_s;
        // A negative duration counts as zero and shows no minus sign.
        QTest::newRow("negative reads as none") << u"en"_s << -5 << u"0m 00s"_s;
        // 2147483647 = 35791394 * 60 + 7. Adding to the seconds before dividing, for example to
        // round, would overflow.
        QTest::newRow("int max") << u"en"_s << std::numeric_limits<int>::max() << u"35791394m 07s"_s;
    }
    void duration()
    {
        QFETCH(QString, expected);
        QFETCH(QString, code);
        QFETCH(int, seconds);
        // Has to come before the qtTrId call below, which picks the format text from the language
        // installed at that moment.
        QVERIFY(Translations::install(code));
        QCOMPARE(HistoryFormatter().formatDuration(seconds, qtTrId("duration_format")), expected);
    }

    void rankIconData_data()
    {
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("icon");
        // Ranks 0 to 2 keep their number as the place and get the trophy; 3 gets the plain person
        // icon.
        QTest::newRow("0") << 0 << 0 << u"trophy"_s;
        QTest::newRow("1") << 1 << 1 << u"trophy"_s;
        QTest::newRow("2") << 2 << 2 << u"trophy"_s;
        QTest::newRow("3") << 3 << 3 << u"personOutline"_s;
        // A negative rank is treated like one behind the leaders: place 3, not -1.
        QTest::newRow("-1") << -1 << 3 << u"personOutline"_s;
    }
    void rankIconData()
    {
        QFETCH(int, place);
        QFETCH(QString, icon);
        QFETCH(int, rank);
        const QVariantMap look = HistoryFormatter().rankIconData(rank);
        QCOMPARE(look.value(u"place"_s).toInt(), place);
        QCOMPARE(look.value(u"icon"_s).toString(), icon);
    }

    void counts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("holes");
        QTest::addColumn<QString>("playerText");
        QTest::addColumn<QString>("holeText");
        // The player word stays the same for any number, while the hole word switches to the
        // plural from two on.
        QTest::newRow("en 3 / 18") << u"en"_s << 3 << 18 << u"3 player"_s << u"18 holes"_s;
        QTest::newRow("en 5 / 1") << u"en"_s << 5 << 1 << u"5 player"_s << u"1 hole"_s;
        QTest::newRow("en 2 / 2") << u"en"_s << 2 << 2 << u"2 player"_s << u"2 holes"_s;
        // Zero takes the singular word, in English too.
        QTest::newRow("en 0 / 0") << u"en"_s << 0 << 0 << u"0 player"_s << u"0 hole"_s;
        QTest::newRow("fr 3 / 9") << u"fr"_s << 3 << 9 << u"3 joueur"_s << u"9 trous"_s;
        // The expected words are in lower case even in German, where nouns are normally
        // capitalised.
        QTest::newRow("de 3 / 9") << u"de"_s << 3 << 9 << u"3 spieler"_s << u"9 löcher"_s;
    }
    void counts()
    {
        QFETCH(int, players);
        QFETCH(QString, playerText);
        QFETCH(int, holes);
        QFETCH(QString, holeText);
        QFETCH(QString, code);
        QVERIFY(Translations::install(code));
        const HistoryFormatter format;
        QCOMPARE(format.playerCountText(players, qtTrId("player_col")), playerText);
        QCOMPARE(format.holeCountText(holes, qtTrId("hole_col"), qtTrId("holes_col")), holeText);
    }

    void cardHoles()
    {
        // The first number wins while it is above zero; otherwise the second is used, so (0, 7)
        // gives 7 and (-3, 4) gives 4.
        QCOMPARE(HistoryFormat::cardHoles(18, 19), 18);
        QCOMPARE(HistoryFormat::cardHoles(0, 7), 7);
        QCOMPARE(HistoryFormat::cardHoles(-3, 4), 4);
    }

    void intValue_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("expected");
        QTest::newRow("integer") << QByteArray("-7") << -7;
        QTest::newRow("fraction cut toward zero") << QByteArray("3.9") << 3;
        QTest::newRow("negative fraction") << QByteArray("-3.9") << -3;
        // Converting a float outside the int range is undefined in C++, so the value has to be
        // held to the limits before the cast.
        QTest::newRow("huge float held") << QByteArray("1e300") << std::numeric_limits<int>::max();
        QTest::newRow("huge negative float") << QByteArray("-1e300") << std::numeric_limits<int>::min();
        // This is the largest unsigned 64-bit number. A plain cast to int would usually turn it
        // into -1 instead of the maximum.
        QTest::newRow("huge unsigned") << QByteArray("18446744073709551615") << std::numeric_limits<int>::max();
        // The smallest signed 64-bit number has all its low 32 bits clear, so a plain cast would
        // usually give 0.
        QTest::newRow("huge signed") << QByteArray("-9223372036854775808") << std::numeric_limits<int>::min();
        // Text is not parsed, even when it looks like a number, and true does not count as 1.
        QTest::newRow("text") << QByteArray("\"5\"") << 0;
        QTest::newRow("boolean") << QByteArray("true") << 0;
        QTest::newRow("null") << QByteArray("null") << 0;
    }
    void intValue()
    {
        QFETCH(int, expected);
        QFETCH(QByteArray, json);
        // Parsing real JSON text lets the library choose between signed, unsigned and float
        // storage, as it does for a saved game.
        const Json value = Json::parse(json.toStdString());
        QCOMPARE(JsonValue::intValue(&value), expected);
        // A null pointer reads as 0, the same as a value of the wrong type.
        QCOMPARE(JsonValue::intValue(nullptr), 0);
    }

    // Shown in the reverse of the stored order, so a playoff hole leads.
    void playerDetailOrder()
    {
        // Built as 10, 9, ..., 1 and then rotated by one, so the stored order is 9, 8, ..., 1, 10
        // with the playoff shot at the end. Reversed for display this becomes 10, 1, 2, ..., 9.
        Json history = Json::array();
        history.push_back({{"label", "Green"}, {"points", -1}, {"shot", 10}, {"isPlayoff", true}, {"playoffShot", 1}});
        for (int shot = 9; shot >= 1; --shot)
            history.push_back({{"label", "Fairway"}, {"points", shot == 5 ? 2 : 0}, {"shot", shot}});
        // Stored: game shots newest first, then the playoff shots.
        std::rotate(history.begin(), history.begin() + 1, history.end());
        const QVariantMap detail = HistoryFormat::playerDetail(
            PlayerResult::fromJson({{"name", "<b>Ben</b>"}, {"score", 3}, {"shots", 10}, {"history", history}}));
        // Markup in a name passes through as plain characters, neither escaped nor stripped.
        QCOMPARE(detail.value(u"name"_s).toString(), u"<b>Ben</b>"_s);
        // Taken from the score field and not summed from the shots, whose points here add up to -1
        // + 2 = 1.
        QCOMPARE(detail.value(u"scoreText"_s).toString(), u"+3"_s);
        QCOMPARE(detail.value(u"rowCount"_s).toInt(), 10);
        const QVariantList rows = detail.value(u"rows"_s).toList();
        QStringList shots;
        for (const QVariant &row : rows)
            shots << row.toMap().value(u"shot"_s).toString();
        QCOMPARE(shots, (QStringList{u"10"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s}));
        const QVariantMap first = rows.first().toMap();
        QVERIFY(first.value(u"playoff"_s).toBool());
        QCOMPARE(first.value(u"playoffTag"_s).toString(), u"Playoff 1"_s);
        QCOMPARE(first.value(u"pointsText"_s).toString(), u"-1"_s);
        QVERIFY(!rows.at(1).toMap().value(u"playoff"_s).toBool());
        QCOMPARE(rows.at(1).toMap().value(u"pointsText"_s).toString(), u"+0"_s);
        // Row 0 is the playoff shot, so row 5 is shot 5, the one worth 2 points.
        QCOMPARE(rows.at(5).toMap().value(u"pointsTone"_s).toInt(), int(Tone::Bad));
        QCOMPARE(rows.at(1).toMap().value(u"pointsTone"_s).toInt(), int(Tone::Neutral));
        QCOMPARE(detail.value(u"scoreTone"_s).toInt(), int(Tone::Bad));
    }

    void playerDetailOddEntries_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("scoreText");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("playoff");
        QTest::newRow("empty") << QByteArray("{}") << QString() << u"0"_s << 0 << QString() << false;
        QTest::newRow("history not a list") << QByteArray(R"({"name":"A","score":-2,"history":"x"})")
                                            << u"A"_s << u"-2"_s << 0 << QString() << false;
        // Without a playoffShot number the tag falls back to 1.
        QTest::newRow("playoff without number")
            << QByteArray(R"({"history":[{"label":"G","points":1,"shot":4,"isPlayoff":true}]})")
            << QString() << u"0"_s << 1 << u"Playoff 1"_s << true;
        // The text "true" is not the boolean, so the row is no playoff. The tag is filled in all
        // the same, so a reader of the row must go by the flag and not by the tag.
        QTest::newRow("isPlayoff not exactly true")
            << QByteArray(R"({"history":[{"label":"G","points":1,"shot":4,"isPlayoff":"true"}]})")
            << QString() << u"0"_s << 1 << u"Playoff 1"_s << false;
        // A number serves as a name, but a score given as text reads as 0.
        QTest::newRow("numeric name") << QByteArray(R"({"name":42,"score":"7"})") << u"42"_s << u"0"_s << 0
                                      << QString() << false;
    }
    void playerDetailOddEntries()
    {
        QFETCH(QString, name);
        QFETCH(QString, scoreText);
        QFETCH(QString, tag);
        QFETCH(bool, playoff);
        QFETCH(QByteArray, entry);
        const QVariantMap detail = HistoryFormat::playerDetail(PlayerResult::fromJson(Json::parse(entry.toStdString())));
        QCOMPARE(detail.value(u"name"_s).toString(), name);
        QCOMPARE(detail.value(u"scoreText"_s).toString(), scoreText);
        QFETCH(int, rows);
        QCOMPARE(detail.value(u"rowCount"_s).toInt(), rows);
        // Without rows there is no first entry to look at, so the tag and playoff columns of such
        // data rows go unused.
        if (rows > 0) {
            const QVariantMap row = detail.value(u"rows"_s).toList().first().toMap();
            QCOMPARE(row.value(u"playoffTag"_s).toString(), tag);
            QCOMPARE(row.value(u"playoff"_s).toBool(), playoff);
        }
    }
};

// Runs with a QCoreApplication and no GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestHistoryFormat)
#include "tst_historyformat.moc"
