/*
 * Builds SQLite files with the tables of earlier schemas, opens them through HistoryDatabase and
 * checks that stored rows, counts, player totals and the game in progress come through. makeFile()
 * runs a list of statements, inserts the same three texts and stamps a version; userVersion() and
 * digest() then look at the file from outside the class under test. The schema lists build on each
 * other and have to be joined in the order games, player lines, player totals. One test takes
 * earlier and current files, the other a file one version ahead.
 */
#include "domain/gamerecord.h"
#include "domain/playerstatistics.h"
#include "domain/unfinishedgame.h"
#include "storage/historydatabase.h"
#include "storage/migrations.h"

#include "logcapture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Makes a game of two players and one hole. arg() replaces each occurrence of a marker, so %2 sets
// both Anna's score and the points of her only shot, and %3 does the same for Ben. The winner
// comes from the caller and is not worked out from the scores.
QString game(const char *winner, int annaScore, int benScore)
{
    return QString::fromUtf8(
        R"({"date":"05/03/2026 18:00","winner":"%1","winnerScore":0,"winnerShots":1,"players":[)"
        R"({"name":"Anna","score":%2,"shots":1,"history":[{"label":"x","points":%2,"shot":1}]},)"
        R"({"name":"Ben","score":%3,"shots":1,"history":[{"label":"y","points":%3,"shot":1}]}],)"
        R"("durationSeconds":60,"wonInPlayoff":false,"totalRounds":1})")
        .arg(QString::fromUtf8(winner))
        .arg(annaScore)
        .arg(benScore);
}

// Two of the three can be read: Anna scores -4 + 0 = -4 and Ben 1 - 2 = -1 over two games, with
// one win each. The broken text takes the middle id, so the readable games are not neighbours.
const QStringList storedTexts{game("Anna", -4, 1), u"not json"_s, game("Ben", 0, -2)};

// The tables each earlier build made, as it made them.
const QStringList gamesTable{
    u"CREATE TABLE games (id INTEGER PRIMARY KEY, text TEXT NOT NULL, readable INTEGER NOT NULL)"_s,
    u"CREATE INDEX games_readable ON games (readable, id)"_s};
// Both counters start at 0 and are moved by the triggers, so these statements have to run before
// the first game is inserted. readable is 1 or 0, which lets the trigger add it directly: the
// three stored texts end at 3 stored and 2 readable.
const QStringList countedMeta{
    u"CREATE TABLE meta (key TEXT PRIMARY KEY, value NOT NULL)"_s,
    u"INSERT INTO meta (key, value) VALUES ('stored_games', 0), ('readable_games', 0)"_s,
    u"CREATE TRIGGER games_counted_in AFTER INSERT ON games BEGIN "
    "UPDATE meta SET value = value + 1 WHERE key = 'stored_games'; "
    "UPDATE meta SET value = value + NEW.readable WHERE key = 'readable_games'; END"_s,
    u"CREATE TRIGGER games_counted_out AFTER DELETE ON games BEGIN "
    "UPDATE meta SET value = value - 1 WHERE key = 'stored_games'; "
    "UPDATE meta SET value = value - OLD.readable WHERE key = 'readable_games'; END"_s};
// No trigger fills player_games when a game is inserted; whoever writes the game writes its lines
// too. Deleting is the other way round, as games_lines_out removes the lines along with their
// game.
const QStringList playerLines{
    u"CREATE TABLE player_games (game_id INTEGER NOT NULL, date TEXT NOT NULL, "
    "name TEXT NOT NULL, score INTEGER NOT NULL, holes INTEGER NOT NULL, won INTEGER NOT NULL, "
    "won_in_playoff INTEGER NOT NULL, played_playoff INTEGER NOT NULL, s0 INTEGER NOT NULL, "
    "s1 INTEGER NOT NULL, s2 INTEGER NOT NULL, s3 INTEGER NOT NULL, s4 INTEGER NOT NULL, "
    "s5 INTEGER NOT NULL, s6 INTEGER NOT NULL, s7 INTEGER NOT NULL)"_s,
    u"CREATE INDEX player_games_game ON player_games (game_id)"_s,
    u"CREATE TRIGGER games_lines_out AFTER DELETE ON games BEGIN "
    "DELETE FROM player_games WHERE game_id = OLD.id; END"_s};
// The totals follow player_games by trigger: the insert makes a row of zeros for a new name and
// leaves a known one alone, then the update adds the line to it. Deleting a line subtracts the
// same figures and drops the name once games reaches 0. Deleting a game thus passes through
// games_lines_out and then player_lines_out.
const QStringList playerTotals{
    u"CREATE INDEX player_games_best ON player_games (name, score, game_id)"_s,
    u"CREATE TABLE player_totals (name TEXT PRIMARY KEY, first_game INTEGER NOT NULL, "
    "games INTEGER NOT NULL DEFAULT 0, won INTEGER NOT NULL DEFAULT 0, "
    "won_in_playoff INTEGER NOT NULL DEFAULT 0, score INTEGER NOT NULL DEFAULT 0, "
    "holes INTEGER NOT NULL DEFAULT 0, played_playoff INTEGER NOT NULL DEFAULT 0, "
    "s0 INTEGER NOT NULL DEFAULT 0, s1 INTEGER NOT NULL DEFAULT 0, s2 INTEGER NOT NULL DEFAULT 0, "
    "s3 INTEGER NOT NULL DEFAULT 0, s4 INTEGER NOT NULL DEFAULT 0, s5 INTEGER NOT NULL DEFAULT 0, "
    "s6 INTEGER NOT NULL DEFAULT 0, s7 INTEGER NOT NULL DEFAULT 0)"_s,
    u"CREATE TRIGGER player_lines_in AFTER INSERT ON player_games BEGIN "
    "INSERT INTO player_totals (name, first_game) VALUES (NEW.name, NEW.game_id) "
    "ON CONFLICT (name) DO NOTHING; "
    "UPDATE player_totals SET games = games + 1, won = won + NEW.won, "
    "won_in_playoff = won_in_playoff + NEW.won_in_playoff, score = score + NEW.score, "
    "holes = holes + NEW.holes, played_playoff = played_playoff + NEW.played_playoff, "
    "s0 = s0 + NEW.s0, s1 = s1 + NEW.s1, s2 = s2 + NEW.s2, s3 = s3 + NEW.s3, s4 = s4 + NEW.s4, "
    "s5 = s5 + NEW.s5, s6 = s6 + NEW.s6, s7 = s7 + NEW.s7 WHERE name = NEW.name; END"_s,
    u"CREATE TRIGGER player_lines_out AFTER DELETE ON player_games BEGIN "
    "UPDATE player_totals SET games = games - 1, won = won - OLD.won, "
    "won_in_playoff = won_in_playoff - OLD.won_in_playoff, score = score - OLD.score, "
    "holes = holes - OLD.holes, played_playoff = played_playoff - OLD.played_playoff, "
    "s0 = s0 - OLD.s0, s1 = s1 - OLD.s1, s2 = s2 - OLD.s2, s3 = s3 - OLD.s3, s4 = s4 - OLD.s4, "
    "s5 = s5 - OLD.s5, s6 = s6 - OLD.s6, s7 = s7 - OLD.s7 WHERE name = OLD.name; "
    "DELETE FROM player_totals WHERE name = OLD.name AND games = 0; END"_s};
const QString unfinishedTable = u"CREATE TABLE unfinished_game (id INTEGER PRIMARY KEY CHECK (id = 1), "
                                "started INTEGER NOT NULL, text TEXT NOT NULL)"_s;

// The start time is a constant, so separate calls give equal games with the same key, and the
// tests can compare against a new call. Ann and Bob occur in no stored text, so counting this game
// would add names to the totals.
UnfinishedGame inProgress()
{
    UnfinishedGame game;
    game.startTime = QDateTime::fromMSecsSinceEpoch(1765000000000);
    game.totalRounds = 9;
    game.activePlayers = {0, 1};
    game.players = {PlayerState{u"Ann"_s, -4, 1, {{u"Green"_s, -4, 1}}, 0, 0, {}},
                    PlayerState{u"Bob"_s, 0, 0, {}, 0, 0, {}}};
    return game;
}

// A file as an earlier build left it: its statements, then the stored texts
// with what that build wrote beside them.
bool makeFile(const QString &path, const QStringList &statements, int version, bool lines, bool unfinished)
{
    // The first failure turns ok false, and the && chains then skip the remaining prepare and exec
    // calls, so lastError() still belongs to the statement that failed.
    bool ok = true;
    {
        // The inner block ends the connection and its query before removeDatabase(), which Qt
        // expects to find no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fixture"_s);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString &statement : statements)
            ok = ok && query.exec(statement);
        for (const QString &text : storedTexts) {
            bool readable = true;
            GameRecord record;
            try {
                record = GameRecord::fromText(text);
            } catch (...) {
                readable = false;
            }
            ok = ok && query.prepare(u"INSERT INTO games (text, readable) VALUES (?, ?)"_s);
            query.addBindValue(text);
            query.addBindValue(readable ? 1 : 0);
            ok = ok && query.exec();
            const qint64 id = query.lastInsertId().toLongLong();
            // The condition is (lines && readable): lines are written only if the schema has
            // player_games and the text could be read, since record holds no game otherwise.
            for (const PlayerStatistics::GameLine &line : lines && readable ? PlayerStatistics::linesOf(record)
                                                                             : QList<PlayerStatistics::GameLine>()) {
                // No columns are named, so the values have to be bound in the table's order: eight
                // from game_id to played_playoff, then the eight shot counts. In schemas with
                // playerTotals each of these inserts also brings player_totals up to date.
                ok = ok && query.prepare(u"INSERT INTO player_games VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
                for (const QVariant &value : QVariantList{id, record.date, line.name, line.score, line.holes, line.won,
                                                          line.wonInPlayoff, line.playedPlayoff})
                    query.addBindValue(value);
                for (const int shots : line.shots)
                    query.addBindValue(shots);
                ok = ok && query.exec();
            }
        }
        if (unfinished) {
            ok = ok && query.prepare(u"INSERT INTO unfinished_game (id, started, text) VALUES (1, ?, ?)"_s);
            query.addBindValue(inProgress().key());
            query.addBindValue(inProgress().toText());
            ok = ok && query.exec();
        }
        ok = ok && query.exec(u"PRAGMA user_version = %1"_s.arg(version));
        if (!ok)
            qWarning() << query.lastError().text();
    }
    QSqlDatabase::removeDatabase(u"fixture"_s);
    return ok;
}

int userVersion(const QString &path)
{
    int version = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"look"_s);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(u"PRAGMA user_version"_s) && query.next())
            version = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(u"look"_s);
    return version;
}

// Gives each player as name, games, wins, points and holes. A failed query gives one odd entry, so
// it cannot pass for an empty list.
QStringList totals(HistoryDatabase &db)
{
    bool ok = false;
    QStringList found;
    for (const PlayerStatistics::Totals &p : db.statistics().playerTotals(&ok))
        found << u"%1 %2 %3 %4 %5"_s.arg(p.name).arg(p.games).arg(p.won).arg(p.points).arg(p.holes);
    return ok ? found : QStringList{u"failed"_s};
}

QByteArray digest(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

} // namespace

class TestMigrations : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Gives each data row a folder of its own, as all rows share one temporary directory.
    int m_counter = 0;

private Q_SLOTS:
    void upgradesEarlierSchemas_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<bool>("unfinished");
        const QStringList oldMeta{u"CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)"_s};
        // Version 1 stands for four different sets of tables, so the number alone does not tell
        // what a file contains. lines may be true only where player_games exists, and unfinished
        // only where unfinished_game does, because makeFile() inserts into them.
        QTest::newRow("games only") << gamesTable + oldMeta << 1 << false << false;
        QTest::newRow("counted") << gamesTable + countedMeta << 1 << false << false;
        QTest::newRow("player lines")
            << gamesTable + playerLines + QStringList{u"CREATE INDEX player_games_name ON player_games (name, game_id)"_s}
                   + countedMeta
            << 1 << true << false;
        QTest::newRow("player totals") << gamesTable + playerLines + playerTotals + countedMeta << 1 << true << false;
        QTest::newRow("game in progress (today)")
            << gamesTable + playerLines + playerTotals + countedMeta + QStringList{unfinishedTable} << 2 << true << true;
        QTest::newRow("today's tables, no version")
            << gamesTable + playerLines + playerTotals + countedMeta + QStringList{unfinishedTable} << 0 << true << true;
    }
    // Every schema a build has written is brought up to date with its rows.
    void upgradesEarlierSchemas()
    {
        QFETCH(QStringList, statements);
        QFETCH(int, version);
        QFETCH(bool, lines);
        QFETCH(bool, unfinished);
        const QString folder = m_dir.filePath(QString::number(++m_counter));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + u"/history.sqlite"_s;
        QVERIFY(makeFile(path, statements, version, lines, unfinished));

        for (int round = 0; round < 2; ++round) { // and once more, already up to date
            HistoryDatabase db(path, folder + u"/preferences.ini"_s);
            QVERIFY(db.prepare());
            QCOMPARE(userVersion(path), Migrations::current);
            // The unreadable text has to survive in its place, while newest() with true leaves it
            // out and gives the two readable rows.
            QCOMPARE(db.games().texts(), storedTexts);
            const FinishedGames::Page page = db.games().newest(0, 10, true);
            QVERIFY(page.ok);
            QCOMPARE(page.readableCount, 2);
            QCOMPARE(page.rows.size(), 2);
            QCOMPARE(db.games().unreadableCount(), 1);
            QCOMPARE(totals(db), (QStringList{u"Anna 2 1 -4 2"_s, u"Ben 2 1 -1 2"_s}));
            QCOMPARE(db.statistics().playerGames(u"Ben"_s).size(), 2);
            const std::optional<UnfinishedGame> kept = db.gameInProgress().read();
            QCOMPARE(kept.has_value(), unfinished);
            if (kept)
                QCOMPARE(*kept, inProgress());
        }

        // It goes on as a current file: counts, lines and totals follow new rows.
        HistoryDatabase db(path, folder + u"/preferences.ini"_s);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^ERROR reading game: "_s));
        const FinishedGames::Saved saved = db.games().append(u"not json"_s);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        // The broken text is stored and counted all the same, 3 + 1 = 4, while the valid game
        // after it raises readableCount from 2 to 3.
        QCOMPARE(saved.count, 4);
        QVERIFY(db.games().append(game("Anna", -1, 0)).ok);
        QCOMPARE(db.games().newest(0, 10, true).readableCount, 3);
        // The new game adds -1 for Anna, -4 - 1 = -5 with a second win, and 0 for Ben, who only
        // gains a game and a hole.
        QCOMPARE(totals(db), (QStringList{u"Anna 3 2 -5 3"_s, u"Ben 3 1 -1 3"_s}));
        QVERIFY(db.gameInProgress().save(inProgress().key(), inProgress().toText()));
        QVERIFY(db.gameInProgress().read().has_value());
    }

    // A file from a newer build is read as far as this one can and never written.
    void newerFileIsLeftAlone()
    {
        const QString folder = m_dir.filePath(u"newer"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + u"/history.sqlite"_s;
        QVERIFY(makeFile(path, gamesTable + playerLines + playerTotals + countedMeta + QStringList{unfinishedTable},
                         Migrations::current + 1, true, true));
        // Taken before HistoryDatabase sees the file, so the comparison at the end covers opening,
        // reading and the refused writes.
        const QByteArray before = digest(path);

        const LogCapture log("marrowby.history");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^ERROR opening history: .* is of version %1, newer than "
                                                              "this build knows \\(%2\\); it is only read$"_s
                                                                  .arg(Migrations::current + 1)
                                                                  .arg(Migrations::current)));
        {
            HistoryDatabase db(path, folder + u"/preferences.ini"_s);
            QVERIFY(db.prepare());
            QCOMPARE(db.games().texts(), storedTexts);
            QCOMPARE(totals(db), (QStringList{u"Anna 2 1 -4 2"_s, u"Ben 2 1 -1 2"_s}));
            QVERIFY(db.gameInProgress().read().has_value());
            const FinishedGames::Saved saved = db.games().append(game("Anna", -1, 0));
            QVERIFY(!saved.ok);
            QVERIFY(!saved.error.isEmpty());
            QVERIFY(!db.gameInProgress().remove(inProgress().key()));
        }
        // One line for the whole visit: neither the reads nor the two refused writes log again.
        QCOMPARE(log.lines().size(), 1);
        QCOMPARE(digest(path), before);
        QCOMPARE(userVersion(path), Migrations::current + 1);
    }
};

QTEST_GUILESS_MAIN(TestMigrations)
#include "tst_migrations.moc"
