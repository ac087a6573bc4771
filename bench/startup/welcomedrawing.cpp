#include "ui/appsetup.h"
#include "ui/startupmarks.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)
Q_IMPORT_QML_PLUGIN(MarrowbyTrevanto_ApplicationPlugin)

using namespace Qt::StringLiterals;

// The welcome screen's drawing alone, with the application's fonts, shown
// as the application's window is.
int main(int argc, char *argv[])
{
    StartupMarks::begin();
    QGuiApplication app(argc, argv);
    AppSetup::prepareToolkit();
    QQmlApplicationEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    engine.load(QUrl(u"qrc:/BenchWelcomeDrawing/startup/WelcomeDrawing.qml"_s));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    AppSetup::reportFirstFrameIfAsked(window);
    StartupMarks::markFirstFrame(window);
    AppSetup::showWhenReady(window);
    return QGuiApplication::exec();
}
