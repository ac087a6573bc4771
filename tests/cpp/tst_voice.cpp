/*
 * Drives the real settings screen with key presses and checks both what it shows and what reaches
 * the preference file. start() builds a complete Run on the test's temporary folder, and a second
 * call on the same folder plays the part of a restart. The preference file is the only thing that
 * carries over between runs, while the fake speaker's answer decides whether a voice is available.
 * Storage writes in the background, so a test waits for it before reading the file back.
 */
#include "fakespeaker.h"

#include "application/voice.h"
#include "storage/preferencestore.h"
#include "storage/prefkeys.h"
#include "storage/storage.h"
#include "ui/appsetup.h"
#include "ui/golfscoreapp.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// The QML modules are linked in statically; without these imports the engine would not find their
// types.
Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)
Q_IMPORT_QML_PLUGIN(MarrowbyTrevanto_ApplicationPlugin)

using namespace Qt::StringLiterals;

// The voice switch on the settings screen, in a window of its own (runs under
// Xvfb), with a fake speaker in place of the speech service.
class TestVoice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // start() hands the engine only a pointer to this, so it has to outlive each Run; the runs are
    // locals of the test functions.
    FakeSpeaker m_speaker;

    // One run of the program, as far as the settings screen goes: its own
    // store, QML engine and window on the folder of the test.
    struct Run
    {
        // Members are destroyed in reverse order, so the screen goes first, then window, engine
        // and app, and the storage that the engine was given goes last. Keep this order when
        // adding a member.
        std::unique_ptr<Storage> storage;
        std::unique_ptr<GolfScoreApp> app;
        std::unique_ptr<QQmlEngine> engine;
        std::unique_ptr<QQuickWindow> window;
        std::unique_ptr<QObject> screen;

        // Looks an item up by its objectName; the result is null if the screen has no such item.
        QQuickItem *item(const char *name) const { return screen->findChild<QQuickItem *>(QLatin1String(name)); }
    };

    std::unique_ptr<Run> start()
    {
        auto run = std::make_unique<Run>();
        run->storage = std::make_unique<Storage>(m_dir.path());
        run->app = std::make_unique<GolfScoreApp>(u"en"_s, false);
        run->engine = std::make_unique<QQmlEngine>();
        AppSetup::prepareEngine(*run->engine, run->storage.get());
        // Must come before the screen is created, or its bindings could ask the real speech
        // service.
        Voice::useSpeaker(*run->engine, &m_speaker);
        QQmlComponent component(run->engine.get(), QUrl(u"qrc:/MarrowbyTrevanto/screens/language/SettingsScreen.qml"_s));
        // The provider is set before the screen's bindings first run, so they do not see it
        // undefined. The unique_ptr takes over the created object.
        run->screen.reset(component.createWithInitialProperties({{u"provider"_s, QVariant::fromValue(run->app->provider())}}));
        if (!run->screen) {
            qWarning() << component.errors();
            return nullptr;
        }
        run->window = std::make_unique<QQuickWindow>();
        run->window->resize(424, 960);
        auto *page = qobject_cast<QQuickItem *>(run->screen.get());
        // Sets the visual parent only. The screen still belongs to the Run, which deletes it
        // before the window.
        page->setParentItem(run->window->contentItem());
        page->setSize(QSizeF(424, 960));
        run->window->show();
        if (!QTest::qWaitForWindowExposed(run->window.get()))
            return nullptr;
        return run;
    }

    // Opens the file afresh on each call, so it sees what is on disk and not what a running
    // program remembers. An empty optional means that nothing is stored.
    std::optional<bool> stored() const
    {
        return PreferenceStore(m_dir.path() + u"/preferences.ini"_s).getBool(PrefKeys::speakShots);
    }

private Q_SLOTS:
    void initTestCase() { AppSetup::prepareToolkit(); }
    // Runs before each test function and each data row, so no row starts with the preference or
    // answer left by the one before.
    void init()
    {
        QFile::remove(m_dir.path() + u"/preferences.ini"_s);
        m_speaker.answer = Speaker::Availability::Available;
    }

    // On by Space, kept, and on again after a restart; off again by Enter.
    void switchRememberedAcrossRestart()
    {
        auto run = start();
        QVERIFY(run);
        QQuickItem *toggle = run->item("voiceSwitch");
        QVERIFY(toggle);
        QTRY_VERIFY(toggle->isEnabled());
        QVERIFY(!toggle->property("checked").toBool());
        QCOMPARE(toggle->property("text").toString(), u"Speak each shot"_s);
        QVERIFY(!run->item("voiceUnavailableReason")->isVisible());
        toggle->forceActiveFocus();
        QTest::keyClick(run->window.get(), Qt::Key_Space);
        QTRY_VERIFY(toggle->property("checked").toBool());
        // The write is queued; without this wait the file could still be read in its old state.
        run->storage->wait();
        QCOMPARE(stored(), std::optional<bool>(true));

        // Ends the first run before the second begins. Assigning start() directly would build the
        // new one while the old one still had its store open.
        run.reset();
        run = start();
        QVERIFY(run);
        toggle = run->item("voiceSwitch");
        QTRY_VERIFY(toggle->isEnabled() && toggle->property("checked").toBool());
        toggle->forceActiveFocus();
        QTest::keyClick(run->window.get(), Qt::Key_Return);
        QTRY_VERIFY(!toggle->property("checked").toBool());
        run->storage->wait();
        QCOMPARE(stored(), std::optional<bool>(false));
    }

    // Without a voice the switch cannot be used and says why; a stored "on"
    // shows off and is kept for when a voice comes.
    void unavailable_data()
    {
        QTest::addColumn<Speaker::Availability>("answer");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no speech service") << Speaker::Availability::NoService
                                           << u"No speech service was found on this computer."_s;
        QTest::newRow("no voice for the language") << Speaker::Availability::NoVoice
                                                   << u"The speech service has no voice for this language."_s;
    }
    void unavailable()
    {
        QFETCH(Speaker::Availability, answer);
        QFETCH(QString, reason);
        // Stored before start(), so the screen loads an "on" that it then may not show.
        QVERIFY(PreferenceStore(m_dir.path() + u"/preferences.ini"_s).setBool(PrefKeys::speakShots, true));
        m_speaker.answer = answer;
        auto run = start();
        QVERIFY(run);
        QQuickItem *shown = run->item("voiceUnavailableReason");
        QTRY_VERIFY(shown->isVisible());
        QCOMPARE(shown->property("text").toString(), reason);
        QQuickItem *toggle = run->item("voiceSwitch");
        QVERIFY(!toggle->isEnabled());
        QVERIFY(!toggle->property("checked").toBool());
        QCOMPARE(stored(), std::optional<bool>(true));
    }
};

QTEST_MAIN(TestVoice)
#include "tst_voice.moc"
