/*
 * Tests the saved game history against real preference files, with a new path below one temporary
 * directory for each test or data row. The executable has two roles: started with --save or
 * --save-one it is a child process that writes games to the given store and answers through its
 * exit code, otherwise it runs the Qt tests. Tests seed and inspect the raw list through
 * PreferenceStore and act on it through HistoryStore or GameHistory. The raw list runs oldest
 * first and loadHistory() returns newest first, so an index of 0 means the end of the file's list.
 */
#include "game/gamehistory.h"
#include "game/historystore.h"
#include "game/prefkeys.h"
#include "platform/preferencestore.h"

#include "concurrentsavers.h"
#include "platform/storequeue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Goes through GameRecord::toJson(), so the text has the shape of a real record and a test needs
// to vary nothing but the winner.
QString game(const QString &winner)
{
    GameRecord record;
    record.winner = winner;
    // The outer braces list the array's elements, the next pair is the one player object, and the
    // inner pairs are its keys and values.
    record.players = nlohmann::ordered_json::array({{{"name", winner.toStdString()}, {"score", -1}}});
    return QString::fromStdString(record.toJson().dump());
}

// The child's loop and the parent's expected list both use this number, so it can change without
// the two drifting apart.
constexpr int savesPerWriter = 25;

// Child process: appends games one after another through QSettings (the
// path for stores the one-write save leaves alone).
int runSaver(const QString &path, const QString &tag)
{
    // Tag and number make each winner unique, as in w2-7, so a lost or doubled game can be told
    // apart. The first failed append ends the child with code 2.
    for (int i = 0; i < savesPerWriter; ++i) {
        if (!GameHistory::append(path, game(tag + u'-' + QString::number(i))))
            return 2;
    }
    return 0;
}

// Child process: ends one game and exits.
int runSaveOne(const QString &path)
{
    return GameHistory::saveFinishedGame(path, {u"Ann"_s, u"Ben"_s}, 18, game(u"last"_s)) ? 0 : 2;
}

} // namespace

class TestHistoryStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_store;
    // One test object serves the whole run, so the number keeps growing and no test or data row
    // meets another's file.
    int m_counter = 0;

    std::unique_ptr<HistoryStore> makeStore() const
    {
        auto store = std::make_unique<HistoryStore>();
        store->setStoreFilePath(m_store);
        return store;
    }
    // Reads the texts from the file itself, unreadable ones included, without going through
    // HistoryStore. An absent key and an empty list both give an empty list here.
    QStringList stored() const
    {
        return PreferenceStore(m_store).getStringList(PrefKeys::gameHistory).value_or(QStringList());
    }
    static QStringList winners(const QVariantList &records)
    {
        QStringList names;
        for (const QVariant &record : records)
            names << record.toMap().value(u"winner"_s).toString();
        return names;
    }

private Q_SLOTS:
    void init()
    {
        // The numbered folder is not created here, so the first write to a store also has to
        // create its directory.
        m_store = m_dir.filePath(u"store%1/preferences.ini"_s.arg(++m_counter));
    }

    void loadSkipsUnreadable()
    {
        QVERIFY(PreferenceStore(m_store).setStringList(
            PrefKeys::gameHistory, {game(u"g1"_s), u"not json"_s, game(u"g2"_s), u"[]"_s, u"{}"_s, game(u"g3"_s)}));
        // Three of the six texts hold no game: broken JSON, an array and an empty object. Each
        // ignoreMessage() call takes one message and fails the test if none comes, so each of the
        // three must be reported.
        auto store = makeStore();
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^ERROR reading game: .+"_s));
        QCOMPARE(winners(store->loadHistory()), (QStringList{u"g3"_s, u"g2"_s, u"g1"_s}));
    }

    void absentHistoryIsEmpty()
    {
        QVERIFY(makeStore()->loadHistory().isEmpty());
    }

    // The index counts readable games from the newest. In g1, bad, g2, empty, g3 index 1 is
    // therefore g2, at list position 2, and the unreadable texts around it must stay where they
    // are.
    void deleteGame_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("remaining");
        const QString g1 = game(u"g1"_s), g2 = game(u"g2"_s), g3 = game(u"g3"_s);
        const QString bad = u"not json"_s, empty = u"{}"_s;
        QTest::newRow("newest") << 0 << QStringList{g1, bad, g2, empty};
        QTest::newRow("middle") << 1 << QStringList{g1, bad, empty, g3};
        QTest::newRow("oldest") << 2 << QStringList{bad, g2, empty, g3};
        QTest::newRow("past the end") << 3 << QStringList{g1, bad, g2, empty, g3};
        QTest::newRow("negative") << -1 << QStringList{g1, bad, g2, empty, g3};
    }
    void deleteGame()
    {
        QFETCH(int, index);
        QVERIFY(PreferenceStore(m_store).setStringList(
            PrefKeys::gameHistory, {game(u"g1"_s), u"not json"_s, game(u"g2"_s), u"{}"_s, game(u"g3"_s)}));
        auto store = makeStore();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^ERROR reading game: "_s));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^ERROR reading game: "_s));
        store->loadHistory();
        // The spy starts after the load, so it counts just the signals of the delete. One is
        // expected even for an index that removes nothing.
        QSignalSpy changed(store.get(), &HistoryStore::historyChanged);
        store->deleteGame(index);
        QCOMPARE(changed.count(), 1);
        QTEST(stored(), "remaining");
    }

    // The shown list is g2, g1 while the file grows to g1, g2, g3. Index 0 must remove g2, leaving
    // g1, g3, and index 0 again must remove g1, leaving g3. Counting from the end of the file
    // would have taken g3 first.
    void deleteAfterAnotherInstanceChangedTheList()
    {
        QVERIFY(PreferenceStore(m_store).setStringList(PrefKeys::gameHistory, {game(u"g1"_s), game(u"g2"_s)}));
        auto store = makeStore();
        QCOMPARE(winners(store->loadHistory()), (QStringList{u"g2"_s, u"g1"_s}));
        // Meanwhile another instance saves a game.
        QTest::ignoreMessage(QtDebugMsg, "Save history: true (3 games)");
        QVERIFY(GameHistory::append(m_store, game(u"g3"_s)));
        store->deleteGame(0); // the g2 the user saw, not the new g3
        QCOMPARE(stored(), (QStringList{game(u"g1"_s), game(u"g3"_s)}));
        store->deleteGame(0); // a second press before the reload takes the next shown game
        QCOMPARE(stored(), QStringList{game(u"g3"_s)});
    }

    void lastSession()
    {
        auto store = makeStore();
        QCOMPARE(store->lastPlayerNames(), QStringList());
        QCOMPARE(store->lastTotalRounds(), 9);
        // The values are written behind the back of the existing HistoryStore, whose getters must
        // then return them instead of the defaults seen above.
        PreferenceStore prefs(m_store);
        QVERIFY(prefs.setStringList(PrefKeys::lastPlayerNames, {u"Anna"_s, u"Ben"_s}));
        QVERIFY(prefs.setInt(PrefKeys::lastTotalRounds, 18));
        QVERIFY(prefs.setStringList(PrefKeys::gameHistory, {game(u"g1"_s)}));
        QCOMPARE(store->lastPlayerNames(), (QStringList{u"Anna"_s, u"Ben"_s}));
        QCOMPARE(store->lastTotalRounds(), 18);
        store->clearLastSession();
        StoreQueue::drain(); // it runs in the background
        QCOMPARE(store->lastPlayerNames(), QStringList());
        QCOMPARE(store->lastTotalRounds(), 9);
        QCOMPARE(stored(), QStringList{game(u"g1"_s)}); // the history stays
    }

    // A name is escaped twice on its way to disk, first inside the JSON text and then as an
    // element of the preference file's string list. These rows hold characters that matter to
    // either layer.
    void namesRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("quotes and backslashes") << u"\"Q\" \\ back\\slash \\n '"_s;
        QTest::newRow("markup") << u"<b>x</b> <img src=y>"_s;
        QTest::newRow("emoji and rtl") << u"🏌️‍♀️ Zoë שלום مرحبا"_s;
        QTest::newRow("control characters") << u"a\nb\tc\u0001"_s;
        QTest::newRow("long") << QString(5000, u'é');
    }
    void namesRoundTrip()
    {
        QFETCH(QString, name);
        QTest::ignoreMessage(QtDebugMsg, "Save history: true (1 games)");
        QVERIFY(GameHistory::append(m_store, game(name)));
        const QVariantList records = makeStore()->loadHistory();
        QCOMPARE(winners(records), QStringList{name});
        QCOMPARE(records.first().toMap().value(u"players"_s).toList().first().toMap().value(u"name"_s).toString(), name);
    }

    void concurrentSavesKeepEveryGame()
    {
        constexpr int writers = 4;
        QVERIFY(runSaversAtOnce(m_store, writers));
        QStringList expected;
        for (int w = 0; w < writers; ++w)
            for (int i = 0; i < savesPerWriter; ++i)
                expected << u"w%1-%2"_s.arg(w).arg(i);
        // Four writers with 25 games each give 100 names. How their saves interleave is not fixed,
        // so both lists are sorted before comparing, which still shows a missing or doubled game.
        QStringList found = winners(makeStore()->loadHistory());
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
    }

    void killedSaverLeavesOldOrNewHistory()
    {
        // Big enough that a save takes a while, so kills land before, during and after it.
        QStringList seed;
        const QString padding(1500, u'p');
        for (int i = 0; i < 2000; ++i)
            seed << game(u"seed-%1-"_s.arg(i) + padding);
        QVERIFY(PreferenceStore(m_store).setStringList(PrefKeys::gameHistory, seed));

        // One whole save first: it must land, and its length sets the window for the kills.
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {u"--save-one"_s, m_store}), 0);
        const int saveMs = int(timer.elapsed());
        QCOMPARE(stored().size(), seed.size() + 1);

        // The fixed seed repeats the same random sequence on each run. The delay ranges up to a
        // quarter beyond the measured save: 80 ms gives 0 to 99 ms.
        QRandomGenerator generator(11);
        for (int round = 0; round < 12; ++round) {
            const QStringList before = stored();
            QProcess saver;
            saver.setStandardOutputFile(QProcess::nullDevice());
            saver.setStandardErrorFile(QProcess::nullDevice());
            saver.start(QCoreApplication::applicationFilePath(), {u"--save-one"_s, m_store});
            QVERIFY(saver.waitForStarted());
            // qWait() keeps the event loop running, which lets QProcess notice a child that has
            // already exited.
            QTest::qWait(int(generator.bounded(saveMs + saveMs / 4)));
            // A finished saver has no id any more, and kill(0) would hit this whole process group.
            if (saver.state() != QProcess::NotRunning) {
                ::kill(pid_t(saver.processId()), SIGKILL);
                QVERIFY(saver.waitForFinished());
            }

            const QStringList after = stored();
            QVERIFY2(after.size() == before.size() || after.size() == before.size() + 1,
                     qPrintable(u"%1 games before, %2 after"_s.arg(before.size()).arg(after.size())));
            // The old games must be an unchanged prefix, so a kill may cost the new game but not
            // alter or reorder earlier ones.
            QCOMPARE(after.mid(0, before.size()), before);
            QCOMPARE(makeStore()->loadHistory().size(), after.size()); // every text still parses
        }
    }
};

// The child modes are checked before QTest sees the arguments. The counts include the program
// name: --save takes a path and a tag, --save-one just a path.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--save") == 0)
        return runSaver(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && qstrcmp(argv[1], "--save-one") == 0)
        return runSaveOne(QString::fromLocal8Bit(argv[2]));
    TestHistoryStore test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_historystore.moc"
