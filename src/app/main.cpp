/*
 * Starts the application: toolkit defaults, the root object read from the preferences, then the
 * QML engine, which gets that object as the initial property `app` before Main.qml is loaded. The
 * engine is declared after `app`, so it is destroyed before the root object its bindings use.
 */
#include "appsetup.h"
#include "golfscoreapp.h"
#include "platform/preferencestore.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"marrowby-trevanto"_s);
    QGuiApplication::setApplicationDisplayName(u"Marrowby Trevanto"_s);
    AppSetup::prepareToolkit();

    const PreferenceStore store;
    GolfScoreApp *root = GolfScoreApp::fromStore(store, &app);

    QQmlApplicationEngine engine;
    AppSetup::prepareEngine(engine);
    engine.setInitialProperties({{u"app"_s, QVariant::fromValue(root)}});
    // Queued because exit() does nothing until exec() is running.
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(u"qrc:/MarrowbyTrevanto/Main.qml"_s));
    if (engine.rootObjects().isEmpty())
        return 1;
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst())) {
        // Connected first, as prepareWindow() shows the window.
        AppSetup::reportFirstFrameIfAsked(window);
        AppSetup::prepareWindow(window);
    }
    return QGuiApplication::exec();
}
