#include "application/historyformat.h"
#include "application/voice.h"
#include "ui/appsetup.h"
#include "ui/golfscoreapp.h"
#include "storage/historydatabase.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"
#include "domain/gamerecord.h"
#include "domain/unfinishedgame.h"

#include "damageddatabase.h"
#include "fakespeaker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>
#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)
Q_IMPORT_QML_PLUGIN(MarrowbyTrevanto_ApplicationPlugin)

using namespace Qt::StringLiterals;

namespace {

const QString olderGameA = uR"({"date":"01/12/2026 19:00","winner":"Dora","winnerScore":-3,"winnerShots":2,"players":[{"name":"Dora","score":-3,"shots":2,"history":[{"label":"Green – yellow circle","points":-3,"shot":2},{"label":"Fairway / Rough","points":0,"shot":1}]}],"durationSeconds":95,"wonInPlayoff":false,"totalRounds":2})"_s;
const QString olderGameB = uR"({"date":"02/12/2026 20:30","winner":"Eve","winnerScore":-1,"winnerShots":1,"players":[{"name":"Eve","score":-1,"shots":1,"history":[{"label":"Green outside circle","points":-1,"shot":1}]},{"name":"Finn","score":2,"shots":1,"history":[{"label":"Water / Out of Bounds","points":2,"shot":1}]}],"durationSeconds":40,"wonInPlayoff":false,"totalRounds":1})"_s;

// A text as QSettings' INI form writes it: quoted, with quotes and backslashes escaped.
QByteArray escaped(const QString &text)
{
    QByteArray out = text.toUtf8();
    out.replace("\\", "\\\\").replace("\"", "\\\"");
    return '"' + out + '"';
}

QList<QQuickItem *> findAll(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (!root || !root->isVisible())
        return found;
    if (root->objectName() == name)
        found << root;
    for (QQuickItem *child : root->childItems())
        found << findAll(child, name);
    return found;
}

// Every message of the application while a test watches it.
QStringList capturedLog;
QtMessageHandler previousHandler = nullptr;
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedLog << message;
    previousHandler(type, context, message);
}

// A text each language shows, as tests/data/texts.tsv holds them: "hole" or,
// for a counted text, "games_count/3".
QString shownText(const QString &language, const QString &id)
{
    static const QHash<QString, QString> texts = [] {
        QHash<QString, QString> all;
        QFile file(QStringLiteral(MT_TEST_DATA_DIR "/texts.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (line.startsWith('#') || fields.size() != 4)
                continue;
            const QByteArray key = fields[0] + '/' + fields[1] + (fields[2].isEmpty() ? "" : '/' + fields[2]);
            all.insert(QString::fromUtf8(key), QString::fromUtf8(fields[3]).replace(u"\\n"_s, u"\n"_s));
        }
        return all;
    }();
    const QString key = language + u'/' + id;
    if (!texts.contains(key))
        qFatal("no text %s", qPrintable(key));
    return texts.value(key);
}

// What a named item should show, given the language.
using Expected = std::function<QString(const QString &language)>;
Expected textOf(const QString &id)
{
    return [id](const QString &language) { return shownText(language, id); };
}
Expected upperOf(const QString &id)
{
    return [id](const QString &language) { return shownText(language, id).toUpper(); };
}
Expected fixedText(const QString &text)
{
    return [text](const QString &) { return text; };
}

// Helpers report failures through QTest; the test stops at the first one.
#define STEP(call) \
    do { \
        call; \
        if (QTest::currentTestFailed()) \
            return; \
    } while (false)

} // namespace

// One evening played through the application's own window, as a user would,
// from the first launch to the exit, then a second start on the same store.
class TestEndToEnd : public QObject
{
    Q_OBJECT

protected:
    // In place of the platform's speech service, which no test reaches.
    FakeSpeaker m_speaker;
    std::unique_ptr<Storage> m_storage;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    GolfScoreApp *m_app = nullptr;
    QQuickWindow *m_window = nullptr;

    // What main() does, with the command line's arguments after the program's name.
    void start(const QStringList &arguments = {})
    {
        m_storage = std::make_unique<Storage>(Storage::defaultFolder());
        m_app = GolfScoreApp::fromStorage(m_storage.get(), this);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        AppSetup::prepareEngine(*m_engine, m_storage.get());
        Voice::useSpeaker(*m_engine, &m_speaker);
        m_engine->setInitialProperties({{u"app"_s, QVariant::fromValue(m_app)},
                                        {u"startScreen"_s, AppSetup::startScreen(QStringList{u"marrowby-trevanto"_s} + arguments)}});
        m_engine->load(QUrl(u"qrc:/MarrowbyTrevanto/Main.qml"_s));
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
        QVERIFY(m_window);
        AppSetup::openHistoryAfterFirstFrame(m_window, m_storage.get());
        m_pictureAtShow.clear();
        // Only the first show: the window also says it hides as it is destroyed.
        connect(m_window, &QWindow::visibleChanged, m_window, [this](bool visible) {
            if (!visible || !m_pictureAtShow.isEmpty())
                return;
            if (const QQuickItem *picture = item(u"welcomePicture"_s))
                m_pictureAtShow = picture->property("settled").toBool() ? u"settled"_s : u"loading"_s;
        });
        AppSetup::showWhenReady(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    // Whether the welcome picture was decoded when the window first showed.
    QString m_pictureAtShow;
    void stop()
    {
        m_engine.reset();
        delete m_app;
        m_app = nullptr;
        m_window = nullptr;
        m_storage.reset();
    }
    // Every stored text, oldest first, once the writes asked for are done.
    QStringList storedGames() const
    {
        if (m_storage)
            m_storage->wait();
        return HistoryDatabase(Storage::defaultFolder() + u"/history.sqlite"_s,
                               Storage::defaultFolder() + u"/preferences.ini"_s).games().texts();
    }

    QObject *stack() const
    {
        const QList<QQuickItem *> found = findAll(m_window->contentItem(), u"screenStack"_s);
        return found.isEmpty() ? nullptr : found.first();
    }
    QQuickItem *screen() const
    {
        QObject *view = stack();
        return view ? view->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    bool onScreen(const QString &name) const
    {
        QQuickItem *current = screen();
        return current && current->objectName() == name && !stack()->property("busy").toBool();
    }
    QQuickItem *item(const QString &name, QQuickItem *root = nullptr) const
    {
        const QList<QQuickItem *> found = findAll(root ? root : m_window->contentItem(), name);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Presses the middle of a named control, as the mouse would.
    void click(QQuickItem *target)
    {
        QVERIFY(target);
        QTRY_VERIFY(target->isVisible() && target->isEnabled());
        const QPointF middle = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, middle.toPoint());
    }
    void click(const QString &name, QQuickItem *root = nullptr)
    {
        QTRY_VERIFY(item(name, root));
        click(item(name, root));
    }
    void type(QQuickItem *field, const QString &text)
    {
        click(field);
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keySequence(m_window, QKeySequence::SelectAll);
        QTest::keyClick(m_window, Qt::Key_Delete);
        for (const QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
        QCOMPARE(field->property("text").toString(), text);
    }

    // A new row, typed into once it has taken the focus as a user would wait
    // for: the setup screen moves the focus there a moment after it shows.
    void addPlayer(QQuickItem *setup, const QString &name)
    {
        const int rows = int(findAll(setup, u"nameField"_s).size());
        STEP(click(u"addPlayerButton"_s));
        QTRY_COMPARE(int(findAll(setup, u"nameField"_s).size()), rows + 1);
        QQuickItem *field = findAll(setup, u"nameField"_s).last();
        QTRY_VERIFY(field->hasActiveFocus());
        STEP(type(field, name));
    }

    // One shot for the player whose turn it is; waits for the turn to pass.
    void shoot(int points)
    {
        static const QHash<int, QString> buttons = {
            {-8, u"btnHoleInOne"_s}, {-4, u"btnFlag"_s}, {-3, u"btnYellow"_s}, {-2, u"btnOrange"_s},
            {-1, u"btnGreenOut"_s}, {0, u"btnFairway"_s}, {1, u"btnBunker"_s}, {2, u"btnWater"_s}};
        QQuickItem *game = screen();
        QObject *engine = game->property("engine").value<QObject *>();
        QVERIFY(engine);
        QTRY_VERIFY(!engine->property("inputLocked").toBool());
        const int before = engine->property("totalShots").toInt();
        if (points < 0) {
            click(u"btnGreen"_s, game);
            QTRY_VERIFY(game->property("screenState").value<QObject *>()->property("showGreenMenu").toBool());
        }
        click(buttons.value(points), game);
        QTRY_COMPARE(engine->property("totalShots").toInt(), before + 1);
    }
    // Shots in turn; `startPlayoff` presses the playoff screen's button;
    // `correctTo + p` corrects the last shot to p points from the winner or
    // playoff screen, by its button, a result key and Enter.
    static constexpr int startPlayoff = 99;
    static constexpr int correctTo = 1000;
    void correctLastShot(int points)
    {
        QTRY_VERIFY(onScreen(u"winnerScreen"_s) || onScreen(u"playoffScreen"_s));
        STEP(click(u"correctLastShotButton"_s));
        QTRY_VERIFY(onScreen(u"gameScreen"_s));
        QQuickItem *game = screen();
        QTRY_VERIFY(game->property("openDialog").value<QObject *>()
                    && game->property("openDialog").value<QObject *>()->property("opened").toBool());
        static const QList<int> table{-8, -4, -3, -2, -1, 0, 1, 2};
        QTest::keyClick(m_window, Qt::Key(Qt::Key_1 + table.indexOf(points)));
        QTest::keyClick(m_window, Qt::Key_Return);
    }
    void play(const QList<int> &presses)
    {
        for (int points : presses) {
            if (points >= correctTo - 8 && points <= correctTo + 2) {
                STEP(correctLastShot(points - correctTo));
            } else if (points == startPlayoff) {
                QTRY_VERIFY(onScreen(u"playoffScreen"_s));
                STEP(click(u"startPlayoffButton"_s));
                QTRY_VERIFY(onScreen(u"gameScreen"_s));
            } else {
                QTRY_VERIFY(onScreen(u"gameScreen"_s));
                STEP(shoot(points));
            }
        }
    }
    std::optional<UnfinishedGame> keptGame() const
    {
        if (m_storage)
            m_storage->wait();
        return HistoryDatabase(Storage::defaultFolder() + u"/history.sqlite"_s,
                               Storage::defaultFolder() + u"/preferences.ini"_s).gameInProgress().read();
    }
    // Ann and Bob ten minutes into nine holes, kept as an earlier run leaves them.
    void keepGameInProgress() const
    {
        const QDir folder(Storage::defaultFolder());
        UnfinishedGame game;
        game.startTime = QDateTime::currentDateTime().addSecs(-600);
        game.totalRounds = 9;
        game.activePlayers = {0, 1};
        game.players = {PlayerState{u"Ann"_s, -4, 1, {{u"Green – flag circle"_s, -4, 1}}, 0, 0, {}},
                        PlayerState{u"Bob"_s, 0, 0, {}, 0, 0, {}}};
        QVERIFY(HistoryDatabase(folder.filePath(u"history.sqlite"_s), folder.filePath(u"preferences.ini"_s))
                    .gameInProgress().save(game.key(), game.toText()));
    }
    QStringList sortedNames(QQuickItem *game) const
    {
        QStringList names;
        const QVariantList players = game->property("engine").value<QObject *>()->property("sortedPlayers").toList();
        for (const QVariant &player : players)
            names << player.value<QObject *>()->property("name").toString();
        return names;
    }
    QList<QQuickItem *> cards() const
    {
        QList<QQuickItem *> found = findAll(m_window->contentItem(), u"gameCard"_s);
        std::sort(found.begin(), found.end(),
                  [](QQuickItem *a, QQuickItem *b) { return a->property("index").toInt() < b->property("index").toInt(); });
        return found;
    }
    QStringList cardWinners() const
    {
        QStringList winners;
        for (QQuickItem *card : cards())
            winners << item(u"cardWinner"_s, card)->property("text").toString();
        return winners;
    }
    void waitForHistory()
    {
        QTRY_VERIFY(onScreen(u"historyScreen"_s));
        QObject *model = screen()->property("historyModel").value<QObject *>();
        QTRY_VERIFY_WITH_TIMEOUT(model->property("loaded").toBool() && !model->property("loading").toBool(), 10000);
    }

    void openHistoryFromWelcome()
    {
        QTRY_VERIFY(onScreen(u"welcomeScreen"_s));
        STEP(click(u"startButton"_s));
        QTRY_VERIFY(onScreen(u"setupScreen"_s));
        STEP(click(u"historyButton"_s));
        STEP(waitForHistory());
    }
    // A fresh store in English, then the setup screen filled in and PLAY.
    void startGame(const QStringList &names, int holes)
    {
        QDir folder = QFileInfo(PreferenceStore::defaultFilePath()).dir();
        folder.removeRecursively();
        QVERIFY(PreferenceStore().setString(u"app_language"_s, u"en"_s));
        STEP(start());
        QTRY_VERIFY(onScreen(u"welcomeScreen"_s));
        STEP(click(u"startButton"_s));
        QTRY_VERIFY(onScreen(u"setupScreen"_s));
        QQuickItem *setup = screen();
        STEP(type(item(u"nameField"_s, setup), names.first()));
        for (const QString &name : names.mid(1))
            STEP(addPlayer(setup, name));
        STEP(type(item(u"holesField"_s, setup), QString::number(holes)));
        QTest::keyClick(m_window, Qt::Key_Return);
        STEP(click(u"playButton"_s));
        QTRY_VERIFY(onScreen(u"gameScreen"_s));
    }
    // Reads the named items (the `text` property, or the one after '#') in the
    // language shown, changes the language and reads them again. `hidden` are
    // items of screens lower in the stack, kept from when they were shown.
    using Shown = QList<std::pair<QString, Expected>>;
    void readAcrossChange(const Shown &shown, const QString &now, const QString &next,
                          const QList<std::pair<QPointer<QQuickItem>, Expected>> &hidden = {})
    {
        for (const QString &language : {now, next}) {
            if (language == next) {
                m_app->provider()->changeLanguage(next);
                QTRY_COMPARE(m_app->provider()->languageCode(), next);
            }
            for (const auto &[name, expected] : shown) {
                const QStringList parts = name.split(u'#');
                QQuickItem *shownItem = item(parts.first());
                QVERIFY2(shownItem, qPrintable(parts.first()));
                const QByteArray property = parts.size() > 1 ? parts.at(1).toUtf8() : QByteArray("text");
                QTRY_COMPARE(shownItem->property(property.constData()).toString(), expected(language));
            }
            for (const auto &[below, expected] : hidden) {
                QVERIFY(below);
                QVERIFY(!below->isVisible() || !below->window());
                QTRY_COMPARE(below->property("text").toString(), expected(language));
            }
        }
    }

    // The number of stored games, as the history screen counts them.
    int storedGameCount()
    {
        if (!onScreen(u"historyScreen"_s)) {
            click(u"historyButton"_s);
            waitForHistory();
        }
        return screen()->property("historyModel").value<QObject *>()->property("count").toInt();
    }

private Q_SLOTS:
    void initTestCase() { AppSetup::prepareToolkit(); }

    // The window shows only once the welcome screen is whole, in its colours.
    void firstFrameIsWhole()
    {
        QDir(QFileInfo(PreferenceStore::defaultFilePath()).dir()).removeRecursively();
        QVERIFY(PreferenceStore().setString(u"app_language"_s, u"en"_s));
        STEP(start());
        QCOMPARE(m_pictureAtShow, u"settled"_s);
        QCOMPARE(m_window->color(), QColor(0xFF0A2E0B));
        const QImage frame = m_window->grabWindow();
        // The picture fills the middle of the screen; without it the plain background shows there.
        QVERIFY(frame.pixelColor(frame.width() / 2, frame.height() / 3) != m_window->color());

        // Controls draw emoji in names with the colour emoji font too.
        STEP(click(u"startButton"_s));
        QTRY_VERIFY(onScreen(u"setupScreen"_s));
        const QFont field = item(u"nameField"_s)->property("font").value<QFont>();
        QCOMPARE(field.families(), (QStringList{u"Roboto"_s, u"Marrowby Emoji"_s}));
    }
    void cleanup()
    {
        if (previousHandler)
            qInstallMessageHandler(previousHandler);
        previousHandler = nullptr;
        capturedLog.clear();
        stop();
    }

    // "Abandon" answered just before the last shot's turn passes: the game is
    // left, nothing is saved and the winner screen never comes.
    void abandonAsTheLastTurnPasses()
    {
        const auto noGameKept = qScopeGuard([this] { QVERIFY(!keptGame()); });
        previousHandler = qInstallMessageHandler(captureMessage);
        STEP(startGame({u"Ann"_s, u"Bob"_s}, 1));
        QQuickItem *game = screen();
        STEP(shoot(-4));
        STEP(click(u"btnFairway"_s, game)); // Bob's shot, the last of the game
        QElapsedTimer sinceShot;
        sinceShot.start();
        STEP(click(u"backButton"_s, game));
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = game->property("openDialog").value<QObject *>()) && dialog->property("opened").toBool());
        QVERIFY2(sinceShot.elapsed() < 780, "the question came too late to answer it within the turn delay");
        while (sinceShot.elapsed() < 780)
            QTest::qWait(5);
        STEP(click(u"abandonButton"_s));
        QTest::qWait(1500);
        QTRY_VERIFY(onScreen(u"setupScreen"_s));
        QCOMPARE(stack()->property("depth").toInt(), 1);
        QCOMPARE(storedGameCount(), 0);
        const QStringList errors = capturedLog.filter(u"Error"_s, Qt::CaseInsensitive);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    }

    // Each playoff hole's leaderboard shows the playoff scores of the players
    // in it, tagged and tinted, from its first frame and after every shot.
    void playoffLeaderboard()
    {
        STEP(startGame({u"Ann"_s, u"Bob"_s, u"Cy"_s}, 1));
        STEP(shoot(-4));
        STEP(shoot(-4));
        STEP(shoot(0));
        QTRY_VERIFY(onScreen(u"playoffScreen"_s));
        for (int hole = 1; hole <= 2; ++hole) {
            STEP(click(u"startPlayoffButton"_s));
            QTRY_VERIFY(onScreen(u"gameScreen"_s));
            QQuickItem *game = screen();
            // Row, tag shown, score shown.
            const auto check = [&](const QList<std::tuple<int, bool, QString>> &rows) {
                for (const auto &[row, tagged, score] : rows) {
                    QQuickItem *rowItem = item(u"row%1"_s.arg(row), game);
                    QVERIFY(rowItem);
                    QCOMPARE(item(u"rowScore"_s, rowItem)->property("text").toString(), score);
                    QCOMPARE(item(u"playoffTag"_s, rowItem) != nullptr, tagged);
                }
            };
            STEP(check({{0, true, u"0"_s}, {1, true, u"0"_s}, {2, false, u"0"_s}}));
            STEP(shoot(-2)); // Ann leads; the order stays
            STEP(check({{0, true, u"-2"_s}, {1, true, u"0"_s}, {2, false, u"0"_s}}));
            STEP(shoot(hole == 1 ? -2 : 1));
            if (hole == 1) {
                QTRY_VERIFY(onScreen(u"playoffScreen"_s));
            } else {
                STEP(check({{0, true, u"-2"_s}, {1, true, u"+1"_s}, {2, false, u"0"_s}}));
                QTRY_VERIFY(onScreen(u"winnerScreen"_s));
            }
        }
    }

    // "Share" on the winner screen puts the result's picture on the clipboard
    // and says so.
    void shareFromWinnerScreen()
    {
        STEP(startGame({u"Ann"_s, u"Bob"_s}, 1));
        STEP(shoot(-4));
        STEP(shoot(0));
        QTRY_VERIFY(onScreen(u"winnerScreen"_s));
        QGuiApplication::clipboard()->clear();
        STEP(click(u"shareButton"_s, screen()));
        // The picture is dated as the game was stored, whenever Share is pressed.
        const QString stored = GameRecord::fromText(storedGames().value(0)).date;
        QCOMPARE(screen()->property("date").toString(), stored);
        QObject *share = screen()->property("share").value<QObject *>();
        QCOMPARE(share->property("result").toMap().value(u"date"_s).toString(),
                 HistoryFormatter().formatDate(stored, u"en"_s));
        STEP(click(u"copyPictureItem"_s));
        QTRY_VERIFY(!QGuiApplication::clipboard()->image().isNull());
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(1080, 1350));
        QTRY_VERIFY(item(u"toastText"_s) && item(u"toastText"_s)->isVisible());
        QCOMPARE(item(u"toastText"_s)->property("text").toString(), u"Picture copied to the clipboard"_s);
    }

    // A long history: a card reached by scrolling comes in at once, and a
    // deletion there keeps the list where it was.
    void longHistoryScrollAndDelete()
    {
        QDir folder = QFileInfo(PreferenceStore::defaultFilePath()).dir();
        folder.removeRecursively();
        QStringList texts;
        for (int i = 0; i < 300; ++i)
            texts << QString(olderGameA).replace(u"\"Dora\""_s, u"\"P%1\""_s.arg(i));
        QVERIFY(PreferenceStore().setStringList(u"game_history"_s, texts));
        QVERIFY(PreferenceStore().setString(u"app_language"_s, u"en"_s));
        STEP(start());
        QTRY_VERIFY(onScreen(u"welcomeScreen"_s));
        STEP(click(u"startButton"_s));
        QTRY_VERIFY(onScreen(u"setupScreen"_s));
        STEP(click(u"historyButton"_s));
        STEP(waitForHistory());
        QQuickItem *list = item(u"historyList"_s);
        QVERIFY(list);
        const auto cardAt = [this](int index) -> QQuickItem * {
            for (QQuickItem *card : cards())
                if (card->property("index").toInt() == index)
                    return card;
            return nullptr;
        };
        QTRY_COMPARE(cardAt(0)->opacity(), 1.0);

        // Far down the list, read a page at a time as it scrolls: the card shows
        // within its own entry time, not after 200 × 70 ms.
        QTRY_VERIFY_WITH_TIMEOUT(QMetaObject::invokeMethod(list, "positionViewAtEnd")
                                     && list->property("count").toInt() > 200, 10000);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 200), Q_ARG(int, 1 /* Center */));
        QTRY_VERIFY(cardAt(200));
        QTRY_VERIFY_WITH_TIMEOUT(cardAt(200)->opacity() == 1.0, 1500);
        QCOMPARE(item(u"cardWinner"_s, cardAt(200))->property("text").toString(), u"P99"_s);

        // Deleting it: that card goes, the next older game closes up into its
        // place, and the list stays where it was.
        const qreal contentY = list->property("contentY").toReal();
        STEP(click(item(u"deleteButton"_s, cardAt(200))));
        STEP(click(u"deleteConfirm"_s));
        QObject *model = screen()->property("historyModel").value<QObject *>();
        QTRY_COMPARE(model->property("count").toInt(), 299);
        QTRY_VERIFY(cardAt(200) && item(u"cardWinner"_s, cardAt(200))->property("text").toString() == u"P98"_s);
        QVERIFY(qAbs(list->property("contentY").toReal() - contentY) < 1);
        QTRY_VERIFY_WITH_TIMEOUT(cardAt(200)->opacity() == 1.0, 1500);
    }

    void evening()
    {
        // First launch: no language yet, two games from an earlier evening,
        // still in the preference file as an earlier version kept them.
        QDir(Storage::defaultFolder()).removeRecursively();
        const QString storeFile = Storage::defaultFolder() + u"/preferences.ini"_s;
        QVERIFY(PreferenceStore(storeFile).setStringList(u"game_history"_s, {olderGameA, olderGameB}));
        const QDateTime began = QDateTime::currentDateTime();

        STEP(start());
        QTRY_VERIFY(onScreen(u"settingsScreen"_s));
        QVERIFY(!item(u"backButton"_s, screen()));
        STEP(click(u"language_en"_s));
        QTRY_VERIFY(onScreen(u"welcomeScreen"_s));
        STEP(click(u"startButton"_s));
        QTRY_VERIFY(onScreen(u"setupScreen"_s));

        // Three players over two holes.
        QQuickItem *setup = screen();
        STEP(type(item(u"nameField"_s, setup), u"Ann"_s));
        for (const QString &name : {u"Ben"_s, u"Cy"_s})
            STEP(addPlayer(setup, name));
        STEP(type(item(u"holesField"_s, setup), u"2"_s));
        QTest::keyClick(m_window, Qt::Key_Return);
        STEP(click(u"playButton"_s));
        QTRY_VERIFY(onScreen(u"gameScreen"_s));

        // Hole 1, then Ben's bunker corrected to the fairway from the leaderboard.
        QQuickItem *game = screen();
        STEP(shoot(0));
        STEP(shoot(1));
        STEP(shoot(-1));
        QCOMPARE(sortedNames(game), (QStringList{u"Cy"_s, u"Ann"_s, u"Ben"_s}));
        STEP(click(item(u"row2"_s, game)));
        QQuickItem *line = nullptr;
        QTRY_VERIFY((line = item(u"shotLine0"_s, item(u"row2"_s, game)->parentItem())));
        STEP(click(line));
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = game->property("openDialog").value<QObject *>()) && dialog->property("opened").toBool());
        QCOMPARE(dialog->objectName(), u"scoreCorrectionDialog"_s);
        QTRY_VERIFY(item(u"choiceBox"_s)->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Up); // from the bunker (+1) to the fairway (0)
        STEP(click(u"confirmButton"_s));
        QTRY_VERIFY(!game->property("openDialog").value<QObject *>());
        QCOMPARE(sortedNames(game), (QStringList{u"Cy"_s, u"Ann"_s, u"Ben"_s}));
        const QVariantList players = game->property("players").value<QObject *>()->property("players").toList();
        QCOMPARE(players.at(1).value<QObject *>()->property("score").toInt(), 0);

        // Hole 2 ends with Ann and Ben tied on -1.
        STEP(shoot(-1));
        STEP(shoot(-1));
        STEP(shoot(1));
        QTRY_VERIFY(onScreen(u"playoffScreen"_s));
        QCOMPARE(item(u"tieLine"_s)->property("text").toString(), u"Tie! These players continue:"_s);

        // Two playoff holes: both on the fairway, then Ann's orange circle wins.
        STEP(click(u"startPlayoffButton"_s));
        QTRY_VERIFY(onScreen(u"gameScreen"_s));
        STEP(shoot(0));
        STEP(shoot(0));
        QTRY_VERIFY(onScreen(u"playoffScreen"_s));
        QCOMPARE(item(u"tieLine"_s)->property("text").toString(), u"Still tied! Keep playing:"_s);
        STEP(click(u"startPlayoffButton"_s));
        QTRY_VERIFY(onScreen(u"gameScreen"_s));
        STEP(shoot(-2));
        STEP(shoot(1));
        QTRY_VERIFY(onScreen(u"winnerScreen"_s));
        QCOMPARE(item(u"winnerName"_s)->property("text").toString(), u"Ann"_s);
        const QDateTime ended = QDateTime::currentDateTime();

        // The stored game, byte for byte; only its date and duration depend on the clock.
        const QStringList stored = storedGames();
        QCOMPARE(stored.size(), 3);
        QCOMPARE(stored.mid(0, 2), (QStringList{olderGameA, olderGameB}));
        const QJsonObject saved = QJsonDocument::fromJson(stored.at(2).toUtf8()).object();
        const QDateTime savedAt = QDateTime::fromString(saved.value(u"date"_s).toString(), u"dd/MM/yyyy HH:mm"_s);
        QVERIFY(savedAt.isValid());
        QVERIFY(savedAt >= began.addSecs(-began.time().second() - 1) && savedAt <= ended);
        const int duration = saved.value(u"durationSeconds"_s).toInt(-1);
        QVERIFY(duration >= 0 && duration <= began.secsTo(ended));
        QFile fixture(QStringLiteral(MT_TEST_DATA_DIR "/evening.json"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QString expected = QString::fromUtf8(fixture.readAll()).trimmed();
        expected.replace(u"{date}"_s, saved.value(u"date"_s).toString());
        expected.replace(u"\"{duration}\""_s, QString::number(duration));
        QCOMPARE(stored.at(2), expected);

        // History: the winner's sheet, then the oldest game deleted.
        STEP(click(u"clubhouseButton"_s));
        STEP(waitForHistory());
        QTRY_COMPARE(cardWinners(), (QStringList{u"Ann"_s, u"Eve"_s, u"Dora"_s}));
        QTRY_COMPARE(cards().first()->opacity(), 1.0);
        QList<QQuickItem *> rows;
        QTRY_VERIFY((rows = findAll(cards().first(), u"playerRow"_s)).size() == 3);
        STEP(click(rows.first()));
        QObject *sheet = screen()->findChild<QObject *>(u"playerSheet"_s);
        QVERIFY(sheet);
        QTRY_COMPARE(sheet->property("position").toDouble(), 1.0);
        QCOMPARE(item(u"sheetName"_s)->property("text").toString(), u"Ann"_s);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!sheet->property("visible").toBool());

        STEP(click(item(u"deleteButton"_s, cards().last())));
        STEP(click(u"deleteConfirm"_s));
        QObject *question = screen()->findChild<QObject *>(u"deleteDialog"_s);
        QVERIFY(question);
        QTRY_VERIFY(!question->property("visible").toBool());
        STEP(waitForHistory());
        QTRY_COMPARE(cardWinners(), (QStringList{u"Ann"_s, u"Eve"_s}));
        QCOMPARE(storedGames(), (QStringList{olderGameB, stored.at(2)}));

        // A new game offers the same players and holes.
        STEP(click(u"newGameButton"_s));
        QTRY_VERIFY(onScreen(u"setupScreen"_s));
        QCOMPARE(stack()->property("depth").toInt(), 1);
        QStringList names;
        QTRY_COMPARE(findAll(screen(), u"nameField"_s).size(), 3);
        for (QQuickItem *field : findAll(screen(), u"nameField"_s))
            names << field->property("text").toString();
        QCOMPARE(names, (QStringList{u"Ann"_s, u"Ben"_s, u"Cy"_s}));
        QCOMPARE(item(u"holesField"_s, screen())->property("text").toString(), u"2"_s);

        // What the store file holds now.
        QFile file(storeFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ini = file.readAll();
        QVERIFY(ini.contains("\napp_language=en\n"));
        QVERIFY(ini.contains("\nlast_player_names=Ann, Ben, Cy\n"));
        QVERIFY(ini.contains("\nlast_total_rounds=2\n"));
        QVERIFY(!ini.contains("game_history"));
        QVERIFY(QFile::exists(storeFile + u".before-history-db"_s));

        // The about screen's exit row ends the application with status 0.
        STEP(click(u"aboutButton"_s));
        QTRY_VERIFY(onScreen(u"infoScreen"_s));
        QSignalSpy exit(m_engine.get(), &QQmlEngine::exit);
        STEP(click(u"exitRow"_s));
        QTRY_COMPARE(exit.size(), 1);
        QCOMPARE(exit.first().first().toInt(), 0);
        stop();

        // The next start opens in English on the welcome screen and shows the same history.
        STEP(start());
        STEP(openHistoryFromWelcome());
        QTRY_COMPARE(cardWinners(), (QStringList{u"Ann"_s, u"Eve"_s}));
        QCOMPARE(item(u"cardDate"_s, cards().first())->property("text").toString().isEmpty(), false);
        stop();
    }

    // Who is the best of the group, from the history: rows best first, one
    // player's detail with the total of each game and the share of each category.
    void statistics_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("rows");
        const QString playoffGame = uR"({"date":"03/12/2026 21:00","winner":"Eve","winnerScore":-1,"winnerShots":2,"players":[{"name":"Eve","score":-1,"shots":2,"history":[{"label":"Green outside circle","points":-1,"shot":1},{"label":"Hole in One","points":-8,"shot":2,"isPlayoff":true,"playoffShot":1}]},{"name":"Dora","score":-1,"shots":2,"history":[{"label":"Green outside circle","points":-1,"shot":1},{"label":"Water / Out of Bounds","points":2,"shot":2,"isPlayoff":true,"playoffShot":1}]}],"durationSeconds":60,"wonInPlayoff":true,"totalRounds":1})"_s;
        QTest::newRow("three games") << QStringList{olderGameA, olderGameB, playoffGame}
                                     << QStringList{u"Eve"_s, u"Dora"_s, u"Finn"_s};
        QTest::newRow("no games") << QStringList() << QStringList();
    }
    void statistics()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, rows);
        QDir folder(Storage::defaultFolder());
        folder.removeRecursively();
        QVERIFY(PreferenceStore(folder.filePath(u"preferences.ini"_s)).setString(u"app_language"_s, u"en"_s));
        QVERIFY(HistoryDatabase(folder.filePath(u"history.sqlite"_s), folder.filePath(u"preferences.ini"_s))
                    .games().replaceAll(stored));

        STEP(start());
        STEP(openHistoryFromWelcome());
        STEP(click(u"statisticsButton"_s));
        QTRY_VERIFY(onScreen(u"statisticsScreen"_s));
        QObject *model = screen()->property("statisticsModel").value<QObject *>();
        QTRY_VERIFY(model->property("loaded").toBool());
        QStringList names;
        for (QQuickItem *name : findAll(screen(), u"playerStatsName"_s))
            names << name->property("text").toString();
        QCOMPARE(names, rows);
        QCOMPARE(item(u"statisticsEmpty"_s) != nullptr, rows.isEmpty());

        if (!rows.isEmpty()) {
            STEP(click(findAll(screen(), u"playerStatsRow"_s).first()));
            QObject *sheet = screen()->findChild<QObject *>(u"statisticsDetail"_s);
            QVERIFY(sheet);
            QTRY_COMPARE(sheet->property("position").toDouble(), 1.0);
            QTRY_COMPARE(item(u"detailName"_s)->property("text").toString(), u"Eve"_s);
            QCOMPARE(item(u"trendPlot"_s)->property("games").toList().size(), 2);
            const QList<QQuickItem *> bars = findAll(m_window->contentItem(), u"categoryBar"_s);
            QCOMPARE(bars.size(), 8);
            // Eve's three shots: a hole in one and two outside the circles.
            QVERIFY(qAbs(bars.first()->width() * 2 - bars.at(4)->width()) < 1);
            QTest::keyClick(m_window, Qt::Key_Escape);
            QTRY_VERIFY(!sheet->property("visible").toBool());
        }
        STEP(click(u"backButton"_s));
        QTRY_VERIFY(onScreen(u"historyScreen"_s));
    }

    // Every screen and dialog, open or lower in the stack, follows a change of
    // language at once, with no script error; fixed English texts stay.
    void languageChange_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        for (const QString &from : {u"en"_s, u"fr"_s, u"de"_s})
            for (const QString &to : {u"en"_s, u"fr"_s, u"de"_s})
                if (from != to)
                    QTest::addRow("%s to %s", qPrintable(from), qPrintable(to)) << from << to;
    }
    void languageChange()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QDir folder(Storage::defaultFolder());
        folder.removeRecursively();
        QVERIFY(PreferenceStore(folder.filePath(u"preferences.ini"_s)).setString(u"app_language"_s, from));
        QVERIFY(HistoryDatabase(folder.filePath(u"history.sqlite"_s), folder.filePath(u"preferences.ini"_s))
                    .games().replaceAll({olderGameA, olderGameB}));
        const auto keep = [this] { keepGameInProgress(); };
        STEP(keep());
        previousHandler = qInstallMessageHandler(captureMessage);
        STEP(start());

        // Each stop reads its texts in one language, then in the other: the
        // two alternate, so every screen sees both directions over two rows.
        QString now = from;
        QString next = to;
        const auto stop = [&](const Shown &shown, const QList<std::pair<QPointer<QQuickItem>, Expected>> &hidden = {}) {
            readAcrossChange(shown, now, next, hidden);
            std::swap(now, next);
        };

        // Welcome, with the offered game's card and both of its questions.
        QTRY_VERIFY(item(u"resumeButton"_s));
        STEP(stop({{u"resumeTitle"_s, textOf(u"resume_title"_s)}, {u"resumeButton"_s, textOf(u"resume"_s)},
                   {u"discardButton"_s, textOf(u"discard"_s)}, {u"startButton"_s, textOf(u"start"_s)}}));
        STEP(click(u"discardButton"_s));
        STEP(stop({{u"discardBody"_s, textOf(u"discard_body"_s)}, {u"discardCancelButton"_s, textOf(u"cancel"_s)},
                   {u"discardConfirmButton"_s, textOf(u"discard"_s)}}));
        STEP(click(u"discardCancelButton"_s));
        QTRY_VERIFY(!item(u"discardCancelButton"_s));
        STEP(click(u"startButton"_s));
        STEP(stop({{u"discardBody"_s, textOf(u"start_new_body"_s)}, {u"discardConfirmButton"_s, textOf(u"discard_and_start"_s)}}));
        STEP(click(u"discardConfirmButton"_s));

        // Setup, then the game with the setup screen below it.
        QTRY_VERIFY(onScreen(u"setupScreen"_s));
        QQuickItem *setup = screen();
        STEP(stop({{u"addPlayerButton"_s, textOf(u"add_player"_s)}, {u"playButton"_s, textOf(u"play"_s)}}));
        const QPointer<QQuickItem> playButton = item(u"playButton"_s, setup);
        STEP(type(item(u"nameField"_s, setup), u"Ann"_s));
        STEP(addPlayer(setup, u"Bob"_s));
        STEP(type(item(u"holesField"_s, setup), u"2"_s));
        QTest::keyClick(m_window, Qt::Key_Return);
        STEP(click(u"playButton"_s));
        QTRY_VERIFY(onScreen(u"gameScreen"_s));
        QQuickItem *game = screen();
        STEP(stop({{u"playerHeading"_s, textOf(u"player_col"_s)}, {u"scoreHeading"_s, textOf(u"score_col"_s)},
                   {u"histHeading"_s, textOf(u"hist_col"_s)}, {u"btnWater"_s, textOf(u"water"_s)},
                   {u"btnGreen"_s, textOf(u"btn_green"_s)}},
                  {{playButton, textOf(u"play"_s)}}));
        STEP(click(u"backButton"_s, game));
        STEP(stop({{u"abandonBody"_s, textOf(u"abandon_body"_s)}, {u"continueButton"_s, textOf(u"continue_game"_s)},
                   {u"abandonButton"_s, textOf(u"abandon"_s)}}));
        STEP(click(u"continueButton"_s));
        QTRY_VERIFY(!game->property("openDialog").value<QObject *>());

        // A shot's stored label is the language's text at the moment of the shot.
        const QString shotLanguage = now;
        STEP(shoot(-4));
        // The turn passes and opens the shooter's row on the new shot.
        QTRY_VERIFY(!game->property("engine").value<QObject *>()->property("inputLocked").toBool());
        QQuickItem *line = nullptr;
        QTRY_VERIFY((line = item(u"shotLine0"_s, item(u"row0"_s, game)->parentItem())));
        STEP(click(line));
        QTRY_VERIFY(item(u"confirmButton"_s));
        const Expected current = [](const QString &language) {
            return shownText(language, u"current_score"_s) + u" : "_s + shownText(language, u"green_flag"_s) + u" (-4)"_s;
        };
        STEP(stop({{u"currentValue"_s, current}, {u"confirmButton"_s, textOf(u"confirm"_s)},
                   {u"cancelButton"_s, textOf(u"cancel"_s)}}));
        STEP(click(u"cancelButton"_s));
        QTRY_VERIFY(!game->property("openDialog").value<QObject *>());
        STEP(shoot(0));

        // The last hole: Ann leads by four and is warned; a tie follows.
        QTRY_VERIFY(item(u"understoodButton"_s));
        STEP(stop({{u"fairPlayBody"_s, textOf(u"fair_play_body"_s)}, {u"understoodButton"_s, textOf(u"fair_play_understood"_s)}}));
        STEP(click(u"understoodButton"_s));
        STEP(shoot(0));
        STEP(shoot(-4));
        QTRY_VERIFY(onScreen(u"playoffScreen"_s));
        STEP(stop({{u"playoffTitle"_s, fixedText(u"PLAYOFF"_s)}, {u"startPlayoffButton"_s, fixedText(u"START PLAYOFF"_s)},
                   {u"tieLine"_s, fixedText(u"Tie! These players continue:"_s)}}));
        STEP(click(u"startPlayoffButton"_s));
        QTRY_VERIFY(onScreen(u"gameScreen"_s));
        STEP(shoot(-4));
        STEP(shoot(0));
        QTRY_VERIFY(onScreen(u"winnerScreen"_s));
        const QJsonObject saved = QJsonDocument::fromJson(storedGames().last().toUtf8()).object();
        QString firstLabel;
        for (const QJsonValue &shot : saved.value(u"players"_s).toArray().at(0).toObject().value(u"history"_s).toArray())
            if (shot.toObject().value(u"shot"_s).toInt() == 1 && !shot.toObject().value(u"isPlayoff"_s).toBool())
                firstLabel = shot.toObject().value(u"label"_s).toString();
        QCOMPARE(firstLabel, shownText(shotLanguage, u"green_flag"_s));
        STEP(stop({{u"clubhouseButton"_s, textOf(u"clubhouse"_s)}}));

        // The history with an open card, a player's sheet and the delete question.
        STEP(click(u"clubhouseButton"_s));
        STEP(waitForHistory());
        QQuickItem *history = screen();
        QTRY_COMPARE(cards().size(), 3);
        QTRY_COMPARE(cards().first()->opacity(), 1.0);
        STEP(stop({{u"historyTitle"_s, upperOf(u"history"_s)}, {u"newGameButton"_s, textOf(u"new_game"_s)},
                   {u"countLine"_s, textOf(u"games_count/3"_s)}, {u"deleteButton"_s, textOf(u"delete"_s)},
                   {u"toggleBar"_s, textOf(u"close"_s)}}));
        QList<QQuickItem *> rows;
        QTRY_VERIFY((rows = findAll(cards().first(), u"playerRow"_s)).size() == 2);
        STEP(click(rows.first()));
        QObject *sheet = history->findChild<QObject *>(u"playerSheet"_s);
        QVERIFY(sheet);
        QTRY_COMPARE(sheet->property("position").toDouble(), 1.0);
        STEP(stop({{u"sheetClose"_s, textOf(u"close"_s)}}));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!sheet->property("visible").toBool());
        STEP(click(item(u"toggleBar"_s, cards().first())));
        STEP(stop({{u"toggleBar"_s, textOf(u"leaderboard"_s)}}));
        STEP(click(item(u"deleteButton"_s, cards().first())));
        STEP(stop({{u"deleteBody"_s, textOf(u"delete_game_body"_s)}, {u"deleteCancel"_s, textOf(u"cancel"_s)},
                   {u"deleteConfirm"_s, textOf(u"delete"_s)}}));
        STEP(click(u"deleteCancel"_s));
        QTRY_VERIFY(!item(u"deleteCancel"_s));

        // Statistics: averages with the language's decimal separator, and a detail.
        const QPointer<QQuickItem> newGameButton = item(u"newGameButton"_s, history);
        STEP(click(u"statisticsButton"_s));
        QTRY_VERIFY(onScreen(u"statisticsScreen"_s));
        QTRY_VERIFY(!findAll(screen(), u"playerStatsRow"_s).isEmpty());
        const Expected dora = [](const QString &language) { return language == u"en"_s ? u"-1.50"_s : u"-1,50"_s; };
        QQuickItem *doraRow = nullptr;
        for (QQuickItem *row : findAll(screen(), u"playerStatsRow"_s))
            if (row->property("name").toString() == u"Dora"_s)
                doraRow = row;
        QVERIFY(doraRow);
        doraRow->setObjectName(u"doraRow"_s);
        STEP(stop({{u"backButton"_s, textOf(u"back"_s)}, {u"doraRow#averageText"_s, dora}}, {{newGameButton, textOf(u"new_game"_s)}}));
        STEP(click(doraRow));
        QObject *detail = screen()->findChild<QObject *>(u"statisticsDetail"_s);
        QVERIFY(detail);
        QTRY_COMPARE(detail->property("position").toDouble(), 1.0);
        STEP(stop({{u"detailClose"_s, textOf(u"close"_s)}}));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!detail->property("visible").toBool());
        STEP(click(u"backButton"_s));
        QTRY_VERIFY(onScreen(u"historyScreen"_s));

        // About, whose texts are mostly fixed English, then the language screen.
        STEP(click(u"exitButton"_s));
        QTRY_VERIFY(onScreen(u"infoScreen"_s));
        STEP(stop({{u"aboutTitle"_s, upperOf(u"about_title"_s)}, {u"exitRow"_s, textOf(u"exit_title"_s)},
                   {u"authorRole"_s, fixedText(u"Developer & Golf Enthusiast"_s)}}));
        STEP(click(u"backButton"_s));
        QTRY_VERIFY(onScreen(u"historyScreen"_s));
        STEP(click(u"newGameButton"_s));
        QTRY_VERIFY(onScreen(u"setupScreen"_s));
        STEP(click(u"settingsButton"_s));
        QTRY_VERIFY(onScreen(u"settingsScreen"_s));
        STEP(stop({{u"settingsTitle"_s, textOf(u"settings_title"_s)}, {u"settingsSubtitle"_s, textOf(u"settings_subtitle"_s)}}));

        const QStringList errors = capturedLog.filter(u"Error"_s, Qt::CaseInsensitive)
            + capturedLog.filter(u"qrc:/"_s);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    }

    void damagedStore_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("firstLaunch");
        QTest::addColumn<QStringList>("winners");
        QTest::addColumn<bool>("keptCopy");

        const QByteArray readable = "[General]\napp_language=en\ngame_history=" + escaped(olderGameA) + ", "
            + escaped(olderGameB) + "\nlast_total_rounds=4\n";
        QTest::newRow("truncated in the last game")
            << readable.left(readable.indexOf("Finn")) << false << QStringList{u"Dora"_s} << false;
        QByteArray random(8192, '\0');
        QRandomGenerator generator(3);
        generator.fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
        QTest::newRow("random bytes") << random << true << QStringList() << true;
        QTest::newRow("every value of another type")
            << QByteArray("[General]\napp_language=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
                          "game_history=@Rect(1 2 3 4)\nlast_player_names=@Size(5 6)\nlast_total_rounds=nine\n")
            << true << QStringList() << true;
        QTest::newRow("unreadable games among readable ones")
            << "[General]\napp_language=en\ngame_history=" + escaped(olderGameA) + ", {}, [1], "
                   + escaped(olderGameB.left(60)) + "\n"
            << false << QStringList{u"Dora"_s} << false;
    }
    // The application starts on any store, shows what it can read, and what it
    // could not read is still on disk afterwards: in the store or in a kept copy.
    void damagedStore()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, firstLaunch);
        QFETCH(QStringList, winners);
        QFETCH(bool, keptCopy);
        const QString storeFile = Storage::defaultFolder() + u"/preferences.ini"_s;
        QDir folder(Storage::defaultFolder());
        folder.removeRecursively();
        QVERIFY(QDir().mkpath(folder.path()));
        QFile file(storeFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const QStringList storedBefore = PreferenceStore(storeFile).getStringList(u"game_history"_s).value_or(QStringList());
        // A value of another type holds no games; the kept copy below has it.
        const bool hadGames = !storedBefore.isEmpty();

        STEP(start());
        if (firstLaunch) {
            QTRY_VERIFY(onScreen(u"settingsScreen"_s));
            STEP(click(u"language_en"_s));
        }
        QTRY_VERIFY(onScreen(u"welcomeScreen"_s));
        STEP(click(u"startButton"_s));
        QTRY_VERIFY(onScreen(u"setupScreen"_s));
        STEP(click(u"historyButton"_s));
        STEP(waitForHistory());
        QTRY_COMPARE(cardWinners(), winners);
        stop();

        // Every stored text moved into the database in its place, unreadable
        // ones too; the file as it was is kept beside it.
        QCOMPARE(storedGames(), storedBefore);
        QVERIFY(!PreferenceStore(storeFile).contains(u"game_history"_s));
        QFile before(storeFile + u".before-history-db"_s);
        QCOMPARE(before.open(QIODevice::ReadOnly), hadGames);
        if (hadGames)
            QCOMPARE(before.readAll(), content);
        // Each write that meets something unreadable keeps a copy; the first is the original.
        const QStringList kept = folder.entryList({u"preferences.ini.unreadable-*"_s}, QDir::Files, QDir::Name);
        QCOMPARE(!kept.isEmpty(), keptCopy);
        if (keptCopy) {
            QFile copy(folder.filePath(kept.first()));
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), content);
        }
    }

    void resumeAfterKill_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("holes");
        QTest::addColumn<QList<int>>("beforeKill");
        QTest::addColumn<QString>("resumedOn");
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QList<int>>("afterResume");
        const QStringList three{u"Ann"_s, u"Bob"_s, u"Cy"_s};
        QTest::newRow("middle of hole 2") << three << 3 << QList<int>{-1, 0, 1, -2} << u"gameScreen"_s << u"Bob"_s
                                          << QList<int>{-1, -1, 0, -3, 0};
        QTest::newRow("playoff hole") << three << 1 << QList<int>{-4, -4, 0, startPlayoff, -2} << u"gameScreen"_s
                                      << u"Bob"_s << QList<int>{-1};
        QTest::newRow("playoff screen") << three << 1 << QList<int>{-4, -4, 0} << u"playoffScreen"_s << QString()
                                        << QList<int>{startPlayoff, -2, -1};
        // Taken back from the winner screen for a correction, killed before it was
        // answered; uninterrupted, the same correction is confirmed unchanged.
        QTest::newRow("correcting the last shot") << three << 1 << QList<int>{-4, 0, 0, correctTo + 0}
                                                  << u"winnerScreen"_s << QString() << QList<int>{};
    }
    // The process killed mid-game: the next start offers the game back, it
    // goes on where it stood, and the record is the one an uninterrupted game
    // gives, its length counted from the first start.
    void resumeAfterKill()
    {
        QFETCH(QStringList, names);
        QFETCH(int, holes);
        QFETCH(QList<int>, beforeKill);
        QFETCH(QString, resumedOn);
        QFETCH(QString, turn);
        QFETCH(QList<int>, afterResume);

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QStringList presses;
        for (int points : beforeKill)
            presses << QString::number(points);
        environment.insert(u"MT_KILLED_GAME"_s,
                           names.join(u',') + u';' + QString::number(holes) + u';' + presses.join(u','));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {u"--play-until-killed"_s});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += child.readAllStandardOutput()).contains("ready\n")
                                     || child.state() != QProcess::Running,
                                 60000);
        QCOMPARE(child.state(), QProcess::Running);
        child.kill();
        QVERIFY(child.waitForFinished());

        const std::optional<UnfinishedGame> kept = keptGame();
        QVERIFY(kept);
        // Never both the game in progress and its finished record.
        QVERIFY(storedGames().isEmpty());
        // Long enough that a length counted from the restart would show.
        QTest::qWait(2500);
        previousHandler = qInstallMessageHandler(captureMessage);
        STEP(start());
        QTRY_VERIFY(onScreen(u"welcomeScreen"_s));
        QTRY_VERIFY(item(u"resumeButton"_s));
        QCOMPARE(item(u"resumeNames"_s)->property("text").toString(), names.join(u", "_s));
        STEP(click(u"resumeButton"_s));
        QTRY_VERIFY(onScreen(resumedOn));
        if (!turn.isEmpty()) {
            QObject *engine = screen()->property("engine").value<QObject *>();
            QCOMPARE(engine->property("currentPlayer").value<QObject *>()->property("name").toString(), turn);
            QVERIFY(!engine->property("inputLocked").toBool());
            // The main grid, the last shooter's row open.
            const QObject *view = screen()->property("screenState").value<QObject *>();
            QVERIFY(!view->property("showGreenMenu").toBool());
            QVERIFY(view->property("expandedIndex").toInt() >= 0);
        }
        STEP(play(afterResume));
        QTRY_VERIFY(onScreen(u"winnerScreen"_s));
        const QDateTime finished = QDateTime::currentDateTime();
        const QStringList resumed = storedGames();
        QCOMPARE(resumed.size(), 1);
        QVERIFY(!keptGame());
        const int duration = GameRecord::fromText(resumed.first()).durationSeconds;
        QVERIFY2(qAbs(duration - kept->startTime.secsTo(finished)) <= 1,
                 qPrintable(u"%1 s saved, %2 s since the first start"_s.arg(duration)
                                .arg(kept->startTime.secsTo(finished))));
        const QStringList errors = capturedLog.filter(u"ERROR"_s);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        stop();

        STEP(startGame(names, holes));
        STEP(play(beforeKill + afterResume));
        QTRY_VERIFY(onScreen(u"winnerScreen"_s));
        const QStringList uninterrupted = storedGames();
        QCOMPARE(uninterrupted.size(), 1);
        const auto withoutTimes = [](QString text) {
            return text.replace(QRegularExpression(u"\"date\":\"[^\"]*\""_s), u"\"date\":\"\""_s)
                .replace(QRegularExpression(u"\"durationSeconds\":\\d+"_s), u"\"durationSeconds\":0"_s);
        };
        QCOMPARE(withoutTimes(resumed.first()), withoutTimes(uninterrupted.first()));
    }

    void correctTheLastShot_data()
    {
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<QString>("winner");
        QTest::addColumn<QList<int>>("scores"); // in the stored ranking
        QTest::newRow("same winner") << QList<int>{-4, 0, correctTo + 1} << u"Ann"_s << QList<int>{-4, 1};
        QTest::newRow("another winner") << QList<int>{-1, 0, correctTo - 4} << u"Bob"_s << QList<int>{-4, -1};
        QTest::newRow("a new tie, then a playoff")
            << QList<int>{-1, 0, correctTo - 1, startPlayoff, -4, 0} << u"Ann"_s << QList<int>{-1, -1};
        QTest::newRow("from the playoff screen") << QList<int>{-1, -1, correctTo + 0} << u"Ann"_s << QList<int>{-1, 0};
    }
    // The last shot of a game corrected after its end: the game comes back for
    // the correction and ends again by the usual rules, stored exactly once,
    // and the statistics count it once.
    void correctTheLastShot()
    {
        QFETCH(QList<int>, presses);
        QFETCH(QString, winner);
        QFETCH(QList<int>, scores);
        STEP(startGame({u"Ann"_s, u"Bob"_s}, 1));
        STEP(play(presses));
        QTRY_VERIFY(onScreen(u"winnerScreen"_s));
        const QStringList stored = storedGames();
        QCOMPARE(stored.size(), 1);
        QVERIFY(!keptGame());
        const GameRecord record = GameRecord::fromText(stored.first());
        QCOMPARE(record.winner, winner);
        QList<int> ranked;
        for (const auto &player : record.players)
            ranked << player.score;
        QCOMPARE(ranked, scores);
        HistoryDatabase db(Storage::defaultFolder() + u"/history.sqlite"_s, Storage::defaultFolder() + u"/preferences.ini"_s);
        bool ok = false;
        const auto totals = db.statistics().playerTotals(&ok);
        QVERIFY(ok);
        QCOMPARE(totals.size(), 2);
        for (const auto &player : totals)
            QCOMPARE(player.games, 1);
        stop();
    }

    // Discarding the offered game, from its card or by starting anew, asks
    // once; Cancel keeps it.
    // The launcher's actions: each option opens its screen over the welcome
    // screen's place; a kept game is asked about before a new one, and a first
    // launch chooses the language first.
    void launcherActions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("gameKept");
        QTest::addColumn<bool>("firstLaunch");
        QTest::addColumn<QString>("shown");
        QTest::newRow("new game") << QStringList{u"--new-game"_s} << false << false << u"setupScreen"_s;
        QTest::newRow("history") << QStringList{u"--history"_s} << false << false << u"historyScreen"_s;
        QTest::newRow("new game, a game kept") << QStringList{u"--new-game"_s} << true << false
                                               << u"discardConfirmButton"_s;
        QTest::newRow("history, a game kept") << QStringList{u"--history"_s} << true << false << u"historyScreen"_s;
        QTest::newRow("first launch") << QStringList{u"--history"_s} << false << true << u"settingsScreen"_s;
        QTest::newRow("none") << QStringList{} << false << false << u"welcomeScreen"_s;
    }
    void launcherActions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, gameKept);
        QFETCH(bool, firstLaunch);
        QFETCH(QString, shown);
        QDir folder(Storage::defaultFolder());
        folder.removeRecursively();
        if (!firstLaunch)
            QVERIFY(PreferenceStore(folder.filePath(u"preferences.ini"_s)).setString(u"app_language"_s, u"en"_s));
        if (gameKept)
            STEP(keepGameInProgress());
        STEP(start(arguments));
        if (shown == u"discardConfirmButton") {
            // The question START asks: nothing is lost until it is answered.
            QTRY_VERIFY(item(shown));
            QVERIFY(onScreen(u"welcomeScreen"_s));
            QVERIFY(keptGame());
            STEP(click(u"discardCancelButton"_s));
            QTRY_VERIFY(!item(u"discardCancelButton"_s));
            QVERIFY(keptGame());
            return;
        }
        QTRY_VERIFY(onScreen(shown));
        if (shown == u"historyScreen") {
            STEP(waitForHistory());
            QCOMPARE(stack()->property("depth").toInt(), 2); // back leads to the welcome screen
        }
        QCOMPARE(keptGame().has_value(), gameKept);
    }

    // The history a launcher opens over the welcome screen shows a kept game
    // and asks about it before a new one: Cancel keeps it, the red button
    // starts anew; Resume takes it up again.
    void keptGameFromTheHistory_data()
    {
        QTest::addColumn<bool>("resume");
        QTest::newRow("new game") << false;
        QTest::newRow("resume") << true;
    }
    void keptGameFromTheHistory()
    {
        QFETCH(bool, resume);
        previousHandler = qInstallMessageHandler(captureMessage);
        QDir folder(Storage::defaultFolder());
        folder.removeRecursively();
        QVERIFY(PreferenceStore(folder.filePath(u"preferences.ini"_s)).setString(u"app_language"_s, u"en"_s));
        STEP(keepGameInProgress());
        STEP(start({u"--history"_s}));
        STEP(waitForHistory());
        QQuickItem *history = screen();
        QTRY_VERIFY(item(u"resumeCard"_s, history));
        QTRY_VERIFY(item(u"resumeCard"_s, history)->isVisible());
        QCOMPARE(item(u"resumeNames"_s, history)->property("text").toString(), u"Ann, Bob"_s);
        if (resume) {
            STEP(click(u"resumeButton"_s, history));
            QTRY_VERIFY(onScreen(u"gameScreen"_s));
            QCOMPARE(screen()->property("engine").value<QObject *>()->property("totalShots").toInt(), 1);
            QVERIFY(keptGame());
            return;
        }
        STEP(click(u"newGameButton"_s, history));
        QTRY_VERIFY(item(u"discardCancelButton"_s));
        STEP(click(u"discardCancelButton"_s));
        QTRY_VERIFY(!item(u"discardCancelButton"_s));
        QVERIFY(onScreen(u"historyScreen"_s));
        QVERIFY(keptGame());
        STEP(click(u"newGameButton"_s, history));
        STEP(click(u"discardConfirmButton"_s));
        QTRY_VERIFY(onScreen(u"setupScreen"_s));
        QVERIFY(!keptGame());
        QCOMPARE(capturedLog.filter(u"Discarding the game in progress"_s).size(), 1);
    }

    void discardOffered()
    {
        QDir folder(Storage::defaultFolder());
        folder.removeRecursively();
        QVERIFY(PreferenceStore(folder.filePath(u"preferences.ini"_s)).setString(u"app_language"_s, u"en"_s));
        const auto keep = [this] { keepGameInProgress(); };
        STEP(keep());
        STEP(start());
        QTRY_VERIFY(item(u"resumeButton"_s));
        QCOMPARE(item(u"resumeProgress"_s)->property("text").toString().left(10), u"Hole 1 / 9"_s);

        // From the card: Cancel keeps it, the red button forgets it.
        STEP(click(u"discardButton"_s));
        STEP(click(u"discardCancelButton"_s));
        QTRY_VERIFY(!item(u"discardCancelButton"_s));
        QVERIFY(item(u"resumeButton"_s));
        STEP(click(u"discardButton"_s));
        STEP(click(u"discardConfirmButton"_s));
        QTRY_VERIFY(!item(u"resumeCard"_s));
        QVERIFY(!keptGame());
        QVERIFY(onScreen(u"welcomeScreen"_s));
        stop();

        // From START: Cancel stays on the welcome screen; the red button starts anew.
        STEP(keep());
        STEP(start());
        QTRY_VERIFY(item(u"resumeButton"_s));
        STEP(click(u"startButton"_s));
        STEP(click(u"discardCancelButton"_s));
        QTRY_VERIFY(!item(u"discardCancelButton"_s));
        QVERIFY(onScreen(u"welcomeScreen"_s));
        QVERIFY(keptGame());
        STEP(click(u"startButton"_s));
        STEP(click(u"discardConfirmButton"_s));
        QTRY_VERIFY(onScreen(u"setupScreen"_s));
        QVERIFY(!keptGame());
    }

    void damagedGameInProgress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("not JSON") << u"{\"version\":1,"_s;
        QTest::newRow("another version") << u"{\"version\":7}"_s;
        // Bob holds a shot though it was Ann's turn.
        QTest::newRow("does not add up")
            << uR"({"version":1,"startTime":1765000000000,"totalRounds":9,"screen":"game","playoffRound":0,"turn":1,"activePlayers":[0,1],"players":[{"name":"Ann","score":0,"shots":0,"history":[],"playoffScore":0,"playoffShots":0,"playoffHistory":[]},{"name":"Bob","score":0,"shots":1,"history":[{"label":"Fairway / Rough","points":0,"shot":1}],"playoffScore":0,"playoffShots":0,"playoffHistory":[]}]})"_s;
    }
    // A kept game that cannot be read is not offered, its text is kept beside
    // the database, and the application starts as usual.
    void damagedGameInProgress()
    {
        QFETCH(QString, text);
        QDir folder(Storage::defaultFolder());
        folder.removeRecursively();
        QVERIFY(PreferenceStore(folder.filePath(u"preferences.ini"_s)).setString(u"app_language"_s, u"en"_s));
        QVERIFY(HistoryDatabase(folder.filePath(u"history.sqlite"_s), folder.filePath(u"preferences.ini"_s))
                    .gameInProgress().save(1765000000000, text));
        previousHandler = qInstallMessageHandler(captureMessage);
        STEP(start());
        QTRY_VERIFY(onScreen(u"welcomeScreen"_s));
        QObject *offer = screen()->property("offer").value<QObject *>();
        QTRY_VERIFY(offer->property("loaded").toBool());
        QVERIFY(!offer->property("available").toBool());
        const QStringList aside = folder.entryList({u"game-in-progress.unreadable-*.json"_s}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile kept(folder.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(kept.readAll()), text);
        QVERIFY(!capturedLog.filter(folder.filePath(aside.first())).isEmpty());
        STEP(click(u"startButton"_s));
        QTRY_VERIFY(onScreen(u"setupScreen"_s));
    }

    void damagedHistory_data() { addDamageRows(); }
    // A damaged history file: the application starts, shows an empty history
    // that takes new games, and the file is kept aside as it was.
    void damagedHistory()
    {
        QFETCH(QString, kind);
        QDir folder(Storage::defaultFolder());
        folder.removeRecursively();
        QVERIFY(PreferenceStore(folder.filePath(u"preferences.ini"_s)).setString(u"app_language"_s, u"en"_s));
        const QString path = folder.filePath(u"history.sqlite"_s);
        {
            HistoryDatabase db(path, folder.filePath(u"preferences.ini"_s));
            QStringList texts;
            for (int i = 0; i < 300; ++i)
                texts << olderGameA << olderGameB;
            QVERIFY(db.games().replaceAll(texts));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = damaged(file.readAll(), kind);
        file.close();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        STEP(start());
        STEP(openHistoryFromWelcome());
        // The quick check runs beside the first reads; what it finds replaces what they showed.
        QTRY_COMPARE_WITH_TIMEOUT(folder.entryList({u"history.sqlite.damaged-*"_s}, QDir::Files).isEmpty(), false,
                                  10000);
        QObject *model = screen()->property("historyModel").value<QObject *>();
        QTRY_VERIFY(model->property("loaded").toBool() && !model->property("loading").toBool()
                    && model->property("count").toInt() == 0);
        QCOMPARE(cardWinners(), QStringList());
        stop();
        QStringList aside = folder.entryList({u"history.sqlite.damaged-*"_s}, QDir::Files);
        aside.removeIf([](const QString &name) { return name.endsWith(u"-wal"_s) || name.endsWith(u"-shm"_s); });
        QCOMPARE(aside.size(), 1);
        QFile kept(folder.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        QCOMPARE(storedGames(), QStringList());
    }
};

// The child of resumeAfterKill: plays the presses of MT_KILLED_GAME
// ("names;holes;presses") through the window, says "ready" once every write
// is done, and waits to be killed.
class KilledGame : public TestEndToEnd
{
    Q_OBJECT

private Q_SLOTS:
    void playUntilKilled()
    {
        const QStringList parts = qEnvironmentVariable("MT_KILLED_GAME").split(u';');
        QCOMPARE(parts.size(), 3);
        QList<int> presses;
        for (const QString &points : parts.at(2).split(u','))
            presses << points.toInt();
        // The last press, a correction, stops at its dialog.
        const bool correcting = presses.last() >= correctTo - 8;
        STEP(startGame(parts.at(0).split(u','), parts.at(1).toInt()));
        STEP(play(correcting ? presses.mid(0, presses.size() - 1) : presses));
        if (correcting) {
            QTRY_VERIFY(onScreen(u"winnerScreen"_s));
            STEP(click(u"correctLastShotButton"_s));
            QTRY_VERIFY(onScreen(u"gameScreen"_s));
            QTRY_VERIFY(screen()->property("openDialog").value<QObject *>());
        }
        // The last turn has passed; wait for the screen it leads to.
        QTRY_VERIFY(onScreen(u"gameScreen"_s) || onScreen(u"playoffScreen"_s));
        m_storage->wait();
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        QTest::qWait(600000);
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc > 1 && qstrcmp(argv[1], "--play-until-killed") == 0) {
        KilledGame child;
        char *only[] = {argv[0], const_cast<char *>("playUntilKilled"), const_cast<char *>("-silent")};
        return QTest::qExec(&child, 3, only);
    }
    TestEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_endtoend.moc"
