/*
 * Checks how the application picks its language at launch and changes it later. A change first
 * goes to the store on disk, and only a confirmed write switches the code, the texts and the
 * first-launch flag; a failed write leaves all three alone. Since the answer arrives through the
 * event loop, each spy is created before the change is asked for and then waited on. Every test
 * begins with an empty preference file in a temporary folder.
 */
#include "ui/golfscoreapp.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestGolfScoreApp : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Storage> m_storage;

private Q_SLOTS:
    void init()
    {
        // The variable has to be set before the paths below are worked out. Setting it each time
        // also undoes the change made by failedWriteKeepsLanguage().
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
        QFile::remove(PreferenceStore::defaultFilePath());
        m_storage = std::make_unique<Storage>(Storage::defaultFolder());
    }

    void startLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("firstLaunch");
        QTest::addColumn<QString>("startText");
        // A null string stands for nothing stored; the test asks isNull() and then writes no value
        // at all.
        QTest::newRow("nothing stored") << QString() << u"en"_s << true << u"START"_s;
        QTest::newRow("german") << u"de"_s << u"de"_s << false << u"STARTEN"_s;
        // An unknown code is kept as the language code, while the texts fall back to English.
        QTest::newRow("unknown code") << u"xx"_s << u"xx"_s << false << u"START"_s;
    }
    void startLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, code);
        QFETCH(bool, firstLaunch);
        QFETCH(QString, startText);
        PreferenceStore store;
        if (!stored.isNull())
            QVERIFY(store.setString(u"app_language"_s, stored));
        // fromStore() hands over a plain pointer, which the test then owns.
        std::unique_ptr<GolfScoreApp> app(GolfScoreApp::fromStore(store));
        QCOMPARE(app->languageCode(), code);
        QCOMPARE(app->isFirstLaunch(), firstLaunch);
        QCOMPARE(app->provider()->languageCode(), code);
        QCOMPARE(app->provider()->localizations()->t(u"start"_s), startText);
    }

    void changeLanguageStoresThenSwitches()
    {
        GolfScoreApp app(u"en"_s, true);
        app.setStorage(m_storage.get());
        QSignalSpy changed(app.provider(), &LanguageProvider::languageChanged);
        app.provider()->changeLanguage(u"de"_s);
        // Nothing changes before the store has confirmed the write.
        QCOMPARE(app.languageCode(), u"en"_s);
        QVERIFY(changed.wait());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(app.languageCode(), u"de"_s);
        QVERIFY(!app.isFirstLaunch());
        QCOMPARE(app.provider()->localizations()->t(u"start"_s), u"STARTEN"_s);
        // A new PreferenceStore reads what was really written, and the application made from the
        // store below stands for the next launch.
        QCOMPARE(PreferenceStore().getString(u"app_language"_s), std::optional<QString>(u"de"_s));
        std::unique_ptr<GolfScoreApp> next(GolfScoreApp::fromStore(PreferenceStore()));
        QCOMPARE(next->languageCode(), u"de"_s);
        QVERIFY(!next->isFirstLaunch());
    }

    void sameCodeRedrawsNothing()
    {
        GolfScoreApp app(u"fr"_s, true);
        app.setStorage(m_storage.get());
        // Comparing this pointer later shows that the texts were not even replaced by an equal
        // object.
        AppLocalizations *before = app.provider()->localizations();
        QSignalSpy changed(app.provider(), &LanguageProvider::languageChanged);
        QSignalSpy firstLaunch(&app, &GolfScoreApp::isFirstLaunchChanged);
        app.provider()->changeLanguage(u"fr"_s);
        // The end of the first launch is the sign that the write has been confirmed. Without
        // waiting for it, a count of 0 could just mean that the answer had not come yet.
        QVERIFY(firstLaunch.wait());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(app.provider()->localizations(), before);
        QCOMPARE(PreferenceStore().getString(u"app_language"_s), std::optional<QString>(u"fr"_s));
    }

    void failedWriteKeepsLanguage()
    {
        // The store's folder cannot be made: a plain file stands in its way.
        QFile blocker(m_dir.filePath(u"blocked"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_CONFIG_HOME", blocker.fileName().toLocal8Bit());
        // The storage is made again because the one from init() was built for the usable folder.
        m_storage = std::make_unique<Storage>(Storage::defaultFolder());

        GolfScoreApp app(u"en"_s, true);
        app.setStorage(m_storage.get());
        QSignalSpy changed(app.provider(), &LanguageProvider::languageChanged);
        QSignalSpy failed(&app, &GolfScoreApp::languageChangeFailed);
        // This also demands the warning: the test fails if it never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^ERROR saving language"_s));
        app.provider()->changeLanguage(u"de"_s);
        QVERIFY(failed.wait());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(app.languageCode(), u"en"_s);
        QVERIFY(app.isFirstLaunch());
    }
};

QTEST_GUILESS_MAIN(TestGolfScoreApp)
#include "tst_golfscoreapp.moc"
