/*
 * Tests appending to a list directly in the text of a preferences file, with QSettings as the
 * measure of what is right. For the shapes it supports, the edited file must have the same lines
 * as one changed through PreferenceStore; for others it must answer Unsupported and leave the
 * bytes alone, so that a caller can fall back. A last test starts several copies of this
 * executable with --save, each a child process that ends games in one shared file, and looks for
 * lost ones.
 */
#include "game/gamehistory.h"
#include "platform/inisplice.h"
#include "platform/preferencestore.h"

#include "concurrentsavers.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives empty bytes, the same as an empty file, so a test that must
// tell them apart checks for existence as well.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines in order: QSettings' own key order depends on whether it re-read the file.
QByteArrayList sortedLines(const QByteArray &bytes)
{
    // split() keeps empty pieces, so blank lines and the piece after a final newline take part in
    // the comparison; a missing last newline still shows.
    QByteArrayList lines = bytes.split('\n');
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The file is closed when the function returns, so the bytes are on disk before the caller opens
// the path again.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A store as the application leaves it; an absent list is not written.
void prepare(const QString &path, const std::optional<QStringList> &history, bool withSession)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(u"app_language"_s, u"fr"_s);
    if (withSession) {
        settings.setValue(u"last_total_rounds"_s, 9);
        settings.setValue(u"last_player_names"_s, QStringList{u"Old"_s, u"Names"_s});
    }
    // No value leaves the key out, while an empty list still writes it. The two cases have
    // separate rows because the file differs.
    if (history)
        settings.setValue(u"game_history"_s, *history);
    // Writes the file now, so the code under test finds it complete.
    settings.sync();
}

// Sets the length of the child's loop, the expected games and the round number of a writer's last
// save, which must stay the same.
constexpr int savesPerWriter = 25;

// Child process: ends games one after another into the given store.
int runSaver(const QString &path, const QString &tag)
{
    for (int i = 0; i < savesPerWriter; ++i) {
        const QString text = u"{\"winner\":\"%1-%2\",\"players\":[]}"_s.arg(tag).arg(i);
        // Each save also stores the tag as the one player name and i + 1 as the rounds, 1 to 25,
        // so the last session left in the file can be traced to a writer.
        if (!GameHistory::saveFinishedGame(path, {tag}, i + 1, text))
            return 2;
    }
    return 0;
}

} // namespace

class TestIniSplice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_counter = 0;

    // Gives a new name without creating the file, which the row for a missing file depends on.
    QString newPath() { return m_dir.filePath(u"store%1.ini"_s.arg(++m_counter)); }

private Q_SLOTS:
    // Every line is exactly what QSettings writes for the same changes, and
    // the store reads back the same.
    void sameBytesAsQSettings_data()
    {
        QTest::addColumn<std::optional<QStringList>>("history");
        QTest::addColumn<bool>("withSession");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("text");
        // Comma, quote, equals sign, semicolon and backslash each have a meaning in an INI value,
        // so the text cannot be copied into the file as it is.
        const QString json = u"{\"winner\":\"Anna, \\\"the\\\" = best; \\\\ ok\",\"players\":[]}"_s;
        QTest::newRow("history of two") << std::optional(QStringList{u"{\"a\":1}"_s, u"b, c"_s}) << false
                                        << QStringList{u"Anna"_s, u"Ben"_s} << json;
        QTest::newRow("history of one") << std::optional(QStringList{u"{\"a\":1}"_s}) << true
                                        << QStringList{u"Anna"_s, u"Ben"_s} << json;
        QTest::newRow("empty history") << std::optional(QStringList{}) << true << QStringList{u"Solo"_s} << json;
        QTest::newRow("no history") << std::optional<QStringList>() << false << QStringList{u"A"_s, u"B"_s} << json;
        // Includes outer spaces, separators, control characters and an empty name. A hex digit
        // right after a control character is the subtle case: U+0001 followed by f could be read
        // back as the single escape \x1f unless the f is escaped too.
        QTest::newRow("names of any kind")
            << std::optional(QStringList{u"x"_s, u"y"_s}) << true
            << QStringList{u" lead"_s, u"trail "_s, u"a=b;c,d"_s, u"\"q\" \\ \t\n\r\a\u0001f \u001bA"_s,
                           u"🏌️‍♀️ Zoë שלום مرحبا \u007f"_s, QString()}
            << u"{\"name\":\"\u0002a \u00e9\"}"_s;
    }
    void sameBytesAsQSettings()
    {
        QFETCH(std::optional<QStringList>, history);
        QFETCH(bool, withSession);
        QFETCH(QStringList, names);
        QFETCH(QString, text);
        const QString spliced = newPath();
        const QString reference = newPath();
        // Both files start out the same, so a later difference comes from the way the change was
        // made.
        prepare(spliced, history, withSession);
        prepare(reference, history, withSession);

        // Starts at a value no list can have, so a size that was never reported fails the
        // comparison below.
        qsizetype size = -1;
        QCOMPARE(IniSplice::appendToList(spliced, {{u"last_player_names"_s, names}, {u"last_total_rounds"_s, 18}},
                                         u"game_history"_s, text, &size),
                 IniSplice::Outcome::Written);
        const QStringList expected = history.value_or(QStringList()) << text;
        QCOMPARE(size, expected.size());

        // The reference gets the same three changes through separate writes, with the whole list
        // given anew instead of one text appended.
        PreferenceStore store(reference);
        QVERIFY(store.setStringList(u"last_player_names"_s, names));
        QVERIFY(store.setInt(u"last_total_rounds"_s, 18));
        QVERIFY(store.setStringList(u"game_history"_s, expected));
        QCOMPARE(sortedLines(readFile(spliced)), sortedLines(readFile(reference)));

        const PreferenceStore result(spliced);
        // Comparing optionals keeps an absent key distinct from an empty list, which value_or()
        // would hide.
        QCOMPARE(result.getStringList(u"game_history"_s), std::optional(expected));
        QCOMPARE(result.getStringList(u"last_player_names"_s), std::optional(names));
        QCOMPARE(result.getInt(u"last_total_rounds"_s), std::optional(18));
    }

    // What QSettings writes differently or reads specially is left to it, untouched.
    void otherShapesUntouched_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        const QString json = u"{\"a\":1}"_s;
        // A null array stands for no file at all. The other rows have content that is written as
        // it is.
        QTest::newRow("no file") << QByteArray() << json;
        QTest::newRow("another section") << "[General]\ngame_history=a, b\n\n[other]\nx=1\n"_ba << json;
        QTest::newRow("comment") << "[General]\n; note\ngame_history=a, b\n"_ba << json;
        QTest::newRow("carriage returns") << "[General]\r\ngame_history=a, b\r\n"_ba << json;
        QTest::newRow("byte order mark") << "\xef\xbb\xbf[General]\ngame_history=a, b\n"_ba << json;
        QTest::newRow("line break in quotes") << "[General]\ngame_history=\"a\nb\", c\n"_ba << json;
        QTest::newRow("continued line") << "[General]\ngame_history=a, \\\nb\n"_ba << json;
        QTest::newRow("typed value") << "[General]\ngame_history=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"_ba << json;
        QTest::newRow("typed element") << "[General]\ngame_history=a, @Invalid()\n"_ba << json;
        QTest::newRow("twice") << "[General]\ngame_history=a\ngame_history=b\n"_ba << json;
        QTest::newRow("other casing") << "[General]\nGame_History=a\n"_ba << json;
        QTest::newRow("spaced key") << "[General]\ngame_history = a, b\n"_ba << json;
        QTest::newRow("no final newline") << "[General]\ngame_history=a, b"_ba << json;
        QTest::newRow("garbage") << "\x01\x02[[[=\n"_ba << json;
        // The file itself is ordinary here. The text to append is what rules it out, since
        // QSettings gives a leading @ a meaning of its own.
        QTest::newRow("text read as a type") << "[General]\ngame_history=a, b\n"_ba << u"@Invalid()"_s;
    }
    void otherShapesUntouched()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        const QString path = newPath();
        if (!content.isNull())
            writeFile(path, content);
        qsizetype size = -1;
        QCOMPARE(IniSplice::appendToList(path, {{u"last_total_rounds"_s, 9}}, u"game_history"_s, text, &size),
                 IniSplice::Outcome::Unsupported);
        // A refusal must not create the file. The byte comparison cannot show this, because a
        // missing and an empty file read the same.
        QCOMPARE(QFile::exists(path), !content.isNull());
        QCOMPARE(readFile(path), content);
    }

    // Games ended by several instances at once, through the edited text after
    // the first: none is lost, and the last session is one game's names and holes.
    void concurrentGameEndsKeepEveryGame()
    {
        // The folder does not exist yet, so the writers also compete to create it and the first
        // version of the file.
        const QString path = m_dir.filePath(u"concurrent/preferences.ini"_s);
        // The pattern w[0-3] at the end of this test depends on this count and has to change with
        // it.
        constexpr int writers = 4;
        QVERIFY(runSaversAtOnce(path, writers));
        QStringList expected;
        for (int w = 0; w < writers; ++w)
            for (int i = 0; i < savesPerWriter; ++i)
                expected << u"{\"winner\":\"w%1-%2\",\"players\":[]}"_s.arg(w).arg(i);
        const PreferenceStore store(path);
        QStringList found = store.getStringList(u"game_history"_s).value_or(QStringList());
        // The writers interleave in no fixed order, so the 100 texts are compared sorted.
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
        // The last save of all was some writer's last one.
        QCOMPARE(store.getInt(u"last_total_rounds"_s), std::optional(savesPerWriter));
        const QStringList names = store.getStringList(u"last_player_names"_s).value_or(QStringList());
        // A writer saves its own tag as the single name, so more than one name would mean that
        // sessions were mixed.
        QCOMPARE(names.size(), 1);
        QVERIFY(QRegularExpression(u"^w[0-3]$"_s).match(names.first()).hasMatch());
    }
};

// The child mode is recognised by four arguments, program name included, and returns before QTest
// can read them as its own options.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--save") == 0)
        return runSaver(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestIniSplice test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_inisplice.moc"
