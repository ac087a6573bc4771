/*
 * Tests the game history in history.sqlite against real files: storing and paging games, taking
 * over a list held in preferences.ini, setting a damaged file aside, and surviving killed or
 * competing processes. The program has two roles, chosen by its arguments in main: it runs the
 * tests, or it does one job on a given folder and exits. The crash and concurrency tests start it
 * again in the second role, so that a real process can be killed. Database handles are opened anew
 * on the current folder's two paths, so what one handle leaves for the next must be on disk.
 */
#include "application/gamecontroller.h"
#include "domain/gamerecord.h"
#include "domain/playerstatistics.h"
#include "domain/pointstable.h"
#include "storage/prefkeys.h"
#include "storage/historydatabase.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"

#include "damageddatabase.h"
#include "logcapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Tests call this twice with the same name and compare the texts, so the result must depend on
// nothing but the arguments. Padding makes the stored text longer, for tests that need a large
// file or a slow write.
QString game(const QString &winner, int padding = 0)
{
    GameRecord record;
    record.winner = winner + QString(padding, u'p');
    nlohmann::ordered_json object = record.toJson();
    // Replaces the record's own player list with one entry. The name here stays unpadded, so
    // game("g", 3) has the winner "gppp" but a player "g".
    object["players"] = nlohmann::ordered_json::array({{{"name", winner.toStdString()}, {"score", -1}}});
    return QString::fromStdString(object.dump());
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a comparison with non-empty expected bytes
    // also fails when the file is absent.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Plays `games` one-hole games of two through the engine, each saved as the
// game screen saves it, and waits for the writes.
int playGames(const QString &folder, const QString &tag, int games)
{
    // Declared outside the loop because each controller holds a pointer to it; it has to outlive
    // them and the writes they start.
    Storage storage(folder);
    for (int i = 0; i < games; ++i) {
        // The tag and number make the name unique across processes, as in "w2-7". This player
        // takes -4 and Ben 0, so the tagged name becomes the stored winner, which
        // instancesSavingAtOnce relies on to tell games apart.
        PlayerList players({tag + u'-' + QString::number(i), u"Ben"_s});
        GameController game;
        game.setTurnDelay(0);
        game.setStorage(&storage);
        game.start(GameStart::newGame(&players, 1));
        GameEngine &engine = *game.engine();
        for (const int points : {-4, 0}) {
            engine.recordShot(PointsTable::byPoints(points)->key);
            // Sleeps until an event arrives instead of spinning, and lets the engine's timers and
            // signals run. The wait also follows the last shot, before the controller goes out of
            // scope.
            while (engine.inputLocked())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    storage.wait();
    return 0;
}

// The stored texts, read as an outsider would.
QStringList storedTexts(const QString &folder)
{
    // Opening with the preference path as well means that an import still outstanding is finished
    // by this very call. interruptedImport depends on that.
    HistoryDatabase db(folder + u"/history.sqlite"_s, folder + u"/preferences.ini"_s);
    return db.games().texts();
}

QString iniList(const QStringList &texts)
{
    // The form QSettings writes, through QSettings itself.
    QTemporaryDir dir;
    PreferenceStore store(dir.filePath(u"p.ini"_s));
    // A second setting beside the history, so the import tests can see that taking the history out
    // leaves other keys in place.
    store.setString(PrefKeys::appLanguage, u"en"_s);
    store.setStringList(PrefKeys::gameHistory, texts);
    // Reads the file while the store is still alive, so the setters must have reached the disk by
    // now.
    return QString::fromUtf8(readAll(dir.filePath(u"p.ini"_s)));
}

} // namespace

class TestHistoryDatabase : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder;
    // Goes up with every init call, so a folder name is not reused, even when a test calls init
    // itself to start over.
    int m_counter = 0;

    QString dbPath() const { return m_folder + u"/history.sqlite"_s; }
    QString iniPath() const { return m_folder + u"/preferences.ini"_s; }
    // Gives a separate handle per call. Used as a temporary, it is closed at the end of the
    // statement, which is how several tests reopen the database between two checks.
    std::unique_ptr<HistoryDatabase> openDb() const
    {
        return std::make_unique<HistoryDatabase>(dbPath(), iniPath());
    }
    QStringList kept(const QString &pattern) const
    {
        return QDir(m_folder).entryList({pattern}, QDir::Files, QDir::Name);
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each of its data rows.
    void init()
    {
        m_folder = m_dir.filePath(u"store%1"_s.arg(++m_counter));
        QDir().mkpath(m_folder);
    }

    // Readable rows page newest first and are counted; unreadable ones keep
    // their place and text; a delete removes exactly its row.
    void appendPageAndRemove()
    {
        auto db = openDb();
        const QStringList texts{game(u"g1"_s), u"not json"_s, game(u"g2"_s), u"{}"_s, game(u"g3"_s),
                                game(u"g4"_s)};
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const FinishedGames::Saved saved = db->games().append(texts.at(i));
            QVERIFY(saved.ok);
            // The count covers unreadable texts too: after "not json", the second text, it is 2.
            QCOMPARE(saved.count, i + 1);
        }
        // Starting at 0 means from the newest row. Of six stored texts four are readable, and the
        // page of three is g4, g3, g2; the "{}" between g3 and g2 takes up no place in it.
        FinishedGames::Page first = db->games().newest(0, 3, true);
        QVERIFY(first.ok);
        QCOMPARE(first.readableCount, 4);
        QCOMPARE(first.rows.size(), 3);
        QCOMPARE(first.rows.at(0).record.winner, u"g4"_s);
        QCOMPARE(first.rows.at(2).record.winner, u"g2"_s);
        QVERIFY(!first.complete);
        // The next page starts below the id of the last row shown, here g2. That leaves g1 as the
        // one readable row, fewer than the three asked for, so the page is marked complete.
        const FinishedGames::Page rest = db->games().newest(first.rows.last().id, 3, false);
        QCOMPARE(rest.rows.size(), 1);
        QCOMPARE(rest.rows.at(0).record.winner, u"g1"_s);
        QVERIFY(rest.complete);

        QVERIFY(db->games().remove(first.rows.at(1).id)); // g3
        // The id is gone by now, so a second removal reports false instead of taking out a
        // neighbour.
        QVERIFY(!db->games().remove(first.rows.at(1).id));
        QCOMPARE(db->games().texts(), (QStringList{texts.at(0), texts.at(1), texts.at(2), texts.at(3), texts.at(5)}));
        db.reset();
        QCOMPARE(openDb()->games().newest(0, 10, true).readableCount, 3);
    }

    void importFromPreferences_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("imported");
        // The last name holds quotes, a backslash, markup and letters outside ASCII, which pass
        // through both JSON and INI escaping and must come back unchanged.
        const QStringList texts{game(u"old"_s), u"not json"_s, u"{}"_s, game(u"Ünïcödé \"q\" \\ <b>"_s)};
        QTest::newRow("in order, unreadable ones too") << iniList(texts).toUtf8() << texts;
        // QSettings writes a list of one just like a plain string, so it reads back as a string
        // and not as a list.
        QTest::newRow("one text") << iniList({game(u"only"_s)}).toUtf8() << QStringList{game(u"only"_s)};
        // The value is a rectangle, not text. Nothing is imported, yet the key is still removed
        // and the copy of the file still made, as the checks shared by these rows demand.
        QTest::newRow("wrong type") << QByteArray("[General]\napp_language=en\ngame_history=@Rect(1 2 3 4)\n")
                                    << QStringList();
        // A line without a key and value sits between two good ones, and the game after it must
        // still be found. The JSON quotes are escaped by hand because this text does not go
        // through iniList.
        QTest::newRow("garbled lines")
            << QByteArray("[General]\napp_language=en\n\x01\x02garbage\ngame_history=") + game(u"g"_s).toUtf8()
                   .replace("\"", "\\\"").prepend('"').append('"') + "\n"
            << QStringList{game(u"g"_s)};
    }
    void importFromPreferences()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, imported);
        QVERIFY(writeAll(iniPath(), ini));
        QCOMPARE(openDb()->games().texts(), imported);
        // The copy holds the preference file as it was before the key was taken out.
        QCOMPARE(readAll(iniPath() + u".before-history-db"_s), ini);
        const PreferenceStore store(iniPath());
        QVERIFY(!store.contains(PrefKeys::gameHistory));
        QCOMPARE(store.getString(PrefKeys::appLanguage), std::optional<QString>(u"en"_s));
        QCOMPARE(openDb()->games().texts(), imported); // once only
    }

    // Player entries the record's reader takes as they are: the game moves in
    // and saves byte for byte; the statistics skip an entry without a usable
    // name and read the rest as the history screens do.
    void oddPlayerEntries_data()
    {
        QTest::addColumn<QByteArray>("entry");
        // "name points games" per player in the statistics, by name
        QTest::addColumn<QStringList>("counted");
        // Whether the game text gets a date in front. The expected lines above are in sorted
        // order, because the test sorts what it finds before comparing.
        QTest::addColumn<bool>("dated");
        QTest::newRow("no name") << QByteArray(R"({"score":-3,"shots":1,"history":[]})")
                                 << QStringList{u"Anna -4 1"_s} << true;
        QTest::newRow("null name") << QByteArray(R"({"name":null,"score":-3})") << QStringList{u"Anna -4 1"_s} << true;
        QTest::newRow("empty name") << QByteArray(R"({"name":"","score":-3})") << QStringList{u"Anna -4 1"_s} << true;
        QTest::newRow("object as name") << QByteArray(R"({"name":{"first":"Ben"},"score":1})")
                                        << QStringList{u"Anna -4 1"_s} << true;
        // A number is usable as a name and becomes the text "7", unlike null, an object or an
        // empty string.
        QTest::newRow("a number as name") << QByteArray(R"({"name":7,"score":2,"shots":1,"history":[]})")
                                          << QStringList{u"7 2 1"_s, u"Anna -4 1"_s} << true;
        QTest::newRow("no history") << QByteArray(R"({"name":"Ben","score":5})")
                                    << QStringList{u"Anna -4 1"_s, u"Ben 5 1"_s} << true;
        // The score is cut toward zero, from -2.7 to -2, not rounded to -3.
        QTest::newRow("fractional scores")
            << QByteArray(R"({"name":"Ben","score":-2.7,"shots":1.5,"history":[{"label":"x","points":-1.5,"shot":1}]})")
            << QStringList{u"Anna -4 1"_s, u"Ben -2 1"_s} << true;
        QTest::newRow("empty object") << QByteArray("{}") << QStringList{u"Anna -4 1"_s} << true;
        // Not a player entry, but the same kind of gap: a game saved without a date.
        QTest::newRow("no date on the game") << QByteArray(R"({"name":"Ben","score":1})")
                                             << QStringList{u"Anna -4 1"_s, u"Ben 1 1"_s} << false;
    }

    void oddPlayerEntries()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QStringList, counted);
        QFETCH(bool, dated);
        // Built as plain text so that the odd entry reaches the database exactly as written.
        // Anna's entry is the same in every row and must be counted whatever stands beside her.
        const QString text = (dated ? uR"({"date":"05/03/2026 18:00",)"_s : u"{"_s)
            + uR"("winner":"Anna","winnerScore":-4,"winnerShots":1,"players":[{"name":"Anna","score":-4,)"
              uR"("shots":1,"history":[{"label":"x","points":-4,"shot":1}]},)"_s
            + QString::fromUtf8(entry) + uR"(],"durationSeconds":60,"wonInPlayoff":false,"totalRounds":1})"_s;
        // A failed query yields the single line "failed", which matches no expected list, so it
        // cannot pass for an empty result.
        const auto totals = [](HistoryDatabase &db) {
            bool ok = false;
            QStringList found;
            for (const PlayerStatistics::Totals &p : db.statistics().playerTotals(&ok))
                found << u"%1 %2 %3"_s.arg(p.name).arg(p.points).arg(p.games);
            found.sort();
            return ok ? found : QStringList{u"failed"_s};
        };

        // A history made before, whose move from the old file never happened.
        QVERIFY(openDb()->games().texts().isEmpty());
        // The database already exists and is empty when the preference file appears. The next open
        // must still import, so an existing database file cannot be taken as proof that the import
        // is done.
        QVERIFY(writeAll(iniPath(), iniList({text}).toUtf8()));
        {
            const LogCapture log("marrowby.history");
            auto db = openDb();
            QCOMPARE(db->games().texts(), QStringList{text});
            QCOMPARE(log.lines().filter(u"ERROR"_s), QStringList());
            QCOMPARE(db->games().newest(0, 10, true).readableCount, 1);
            QCOMPARE(totals(*db), counted);
        }
        QVERIFY(!PreferenceStore(iniPath()).contains(PrefKeys::gameHistory));

        // A new save of the same text.
        auto db = openDb();
        const FinishedGames::Saved saved = db->games().append(text);
        // The text has two player entries. With just Anna counted the result is 2 - 1 = 1 skipped,
        // with both counted it is 0.
        QVERIFY2(saved.ok, qPrintable(saved.error));
        // The entry the statistics cannot count is left out, and said so.
        QCOMPARE(saved.skippedEntries, 2 - int(counted.size()));
        QCOMPARE(db->games().texts(), (QStringList{text, text}));
        QCOMPARE(db->games().newest(0, 10, true).readableCount, 2);
        QStringList twice;
        // Doubles points and games: "Ben -2 1" becomes "Ben -4 2". With a score of -2.7 this also
        // shows that each game is cut before adding, since the raw sum of -5.4 would give -5.
        // Splitting at spaces works because the names contain none.
        for (const QString &line : counted)
            twice << line.section(u' ', 0, 0) + u' ' + QString::number(2 * line.section(u' ', 1, 1).toInt()) + u" 2"_s;
        QCOMPARE(totals(*db), twice);
    }

    // An import killed at any moment leaves the preference file as it was or
    // finishes later: in the end every text is in the database exactly once.
    void interruptedImport()
    {
        // Many long texts make the import last long enough for a kill to land inside it.
        QStringList texts;
        for (int i = 0; i < 3000; ++i)
            texts << game(u"g%1-"_s.arg(i), 300);
        const QByteArray ini = iniList(texts).toUtf8();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(writeAll(iniPath(), ini));
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {u"--open"_s, m_folder}), 0);
        // The time of one undisturbed import, including the child's start and the writing of the
        // preference file. It is the upper bound for the random delays below.
        const int importMs = int(timer.elapsed());
        QCOMPARE(storedTexts(m_folder), texts);

        // A fixed seed repeats the same sequence of draws, though the delays still scale with the
        // measured time.
        QRandomGenerator generator(5);
        for (int round = 0; round < 8; ++round) {
            init();
            QVERIFY(writeAll(iniPath(), ini));
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {u"--open"_s, m_folder});
            QVERIFY(child.waitForStarted());
            QTest::qWait(int(generator.bounded(importMs)));
            // The child may have finished by itself during the wait, in which case there is
            // nothing to kill.
            if (child.state() != QProcess::NotRunning) {
                child.kill();
                QVERIFY(child.waitForFinished());
            }
            const bool moved = !PreferenceStore(iniPath()).contains(PrefKeys::gameHistory);
            // While the key is still there, the file must not have been touched at all; a
            // half-written preference file would fail here.
            if (!moved)
                QCOMPARE(readAll(iniPath()), ini);
            // This open completes whatever the killed child left. Comparing whole lists catches
            // lost texts, doubled ones and a changed order alike.
            QCOMPARE(storedTexts(m_folder), texts);
            QVERIFY(!PreferenceStore(iniPath()).contains(PrefKeys::gameHistory));
        }
    }

    void damagedFile_data() { addDamageRows(); }
    // The file is kept aside byte for byte, the log says where, and an empty
    // history starts that takes new games.
    void damagedFile()
    {
        QFETCH(QString, kind);
        {
            // The handle is closed at the end of this block, before the file's bytes are read and
            // altered.
            auto db = openDb();
            QStringList texts;
            for (int i = 0; i < 400; ++i)
                texts << game(u"g%1"_s.arg(i), 500);
            QVERIFY(db->games().replaceAll(texts));
        }
        // Guards the setup: 400 games with 500 padding letters each should fill well over this
        // size, so the damage has real content to hit.
        QVERIFY(readAll(dbPath()).size() > 100000);
        const QByteArray bytes = damaged(readAll(dbPath()), kind);
        QVERIFY(writeAll(dbPath(), bytes));

        // Has to be registered before the database is opened. Qt Test fails the test if the
        // expected warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Kept the damaged history database .* as "_s));
        const LogCapture capture("marrowby.history");
        auto db = openDb();
        QVERIFY(db->prepare());
        const QStringList log = capture.lines();
        QCOMPARE(log.size(), 1);
        const QStringList aside = kept(u"history.sqlite.damaged-*"_s);
        QCOMPARE(aside.size(), 1);
        QVERIFY(log.first().endsWith(m_folder + u'/' + aside.first() + u"; starting an empty history"_s));
        // Compared with the damaged bytes, not the healthy ones: the file is moved aside without
        // any attempt at mending it.
        QCOMPARE(readAll(m_folder + u'/' + aside.first()), bytes);
        QCOMPARE(db->games().texts(), QStringList());
        QVERIFY(db->games().append(game(u"new"_s)).ok);
        QCOMPARE(db->games().texts(), QStringList{game(u"new"_s)});
    }

    // A save that cannot reach the disk is reported as failed, not as done.
    void unwritableFolder()
    {
        // A plain file in the folder's place blocks both creating the database and making the
        // folder, even for a user whom permission bits would not stop.
        QVERIFY(writeAll(m_folder + u"/blocker"_s, "a file where a folder should be"));
        HistoryDatabase db(m_folder + u"/blocker/history.sqlite"_s, m_folder + u"/blocker/preferences.ini"_s);
        const FinishedGames::Saved saved = db.games().append(game(u"g"_s));
        QVERIFY(!saved.ok);
        QVERIFY(!saved.error.isEmpty());
        // Reading must report failure too, so that it is not mistaken for an empty history.
        QVERIFY(!db.games().newest(0, 10, true).ok);
    }

    // Games ended at random moments of being killed: the database opens and
    // holds the games before it, unchanged, and at most the one more.
    void killedWriter()
    {
        QStringList seed;
        for (int i = 0; i < 2000; ++i)
            seed << game(u"seed-%1-"_s.arg(i), 1500);
        QVERIFY(openDb()->games().replaceAll(seed));

        QElapsedTimer timer;
        timer.start();
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {u"--play"_s, m_folder, u"w"_s, u"1"_s}),
                 0);
        // Measured over a whole undisturbed run with one saved game, which also leaves the history
        // one longer than the seed.
        const int saveMs = int(timer.elapsed());
        QCOMPARE(storedTexts(m_folder).size(), seed.size() + 1);

        QRandomGenerator generator(11);
        for (int round = 0; round < 12; ++round) {
            // Read anew each round, since an earlier round may have added its game before it was
            // killed.
            const QStringList before = storedTexts(m_folder);
            QProcess saver;
            saver.setStandardOutputFile(QProcess::nullDevice());
            saver.setStandardErrorFile(QProcess::nullDevice());
            saver.start(QCoreApplication::applicationFilePath(), {u"--play"_s, m_folder, u"w"_s, u"1"_s});
            QVERIFY(saver.waitForStarted());
            // Reaches a quarter beyond the measured time, so kills can land anywhere in the run
            // and some rounds may end normally. With 400 ms measured, the delay is 0 to 499 ms.
            QTest::qWait(int(generator.bounded(saveMs + saveMs / 4)));
            // A finished saver has no id any more, and kill(0) would hit this whole process group.
            if (saver.state() != QProcess::NotRunning) {
                saver.kill();
                QVERIFY(saver.waitForFinished());
            }
            auto db = openDb();
            QVERIFY(db->prepare());
            // A write cut short must be recovered from in place, not treated as damage, which
            // would start an empty history.
            QVERIFY(kept(u"*.damaged-*"_s).isEmpty());
            const QStringList after = db->games().texts();
            QVERIFY2(after.size() == before.size() || after.size() == before.size() + 1,
                     qPrintable(u"%1 games before, %2 after"_s.arg(before.size()).arg(after.size())));
            QCOMPARE(after.mid(0, before.size()), before);
        }
    }

    // Four instances ending games at the same moment lose none.
    void instancesSavingAtOnce()
    {
        // Held by pointer because a QProcess can be neither copied nor moved. All four are started
        // before the first wait, so that they overlap.
        std::vector<std::unique_ptr<QProcess>> players;
        for (int w = 0; w < 4; ++w) {
            auto process = std::make_unique<QProcess>();
            process->setProcessChannelMode(QProcess::ForwardedChannels);
            process->start(QCoreApplication::applicationFilePath(),
                           {u"--play"_s, m_folder, u"w%1"_s.arg(w), u"25"_s});
            players.push_back(std::move(process));
        }
        for (auto &process : players) {
            QVERIFY(process->waitForFinished(120000));
            // playGames returns 0 whatever was stored, so this notices a crash; lost games show in
            // the count below.
            QCOMPARE(process->exitCode(), 0);
        }
        QStringList winners;
        for (const QString &text : storedTexts(m_folder))
            winners << GameRecord::fromText(text).winner;
        // 4 processes with 25 games each. The second comparison, after duplicates are dropped,
        // makes sure that no game stored twice hides a lost one.
        QCOMPARE(winners.size(), 100);
        winners.removeDuplicates();
        QCOMPARE(winners.size(), 100);
    }
};

int main(int argc, char *argv[])
{
    // Must exist before either child job runs, because playing a game processes events.
    QCoreApplication app(argc, argv);
    // Five arguments are the program, the switch, the folder, the tag and the number of games.
    // Anything that fits neither child form goes on to Qt Test as its own options.
    if (argc == 5 && qstrcmp(argv[1], "--play") == 0)
        return playGames(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), atoi(argv[4]));
    if (argc == 3 && qstrcmp(argv[1], "--open") == 0) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        return HistoryDatabase(folder + u"/history.sqlite"_s, folder + u"/preferences.ini"_s).prepare() ? 0 : 1;
    }
    TestHistoryDatabase test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_historydatabase.moc"
