#include "domain/gamerecord.h"
#include "domain/playerstatistics.h"
#include "storage/historydatabase.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

struct Entry
{
    std::string name;
    QList<int> shots;   // game shots, oldest first
    QList<int> playoff; // shots of the last playoff hole
};

// A stored text as the game writes it; the first entry is the winner.
QString game(const QString &date, const QList<Entry> &entries, bool wonInPlayoff = false)
{
    GameRecord record;
    record.date = date;
    record.winner = QString::fromStdString(entries.first().name);
    record.wonInPlayoff = wonInPlayoff;
    Json players = Json::array();
    for (const Entry &entry : entries) {
        int score = 0;
        Json history = Json::array();
        for (int i = int(entry.shots.size()) - 1; i >= 0; --i) {
            score += entry.shots.at(i);
            history.push_back({{"label", "x"}, {"points", entry.shots.at(i)}, {"shot", i + 1}});
        }
        for (int i = 0; i < entry.playoff.size(); ++i)
            history.push_back({{"label", "x"}, {"points", entry.playoff.at(i)}, {"shot", int(entry.shots.size()) + 1},
                               {"isPlayoff", true}, {"playoffShot", i + 1}});
        players.push_back({{"name", entry.name}, {"score", score}, {"shots", entry.shots.size()},
                                  {"history", history}});
        record.totalRounds = int(entry.shots.size());
    }
    record.winnerScore = players.at(0).at("score").get<int>();
    Json object = record.toJson();
    object["players"] = players;
    return QString::fromStdString(object.dump());
}

} // namespace

class TestPlayerStatistics : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_counter = 0;

private Q_SLOTS:
    void totals_data()
    {
        QTest::addColumn<QStringList>("texts");
        // name games won playoffWins average best bestDate holesInOne water playoffs
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<qint64>("unreadable");

        QTest::newRow("one game")
            << QStringList{game(u"01/03/2026 20:00"_s, {{"Anna", {-8, -4, 0}, {}}, {"Ben", {2, -1, 2}, {}}})}
            << QStringList{u"Anna 1 1 0 -4.00 -12 01/03/2026_20:00 1 0 0"_s,
                           u"Ben 1 0 0 +1.00 3 01/03/2026_20:00 0 2 0"_s}
            << qint64(0);
        // Ben and Anna both have -2 over two holes, and the playoff decides. Its shots stay out of
        // average and best score, yet count by category: Anna's 2 in the playoff is her one water
        // shot. Carl took no part, so his last figure is 0.
        QTest::newRow("a tie won in a playoff")
            << QStringList{game(u"02/03/2026 21:00"_s,
                                {{"Ben", {-2, 0}, {-4}}, {"Anna", {-1, -1}, {2}}, {"Carl", {0, 1}, {}}}, true)}
            << QStringList{u"Ben 1 1 1 -1.00 -2 02/03/2026_21:00 0 0 1"_s,
                           u"Anna 1 0 0 -1.00 -2 02/03/2026_21:00 0 1 1"_s,
                           u"Carl 1 0 0 +0.50 1 02/03/2026_21:00 0 0 0"_s}
            << qint64(0);
        // Dora has -2 and then 2, so 0 over four holes, and the earlier date for her best game;
        // Anna has 0 and then -5, so -5 / 4 = -1.25. The text between is counted as unreadable and
        // adds to nobody.
        QTest::newRow("one name in two games, an unreadable text between")
            << QStringList{game(u"03/03/2026 19:00"_s, {{"Dora", {-1, -1}, {}}, {"Anna", {0, 0}, {}}}),
                           u"{\"players\":5}"_s,
                           game(u"04/03/2026 19:00"_s, {{"Anna", {-3, -2}, {}}, {"Dora", {2, 0}, {}}})}
            << QStringList{u"Anna 2 1 0 -1.25 -5 04/03/2026_19:00 0 0 0"_s,
                           u"Dora 2 1 0 0.00 -2 03/03/2026_19:00 0 1 0"_s}
            << qint64(1);
        QTest::newRow("nothing stored") << QStringList() << QStringList() << qint64(0);
    }
    void totals()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, expected);
        QFETCH(qint64, unreadable);
        // The folder is not made here, so replaceAll() succeeds only if the database creates it.
        // The counter keeps the data rows from sharing a file.
        const QString folder = m_dir.filePath(QString::number(++m_counter));
        HistoryDatabase db(folder + u"/history.sqlite"_s, folder + u"/preferences.ini"_s);
        // QTest fails a test whose expected message does not come, so it is announced only when a
        // text is unreadable.
        if (unreadable > 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^ERROR reading game: "_s));
        QVERIFY(db.games().replaceAll(texts));
        bool ok = false;
        QStringList found;
        for (const PlayerStatistics::Totals &p : db.statistics().playerTotals(&ok)) {
            // The space in the date becomes an underscore to keep the ten figures ten words.
            // replace() changes its string in place, so it works on a copy of bestDate.
            found << u"%1 %2 %3 %4 %5 %6 %7 %8 %9 %10"_s.arg(p.name)
                         .arg(p.games)
                         .arg(p.won)
                         .arg(p.playoffWins)
                         .arg(PlayerStatistics::formatAverage(p.averagePerHole()))
                         .arg(p.bestScore)
                         .arg(QString(p.bestDate).replace(u' ', u'_'))
                         .arg(p.shots[0])
                         .arg(p.shots[7])
                         .arg(p.playoffs);
        }
        QVERIFY(ok);
        QCOMPARE(found, expected);
        QCOMPARE(db.games().unreadableCount(), unreadable);
        // A deleted game leaves the figures with it.
        const FinishedGames::Page page = db.games().newest(0, 100, false);
        for (const FinishedGames::Row &row : page.rows)
            QVERIFY(db.games().remove(row.id));
        // Removing the games has to take lines and totals along; a name left with zero games would
        // show up here.
        QVERIFY(db.statistics().playerTotals(&ok).isEmpty());
    }

    void playerGames()
    {
        const QString folder = m_dir.filePath(u"games"_s);
        HistoryDatabase db(folder + u"/history.sqlite"_s, folder + u"/preferences.ini"_s);
        QVERIFY(db.games().replaceAll({game(u"01/01/2026 10:00"_s, {{"Eve", {-1}, {}}, {"Finn", {1}, {}}}),
                               game(u"02/01/2026 10:00"_s, {{"Finn", {-4}, {}}, {"Eve", {0}, {}}})}));
        const QList<StatisticsQueries::PlayedGame> games = db.statistics().playerGames(u"Eve"_s);
        QCOMPARE(games.size(), 2);
        QCOMPARE(games.at(0).date, u"01/01/2026 10:00"_s);
        QCOMPARE(games.at(0).score, -1);
        QCOMPARE(games.at(1).score, 0);
    }

    void formatAverage_data()
    {
        QTest::addColumn<double>("average");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << -1.25 << u"-1.25"_s;
        QTest::newRow("zero") << 0.0 << u"0.00"_s;
        // The sign has to follow the rounded value: -0.004 gives 0.00 and not -0.00, and zero
        // takes no plus either.
        QTest::newRow("rounds to zero") << -0.004 << u"0.00"_s;
        QTest::newRow("positive") << 0.5 << u"+0.50"_s;
    }
    void formatAverage()
    {
        QFETCH(double, average);
        QFETCH(QString, text);
        QCOMPARE(PlayerStatistics::formatAverage(average), text);
        // French and German write a comma, and only that changes.
        QCOMPARE(PlayerStatistics::formatAverage(average, QLocale(u"fr"_s)), QString(text).replace(u'.', u','));
        QCOMPARE(PlayerStatistics::formatAverage(average, QLocale(u"de"_s)), QString(text).replace(u'.', u','));
    }

    // One point per game while they fit; past that, means of consecutive runs
    // that together take every game once.
    void trend_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("maxPoints");
        QTest::addColumn<QString>("expected"); // "mean:first-last" per point
        QTest::newRow("no game") << QList<int>() << 60 << QString();
        QTest::newRow("fewer games than points") << QList<int>{-3, 2, 0} << 60 << u"-3:0-0 2:1-1 0:2-2"_s;
        QTest::newRow("exactly as many") << QList<int>{1, -1} << 2 << u"1:0-0 -1:1-1"_s;
        QTest::newRow("runs of two") << QList<int>{-4, -2, 0, 1, 3, 3} << 3 << u"-3:0-1 0.5:2-3 3:4-5"_s;
        // Five games do not divide evenly over two points: the first takes two, (1 + 2) / 2 = 1.5,
        // and the second three, (3 + 4 + 5) / 3 = 4.
        QTest::newRow("runs of unequal length") << QList<int>{1, 2, 3, 4, 5} << 2 << u"1.5:0-1 4:2-4"_s;
    }
    void trend()
    {
        QFETCH(QList<int>, scores);
        QFETCH(int, maxPoints);
        QFETCH(QString, expected);
        QStringList found;
        for (const PlayerStatistics::TrendPoint &point : PlayerStatistics::trend(scores, maxPoints))
            found << u"%1:%2-%3"_s.arg(point.score).arg(point.first).arg(point.last);
        QCOMPARE(found.join(u' '), expected);
    }

    void trendOfThousandsOfGames()
    {
        QList<int> scores;
        // 3000 games on 60 points make runs of 50, so the change at game 1500 falls between two
        // runs and no mean mixes 2 with -2.
        for (int i = 0; i < 3000; ++i)
            scores << (i < 1500 ? 2 : -2);
        const QList<PlayerStatistics::TrendPoint> points = PlayerStatistics::trend(scores, 60);
        QCOMPARE(points.size(), 60);
        QCOMPARE(points.first().score, 2.0);
        QCOMPARE(points.last().score, -2.0);
        QCOMPARE(points.last().last, 2999);
        for (qsizetype i = 1; i < points.size(); ++i)
            QCOMPARE(points.at(i).first, points.at(i - 1).last + 1);
    }
};

QTEST_GUILESS_MAIN(TestPlayerStatistics)
#include "tst_playerstatistics.moc"
