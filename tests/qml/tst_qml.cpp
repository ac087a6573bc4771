#include "appsetup.h"
#include "golfscoreapp.h"
#include "platform/preferencestore.h"

#include <QFile>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)

using namespace Qt::StringLiterals;

// Lets the QML tests start the application root the way start-up does and
// look into the store it writes to (the test's own XDG_CONFIG_HOME).
class TestSupport : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE GolfScoreApp *createApp()
    {
        return GolfScoreApp::fromStore(PreferenceStore(), this);
    }
    Q_INVOKABLE void clearStore() { QFile::remove(PreferenceStore::defaultFilePath()); }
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
    Q_INVOKABLE bool storeList(const QString &key, const QStringList &value)
    {
        return PreferenceStore().setStringList(key, value);
    }
    Q_INVOKABLE bool hasKey(const QString &key) const
    {
        const PreferenceStore store;
        return store.getString(key) || store.getInt(key) || store.getStringList(key);
    }
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() { AppSetup::prepareToolkit(); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        AppSetup::prepareEngine(*engine);
        qmlRegisterSingletonInstance("MarrowbyTrevanto.Test", 1, 0, "TestSupport", &m_support);
    }

private:
    TestSupport m_support;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml, Setup)
#include "tst_qml.moc"
