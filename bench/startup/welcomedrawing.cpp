/*
 * Takes one QML scene through the AppSetup start-up steps, marked from before QGuiApplication to
 * its first frame. AppSetup makes the root object and shows it; main() owns it.
 */
#include "platform/mallocarenas.h"
#include "ui/appsetup.h"
#include "ui/startupmarks.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)
Q_IMPORT_QML_PLUGIN(MarrowbyTrevanto_ApplicationPlugin)

using namespace Qt::StringLiterals;

// The welcome screen's drawing alone, with the application's fonts, started
// and shown as the application's window is.
int main(int argc, char *argv[])
{
    // Comes ahead of everything that may start a thread.
    MallocArenas::limitToOne();
    StartupMarks::begin();
    QGuiApplication app(argc, argv);
    AppSetup::prepareToolkit();
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    // Declared after the engine, so the root object is destroyed before it.
    std::unique_ptr<QObject> root = AppSetup::createBesideDriverLoad(
        engine, QUrl(u"qrc:/BenchWelcomeDrawing/startup/WelcomeDrawing.qml"_s));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window)
        return 1;
    AppSetup::reportFirstFrameIfAsked(window);
    StartupMarks::markFirstFrame(window);
    AppSetup::showWhenReady(window);
    return QGuiApplication::exec();
}
