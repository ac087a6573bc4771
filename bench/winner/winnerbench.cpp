// The winner screen with its confetti: frames per second and the longest gap
// between frames over two 3 s windows while the cannons fire (the second one
// with the most pieces in the air).
#include "ui/appsetup.h"
#include "domain/playerlist.h"
#include "ui/golfscoreapp.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)
Q_IMPORT_QML_PLUGIN(MarrowbyTrevanto_ApplicationPlugin)

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QTemporaryDir config;
    // Set before Storage::defaultFolder() is asked, so a folder derived from this variable lies in
    // the temporary one, which QTemporaryDir removes when main() returns.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());

    QGuiApplication app(argc, argv);
    AppSetup::prepareToolkit();
    Storage storage(Storage::defaultFolder());
    QQmlEngine engine;
    AppSetup::prepareEngine(engine, &storage);
    GolfScoreApp *golf = GolfScoreApp::fromStorage(&storage, &app);

    PlayerList players({u"Alexandrine"_s, u"Bob"_s, u"Chloé"_s, u"Dan"_s, u"Eve"_s});
    // One score for each name above, since the loop indexes both by player; the two -7 scores make
    // a tie.
    const int scores[] = {-12, -7, 3, -7, 0};
    for (int i = 0; i < players.count(); ++i)
        players.at(i)->addShot(scores[i], u"shot"_s);

    QQuickWindow window;
    window.resize(424, 960);
    window.show();

    QElapsedTimer clock;
    std::mutex mutex;
    std::vector<qint64> frames;
    // With the threaded render loop this signal comes from the render thread, and the direct
    // connection notes the time there, at the swap, not when the main thread gets round to it. The
    // mutex guards the list against report(), which reads it on the main thread.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        std::lock_guard lock(mutex);
        frames.push_back(clock.elapsed());
    }, Qt::DirectConnection);

    // Both ends of the window count as gaps too. Frames at 1210, 1230 and 4190 between 1200 and
    // 4200 give gaps of 10, 20, 2960 and 10 ms: 3 frames, 1.0 fps, longest 2960. No frame at all
    // gives 0 fps and a gap of 3000.
    auto report = [&](const char *what, qint64 from, qint64 to) {
        std::lock_guard lock(mutex);
        int count = 0;
        qint64 last = from, longest = 0;
        for (qint64 t : frames) {
            if (t < from || t > to)
                continue;
            ++count;
            longest = qMax(longest, t - last);
            last = t;
        }
        longest = qMax(longest, to - last);
        std::printf("%s: %d frames in %.1f s = %.1f fps; longest gap %lld ms\n", what, count,
                    (to - from) / 1000.0, count * 1000.0 / double(to - from), longest);
    };

    QQuickItem *screen = nullptr;
    QTimer::singleShot(500, &app, [&] {
        QQmlComponent component(&engine, QUrl(u"qrc:/MarrowbyTrevanto/screens/winner/WinnerScreen.qml"_s));
        screen = qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{u"provider"_s, QVariant::fromValue(golf->provider())},
             {u"players"_s, QVariant::fromValue(&players)},
             {u"width"_s, 424}, {u"height"_s, 960}}));
        if (!screen) {
            std::printf("%s\n", qPrintable(component.errorString()));
            QGuiApplication::exit(1);
            return;
        }
        // Puts the item in the scene but gives it no owner, hence the delete before quitting,
        // while the engine and the players still exist.
        screen->setParentItem(window.contentItem());
        clock.start();
        // The cannons start 200 ms after the screen.
        QTimer::singleShot(1200, &app, [&] {
            QTimer::singleShot(3000, &app, [&] { report("confetti, 1 to 4 s", 1200, 4200); });
        });
        QTimer::singleShot(5000, &app, [&] {
            QTimer::singleShot(3000, &app, [&] {
                report("confetti, 5 to 8 s", 5000, 8000);
                delete screen;
                QGuiApplication::quit();
            });
        });
    });
    // Ends a run that does not finish, with its own exit code: 1 means the screen failed to load.
    QTimer::singleShot(60000, &app, [] {
        std::printf("timed out\n");
        QGuiApplication::exit(2);
    });
    return QGuiApplication::exec();
}
