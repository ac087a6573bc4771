/*
 * Starts Qt Quick with a single QML window and sets a timing mark after each step, from the
 * display connection to the first frame, so each stage's share can be read apart.
 */
#include "ui/appsetup.h"
#include "ui/startupmarks.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    StartupMarks::begin();
    QGuiApplication app(argc, argv);
    StartupMarks::mark("application made (display connected)");
    QQuickStyle::setStyle(u"Material"_s);
    QQmlApplicationEngine engine;
    StartupMarks::mark("QML engine made");
    engine.load(QUrl(u"qrc:/BenchEmptyWindow/startup/EmptyWindow.qml"_s));
    if (engine.rootObjects().isEmpty())
        return 1;
    StartupMarks::mark("window made");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    // Asked for before show(), so the first frame cannot go by unwatched.
    AppSetup::reportFirstFrameIfAsked(window);
    StartupMarks::markFirstFrame(window);
    window->show();
    StartupMarks::mark("window shown");
    return QGuiApplication::exec();
}
