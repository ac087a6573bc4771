// The floor under a pulsing screen: one pulse alone in the window (see
// PulseAlone.qml). Prints "settled" after 3 s, then after `seconds` the frames
// drawn meanwhile, as bench-idle does; bench/idle/run.sh measures its CPU.
// Usage: bench-pulse-alone extent from to duration stepped|every-frame [seconds]
#include "ui/appsetup.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <atomic>
#include <memory>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)
Q_IMPORT_QML_PLUGIN(MarrowbyTrevanto_ApplicationPlugin)

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    if (argc < 6)
        return 1;
    QGuiApplication app(argc, argv);
    AppSetup::prepareToolkit();
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QQmlComponent component(&engine, QUrl(u"qrc:/BenchPulseAlone/idle/PulseAlone.qml"_s));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{u"extent"_s, QByteArray(argv[1]).toDouble()},
         {u"from"_s, QByteArray(argv[2]).toDouble()},
         {u"to"_s, QByteArray(argv[3]).toDouble()},
         {u"duration"_s, QByteArray(argv[4]).toInt()},
         {u"everyFrame"_s, QByteArray(argv[5]) == "every-frame"}}));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        std::printf("%s\n", qPrintable(component.errorString()));
        return 1;
    }
    const int seconds = argc > 6 ? QByteArray(argv[6]).toInt() : 10;

    std::atomic<int> frames = 0;
    std::atomic<bool> counting = false;
    QObject::connect(window, &QQuickWindow::afterSynchronizing, window, [&] {
        if (counting)
            ++frames;
    }, Qt::DirectConnection);
    QTimer::singleShot(3000, &app, [&] {
        counting = true;
        std::printf("settled\n");
        std::fflush(stdout);
        QTimer::singleShot(seconds * 1000, &app, [&] {
            std::printf("frames %.1f/s\n", frames / double(seconds));
            std::fflush(stdout);
        });
    });
    return QGuiApplication::exec();
}
