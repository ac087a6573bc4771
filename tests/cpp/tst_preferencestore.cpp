/*
 * Tests how PreferenceStore keeps texts, integers and lists in an ini file, and what becomes of
 * that file after damaged content, failed writes and killed processes. The program plays three
 * parts: main() runs the tests or, when a test starts it again with --writer or --lock, rewrites a
 * list without end or holds the store's lock. The crash tests then look at what lies beside the
 * file, left by real kills or laid out by hand, and run the clean-up through
 * tidyAfterInterruptedWrites() or by making a Storage.
 */
#include "storage/preferencestore.h"
#include "storage/storage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The parent checks for this size to tell a whole list from a cut one. With the filler a
// generation is more than 80,000 characters, which gives the kill a write to land in.
constexpr int writerListSize = 400;

// Child process: rewrites one big list over and over until it is killed.
// Every element of a generation carries that generation's number.
int runWriter(const QString &path)
{
    PreferenceStore store(path);
    const QString filler(200, u'x');
    for (int generation = 1;; ++generation) {
        QStringList list;
        for (int i = 0; i < writerListSize; ++i)
            list << QString::number(generation) + u':' + filler;
        if (!store.setStringList(u"game_history"_s, list))
            return 2;
    }
}

// Child process: takes the store's lock the way QSettings does, says so and
// holds it until it is killed (or its parent goes and closes its input).
int runLockHolder(const QString &path)
{
    QLockFile lock(path + u".lock"_s);
    if (!lock.lock())
        return 2;
    // The parent waits for this word before it looks at the lock. Output into a pipe is buffered,
    // so without the flush the word would stay here while getchar() blocks.
    std::puts("locked");
    std::fflush(stdout);
    // Blocks with the lock held. If the input closes, the function returns and the destructor of
    // QLockFile removes the lock file, so a test that wants a stale lock has to kill the process.
    std::getchar();
    return 3;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The id of a process that has ended.
qint64 endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral(MT_CMAKE_COMMAND), {u"-E"_s, u"true"_s});
    if (!process.waitForStarted())
        return 0;
    // processId() is 0 once the process has ended, so it is read before the wait. A failed start
    // gives 0 as well, which the caller has to refuse.
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

} // namespace

class TestPreferenceStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void defaultLocationFollowsXdg()
    {
        const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
        // The environment of the run has to set XDG_CONFIG_HOME. The slash in the comparison keeps
        // a sibling folder whose name merely starts the same from matching.
        QVERIFY(!xdg.isEmpty());
        QVERIFY(PreferenceStore::defaultFilePath().startsWith(QString::fromLocal8Bit(xdg) + u'/'));
    }

    void absentKeys()
    {
        const PreferenceStore store(path(u"absent.ini"_s));
        QVERIFY(!store.getString(u"app_language"_s));
        QVERIFY(!store.getInt(u"last_total_rounds"_s));
        QVERIFY(!store.getStringList(u"game_history"_s));
    }

    void textsRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << u"de"_s;
        // An empty text has to come back as a text and not as an absent key; in the lists it has
        // to stay one empty entry and not turn into an empty list.
        QTest::newRow("empty") << QString();
        QTest::newRow("comma and spaces") << u"  a, b ,c  "_s;
        QTest::newRow("quotes and backslashes") << u"\"quoted\" \\ back\\slash \\n '"_s;
        QTest::newRow("markup") << u"<b>x</b> <img src=y>"_s;
        QTest::newRow("emoji and rtl") << u"🏌️‍♀️ Zoë שלום مرحبا"_s;
        QTest::newRow("line breaks and ini syntax") << u"a\nb\r\n[section]\nkey=value;comment"_s;
        // QSettings writes an invalid value this way in an ini file, so a text that looks the same
        // has to be escaped when it is stored.
        QTest::newRow("looks like a variant") << u"@Invalid()"_s;
        QTest::newRow("long") << QString(10000, u'é');
    }
    void textsRoundTrip()
    {
        QFETCH(QString, text);
        const QString file = path(u"texts.ini"_s);
        QVERIFY(PreferenceStore(file).setString(u"app_language"_s, text));
        // A list of one looks like a plain text in an ini file and still has to be read as a list.
        // The list of three repeats an entry, as duplicates and order have to stay.
        QVERIFY(PreferenceStore(file).setStringList(u"last_player_names"_s, {text}));
        QVERIFY(PreferenceStore(file).setStringList(u"game_history"_s, {text, text + u'2', text}));
        // A second store on the same file reads back exactly what was written.
        const PreferenceStore reader(file);
        QCOMPARE(reader.getString(u"app_language"_s), std::optional<QString>(text));
        QCOMPARE(reader.getStringList(u"last_player_names"_s), std::optional<QStringList>(QStringList{text}));
        QCOMPARE(reader.getStringList(u"game_history"_s), std::optional<QStringList>(QStringList{text, text + u'2', text}));
    }

    void listsIntegersAndRemove()
    {
        const QString file = path(u"values.ini"_s);
        PreferenceStore store(file);
        QVERIFY(store.setStringList(u"game_history"_s, {}));
        // Reading through a new store each time checks the file and not what the writing store
        // remembers. An empty list is a value of its own, different from no list.
        QCOMPARE(PreferenceStore(file).getStringList(u"game_history"_s), std::optional<QStringList>(QStringList{}));
        QVERIFY(store.setInt(u"last_total_rounds"_s, -36));
        QCOMPARE(PreferenceStore(file).getInt(u"last_total_rounds"_s), std::optional<int>(-36));
        QVERIFY(store.remove(u"last_total_rounds"_s, PreferenceStore::Kind::Integer));
        QVERIFY(!PreferenceStore(file).getInt(u"last_total_rounds"_s));
        QVERIFY(store.remove(u"never_written"_s, PreferenceStore::Kind::Text));
    }

    void wrongTypesReadAsAbsent()
    {
        const QString file = path(u"wrong.ini"_s);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // An unquoted comma makes the language a list, nine is not a number, and the names hold a
        // serialised variant. The doubled backslashes put the escapes into the file as text, for
        // the ini reader to resolve.
        out.write("[General]\napp_language=en, fr\nlast_total_rounds=nine\nlast_player_names=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
        out.close();
        const PreferenceStore store(file);
        QVERIFY(!store.getString(u"app_language"_s));
        QVERIFY(!store.getInt(u"last_total_rounds"_s));
        QVERIFY(!store.getStringList(u"last_player_names"_s));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("keptAside");
        QTest::addColumn<QString>("languageAfter");
        QByteArray random(4096, '\0');
        // A fixed seed gives the same 4096 bytes on each run; fillRange() counts in 32-bit words,
        // hence the division by 4.
        QRandomGenerator generator(42);
        generator.fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
        QTest::newRow("random bytes") << random << true << QString();
        QTest::newRow("binary zeros") << QByteArray(512, '\0') << true << QString();
        QTest::newRow("only brackets") << QByteArray("[[[[\n]]]]=\n=\n") << true << QString();
        // The last column names what has to survive the rewrite: the bad line causes a copy to be
        // set aside, but the language beside it is carried over.
        QTest::newRow("one line without a value")
            << QByteArray("[General]\napp_language=de\nnonsense line\n") << true << u"de"_s;
        QTest::newRow("history of another type")
            << QByteArray("[General]\napp_language=fr\ngame_history=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n") << true
            << u"fr"_s;
        // Still a text, so a list of one (unreadable) game: nothing is lost by appending.
        QTest::newRow("truncated") << QByteArray("[General]\ngame_history=\"{\\\"date\\\":\\\"14/12") << false << QString();
        QTest::newRow("readable") << QByteArray("[General]\napp_language=de\ngame_history=a\n") << false << u"de"_s;
    }
    void unreadableFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, keptAside);
        QFETCH(QString, languageAfter);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"preferences.ini"_s);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();

        // Reading never fails hard; whatever comes back for a key is of the asked type or absent.
        PreferenceStore store(file);
        store.getString(u"app_language"_s);
        store.getInt(u"last_total_rounds"_s);
        // A history that cannot be read counts as empty, so the new list holds just the new game.
        // The truncated row reads as one text and ends with two entries.
        const QStringList before = store.getStringList(u"game_history"_s).value_or(QStringList());

        const QStringList after = before + QStringList{u"new game"_s};
        QVERIFY(store.setStringList(u"game_history"_s, after));
        const PreferenceStore reread(file);
        QCOMPARE(reread.getStringList(u"game_history"_s), std::optional<QStringList>(after));
        if (!languageAfter.isEmpty())
            QCOMPARE(reread.getString(u"app_language"_s), std::optional<QString>(languageAfter));

        // What could not be read survives byte for byte beside the store, and only then.
        const QStringList kept = QDir(dir.path()).entryList({u"preferences.ini.unreadable-*"_s}, QDir::Files);
        QCOMPARE(kept.size(), keptAside ? 1 : 0);
        if (keptAside) {
            QFile copy(dir.filePath(kept.first()));
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), content);
        }
        // A finished write leaves no .previous- file behind, so finding one later means that a
        // write was cut short or is still under way.
        QCOMPARE(QDir(dir.path()).entryList({u"*.previous-*"_s}, QDir::Files), QStringList());

        // The rewritten file reads cleanly: a second write keeps nothing more aside.
        QVERIFY(PreferenceStore(file).setString(u"app_language"_s, u"en"_s));
        QCOMPARE(QDir(dir.path()).entryList({u"preferences.ini.unreadable-*"_s}, QDir::Files).size(), kept.size());
    }

    void failedWriteReported()
    {
        // The folder for the file cannot exist: its parent is a plain file.
        QFile blocker(path(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        PreferenceStore store(path(u"blocker/sub/preferences.ini"_s));
        QVERIFY(!store.setString(u"app_language"_s, u"de"_s));
        // Removing has to report the failure too, although the key is absent; in a store that can
        // be written, removing an absent key succeeds.
        QVERIFY(!store.remove(u"app_language"_s, PreferenceStore::Kind::Text));
    }

    void killedWriterLeavesWholeFile()
    {
        const QString file = path(u"killed.ini"_s);
        QRandomGenerator generator(7);
        int checked = 0;
        for (int round = 0; round < 12; ++round) {
            QProcess writer;
            writer.start(QCoreApplication::applicationFilePath(), {u"--writer"_s, file});
            QVERIFY(writer.waitForStarted());
            // A slow start (sanitizers, a busy machine) must not use up the round.
            if (round == 0)
                QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 30000);
            // Waits 20 to 139 ms, drawn from a fixed seed, so the kills come at different moments
            // of the writer's work.
            QTest::qWait(20 + int(generator.bounded(120)));
            // A writer that gave up would make this round meaningless.
            QCOMPARE(writer.state(), QProcess::Running);
            writer.kill();
            QVERIFY(writer.waitForFinished());

            const std::optional<QStringList> list = PreferenceStore(file).getStringList(u"game_history"_s);
            if (!list)
                continue; // killed before its first write ever landed
            QCOMPARE(list->size(), writerListSize);
            // An entry looks like 17:xxx, so the part before the colon is its generation. The same
            // number in all 400 entries shows that the file comes from one write and is not a mix
            // of two.
            const QString generation = list->first().section(u':', 0, 0);
            for (const QString &entry : *list)
                QCOMPARE(entry.section(u':', 0, 0), generation);
            ++checked;
        }
        // Rounds without a list are skipped, so without this check the test could pass having
        // compared nothing.
        QVERIFY(checked > 0);

        // The next start clears whatever the kills left and keeps the file as it
        // is. It comes a while later: a lock cut short before it named its
        // process is only stale once it has aged.
        const QByteArray before = readAll(file);
        // ExistingOnly keeps the open from making a lock where the last kill left none; the ageing
        // is then skipped.
        if (QFile lock(file + u".lock"_s); lock.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        PreferenceStore::tidyAfterInterruptedWrites(file);
        const QStringList left =
            QDir(m_dir.path()).entryList({u"killed.ini.previous-*"_s, u"killed.ini.lock"_s}, QDir::Files);
        QCOMPARE(left, QStringList());
        QCOMPARE(readAll(file), before);
    }

    // What a write killed at its various steps leaves beside the file, as the
    // next start finds it.
    void leftoversOfAKilledWrite_data()
    {
        QTest::addColumn<QByteArray>("live");     // empty: no file
        QTest::addColumn<QByteArray>("leftover"); // empty: a second name of the file
        QTest::addColumn<QString>("owner");       // "ended", "this", "other program"
        QTest::addColumn<QByteArray>("liveAfter");
        QTest::addColumn<bool>("leftoverStays");
        QTest::addColumn<bool>("keptUnreadable");
        QTest::addColumn<QString>("logged");
        // These two differ in the language alone, so the live file afterwards shows which of them
        // won.
        const QByteArray older("[General]\napp_language=de\nlast_total_rounds=12\n");
        const QByteArray newer("[General]\napp_language=fr\nlast_total_rounds=12\n");
        const QByteArray garbled("[General]\napp_language=de\nnonsense line\n");
        const QString removed = u"^Removed .*/preferences\\.ini\\.previous-\\d+, left by an interrupted write$"_s;
        QTest::newRow("before the new file landed")
            << older << QByteArray() << u"ended"_s << older << false << false << removed;
        QTest::newRow("after it landed") << newer << older << u"ended"_s << newer << false << false << removed;
        // Here the leftover holds the content that could not be read, so it has to be kept under
        // an unreadable name and not just removed.
        QTest::newRow("after it landed over an unreadable file")
            << newer << garbled << u"ended"_s << newer << false << true << u"^Kept the unreadable store as "_s;
        QTest::newRow("the file itself gone")
            << QByteArray() << older << u"ended"_s << older << false << false
            << u"^Restored .*/preferences\\.ini from .*\\.previous-\\d+, left by an interrupted write$"_s;
        // The process named in the leftover runs and is this one, so the file stays and nothing is
        // logged. In the next row the process runs too but is another program, so a living process
        // id alone does not protect a leftover.
        QTest::newRow("a write of this process under way")
            << newer << older << u"this"_s << newer << true << false << QString();
        QTest::newRow("its process id now another program's")
            << newer << older << u"other program"_s << newer << false << false << removed;
    }
    void leftoversOfAKilledWrite()
    {
        QFETCH(QByteArray, live);
        QFETCH(QByteArray, leftover);
        QFETCH(QString, owner);
        QFETCH(QByteArray, liveAfter);
        QFETCH(bool, leftoverStays);
        QFETCH(bool, keptUnreadable);
        QFETCH(QString, logged);

        QTemporaryDir dir;
        const QString file = dir.filePath(u"preferences.ini"_s);
        QProcess other;
        // The leftover's name ends in a process id, and owner picks it: this process by default,
        // one that has ended, or a cmake told to sleep for 60 seconds, which has to be running
        // still when the Storage is made.
        qint64 pid = QCoreApplication::applicationPid();
        if (owner == u"ended"_s) {
            pid = endedProcessId();
        } else if (owner == u"other program"_s) {
            other.start(QStringLiteral(MT_CMAKE_COMMAND), {u"-E"_s, u"sleep"_s, u"60"_s});
            QVERIFY(other.waitForStarted());
            pid = other.processId();
        }
        QVERIFY(pid > 0);
        const QString previous = file + u".previous-"_s + QString::number(pid);
        if (!live.isEmpty())
            QVERIFY(writeAll(file, live));
        if (leftover.isEmpty()) // earlier versions linked it, a second name of the same bytes
            QVERIFY(QFile::copy(file, previous));
        else
            QVERIFY(writeAll(previous, leftover));
        // Copies the user keeps are never touched.
        const QStringList keptCopies{u"preferences.ini.unreadable-20250101-120000"_s,
                                     u"preferences.ini.before-history-db"_s};
        for (const QString &copy : keptCopies)
            QVERIFY(writeAll(dir.filePath(copy), copy.toUtf8()));

        if (!logged.isEmpty())
            QTest::ignoreMessage(keptUnreadable ? QtWarningMsg : QtInfoMsg, QRegularExpression(logged));
        {
            // Making a Storage is the start under test, and the block ends it before the files are
            // looked at. The expected log line has to be announced before this point.
            Storage start(dir.path());
        }
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished();
        }

        QCOMPARE(readAll(file), liveAfter);
        QCOMPARE(QFile::exists(previous), leftoverStays);
        for (const QString &copy : keptCopies)
            QCOMPARE(readAll(dir.filePath(copy)), copy.toUtf8());
        const QStringList unreadable = QDir(dir.path()).entryList({u"preferences.ini.unreadable-*"_s}, QDir::Files);
        QCOMPARE(unreadable.size(), keptUnreadable ? 2 : 1);
        if (keptUnreadable) {
            // One unreadable copy was planted above, so a kept leftover makes two. The new copy's
            // full name is not known beforehand, so it is found as the one that does not bear the
            // planted name.
            const QString copy = unreadable.at(0) == keptCopies.at(0) ? unreadable.at(1) : unreadable.at(0);
            QCOMPARE(readAll(dir.filePath(copy)), leftover);
        }
    }

    // A lock left by a killed writer is taken over at the next start; one
    // whose process runs stays.
    void staleLock()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"preferences.ini"_s);
        const QString lockPath = file + u".lock"_s;
        QVERIFY(writeAll(file, "[General]\napp_language=de\n"));
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {u"--lock"_s, file});
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));
        // Another running instance's lock is left alone.
        {
            Storage start(dir.path());
        }
        QVERIFY(QFile::exists(lockPath));
        // Killed from outside, as on every system (no signal of its own).
        holder.kill();
        QVERIFY(holder.waitForFinished());
        // A crash exit shows that the process did not end by itself: no destructor ran, so the
        // lock file is still there and names a process that is gone.
        QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::exists(lockPath));

        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression(u"^Took over and removed the stale lock .*/preferences\\.ini\\.lock "
                                                "\\(process \\d+ is gone\\)$"_s));
        {
            Storage start(dir.path());
        }
        QVERIFY(!QFile::exists(lockPath));
        QCOMPARE(readAll(file), QByteArray("[General]\napp_language=de\n"));

        // Killed before it wrote its process id into the lock, a while ago.
        QVERIFY(writeAll(lockPath, QByteArray()));
        if (QFile lock(lockPath); lock.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Took over and removed the stale lock .* \\(left empty\\)$"_s));
        {
            Storage start(dir.path());
        }
        QVERIFY(!QFile::exists(lockPath));

        // Now the test process itself holds the lock, so a start within the same process must
        // neither remove the file nor end the hold.
        QLockFile held(lockPath);
        QVERIFY(held.lock());
        {
            Storage start(dir.path());
        }
        QVERIFY(QFile::exists(lockPath));
        QVERIFY(held.isLocked());
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The child roles are picked before QTest sees the arguments, as it would not know --writer
    // and --lock. Both need exactly one path after the option; any other call runs the tests.
    if (argc == 3 && qstrcmp(argv[1], "--writer") == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--lock") == 0)
        return runLockHolder(QString::fromLocal8Bit(argv[2]));
    TestPreferenceStore test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_preferencestore.moc"
