/*
 * Takes pictures of a window while it starts up and compares them with the last one, when an
 * environment variable names a folder. An event filter takes the first shot at the expose event;
 * after that each swapped frame adds a shot and asks for another frame, until the eleventh shot
 * sets off the report and ends the event loop. The filter and the frame handler share one
 * Recording through shared pointers.
 */
#include "startupframes.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int frames = 10;

struct Recording
{
    QString folder;
    QList<QImage> shots; // the mapped window, then one per frame
    bool mappedTaken = false;
};

// The image is converted to 32-bit RGB so that report() can read its scan lines as QRgb. Without a
// screen the image is null and counts as zero pixels.
QImage grab(QQuickWindow *window)
{
    QScreen *screen = window->screen();
    return screen ? screen->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

bool dark(QRgb pixel)
{
    return qRed(pixel) < 8 && qGreen(pixel) < 8 && qBlue(pixel) < 8;
}

bool differs(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 8;
}

// Index 0 is the mapped window, so frame-01 to frame-10 stand at indexes 1 to 10. A pixel outside
// the last shot's bounds counts as changed; the last shot compared with itself gives 0.
void report(const Recording &recording)
{
    const QImage &last = recording.shots.constLast();
    for (qsizetype i = 0; i < recording.shots.size(); ++i) {
        const QImage &shot = recording.shots.at(i);
        const QString name = i == 0 ? u"mapped"_s : u"frame-%1"_s.arg(i, 2, 10, QLatin1Char('0'));
        shot.save(recording.folder + u"/"_s + name + u".png"_s);
        qsizetype black = 0, changed = 0;
        for (int y = 0; y < shot.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
            const auto *lastRow = y < last.height() ? reinterpret_cast<const QRgb *>(last.constScanLine(y)) : nullptr;
            for (int x = 0; x < shot.width(); ++x) {
                black += dark(row[x]);
                changed += !lastRow || x >= last.width() || differs(row[x], lastRow[x]);
            }
        }
        std::printf("%-9s %dx%d  black pixels %lld  pixels unlike frame %d: %lld\n", qPrintable(name),
                    shot.width(), shot.height(), static_cast<long long>(black), frames,
                    static_cast<long long>(changed));
    }
    std::fflush(stdout);
}

class ExposeWatch : public QObject
{
public:
    ExposeWatch(QObject *parent, std::function<void()> seen) : QObject(parent), m_seen(std::move(seen)) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose)
            m_seen();
        return false;
    }

private:
    std::function<void()> m_seen;
};

} // namespace

namespace StartupFrames {

void recordIfAsked(QQuickWindow *window)
{
    const QString folder = qEnvironmentVariable("MT_BENCH_FRAMES");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    auto recording = std::make_shared<Recording>();
    recording->folder = folder;
    // Mapped but not yet drawn: what the display shows when the window is first
    // exposed, before the render loop hears of it.
    window->installEventFilter(new ExposeWatch(window, [window, recording] {
        if (!std::exchange(recording->mappedTaken, true))
            recording->shots.append(grab(window));
    }));
    // The queued connection runs the handler in the window's thread even when the render thread
    // sends the signal. Frames still queued after the eleventh shot are dropped by the size check,
    // so the report runs once.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, recording] {
            if (!recording->mappedTaken || recording->shots.size() > frames)
                return;
            recording->shots.append(grab(window));
            if (recording->shots.size() > frames) {
                report(*recording);
                QCoreApplication::exit(0);
                return;
            }
            window->update();
        },
        Qt::QueuedConnection);
}

} // namespace StartupFrames
