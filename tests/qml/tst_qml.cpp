#include "ui/appsetup.h"
#include "ui/golfscoreapp.h"
#include "domain/player.h"
#include "storage/historydatabase.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"
#include "application/urlopener.h"
#include "application/voice.h"
#include "../cpp/fakespeaker.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)
Q_IMPORT_QML_PLUGIN(MarrowbyTrevanto_ApplicationPlugin)

using namespace Qt::StringLiterals;

// Stands in for the desktop's URL opener: records every address and answers
// as told, so no browser or mail program starts during the tests.
class FakeUrlOpener : public UrlOpener
{
    Q_OBJECT
    Q_PROPERTY(bool handlerExists MEMBER m_handlerExists)
    // Non-empty: open() fails with this error text.
    Q_PROPERTY(QString error MEMBER m_error)
    Q_PROPERTY(QStringList asked READ asked NOTIFY changed)
    Q_PROPERTY(QStringList opened READ opened NOTIFY changed)

public:
    using UrlOpener::UrlOpener;

    QStringList asked() const { return m_asked; }
    QStringList opened() const { return m_opened; }

    bool canOpen(const QUrl &url) override
    {
        m_asked << QString::fromLatin1(url.toEncoded());
        emit changed();
        return m_handlerExists;
    }
    Result open(const QUrl &url, bool external) override
    {
        m_opened << (external ? QString() : u"internal:"_s) + QString::fromLatin1(url.toEncoded());
        emit changed();
        return {m_error.isEmpty(), m_error};
    }

Q_SIGNALS:
    void changed();

private:
    bool m_handlerExists = true;
    QString m_error;
    QStringList m_asked;
    QStringList m_opened;
};

// Debug lines, which TestCase.ignoreWarning cannot see.
namespace {
QStringList capturedLog;
QtMessageHandler previousHandler = nullptr;
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedLog << message;
    previousHandler(type, context, message);
}
} // namespace

// Lets the QML tests start the application root the way start-up does and
// look into the store it writes to (the test's own XDG_CONFIG_HOME).
class TestSupport : public QObject
{
    Q_OBJECT

public:
    void setStorage(Storage *storage) { m_storage = storage; }

    Q_INVOKABLE GolfScoreApp *createApp()
    {
        GolfScoreApp *app = GolfScoreApp::fromStore(PreferenceStore(), this);
        app->setStorage(m_storage);
        return app;
    }
    // The preference file and every stored game.
    Q_INVOKABLE void clearStore()
    {
        storeGames({});
        m_storage->run([](HistoryDatabase &db) {
            if (const auto game = db.gameInProgress().read())
                db.gameInProgress().remove(game->key());
        });
        m_storage->wait();
        QFile::remove(PreferenceStore::defaultFilePath());
    }
    // Stored games, oldest first, once every write asked for has landed.
    Q_INVOKABLE QStringList storedGames() const
    {
        QStringList texts;
        m_storage->run([&texts](HistoryDatabase &db) { texts = db.games().texts(); });
        m_storage->wait();
        return texts;
    }
    // The kept game in progress as stored, or "" when none is kept.
    Q_INVOKABLE QString keptGameInProgress() const
    {
        QString text;
        m_storage->run([&text](HistoryDatabase &db) {
            if (const auto game = db.gameInProgress().read())
                text = game->toText();
        });
        m_storage->wait();
        return text;
    }
    // Keeps a game in progress for `names` at hole 1 of `holes`, started now.
    Q_INVOKABLE void keepGameInProgress(const QStringList &names, int holes)
    {
        UnfinishedGame game;
        game.startTime = QDateTime::currentDateTime();
        game.totalRounds = holes;
        for (const QString &name : names) {
            PlayerState player;
            player.name = name;
            game.players.append(player);
            game.activePlayers.append(int(game.activePlayers.size()));
        }
        m_storage->run([game](HistoryDatabase &db) { db.gameInProgress().save(game.key(), game.toText()); });
        m_storage->wait();
    }
    Q_INVOKABLE bool storeGames(const QStringList &texts)
    {
        bool stored = false;
        m_storage->run([&](HistoryDatabase &db) { stored = db.games().replaceAll(texts); });
        m_storage->wait();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // its log lines
        return stored;
    }
    Q_INVOKABLE QVariant storedText(const QString &key) const
    {
        const auto value = PreferenceStore().getString(key);
        return value ? QVariant(*value) : QVariant();
    }
    Q_INVOKABLE bool storeText(const QString &key, const QString &value)
    {
        return PreferenceStore().setString(key, value);
    }
    Q_INVOKABLE bool storeInt(const QString &key, int value) { return PreferenceStore().setInt(key, value); }
    Q_INVOKABLE QStringList storedList(const QString &key) const
    {
        return PreferenceStore().getStringList(key).value_or(QStringList());
    }
    Q_INVOKABLE bool storeList(const QString &key, const QStringList &value)
    {
        return PreferenceStore().setStringList(key, value);
    }
    Q_INVOKABLE void startLogCapture()
    {
        capturedLog.clear();
        if (!previousHandler)
            previousHandler = qInstallMessageHandler(captureMessage);
    }
    Q_INVOKABLE QStringList stopLogCapture()
    {
        if (previousHandler)
            qInstallMessageHandler(previousHandler);
        previousHandler = nullptr;
        return std::exchange(capturedLog, {});
    }
    // Scores for screens that come after play (a shot is C++-only in the app).
    Q_INVOKABLE void addShot(Player *player, int points) { player->addShot(points, u"test"_s); }
    // A file of the test's own, beside its config folder: a file the dialogs
    // can find there and replace.
    Q_INVOKABLE QUrl scratchFile(const QString &name) const
    {
        QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/../scratch"_s);
        folder.mkpath(u"."_s);
        return QUrl::fromLocalFile(QDir::cleanPath(folder.absoluteFilePath(name)));
    }
    Q_INVOKABLE bool writeFile(const QUrl &file, const QString &text) const
    {
        QFile out(file.toLocalFile());
        return out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) >= 0;
    }
    // The first bytes of a file, as Latin-1 (enough to tell one file from another).
    Q_INVOKABLE QString fileStart(const QUrl &file) const
    {
        QFile in(file.toLocalFile());
        return in.open(QIODevice::ReadOnly) ? QString::fromLatin1(in.read(16)) : QString();
    }
    Q_INVOKABLE bool hasKey(const QString &key) const
    {
        const PreferenceStore store;
        return store.getString(key) || store.getInt(key) || store.getStringList(key);
    }

private:
    Storage *m_storage = nullptr;
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        AppSetup::prepareToolkit();
        m_storage = std::make_unique<Storage>(Storage::defaultFolder());
        m_support.setStorage(m_storage.get());
    }
    void cleanupTestCase() { m_storage.reset(); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        AppSetup::prepareEngine(*engine, m_storage.get());
        // No test reaches the platform's speech service.
        Voice::useSpeaker(*engine, &m_speaker);
        qmlRegisterSingletonInstance("MarrowbyTrevanto.Test", 1, 0, "TestSupport", &m_support);
        qmlRegisterType<FakeUrlOpener>("MarrowbyTrevanto.Test", 1, 0, "FakeUrlOpener");
    }

private:
    std::unique_ptr<Storage> m_storage;
    TestSupport m_support;
    FakeSpeaker m_speaker;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml, Setup)
#include "tst_qml.moc"
