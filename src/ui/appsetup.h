#pragma once

#include <QStringList>
#include <QVariantMap>

#include <memory>

class QQmlEngine;
class QUrl;
class QQuickWindow;
class Storage;

namespace AppSetup {

// Look and texts shared by the application and its QML tests: bundled fonts,
// Material style, toolkit texts in US English.
void prepareToolkit();
// Loads and compiles `url` while the graphics driver loads on a thread of its
// own (where there is one to load), then creates the root object with
// `properties`. Null on an error, which is printed.
std::unique_ptr<QObject> createBesideDriverLoad(QQmlEngine &engine, const QUrl &url,
                                                const QVariantMap &properties = {});
// Import path for the screens' module, which lives in the resources, and the
// store the screens read and write.
void prepareEngine(QQmlEngine &engine, Storage *storage);
// Normal state, 424 x 960 minimum, centred on the pointer's display, on top.
void prepareWindow(QQuickWindow *window);
// prepareWindow() once the window's `ready` property holds, so that the first
// frame is the first screen whole (its picture decoded); after at most
// `limitMs` in any case.
void showWhenReady(QQuickWindow *window, int limitMs = 2000);
// Opens and checks the history database once the window has shown its first
// frame: not before it, and before anyone is likely to open the history.
// Call before the window shows.
void openHistoryAfterFirstFrame(QQuickWindow *window, Storage *storage);
// The screen a launcher's action asks for on the command line: "setup" for
// --new-game, "history" for --history (the last one given wins), else "".
QString startScreen(const QStringList &arguments);
// With MT_BENCH_FIRST_FRAME set, prints the wall-clock time of the first
// frame and the peak memory, then quits: the start-up benchmark reads it.
void reportFirstFrameIfAsked(QQuickWindow *window);

} // namespace AppSetup
