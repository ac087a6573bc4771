#include "application/csvformat.h"
#include "application/historytransfer.h"
#include "domain/gamerecord.h"
#include "storage/historydatabase.h"
#include "storage/sqlconnection.h"
#include "storage/storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One player's result. The play-off shots are kept apart because they count as shots but not
// towards the score.
struct Line
{
    QString name;
    QList<int> points; // one per hole, first hole first
    QList<int> playoff = {};
};

// A stored game text: players in the order given, which is their ranking.
QString game(const QString &date, int rounds, bool wonInPlayoff, const QList<Line> &lines)
{
    GameRecord record;
    record.date = date;
    record.totalRounds = rounds;
    record.wonInPlayoff = wonInPlayoff;
    nlohmann::ordered_json players = nlohmann::ordered_json::array();
    for (const Line &line : lines) {
        int score = 0;
        nlohmann::ordered_json history = nlohmann::ordered_json::array();
        for (int hole = int(line.points.size()); hole >= 1; --hole) {
            score += line.points.at(hole - 1);
            history.push_back({{"label", "x"}, {"points", line.points.at(hole - 1)}, {"shot", hole}});
        }
        for (int shot = int(line.playoff.size()); shot >= 1; --shot)
            history.push_back({{"label", "x"}, {"points", line.playoff.at(shot - 1)},
                               {"shot", int(line.points.size()) + shot}, {"isPlayoff", true}, {"playoffShot", shot}});
        players.push_back({{"name", line.name.toStdString()}, {"score", score},
                                  {"shots", line.points.size() + line.playoff.size()}, {"history", history}});
    }
    record.winner = lines.first().name;
    record.winnerScore = players.front()["score"].get<int>();
    record.winnerShots = players.front()["shots"].get<int>();
    nlohmann::ordered_json object = record.toJson();
    object["players"] = players;
    return QString::fromStdString(object.dump());
}

// The text depends on nothing but the index, so two calls with overlapping ranges share identical
// texts. The day runs from 01 to 09 and starts again at index 9; the number in Anna's name keeps
// such games distinct.
QStringList someGames(int count, int from = 0)
{
    QStringList texts;
    for (int i = from; i < from + count; ++i)
        texts << game(u"0%1/03/2026 18:05"_s.arg(i % 9 + 1), 2, false,
                      {{u"Anna %1"_s.arg(i), {-1, -2}}, {u"Ben"_s, {0, 2}}});
    return texts;
}

// RFC 4180, as a spreadsheet reads it: quoted cells may hold commas, doubled
// quotes and line breaks; lines end with CRLF.
QList<QStringList> readCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // A doubled quote has to be tested before a single one, or the first of the pair would
            // end the cell. The extra step skips its partner.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << cell;
            // A comma outside quotes ends the cell, even an empty one, so the number of cells in a
            // row is always one more than its separating commas.
            cell.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    // A row is added when its CRLF is met, so text after the last CRLF is not returned. An export
    // without a final line end would show up as one row too few.
    return rows;
}

} // namespace

class TestHistoryTransfer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Renewed by init() and dropped by cleanup(), so each test and each data row starts with a
    // history of its own in a new folder.
    std::unique_ptr<Storage> m_storage;
    // Shared by the stores, backups, exports and refused files, which keeps their names apart
    // within the one directory.
    int m_counter = 0;

    // A failed QVERIFY marks the test as failed but returns from this helper alone; the calling
    // test runs on.
    void store(Storage &storage, const QStringList &texts)
    {
        bool stored = false;
        // The job gets its own copy of the texts but a reference to `stored`, which stays valid
        // because wait() follows before the function returns.
        storage.run([texts, &stored](HistoryDatabase &db) { stored = db.games().replaceAll(texts); });
        storage.wait();
        QVERIFY(stored);
    }
    static QStringList stored(Storage &storage)
    {
        QStringList texts;
        storage.run([&texts](HistoryDatabase &db) { texts = db.games().texts(); });
        storage.wait();
        return texts;
    }
    // A backup file holding `texts`, written by the application itself (at
    // `path`, or a new file).
    QString backupOf(const QStringList &texts, QString path = {})
    {
        // The games go into a second storage with its own folder, so making a backup leaves the
        // history under test alone.
        const QString folder = m_dir.filePath(u"other%1"_s.arg(++m_counter));
        Storage other(folder);
        store(other, texts);
        // Declared after `other`, so it is destroyed before the storage it points to.
        HistoryTransfer transfer;
        transfer.setStorage(&other);
        QSignalSpy done(&transfer, &HistoryTransfer::backupFinished);
        if (path.isEmpty())
            path = m_dir.filePath(u"backup%1.sqlite"_s.arg(m_counter));
        transfer.backUp(QUrl::fromLocalFile(path));
        // wait() counts signals that arrive while it runs, so this relies on the finish being
        // delivered through the event loop and not from inside backUp(). The order of the
        // condition matters too: without a signal, done.first() would read an empty list. An empty
        // path tells the caller that the backup failed.
        if (!done.wait(20000) || done.first().first().value<HistoryTransfer::Outcome>() != HistoryTransfer::Done)
            return {};
        return path;
    }
    // Restores `path` into the test's history: the outcome and the games added.
    std::pair<HistoryTransfer::Outcome, qint64> restore(const QString &path)
    {
        HistoryTransfer transfer;
        transfer.setStorage(m_storage.get());
        QSignalSpy done(&transfer, &HistoryTransfer::restoreFinished);
        transfer.restore(QUrl::fromLocalFile(path));
        // A timeout gives a count of -1, which no test expects, so it cannot pass for a restore
        // that added nothing.
        if (!done.wait(20000))
            return {HistoryTransfer::Failed, -1};
        return {done.first().at(0).value<HistoryTransfer::Outcome>(), done.first().at(1).toLongLong()};
    }
    // On a timeout `outcome` is left as it was, so callers should start it with a value that
    // counts as failure. Passing null is allowed when just the bytes matter.
    QByteArray exportCsv(HistoryTransfer::Outcome *outcome = nullptr)
    {
        HistoryTransfer transfer;
        transfer.setStorage(m_storage.get());
        QSignalSpy done(&transfer, &HistoryTransfer::exportFinished);
        const QString path = m_dir.filePath(u"export%1.csv"_s.arg(++m_counter));
        transfer.exportCsv(QUrl::fromLocalFile(path));
        if (!done.wait(20000))
            return {};
        if (outcome)
            *outcome = done.first().first().value<HistoryTransfer::Outcome>();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_storage = std::make_unique<Storage>(m_dir.filePath(u"store%1"_s.arg(++m_counter)));
    }
    void cleanup() { m_storage.reset(); }

    // Names that a spreadsheet would split, run together or take for a formula.
    void csvOfHostileNames()
    {
        // Between the two games lies a text that is not JSON. It must not stop the export or leave
        // a row behind.
        store(*m_storage,
              {game(u"07/03/2026 18:05"_s, 2, false,
                    {{u"Zoë, \"the\" ace"_s, {-8, -1}}, {u"=SUM(A1:A9)"_s, {0, 2}}, {u"line\nbreak"_s, {2, 2}}}),
               u"{not a game"_s,
               game(u"08/03/2026 09:30"_s, 1, true,
                    {{u"-3"_s, {-2}, {-1}}, {u"@Émile 🏌️‍♀️"_s, {-2}, {2}}, {u"\tTab"_s, {1}}, {u"+1"_s, {1}}})});
        HistoryTransfer::Outcome outcome = HistoryTransfer::Failed;
        const QByteArray csv = exportCsv(&outcome);
        QCOMPARE(outcome, HistoryTransfer::Done);
        // The bytes are first compared with a stored file, which fixes the exact format. Reading
        // them back as a spreadsheet would then checks that the format carries the right cells.
        QFile expected(QStringLiteral(MT_TEST_DATA_DIR "/hostile-history.csv"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QCOMPARE(csv, expected.readAll());

        // The file has to start with the UTF-8 byte order mark. Its three bytes are cut off before
        // parsing, or they would become part of the first cell.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> rows = readCsv(QString::fromUtf8(csv.mid(3)));
        // One heading row, three players of the first game and four of the second make 8. The
        // comma and the line break inside names must add neither cells nor rows.
        QCOMPARE(rows.size(), 8);
        for (const QStringList &row : rows)
            QCOMPARE(row.size(), 11);
        QStringList names;
        for (qsizetype i = 1; i < rows.size(); ++i)
            names << rows.at(i).at(3);
        // Names starting with =, -, @, a tab or + come back with an apostrophe in front. The first
        // and third names need quoting but no apostrophe.
        QCOMPARE(names, (QStringList{u"Zoë, \"the\" ace"_s, u"'=SUM(A1:A9)"_s, u"line\nbreak"_s, u"'-3"_s,
                                     u"'@Émile 🏌️‍♀️"_s, u"'\tTab"_s, u"'+1"_s}));
        // A name that looks like a number is text; a negative score stays a number.
        QCOMPARE(rows.at(4).at(3), u"'-3"_s);
        // The one hole gave -2; the play-off shot's -1 is not added.
        QCOMPARE(rows.at(4).at(4), u"-2"_s);
        // Row 4 is the first player of the second game. The stored 08/03/2026 is day first, so the
        // export must give March 8 in ISO order.
        QCOMPARE(rows.at(4).at(0), u"2026-03-08T09:30"_s);
    }

    void cellRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain") << u"Anna"_s << u"Anna"_s;
        QTest::newRow("comma") << u"a,b"_s << u"\"a,b\""_s;
        QTest::newRow("quote") << u"say \"hi\""_s << u"\"say \"\"hi\"\"\""_s;
        QTest::newRow("formula") << u"=1+1"_s << u"'=1+1"_s;
        // The apostrophe belongs inside the quotes. Put in front of them, it would make the cell
        // an unquoted one and the comma would split it.
        QTest::newRow("formula with comma") << u"=A1,B1"_s << u"\"'=A1,B1\""_s;
        QTest::newRow("carriage return") << u"\rx"_s << u"\"'\rx\""_s;
        // An apostrophe within a text calls for neither quotes nor a further apostrophe.
        QTest::newRow("quote inside is fine") << u"a'b"_s << u"a'b"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void cellRules()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(CsvFormat::textCell(text), cell);
    }

    void cancelledExportLeavesTheFileAlone()
    {
        // Three full batches give the export more than one step of work, so there is something
        // left to cancel.
        store(*m_storage, someGames(3 * HistoryTransfer::exportBatch));
        const QString path = m_dir.filePath(u"kept.csv"_s);
        QFile before(path);
        QVERIFY(before.open(QIODevice::WriteOnly));
        before.write("earlier");
        before.close();
        HistoryTransfer transfer;
        transfer.setStorage(m_storage.get());
        QSignalSpy done(&transfer, &HistoryTransfer::exportFinished);
        QVERIFY(transfer.exportCsv(QUrl::fromLocalFile(path)));
        QVERIFY(transfer.busy());
        // No event loop has run since the export began, so the finish signal cannot have been
        // awaited yet. Cancelling ends through that same signal, with its own outcome.
        transfer.cancel();
        QVERIFY(done.wait(20000));
        QCOMPARE(done.first().first().value<HistoryTransfer::Outcome>(), HistoryTransfer::Cancelled);
        QVERIFY(!transfer.busy());
        // Lets jobs still queued in the storage finish before the folder is examined, since a late
        // one could otherwise touch it after the checks.
        m_storage->wait();
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), QByteArray("earlier"));
        // The pattern needs a further dot after the name, so it finds partial files left beside
        // the target but not kept.csv itself.
        QCOMPARE(QDir(m_dir.path()).entryList({u"kept.csv.*"_s}, QDir::Files), QStringList());
    }

    void restoreAddsWhatIsMissing_data()
    {
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QStringList>("backup");
        QTest::addColumn<QStringList>("expected");
        const QStringList games = someGames(5);
        QTest::newRow("into an empty history") << QStringList() << games.mid(0, 3) << games.mid(0, 3);
        // The history holds games 0 to 2 and the backup 1 to 4. Games 1 and 2 are in both, so 3
        // and 4 are added at the end and the count is 2.
        QTest::newRow("overlapping") << games.mid(0, 3) << games.mid(1, 4) << games;
        QTest::newRow("the same history") << games << games << games;
        // Only games are taken and counted.
        QTest::newRow("texts that are no game are left out")
            << QStringList() << QStringList{u"hello"_s, games.at(0), u"{\"players\":[]}"_s, u"{broken"_s}
            << games.mid(0, 1);
    }
    void restoreAddsWhatIsMissing()
    {
        QFETCH(QStringList, history);
        QFETCH(QStringList, backup);
        QFETCH(QStringList, expected);
        const QString path = backupOf(backup);
        QVERIFY(!path.isEmpty());
        store(*m_storage, history);

        const auto [outcome, added] = restore(path);
        QCOMPARE(outcome, HistoryTransfer::Done);
        // The count must cover the games that were new, not those in the backup: 3 into an empty
        // history, 0 when both sides are the same.
        QCOMPARE(added, expected.size() - history.size());
        QCOMPARE(stored(*m_storage), expected);
        // Twice adds nothing.
        QCOMPARE(restore(path), std::make_pair(HistoryTransfer::Done, qint64(0)));
        QCOMPARE(stored(*m_storage), expected);
        // The added games count in the statistics as saved ones do: two players each.
        qint64 lines = -1;
        // Starting at -1 and being set to 0 inside the job, `lines` also shows whether the job
        // ran. Five games of two players must add up to 10, however the totals are grouped.
        m_storage->run([&lines](HistoryDatabase &db) {
            bool ok = false;
            const auto totals = db.statistics().playerTotals(&ok);
            lines = 0;
            for (const auto &player : totals)
                lines += player.games;
        });
        m_storage->wait();
        QCOMPARE(lines, 2 * expected.size());
    }

    // A backup lands in one step over the file the user chose, whatever its name.
    void backupReplacesAFile()
    {
        // Accents, a typographic apostrophe and dash, an emoji and Japanese characters test that
        // the name survives on its way from URL to database file.
        const QString path = m_dir.filePath(u"Sauvegarde d’été – Zoë 🏌️‍♀️ 履歴.sqlite"_s);
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier file");
        earlier.close();
        // backupOf() returns the path just for the outcome Done, so this comparison covers the
        // outcome as well.
        QCOMPARE(backupOf(someGames(3), path), path);
        QCOMPARE(restore(path), std::make_pair(HistoryTransfer::Done, qint64(3)));
        QCOMPARE(stored(*m_storage), someGames(3));
        QCOMPARE(QDir(m_dir.path()).entryList({QFileInfo(path).fileName() + u".*"_s}, QDir::Files), QStringList());
    }

    void restoreRefusesOtherFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<HistoryTransfer::Outcome>("outcome");
        QTest::newRow("text file") << u"text"_s << HistoryTransfer::NotABackup;
        QTest::newRow("empty file") << u"empty"_s << HistoryTransfer::NotABackup;
        QTest::newRow("other database") << u"foreign"_s << HistoryTransfer::NotABackup;
        QTest::newRow("damaged backup") << u"damaged"_s << HistoryTransfer::Damaged;
        QTest::newRow("newer schema") << u"newer"_s << HistoryTransfer::Newer;
        QTest::newRow("missing file") << u"missing"_s << HistoryTransfer::NotABackup;
        // Files made to stop or flood whoever reads them: refused, or read
        // without running anything of theirs.
        QTest::newRow("endless view") << u"endless view"_s << HistoryTransfer::NotABackup;
        QTest::newRow("view of a huge text") << u"huge view"_s << HistoryTransfer::NotABackup;
        QTest::newRow("huge text") << u"huge text"_s << HistoryTransfer::NotABackup;
        QTest::newRow("no games, triggers") << u"triggers"_s << HistoryTransfer::Done;
    }
    void restoreRefusesOtherFiles()
    {
        QFETCH(QString, kind);
        QFETCH(HistoryTransfer::Outcome, outcome);
        QString path = m_dir.filePath(u"refused%1"_s.arg(++m_counter));
        // `path` is captured by reference because some branches below point it at a new backup;
        // both helpers then work on the current file.
        const auto write = [&path](const QByteArray &bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        const auto sql = [&path](const QStringList &statements) {
            SqlConnection connection(u"test-file"_s);
            QString error;
            bool ok = connection.open(path, {}, &error);
            // After a first failure the remaining statements are skipped, and the result tells the
            // caller that the file is not the one intended.
            for (const QString &statement : statements)
                ok = ok && connection.run(statement, {}, &error);
            return ok;
        };
        if (kind == u"text"_s) {
            QVERIFY(write("date,winner\n"));
        } else if (kind == u"empty"_s) {
            QVERIFY(write({}));
        } else if (kind == u"foreign"_s) {
            QVERIFY(sql({u"CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)"_s,
                         u"INSERT INTO notes (body) VALUES ('hello')"_s}));
        } else if (kind == u"damaged"_s) {
            // 400 games make the file large enough to have many pages beyond the two that are
            // spared.
            path = backupOf(someGames(400));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            // Garbles the pages after the schema's, keeping the header whole.
            for (qsizetype i = 4096 * 2; i < bytes.size(); i += 7)
                bytes[i] = char(0xA5);
            // readAll() left the position at the end. Going back to 0 overwrites the file in
            // place, and since the length is unchanged nothing is appended.
            file.seek(0);
            file.write(bytes);
        } else if (kind == u"newer"_s) {
            path = backupOf(someGames(2));
            // user_version is a number SQLite keeps in the file for the application. The tables
            // stay valid, so the version alone must lead to the refusal.
            QVERIFY(sql({u"PRAGMA user_version = 99"_s}));
        } else if (kind == u"endless view"_s) {
            // The view offers the columns id, text and readable under the name games, but its
            // recursion has no end condition, so reading it to the end would never finish.
            QVERIFY(sql({u"PRAGMA user_version = 1"_s,
                         u"CREATE VIEW games AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                         "SELECT x AS id, 'x' || x AS text, 1 AS readable FROM c"_s}));
        } else if (kind == u"huge view"_s) {
            // Creating a view does not evaluate it, so the file stays small. The two billion
            // characters would be asked for when a row is read.
            QVERIFY(sql({u"PRAGMA user_version = 1"_s,
                         u"CREATE VIEW games AS SELECT 1 AS id, printf('%.*c', 2000000000, 'x') AS text"_s}));
        } else if (kind == u"huge text"_s) {
            // Here games is a real table and the 40,000,000 characters are stored in the file, so
            // a check for views alone would let it pass.
            QVERIFY(sql({u"CREATE TABLE games (id INTEGER PRIMARY KEY, text TEXT, readable INTEGER)"_s,
                         u"INSERT INTO games (text) VALUES (printf('%.*c', 40000000, 'x'))"_s}));
        } else if (kind == u"triggers"_s) {
            // Were they run, every read would write, and a write would never end.
            QVERIFY(sql({u"CREATE TABLE games (id INTEGER PRIMARY KEY, text TEXT, readable INTEGER)"_s,
                         u"CREATE TABLE log (x)"_s,
                         u"INSERT INTO games (text) VALUES ('hello'), ('{\"players\":[]}')"_s,
                         u"CREATE TRIGGER flood AFTER INSERT ON log BEGIN INSERT INTO log SELECT x FROM log; END"_s,
                         u"CREATE TRIGGER grow AFTER INSERT ON games BEGIN INSERT INTO games (text) SELECT text FROM games; END"_s}));
        }
        // Indexes 50 and 51 are used nowhere else in this test, so an unchanged history cannot be
        // confused with games from a file.
        const QStringList history = someGames(2, 50);
        store(*m_storage, history);
        const QFileInfo before(path);
        // A missing file reads as empty bytes, both here and after the restore, so that row needs
        // no special case.
        const QByteArray bytes = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        const auto [refused, added] = restore(path);
        QCOMPARE(refused, outcome);
        // This holds for the trigger row too: its outcome is Done, but neither of its two texts is
        // a game.
        QCOMPARE(added, 0);
        QCOMPARE(stored(*m_storage), history);
        // The chosen file is only read.
        QFile file(path);
        QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), bytes);
        // The store still serves: the next game is kept.
        const QString next = someGames(1, 90).first();
        bool saved = false;
        m_storage->run([next, &saved](HistoryDatabase &db) { saved = db.games().append(next, 0).ok; });
        m_storage->wait();
        QVERIFY(saved);
        QCOMPARE(stored(*m_storage), history + QStringList{next});
    }
};

// Supplies a QCoreApplication without a GUI, which gives the signal spies the event loop they wait
// on.
QTEST_GUILESS_MAIN(TestHistoryTransfer)
#include "tst_historytransfer.moc"
