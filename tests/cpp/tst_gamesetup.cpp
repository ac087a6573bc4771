/*
 * Checks what the start form's logic makes of typed text: names and a number of holes go in, and a
 * gameRequested signal carries the cleaned values out. It also checks how the last session is read
 * back, which happens asynchronously through a Storage shared by the whole test class. The session
 * values are written with a separate PreferenceStore, so both have to use the same default place.
 */
#include "application/gamesetup.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"

#include <memory>

#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class TestGameSetup : public QObject
{
    Q_OBJECT

    std::unique_ptr<Storage> m_storage;

private Q_SLOTS:
    void initTestCase()
    {
        m_storage = std::make_unique<Storage>(Storage::defaultFolder());
    }
    void cleanupTestCase() { m_storage.reset(); }

    void holes_data()
    {
        // One text has three results: the plain number read from it, the text the field shows once
        // confirmed, and the holes the game is started with.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("confirmed");
        QTest::addColumn<int>("played");
        QTest::newRow("default") << u"9"_s << 9 << u"9"_s << 9;
        QTest::newRow("bounds") << u"36"_s << 36 << u"36"_s << 36;
        // Text without a number splits the results: the field is corrected to "1", but a game
        // started from it gets the default 9.
        QTest::newRow("empty") << QString() << 9 << u"1"_s << 9;
        QTest::newRow("letters") << u"ab"_s << 9 << u"1"_s << 9;
        QTest::newRow("space inside") << u"1 2"_s << 9 << u"1"_s << 9;
        // A number out of range is moved to the nearest end of 1 to 36, so 0 becomes 1 and 50
        // becomes 36.
        QTest::newRow("zero") << u"0"_s << 0 << u"1"_s << 1;
        QTest::newRow("negative") << u"-4"_s << -4 << u"1"_s << 1;
        QTest::newRow("above") << u"50"_s << 50 << u"36"_s << 36;
        // Text already in range stays as typed, zeros included.
        QTest::newRow("leading zeros") << u"007"_s << 7 << u"007"_s << 7;
        // Digits beyond the int range are held at its limit and then brought down to 36, so they
        // are not taken for letters.
        QTest::newRow("huge") << u"99999999999999999999"_s << std::numeric_limits<int>::max() << u"36"_s << 36;
        QTest::newRow("huge negative") << u"-99999999999999999999"_s << std::numeric_limits<int>::min() << u"1"_s
                                       << 1;
    }
    void holes()
    {
        QFETCH(QString, text);
        QFETCH(int, read);
        QFETCH(QString, confirmed);
        QFETCH(int, played);
        QCOMPARE(GameSetup::holesFromText(text), read);
        QCOMPARE(GameSetup::confirmedHoles(text), confirmed);
        GameSetup setup;
        QSignalSpy requested(&setup, &GameSetup::gameRequested);
        setup.startGame({u"Ann"_s}, text);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(1).toInt(), played);
    }

    void names()
    {
        GameSetup setup;
        QSignalSpy requested(&setup, &GameSetup::gameRequested);
        // Outer blanks and tabs are trimmed and empty names dropped, while order and a repeated
        // name are kept.
        setup.startGame({u"  Ann \t"_s, u""_s, u"   "_s, u"Bob"_s, u"Ann"_s}, u"9"_s);
        QCOMPARE(requested.at(0).at(0).toStringList(), (QStringList{u"Ann"_s, u"Bob"_s, u"Ann"_s}));
        setup.startGame({u" "_s, QString()}, u"9"_s);
        // The count is still 1 from the call above: with no name left, no game is requested.
        QCOMPARE(requested.count(), 1);
    }

    void lastSession_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("holes");
        QTest::newRow("nothing stored") << false << QStringList() << 9;
        QTest::newRow("stored") << true << QStringList{u"Ann"_s, u"Bob"_s, u"Cy"_s} << 12;
        QTest::newRow("empty list stored") << true << QStringList() << 5;
    }
    void lastSession()
    {
        QFETCH(bool, stored);
        QFETCH(QStringList, names);
        QFETCH(int, holes);
        PreferenceStore store;
        // The rows share one store, so values left by an earlier row have to go first.
        store.remove(u"last_player_names"_s, PreferenceStore::Kind::TextList);
        store.remove(u"last_total_rounds"_s, PreferenceStore::Kind::Integer);
        if (stored) {
            QVERIFY(store.setStringList(u"last_player_names"_s, names));
            QVERIFY(store.setInt(u"last_total_rounds"_s, holes));
        }
        GameSetup setup;
        setup.setStorage(m_storage.get());
        QSignalSpy loaded(&setup, &GameSetup::lastSessionLoaded);
        setup.loadLastSession();
        QCOMPARE(loaded.count(), 0); // answers after the caller has drawn
        QVERIFY(loaded.wait());
        QCOMPARE(loaded.at(0).at(0).toStringList(), names);
        // The flag tells whether there are names, not whether anything was stored: a stored empty
        // list gives false but still brings its 5 holes.
        QCOMPARE(loaded.at(0).at(1).toBool(), !names.isEmpty());
        QCOMPARE(loaded.at(0).at(2).toInt(), holes);
    }
};

QTEST_GUILESS_MAIN(TestGameSetup)
#include "tst_gamesetup.moc"
